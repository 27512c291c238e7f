/*
 * Keeps a tree of shared nodes, in which a folder maps names to child nodes and a file holds its
 * bytes. Paths are resolved by Find from the root; OpenFolder then wraps the node it finds, and
 * the folder's calls work on that node by name, without resolving the path again. Plain readers
 * get a copy of the bytes, while new files and followed files work on the shared node itself.
 * Folders and new files refer to the disk's write-failure flag, and followed files to the disk, so
 * the disk has to outlive them.
 */
#include "src/platform/memory/memory_disk.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace slovar {

// Held by shared_ptr, so an open folder or a followed file keeps its node after the entry is
// erased from the tree.
struct MemoryDisk::Node {
  EntryKind kind = EntryKind::kFolder;
  std::string bytes;                                     // of a file
  std::map<std::string, std::shared_ptr<Node>> entries;  // of a folder
  bool locked = false;
  // SIZE_MAX stands for no bad byte, since no read position can exceed it.
  std::size_t bad = SIZE_MAX;  // the byte of a file whose reads fail
};

namespace {

using Node = MemoryDisk::Node;

// The path becomes the prefix of what(), which gives the "PATH: reason" form.
[[noreturn]] void Fail(int error, const fs::path& path) {
  throw std::system_error(error, std::generic_category(), path.string());
}

std::shared_ptr<Node> NewNode(EntryKind kind) {
  auto node = std::make_shared<Node>();
  node->kind = kind;
  return node;
}

// Owns its bytes, so later writes to the file or its removal do not change what is read here.
class StringStream final : public InputStream {
 public:
  explicit StringStream(std::string bytes, fs::path path = {}, std::size_t bad = SIZE_MAX)
      : bytes_(std::move(bytes)), path_(std::move(path)), bad_(bad) {}

  std::size_t Read(std::span<char> into) override {
    const std::size_t got = std::min(into.size(), bytes_.size() - at_);
    // Fails before anything is copied or at_ moves. With bad_ at 10 and reads of 8 from a 20-byte
    // file, the first read gives bytes 0 to 7 and the second fails, as it would reach 16; a read
    // of 2 at that point still succeeds, ending exactly at 10.
    if (got != 0 && at_ + got > bad_) Fail(EIO, path_);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), got, into.begin());
    at_ += got;
    return got;
  }

 private:
  std::string bytes_;
  fs::path path_;
  std::size_t bad_;
  std::size_t at_ = 0;
};

// A file of a path of `disk`, looked at again by that path when it has nothing more.
class MemoryFollowedFile final : public FollowedFile {
 public:
  MemoryFollowedFile(const MemoryDisk& disk, fs::path path, std::shared_ptr<Node> file)
      : disk_(disk), path_(std::move(path)), file_(std::move(file)) {}

  std::size_t Read(std::span<char> into) override {
    // The size is read anew on each call, so bytes appended after an earlier read returned 0 are
    // delivered by the next one. The inner min keeps the unsigned subtraction from wrapping.
    const std::size_t got = std::min(into.size(), file_->bytes.size() - std::min(at_, file_->bytes.size()));
    std::copy_n(file_->bytes.begin() + static_cast<std::ptrdiff_t>(at_), got, into.begin());
    at_ += got;
    return got;
  }

  bool StartAgainIfChanged() override {
    const std::shared_ptr<Node> named = disk_.Find(path_);
    // Nodes are compared by identity, not content: another file put under the path counts as
    // replaced even with equal bytes. A path that now leads nowhere or to something other than a
    // file does not, and the old node stays in use.
    const bool replaced = named && named != file_ && named->kind == EntryKind::kFile;
    // Growth alone is no change: reading simply goes on from at_. A file now shorter than what was
    // already read starts again from 0.
    if (!replaced && file_->bytes.size() >= at_) return false;
    if (replaced) file_ = named;
    at_ = 0;
    return true;
  }

 private:
  const MemoryDisk& disk_;
  fs::path path_;
  std::shared_ptr<Node> file_;
  std::size_t at_ = 0;
};

