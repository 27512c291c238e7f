#include "src/platform/posix/folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "src/platform/translation.h"

namespace fs = std::filesystem;

namespace slovar::posix {
namespace {

constexpr int kClosed = -1;
// A file named by a person: a FIFO too, waited for as a person expects.
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY;

// Throws the failure the system reported last, naming `path`; errno is read before anything can change it.
[[noreturn]] void ThrowFileError(const fs::path& path) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), path.string());
}

// A descriptor that closes itself.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ != kClosed) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  int release() { return std::exchange(fd_, kClosed); }
  void Reset(int fd) {
    if (fd_ != kClosed) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// Why a file to read is none: what stands there instead, named by the type bits of its mode.
class NotAFileCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "not a file"; }
  std::string message(int type) const override {
    switch (static_cast<mode_t>(type)) {
      case S_IFIFO:
        return Translated("a FIFO, not a file");
      case S_IFCHR:
        return Translated("a character device, not a file");
      case S_IFBLK:
        return Translated("a block device, not a file");
      case S_IFSOCK:
        return Translated("a socket, not a file");
      case S_IFDIR:
        return Translated("a folder, not a file");
      default:
        return Translated("something other than a file");
    }
  }
};

const NotAFileCategory kNotAFile;

EntryKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::kFile;
  if (S_ISDIR(mode)) return EntryKind::kFolder;
  if (S_ISLNK(mode)) return EntryKind::kLink;
  return EntryKind::kOther;
}

// What a stat-like call found; kMissing when nothing is there, a failure of another kind thrown.
EntryKind KindFound(int result, const struct stat& status, const fs::path& path) {
  if (result == 0) return KindOfMode(status.st_mode);
  if (errno == ENOENT) return EntryKind::kMissing;
  ThrowFileError(path);
}

class DescriptorStream final : public InputStream {
 public:
  DescriptorStream(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}

  std::size_t Read(std::span<char> into) override {
    for (;;) {
      const ssize_t got = read(fd_.get(), into.data(), into.size());
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) ThrowFileError(path_);
    }
  }

 private:
  Descriptor fd_;
  fs::path path_;
};

// A file of a path, looked at again by that path when it has nothing more.
class FollowedPathFile final : public FollowedFile {
 public:
  explicit FollowedPathFile(fs::path path) : path_(std::move(path)), fd_(OpenRead(path_)) {}

  std::size_t Read(std::span<char> into) override {
    for (;;) {
      const ssize_t got = read(fd_.get(), into.data(), into.size());
      if (got >= 0) {
        at_ += static_cast<std::uintmax_t>(got);
        return static_cast<std::size_t>(got);
      }
      if (errno != EINTR) ThrowFileError(path_);
    }
  }

  bool StartAgainIfChanged() override {
    struct stat held {};
    struct stat named {};
    if (fstat(fd_.get(), &held) != 0) ThrowFileError(path_);
    // A file removed and not yet made again is read on as it is.
    const bool replaced =
        stat(path_.c_str(), &named) == 0 && (named.st_dev != held.st_dev || named.st_ino != held.st_ino);
    // Only a file has a size to be cut below; a FIFO's says nothing.
    const bool cut = S_ISREG(held.st_mode) && static_cast<std::uintmax_t>(held.st_size) < at_;
    if (replaced) {
      const int now = open(path_.c_str(), kReadFlags);
      if (now < 0) return false;  // gone again meanwhile
      fd_.Reset(now);
    } else if (!cut) {
      return false;
    } else if (lseek(fd_.get(), 0, SEEK_SET) != 0) {
      ThrowFileError(path_);
    }
    at_ = 0;
    return true;
  }

 private:
  static int OpenRead(const fs::path& path) {
    const int fd = open(path.c_str(), kReadFlags);
    if (fd < 0) ThrowFileError(path);
    return fd;
  }

  fs::path path_;
  Descriptor fd_;
  std::uintmax_t at_ = 0;
};

// Standard input stays open for whoever reads it next.
class StandardInputStream final : public InputStream {
 public:
  explicit StandardInputStream(std::string name) : name_(std::move(name)) {}

  std::size_t Read(std::span<char> into) override {
    for (;;) {
      const ssize_t got = read(STDIN_FILENO, into.data(), into.size());
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) ThrowFileError(name_);
    }
  }

 private:
  std::string name_;
};

class DescriptorFile final : public NewFile {
 public:
  DescriptorFile(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}

  void Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = write(fd_.get(), bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) ThrowFileError(path_);
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  void Finish() override {
    if (fsync(fd_.get()) != 0) ThrowFileError(path_);
    if (close(fd_.release()) != 0) ThrowFileError(path_);
  }

 private:
  Descriptor fd_;
  fs::path path_;
};

