/*
 * Keeps named texts in one folder of the data folder, which is opened once and held for the life
 * of the object. Update holds the folder's lock while it reads the old text through Read, hands it
 * to the caller's merge and puts the result in place by a temporary file and a rename. Read and
 * SetAside take no lock of their own.
 */
#include "src/challenge/player_files.h"

#include <stdexcept>
#include <system_error>

#include "src/platform/translation.h"

namespace slovar::challenge {
namespace {

constexpr char kFolder[] = "challenge";
constexpr char kLock[] = ".lock";

std::unique_ptr<Folder> OpenedFolder(Disk& disk) {
  const std::filesystem::path data = disk.DataFolder();
  if (data.empty()) throw std::runtime_error(Translated("HOME is not an absolute path"));
  disk.MakeFolders(data / kFolder);
  return disk.OpenFolder(data / kFolder);
}

// The file's bytes, up to one more than a file of the challenge's may have.
std::string Bounded(InputStream& stream) {
  std::string text;
  char block[4096];
  // Ends at the end of the stream or with the block that takes the text past the limit, so a huge
  // file never fills the memory.
  while (text.size() <= kMostPlayerFileBytes) {
    const std::size_t got = stream.Read(block);
    if (got == 0) break;
    text.append(block, got);
  }
  return text;
}

}  // namespace

PlayerFiles::PlayerFiles(Disk& disk) : folder_(OpenedFolder(disk)) {}

PlayerFileText PlayerFiles::Read(const std::string& name) {
  std::unique_ptr<InputStream> stream;
  try {
    stream = folder_->ReadOwnFile(name);
  } catch (const std::system_error& error) {
    // A missing file leaves both fields empty, which is how a caller tells it from a refused one.
    if (error.code() == std::errc::no_such_file_or_directory) return {};
    return {std::nullopt, error.code().message()};
  }
  if (!stream) return {std::nullopt, Translated("not a file")};
  try {
    std::string text = Bounded(*stream);
    if (text.size() > kMostPlayerFileBytes) return {std::nullopt, Translated("larger than any game file")};
    return {std::move(text), ""};
  } catch (const std::system_error& error) {
    return {std::nullopt, error.code().message()};
  }
}

void PlayerFiles::Update(const std::string& name,
                         const std::function<std::string(const std::optional<std::string>&)>& merge) {
  // Held until the return, so no other Update can come between reading the old text and the
  // rename.
  const std::unique_ptr<FolderLock> lock = folder_->Lock(kLock, [] {});
  const PlayerFileText old = Read(name);
  const std::string text = merge(old.text);
  std::string temporary;
  std::unique_ptr<NewFile> written = folder_->MakeUniqueFile(name + ".new-", temporary);
  try {
    written->Write(text);
    written->Finish();
    written.reset();
    folder_->Rename(temporary, name);
  } catch (...) {
    // A file of this write's alone, of no use to anyone.
    written.reset();
    // A failed removal is swallowed, so that the caller gets the first error and not this one.
    try {
      folder_->Remove(temporary);
    } catch (const std::system_error&) {
    }
    throw;
  }
  // Stands outside the try: after the rename the temporary name is gone and there is nothing to
  // remove.
  folder_->Sync();
}

std::filesystem::path PlayerFiles::SetAside(const std::string& name, Clock& clock) {
  // With the clock at 1000 seconds, "game" becomes "game.damaged-1000".
  const std::string aside = name + ".damaged-" + std::to_string(clock.Seconds());
  folder_->Rename(name, aside);
  return folder_->PathOf(aside);
}

}  // namespace slovar::challenge