class MemoryNewFile final : public NewFile {
 public:
  // The flag is held by reference so that a failure switched on later also reaches files that are
  // already open.
  MemoryNewFile(std::shared_ptr<Node> file, fs::path path, const bool& writes_fail)
      : file_(std::move(file)), path_(std::move(path)), writes_fail_(writes_fail) {}

  void Write(std::string_view bytes) override {
    if (writes_fail_) Fail(ENOSPC, path_);
    // Bytes land in the tree at once, so a file is visible, possibly half written, before Finish,
    // and stays there when a later write fails.
    file_->bytes += bytes;
  }
  void Finish() override {
    if (writes_fail_) Fail(ENOSPC, path_);
  }

 private:
  std::shared_ptr<Node> file_;
  fs::path path_;
  const bool& writes_fail_;
};

class MemoryLock final : public FolderLock {
 public:
  MemoryLock(std::shared_ptr<Node> folder, std::string name) : folder_(std::move(folder)), name_(std::move(name)) {}
  // Releasing the lock removes the lock file's entry, and the locked mark goes with its node.
  // Holding the folder's node lets the lock outlive the folder object it came from.
  ~MemoryLock() override { folder_->entries.erase(name_); }

 private:
  std::shared_ptr<Node> folder_;
  std::string name_;
};

class MemoryFolder final : public Folder {
 public:
  // The node is what the calls work on; the path serves PathOf and the error messages, and does
  // not follow a later rename of the folder.
  MemoryFolder(std::shared_ptr<Node> node, fs::path path, const bool& writes_fail)
      : node_(std::move(node)), path_(std::move(path)), writes_fail_(writes_fail) {}

  fs::path PathOf(const std::string& name) const override { return path_ / name; }

  EntryKind KindOf(const std::string& name) override {
    const std::shared_ptr<Node> entry = Entry(name);
    return entry ? entry->kind : EntryKind::kMissing;
  }

  std::vector<std::string> Names() override {
    std::vector<std::string> names;
    for (const auto& [name, entry] : node_->entries) names.push_back(name);
    return names;
  }

  std::unique_ptr<InputStream> Read(const std::string& name) override {
    const std::shared_ptr<Node> entry = Existing(name);
    // Only folders are refused here; an entry of kind kOther reads as an empty stream, its node
    // having no bytes.
    if (entry->kind == EntryKind::kFolder) Fail(EISDIR, PathOf(name));
    return std::make_unique<StringStream>(entry->bytes, PathOf(name), entry->bad);
  }

  std::unique_ptr<InputStream> ReadOwnFile(const std::string& name) override {
    const std::shared_ptr<Node> entry = Existing(name);
    // Null means that the name is there but is no regular file; a missing name throws ENOENT
    // instead.
    if (entry->kind != EntryKind::kFile) return nullptr;
    return std::make_unique<StringStream>(entry->bytes);
  }

  // The node's address: two folder objects opened on the same node agree, and a rename or move
  // keeps it. It tells folders apart only while their nodes live.
  std::string Identity() override { return std::to_string(reinterpret_cast<std::uintptr_t>(node_.get())); }

  std::unique_ptr<NewFile> Create(const std::string& name) override {
    // Never overwrites: an entry of whatever kind under this name gives EEXIST.
    if (Entry(name)) Fail(EEXIST, PathOf(name));
    auto file = NewNode(EntryKind::kFile);
    node_->entries[name] = file;
    return std::make_unique<MemoryNewFile>(file, PathOf(name), writes_fail_);
  }

  std::unique_ptr<Folder> Enter(const std::string& name) override {
    const std::shared_ptr<Node> entry = Existing(name);
    if (entry->kind != EntryKind::kFolder) Fail(ENOTDIR, PathOf(name));
    return std::make_unique<MemoryFolder>(entry, PathOf(name), writes_fail_);
  }