class FileLock final : public FolderLock {
 public:
  // `folder` and `fd` become the lock's; `name` is the lock file in the folder.
  FileLock(int folder, std::string name, int fd) : folder_(folder), name_(std::move(name)), fd_(fd) {}
  // The file goes first: a build that waits on it then finds it gone and locks the one that stands there
  // next.
  ~FileLock() override { unlinkat(folder_.get(), name_.c_str(), 0); }

 private:
  Descriptor folder_;
  std::string name_;
  Descriptor fd_;
};

// `prefix` and six characters chosen at random, as mkdtemp(3) chooses them.
std::string UniqueName(const std::string& prefix) {
  static constexpr char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kCharacters - 2);
  std::string name = prefix;
  for (int k = 0; k < 6; ++k) name += kCharacters[pick(random)];
  return name;
}

class PosixFolder final : public Folder {
 public:
  PosixFolder(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}

  fs::path PathOf(const std::string& name) const override { return path_ / name; }

  EntryKind KindOf(const std::string& name) override {
    struct stat status {};
    const int result = fstatat(fd_.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW);
    return KindFound(result, status, PathOf(name));
  }

  std::vector<std::string> Names() override {
    // A folder stream of its own, over a description of its own: reading it moves no position of ours.
    const int fd = openat(fd_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) ThrowFileError(path_);
    DIR* const folder = fdopendir(fd);
    if (folder == nullptr) {
      const int error = errno;
      close(fd);
      errno = error;
      ThrowFileError(path_);
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = readdir(folder)) {
      const std::string_view name = entry->d_name;
      if (name != "." && name != "..") names.emplace_back(name);
    }
    const int read_error = errno;
    // Every step checked, closing too: the caller stops on any failure of the system.
    if (closedir(folder) != 0) ThrowFileError(path_);
    if (read_error != 0) {
      errno = read_error;
      ThrowFileError(path_);
    }
    return names;
  }

  std::unique_ptr<InputStream> Read(const std::string& name) override {
    mode_t type = 0;
    std::unique_ptr<InputStream> stream = Opened(name, 0, type);
    if (!stream) throw std::system_error(static_cast<int>(type), kNotAFile, PathOf(name).string());
    return stream;
  }

  std::unique_ptr<InputStream> ReadOwnFile(const std::string& name) override {
    mode_t type = 0;
    return Opened(name, O_NOFOLLOW, type);
  }

  // Its absolute path without links, as the kernel names the open folder: a device and inode number would
  // be taken again by another folder made after this one is gone.
  std::string Identity() override {
    const std::string link = "/proc/self/fd/" + std::to_string(fd_.get());
    std::string resolved(PATH_MAX, '\0');
    const ssize_t length = readlink(link.c_str(), resolved.data(), resolved.size());
    if (length > 0 && static_cast<std::size_t>(length) < resolved.size()) {
      return resolved.substr(0, static_cast<std::size_t>(length));
    }
    // Without /proc.
    char* const real = realpath(path_.c_str(), nullptr);
    if (real == nullptr) ThrowFileError(path_);
    resolved = real;
    free(real);
    return resolved;
  }

  std::unique_ptr<NewFile> Create(const std::string& name) override {
    const int fd = openat(fd_.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) ThrowFileError(PathOf(name));
    return std::make_unique<DescriptorFile>(fd, PathOf(name));
  }

