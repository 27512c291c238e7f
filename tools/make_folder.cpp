#include "tools/make_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include "tools/translation.h"

namespace fs = std::filesystem;

namespace slovar::tool {
namespace {

[[noreturn]] void Fail(const fs::path& dir, const std::string& reason) {
  throw std::runtime_error(Filled(Translated("cannot create the folder %s: %s"), {dir.string(), reason}));
}

std::string SystemReason(const fs::path& part, int error) {
  return part.string() + ": " + std::generic_category().message(error);
}

// Makes sure that `part`, a leading part of `dir`, is a folder.
void MakeFolderPart(const fs::path& part, const fs::path& dir) {
  struct stat status;
  if (stat(part.c_str(), &status) == 0) {
    if (!S_ISDIR(status.st_mode)) Fail(dir, Filled(Translated("%s is not a folder"), {part.string()}));
    return;
  }
  if (errno != ENOENT) Fail(dir, SystemReason(part, errno));
  // Missing when followed, yet there: a link to nothing, which mkdir would only call "File exists".
  if (lstat(part.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    std::error_code unreadable;
    const fs::path target = fs::read_symlink(part, unreadable);
    Fail(dir, unreadable ? Filled(Translated("%s is a symbolic link to a file, which does not exist"), {part.string()})
                         : Filled(Translated("%s is a symbolic link to '%s', which does not exist"),
                                  {part.string(), target.string()}));
  }
  if (mkdir(part.c_str(), 0777) == 0) return;
  const int error = errno;
  // Another process may have made it meanwhile.
  if (error == EEXIST && fs::is_directory(part)) return;
  Fail(dir, SystemReason(part, error));
}

}  // namespace

void MakeFolder(const fs::path& dir) {
  fs::path part;
  for (const fs::path& name : dir) {
    part /= name;
    // The root is always there, and a trailing separator adds an empty name.
    if (name.empty() || part == dir.root_path()) continue;
    MakeFolderPart(part, dir);
  }
}

}  // namespace slovar::tool