  std::string MakeUniqueFolder(const std::string& prefix) override {
    const std::string name = FreeName(prefix);
    node_->entries[name] = NewNode(EntryKind::kFolder);
    return name;
  }

  std::unique_ptr<NewFile> MakeUniqueFile(const std::string& prefix, std::string& name) override {
    // The name was just found free, so Create cannot fail with EEXIST.
    name = FreeName(prefix);
    return Create(name);
  }

  void Rename(const std::string& from, const std::string& to) override { MoveEntry(from, *this, to); }

  void MoveTo(const std::string& name, Folder& into) override {
    // The cast throws std::bad_cast when the target is not a folder of this in-memory kind.
    MoveEntry(name, dynamic_cast<MemoryFolder&>(into), name);
  }

  bool Remove(const std::string& name) override {
    const std::shared_ptr<Node> entry = Entry(name);
    // A missing name is an answer here, not an error, unlike in RemoveFolder, which throws ENOENT.
    if (!entry) return false;
    if (entry->kind == EntryKind::kFolder) Fail(EISDIR, PathOf(name));
    node_->entries.erase(name);
    return true;
  }

  void RemoveFolder(const std::string& name) override {
    const std::shared_ptr<Node> entry = Existing(name);
    if (entry->kind != EntryKind::kFolder) Fail(ENOTDIR, PathOf(name));
    if (!entry->entries.empty()) Fail(ENOTEMPTY, PathOf(name));
    node_->entries.erase(name);
  }

  void Sync() override {}

  std::unique_ptr<FolderLock> Lock(const std::string& name, const std::function<void()>& on_wait) override {
    // Inserts an empty slot when the name is new, which the next line fills, so locking creates
    // the lock file.
    std::shared_ptr<Node>& entry = node_->entries[name];
    if (!entry) entry = NewNode(EntryKind::kFile);
    if (entry->locked) {
      // The caller still gets its notice of waiting before the exception ends what would otherwise
      // be a deadlock.
      on_wait();
      throw std::logic_error(PathOf(name).string() + ": locked by this process, which would wait for ever");
    }
    entry->locked = true;
    return std::make_unique<MemoryLock>(node_, name);
  }

  bool IsLocked(const std::string& name) override {
    const std::shared_ptr<Node> entry = Entry(name);
    return entry && entry->locked;
  }

 private:
  std::shared_ptr<Node> Entry(const std::string& name) const {
    const auto found = node_->entries.find(name);
    return found == node_->entries.end() ? nullptr : found->second;
  }
  // `prefix` and the six digits of the first number that no entry has.
  std::string FreeName(const std::string& prefix) const {
    // With "tmp000000" taken, the prefix "tmp" gives "tmp000001"; a number freed by a removal is
    // used again.
    for (int k = 0;; ++k) {
      std::string digits = std::to_string(k);
      digits.insert(0, 6 - digits.size(), '0');
      if (!Entry(prefix + digits)) return prefix + digits;
    }
  }
  std::shared_ptr<Node> Existing(const std::string& name) const {
    std::shared_ptr<Node> entry = Entry(name);
    if (!entry) Fail(ENOENT, PathOf(name));
    return entry;
  }
  void MoveEntry(const std::string& from, MemoryFolder& into, const std::string& to) {
    const std::shared_ptr<Node> entry = Entry(from);
    if (!entry) Fail(ENOENT, PathOf(from).string() + " to " + into.PathOf(to).string());
    // Erased before it is put back, so that moving an entry onto its own name keeps it; `entry`
    // holds the node alive in between. Whatever stood under `to` is replaced.
    node_->entries.erase(from);
    into.node_->entries[to] = entry;
  }

  std::shared_ptr<Node> node_;
  fs::path path_;
  const bool& writes_fail_;
};

}  // namespace

MemoryDisk::MemoryDisk() : root_(NewNode(EntryKind::kFolder)) {}

