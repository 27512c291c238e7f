// The files and folders of the dictionary tool and the challenge, which write what the game only reads:
// dictionaries built, word lists and printer files read, the progress of games. posix/folders.h is the
// real disk, memory/memory_disk.h the one of the unit tests. Every failure throws std::system_error whose
// message is "PATH: reason", PATH the name the file or folder was given by.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slovar {

// What stands under a name: a link is a link, whatever it leads to.
enum class EntryKind { kMissing, kFile, kFolder, kLink, kOther };

// Bytes read in order: a file, or standard input.
class InputStream {
 public:
  virtual ~InputStream() = default;
  // The next bytes, at most into.size(); 0 at the end, for now: a file that grows has more later.
  virtual std::size_t Read(std::span<char> into) = 0;
};

// A file read as it grows, as `tail -F` follows one.
class FollowedFile : public InputStream {
 public:
  // Whether the file read was cut below what was read of it, or another file put in its place under its
  // name; reading then starts again from the top of the file there now.
  virtual bool StartAgainIfChanged() = 0;
};

// A file made anew, never through a link and never over another entry.
class NewFile {
 public:
  virtual ~NewFile() = default;                    // closes a file that Finish did not, as it is
  virtual void Write(std::string_view bytes) = 0;  // all of them
  // Puts the bytes on the disk and closes the file; the disk may report a failed write only here.
  virtual void Finish() = 0;
};

// Held while it lives: no other holder of the lock of the same file gets it meanwhile.
class FolderLock {
 public:
  virtual ~FolderLock() = default;  // lets the lock go and removes its file
};

// A folder opened once: each name is one of its own entries, so that no name swapped under the program,
// a link or another folder, leads it elsewhere.
class Folder {
 public:
  virtual ~Folder() = default;

  // The entry's path, for messages: the folder as it was given, then the name.
  virtual std::filesystem::path PathOf(const std::string& name) const = 0;
  // A name of the folder's place that stays the same whatever path leads to it and whatever is rebuilt in it.
  virtual std::string Identity() = 0;

  virtual EntryKind KindOf(const std::string& name) = 0;
  // Every entry's name, in no order.
  virtual std::vector<std::string> Names() = 0;
  // A file to read, through a link too; what is no file, such as a FIFO or a device, is refused at once,
  // saying what it is.
  virtual std::unique_ptr<InputStream> Read(const std::string& name) = 0;
  // A regular file of this folder's own, as the program writes them: none when a link, a FIFO, a device
  // or a folder stands there, which is refused at once, never waited for.
  virtual std::unique_ptr<InputStream> ReadOwnFile(const std::string& name) = 0;
  virtual std::unique_ptr<NewFile> Create(const std::string& name) = 0;
  // A folder in this one of the program's own user, never through a link; another user's is refused
  // (EPERM).
  virtual std::unique_ptr<Folder> Enter(const std::string& name) = 0;
  // A new folder named `prefix` and six characters that no other entry has; its name.
  virtual std::string MakeUniqueFolder(const std::string& prefix) = 0;
  // A new file named so, its name in `name`.
  virtual std::unique_ptr<NewFile> MakeUniqueFile(const std::string& prefix, std::string& name) = 0;

  // Over what stands at `to`.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // To the same name in `into`, a folder of the same disk, over what stands there.
  virtual void MoveTo(const std::string& name, Folder& into) = 0;
  // False when there was nothing to remove.
  virtual bool Remove(const std::string& name) = 0;
  // An empty folder in this one.
  virtual void RemoveFolder(const std::string& name) = 0;
  // The changes of names made so far stay made once this returns, whatever happens to the power.
  virtual void Sync() = 0;

  // The exclusive lock of the file `name`, made when missing; while another holds it, `on_wait` is called
  // once and the lock waited for.
  virtual std::unique_ptr<FolderLock> Lock(const std::string& name, const std::function<void()>& on_wait) = 0;
  // Whether another holds the lock of `name` now.
  virtual bool IsLocked(const std::string& name) = 0;
};

class Disk {
 public:
  virtual ~Disk() = default;

  // The folder at `path`, through links, as a person means a path they name; but not through another
  // user's link in a folder that everyone may write, such as /tmp.
  virtual std::unique_ptr<Folder> OpenFolder(const std::filesystem::path& path) = 0;
  // `path` and the folders above it that are missing, as `mkdir -p` makes them. Throws
  // std::runtime_error "cannot create the folder PATH: " and what stands in the way.
  virtual void MakeFolders(const std::filesystem::path& path) = 0;
  // What `path` leads to, through links.
  virtual EntryKind KindOf(const std::filesystem::path& path) = 0;
  // A file named by a person, such as a word list: a FIFO too, waited for as a person expects.
  virtual std::unique_ptr<InputStream> Read(const std::filesystem::path& path) = 0;
  // The file at `path`, opened as Read opens it, to be followed.
  virtual std::unique_ptr<FollowedFile> Follow(const std::filesystem::path& path) = 0;
  // Standard input, named `name` in messages.
  virtual std::unique_ptr<InputStream> StandardInput(const std::string& name) = 0;
  // ${XDG_DATA_HOME:-~/.local/share}/slovar, where the player's files are kept; empty when there is
  // none (no absolute XDG_DATA_HOME or HOME).
  virtual std::filesystem::path DataFolder() = 0;
};

}  // namespace slovar
