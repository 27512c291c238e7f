/*
 * Wraps POSIX descriptors so that bytes and changed names are synced before a caller goes on. A
 * NewFile is written, then finished; Finish gives up the descriptor, so no Write may follow it. A
 * NewFile destroyed without Finish is closed but neither synced nor removed.
 */
#include "tools/synced_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "tools/file_error.h"

namespace slovar::tool {
namespace {

constexpr int kClosed = -1;

}  // namespace

NewFile::NewFile(std::filesystem::path path)
    : path_(std::move(path)), descriptor_(open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)) {
  if (descriptor_ == kClosed) ThrowFileError(path_);
}

NewFile::~NewFile() {
  if (descriptor_ != kClosed) close(descriptor_);
}

void NewFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) ThrowFileError(path_);
    // write may take fewer bytes than asked, so the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void NewFile::Finish() {
  if (fsync(descriptor_) != 0) ThrowFileError(path_);
  // The member is set to kClosed before close runs, so that the destructor does not close the same
  // number again when this throws.
  if (close(std::exchange(descriptor_, kClosed)) != 0) ThrowFileError(path_);
}

SyncedFolder::SyncedFolder(std::filesystem::path path)
    : path_(std::move(path)), descriptor_(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (descriptor_ == kClosed) ThrowFileError(path_);
}

SyncedFolder::~SyncedFolder() { close(descriptor_); }

void SyncedFolder::Sync() {
  if (fsync(descriptor_) != 0) ThrowFileError(path_);
}

}  // namespace slovar::tool