std::shared_ptr<Node> MemoryDisk::Find(const fs::path& path) const {
  std::shared_ptr<Node> node = root_;
  // The root is dropped, so "/a/b" and "a/b" name the same node, and an empty path gives the root
  // itself. ".." is not resolved but looked up as an ordinary name.
  for (const fs::path& part : path.relative_path()) {
    if (part.empty() || part == ".") continue;
    if (node->kind != EntryKind::kFolder) return nullptr;
    const auto found = node->entries.find(part.string());
    if (found == node->entries.end()) return nullptr;
    node = found->second;
  }
  return node;
}

void MemoryDisk::PutFile(const fs::path& path, std::string bytes) {
  MakeFolders(path.parent_path());
  auto file = NewNode(EntryKind::kFile);
  file->bytes = std::move(bytes);
  // Puts a new node rather than changing the old one, which is how a followed file notices the
  // replacement.
  Find(path.parent_path())->entries[path.filename().string()] = file;
}

void MemoryDisk::PutOther(const fs::path& path) {
  MakeFolders(path.parent_path());
  Find(path.parent_path())->entries[path.filename().string()] = NewNode(EntryKind::kOther);
}

// The file has to be there already, as the mark sits on its node; putting the file again gives a
// fresh node without the mark.
void MemoryDisk::FailReadsReaching(const fs::path& path, std::size_t bad) { Find(path)->bad = bad; }

std::optional<std::string> MemoryDisk::FileAt(const fs::path& path) const {
  const std::shared_ptr<Node> node = Find(path);
  if (!node || node->kind != EntryKind::kFile) return std::nullopt;
  return node->bytes;
}

std::vector<std::string> MemoryDisk::NamesIn(const fs::path& path) const {
  std::vector<std::string> names;
  const std::shared_ptr<Node> node = Find(path);
  if (node && node->kind == EntryKind::kFolder) {
    for (const auto& [name, entry] : node->entries) names.push_back(name);
  }
  return names;
}

std::unique_ptr<Folder> MemoryDisk::OpenFolder(const fs::path& path) {
  const std::shared_ptr<Node> node = Find(path);
  if (!node) Fail(ENOENT, path);
  if (node->kind != EntryKind::kFolder) Fail(ENOTDIR, path);
  return std::make_unique<MemoryFolder>(node, path, writes_fail_);
}

void MemoryDisk::MakeFolders(const fs::path& path) {
  std::shared_ptr<Node> node = root_;
  for (const fs::path& part : path.relative_path()) {
    if (part.empty() || part == ".") continue;
    // A reference into the map, so that filling the empty slot adds the folder to the tree.
    // Folders made before a part that turns out to be no folder remain.
    std::shared_ptr<Node>& entry = node->entries[part.string()];
    if (!entry) entry = NewNode(EntryKind::kFolder);
    if (entry->kind != EntryKind::kFolder) {
      throw std::runtime_error("cannot create the folder " + path.string() + ": " + part.string() + " is not a folder");
    }
    node = entry;
  }
}

EntryKind MemoryDisk::KindOf(const fs::path& path) {
  const std::shared_ptr<Node> node = Find(path);
  return node ? node->kind : EntryKind::kMissing;
}

std::unique_ptr<InputStream> MemoryDisk::Read(const fs::path& path) {
  const std::shared_ptr<Node> node = Find(path);
  if (!node) Fail(ENOENT, path);
  if (node->kind == EntryKind::kFolder) Fail(EISDIR, path);
  return std::make_unique<StringStream>(node->bytes);
}

std::unique_ptr<FollowedFile> MemoryDisk::Follow(const fs::path& path) {
  const std::shared_ptr<Node> node = Find(path);
  if (!node) Fail(ENOENT, path);
  if (node->kind == EntryKind::kFolder) Fail(EISDIR, path);
  return std::make_unique<MemoryFollowedFile>(*this, path, node);
}

std::unique_ptr<InputStream> MemoryDisk::StandardInput(const std::string&) {
  // Each call starts again from the first byte of the text that was set, whatever name is given.
  return std::make_unique<StringStream>(standard_input_);
}

}  // namespace slovar
