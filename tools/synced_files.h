// Files that are on the disk before anything relies on them: a new file written and synced whole, and a
// folder whose changes of names are synced, so that a power loss cannot undo them out of order.
#pragma once

#include <filesystem>
#include <string_view>

namespace slovar::tool {

// A file created anew, never through a link and never over another file. Each method throws
// std::system_error "PATH: reason".
class NewFile {
 public:
  explicit NewFile(std::filesystem::path path);
  ~NewFile();  // closes a file that Finish did not
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  void Write(std::string_view bytes);  // all of them

  // Puts the bytes on the disk and closes the file; the disk may report a failed write only here.
  void Finish();

 private:
  std::filesystem::path path_;
  int descriptor_;
};

// A folder held open to sync the names in it: a file renamed or removed there stays so once Sync returns.
class SyncedFolder {
 public:
  explicit SyncedFolder(std::filesystem::path path);  // throws std::system_error "PATH: reason"
  ~SyncedFolder();
  SyncedFolder(const SyncedFolder&) = delete;
  SyncedFolder& operator=(const SyncedFolder&) = delete;

  void Sync();  // throws std::system_error "PATH: reason"

 private:
  std::filesystem::path path_;
  int descriptor_;
};

}  // namespace slovar::tool