  std::unique_ptr<Folder> Enter(const std::string& name) override {
    Descriptor fd(openat(fd_.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() == kClosed) ThrowFileError(PathOf(name));
    // Looked at through the descriptor, so that what is checked is what was opened: in a shared folder a
    // folder of another user's is theirs to fill, whatever its name.
    struct stat status {};
    if (fstat(fd.get(), &status) != 0) ThrowFileError(PathOf(name));
    if (status.st_uid != geteuid()) {
      errno = EPERM;
      ThrowFileError(PathOf(name));
    }
    return std::make_unique<PosixFolder>(fd.release(), PathOf(name));
  }

  std::string MakeUniqueFolder(const std::string& prefix) override {
    for (;;) {
      std::string name = UniqueName(prefix);
      if (mkdirat(fd_.get(), name.c_str(), 0700) == 0) return name;
      if (errno != EEXIST) ThrowFileError(PathOf(prefix + "XXXXXX"));
    }
  }

  std::unique_ptr<NewFile> MakeUniqueFile(const std::string& prefix, std::string& name) override {
    for (;;) {
      name = UniqueName(prefix);
      const int fd = openat(fd_.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd >= 0) return std::make_unique<DescriptorFile>(fd, PathOf(name));
      if (errno != EEXIST) ThrowFileError(PathOf(prefix + "XXXXXX"));
    }
  }

  void Rename(const std::string& from, const std::string& to) override {
    if (renameat(fd_.get(), from.c_str(), fd_.get(), to.c_str()) != 0) ThrowMoveError(from, *this, to);
  }

  void MoveTo(const std::string& name, Folder& into) override {
    auto& other = dynamic_cast<PosixFolder&>(into);
    if (renameat(fd_.get(), name.c_str(), other.fd_.get(), name.c_str()) != 0) ThrowMoveError(name, other, name);
  }

  bool Remove(const std::string& name) override {
    if (unlinkat(fd_.get(), name.c_str(), 0) == 0) return true;
    if (errno == ENOENT) return false;
    ThrowFileError(PathOf(name));
  }

  void RemoveFolder(const std::string& name) override {
    if (unlinkat(fd_.get(), name.c_str(), AT_REMOVEDIR) != 0) ThrowFileError(PathOf(name));
  }

  void Sync() override {
    if (fsync(fd_.get()) != 0) ThrowFileError(path_);
  }

  std::unique_ptr<FolderLock> Lock(const std::string& name, const std::function<void()>& on_wait) override {
    bool told = false;
    for (;;) {
      bool made = false;
      Descriptor fd(OpenLockFile(name, made));
      if (fd.get() == kClosed) continue;  // removed by its holder meanwhile
      if (flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) RefuseLock(name, made);
        if (!std::exchange(told, true)) on_wait();
        // Ctrl-C ends the wait with the process.
        while (flock(fd.get(), LOCK_EX) != 0) {
          if (errno != EINTR) ThrowFileError(PathOf(name));
        }
      }
      // The file of a holder that has just let go is removed: lock the one that stands there now instead.
      if (IsStillThere(fd.get(), name)) {
        const int folder = fcntl(fd_.get(), F_DUPFD_CLOEXEC, 0);
        if (folder < 0) ThrowFileError(path_);
        return std::make_unique<FileLock>(folder, name, fd.release());
      }
    }
  }

