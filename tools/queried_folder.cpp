#include "tools/queried_folder.h"

#include <algorithm>

namespace slovar::tool {
namespace {

// What a failure of the game's code means for the file it concerned.
std::string Reason(IoError error) {
  switch (error) {
    case kErrorFileNotFound:
      return "no such file";
    case kErrorTooManyOpenFiles:
      return "too many open files";
    case kErrorAccessDenied:
      return "access denied";
    case kErrorRecordCutShort:
      return "shorter than its count in slovar.nnn";
    case kErrorInvalidNumber:
      return "a count that is not a whole number";
    case kErrorSeek:
      return "cannot be positioned (is it a pipe?)";
    case kErrorReadFault:
      return "read fault";
    default:
      return "failure " + std::to_string(error) + " of the system";
  }
}

}  // namespace

IoError FolderFiles::Open(const char* name, OpenMode, FileHandle& handle) {
  last_file_ = dir_ / name;
  const IoError error = files_.Open(last_file_.c_str(), OpenMode::kReadOnly, handle);
  if (error != 0) return error;
  const auto slot = std::find(open_handles_.begin(), open_handles_.end(), kNoFile);
  if (slot != open_handles_.end()) {
    *slot = handle;
    open_names_[static_cast<std::size_t>(slot - open_handles_.begin())] = last_file_;
  }
  return 0;
}

IoError FolderFiles::ReadAt(FileHandle handle, std::uint64_t offset, std::span<std::uint8_t> into, std::size_t& got) {
  const auto slot = std::find(open_handles_.begin(), open_handles_.end(), handle);
  if (slot != open_handles_.end()) last_file_ = open_names_[static_cast<std::size_t>(slot - open_handles_.begin())];
  return files_.ReadAt(handle, offset, into, got);
}

IoError FolderFiles::Close(FileHandle handle) {
  const auto slot = std::find(open_handles_.begin(), open_handles_.end(), handle);
  if (slot != open_handles_.end()) {
    last_file_ = open_names_[static_cast<std::size_t>(slot - open_handles_.begin())];
    *slot = kNoFile;
  }
  return files_.Close(handle);
}

QueriedFolder::QueriedFolder(const std::filesystem::path& dir) : dir_(dir), files_(dir) {
  Guarded([this] { LoadWordCounts(io_, dictionary_); });
}

std::string QueriedFolder::Describe(IoError error) const {
  if (error == kErrorDivisionByZero)
    return dir_.string() + ": the dictionary holds no letters, or its counts add up to 0";
  return files_.last_file().string() + ": " + Reason(error);
}

}  // namespace slovar::tool