  bool IsLocked(const std::string& name) override {
    const Descriptor fd(openat(fd_.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() == kClosed) return false;
    return flock(fd.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  }

 private:
  // The file `name` opened to be read, `flags` added, never waited for: a FIFO would wait for a writer, a
  // device give bytes for ever. Only a regular file is read; for anything else, a link refused by
  // O_NOFOLLOW too, none, and what it is in `type`.
  std::unique_ptr<InputStream> Opened(const std::string& name, int flags, mode_t& type) const {
    const fs::path path = PathOf(name);
    const int fd = openat(fd_.get(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | flags);
    if (fd < 0 && errno == ELOOP && (flags & O_NOFOLLOW) != 0) {
      type = S_IFLNK;
      return nullptr;
    }
    if (fd < 0) ThrowFileError(path);
    auto stream = std::make_unique<DescriptorStream>(fd, path);
    struct stat status {};
    if (fstat(fd, &status) != 0) ThrowFileError(path);
    type = status.st_mode & S_IFMT;
    if (!S_ISREG(status.st_mode)) return nullptr;
    const int status_flags = fcntl(fd, F_GETFL);
    if (status_flags < 0 || fcntl(fd, F_SETFL, status_flags & ~O_NONBLOCK) < 0) ThrowFileError(path);
    return stream;
  }

  // The lock file, never through a link; `made` tells whether it is new. kClosed when it went between
  // the two looks.
  int OpenLockFile(const std::string& name, bool& made) const {
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC;
    const int fd = openat(fd_.get(), name.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
    made = fd != kClosed;
    if (made) return fd;
    if (errno == EEXIST) {
      const int there = openat(fd_.get(), name.c_str(), kFlags);
      if (there != kClosed || errno == ENOENT) return there;
    }
    ThrowFileError(PathOf(name));
  }

  // A lock that cannot be had: the file made for it goes again. A file system without locks says so.
  [[noreturn]] void RefuseLock(const std::string& name, bool made) const {
    const int error = errno;
    if (made) unlinkat(fd_.get(), name.c_str(), 0);
    if (error == EOPNOTSUPP || error == ENOLCK || error == EINVAL) {
      throw std::system_error(
          error, std::generic_category(),
          Filled(Translated("%s: the file system holds no locks, and one build at a time needs one"),
                 {PathOf(name).string()}));
    }
    errno = error;
    ThrowFileError(PathOf(name));
  }

  bool IsStillThere(int fd, const std::string& name) const {
    struct stat locked {};
    struct stat named {};
    return fstat(fd, &locked) == 0 && fstatat(fd_.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
  }

  [[noreturn]] void ThrowMoveError(const std::string& from, const PosixFolder& into, const std::string& to) const {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), PathOf(from).string() + " to " + into.PathOf(to).string());
  }

  Descriptor fd_;
  fs::path path_;
};

[[noreturn]] void CannotMake(const fs::path& dir, const std::string& reason) {
  throw std::runtime_error(Filled(Translated("cannot create the folder %s: %s"), {dir.string(), reason}));
}

std::string SystemReason(const fs::path& part, int error) {
  return part.string() + ": " + std::generic_category().message(error);
}

// Makes sure that `part`, a leading part of `dir`, is a folder.
void MakeFolderPart(const fs::path& part, const fs::path& dir) {
  struct stat status {};
  if (stat(part.c_str(), &status) == 0) {
    if (!S_ISDIR(status.st_mode)) CannotMake(dir, Filled(Translated("%s is not a folder"), {part.string()}));
    return;
  }
  if (errno != ENOENT) CannotMake(dir, SystemReason(part, errno));
  // Missing when followed, yet there: a link to nothing, which mkdir would only call "File exists".
  if (lstat(part.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    std::error_code unreadable;
    const fs::path target = fs::read_symlink(part, unreadable);
    CannotMake(dir, unreadable
                        ? Filled(Translated("%s is a symbolic link to a file, which does not exist"), {part.string()})
                        : Filled(Translated("%s is a symbolic link to '%s', which does not exist"),
                                 {part.string(), target.string()}));
  }
  if (mkdir(part.c_str(), 0777) == 0) return;
  const int error = errno;
  // Another process may have made it meanwhile.
  if (error == EEXIST && stat(part.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return;
  CannotMake(dir, SystemReason(part, error));
}

// As the XDG base directories have it: a relative XDG_DATA_HOME is ignored, and without an absolute HOME
// there is none.
fs::path DataHome() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && data_home[0] == '/') return data_home;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return fs::path(home) / ".local" / "share";
  return {};
}

}  // namespace

// A link in a folder that everyone may write and only owners may rename in, as /tmp, is followed only
// when it is the user's own or the folder owner's, as the kernel's protected_symlinks has it: anyone
// else's could lead anywhere. Looked at through the descriptors opened, so that no name swapped between
// the look and the open escapes it: such a link can be swapped only by those trusted.
std::unique_ptr<Folder> PosixDisk::OpenFolder(const fs::path& path) {
  constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  const fs::path name = path.filename();
  if (name.empty() || name == "." || name == "..") {
    const int fd = open(path.c_str(), kFolderFlags);
    if (fd < 0) ThrowFileError(path);
    return std::make_unique<PosixFolder>(fd, path);
  }
  Descriptor parent(open(path.has_parent_path() ? path.parent_path().c_str() : ".", kFolderFlags));
  if (parent.get() == kClosed) ThrowFileError(path);
  int fd = openat(parent.get(), name.c_str(), kFolderFlags | O_NOFOLLOW);
  if (fd < 0 && errno == ENOTDIR) {
    struct stat link {};
    struct stat folder {};
    if (fstatat(parent.get(), name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(link.st_mode)) {
      errno = ENOTDIR;
      ThrowFileError(path);
    }
    if (fstat(parent.get(), &folder) != 0) ThrowFileError(path);
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    if (shared && link.st_uid != geteuid() && link.st_uid != folder.st_uid) {
      throw std::system_error(EACCES, std::generic_category(),
                              Filled(Translated("%s: a link of another user in a folder that everyone may write, "
                                                "which is not followed"),
                                     {path.string()}));
    }
    fd = openat(parent.get(), name.c_str(), kFolderFlags);
  }
  if (fd < 0) ThrowFileError(path);
  auto folder = std::make_unique<PosixFolder>(fd, path);
  // Every step checked, closing too: the caller stops on any failure of the system.
  if (close(parent.release()) != 0) ThrowFileError(path);
  return folder;
}

void PosixDisk::MakeFolders(const fs::path& path) {
  fs::path part;
  for (const fs::path& name : path) {
    part /= name;
    // The root is always there, and a trailing separator adds an empty name.
    if (name.empty() || part == path.root_path()) continue;
    MakeFolderPart(part, path);
  }
}

EntryKind PosixDisk::KindOf(const fs::path& path) {
  struct stat status {};
  const int result = stat(path.c_str(), &status);
  return KindFound(result, status, path);
}

std::unique_ptr<InputStream> PosixDisk::Read(const fs::path& path) {
  const int fd = open(path.c_str(), kReadFlags);
  if (fd < 0) ThrowFileError(path);
  return std::make_unique<DescriptorStream>(fd, path);
}

std::unique_ptr<FollowedFile> PosixDisk::Follow(const fs::path& path) {
  return std::make_unique<FollowedPathFile>(path);
}

std::unique_ptr<InputStream> PosixDisk::StandardInput(const std::string& name) {
  return std::make_unique<StandardInputStream>(name);
}

fs::path PosixDisk::DataFolder() {
  const fs::path data_home = DataHome();
  return data_home.empty() ? data_home : data_home / "slovar";
}

}  // namespace slovar::posix
