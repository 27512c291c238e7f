/*
 * Opens the terminal behind a descriptor again by name, keeping the new one only if both are the
 * same device. Otherwise own_ stays -1 and the given one is used.
 */
#include "src/platform/posix/keyboard_descriptor.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "src/platform/posix/descriptor.h"

namespace slovar::posix {

KeyboardDescriptor::KeyboardDescriptor(int fd) : given_(fd) {
  char name[PATH_MAX];
  if (!isatty(fd) || ttyname_r(fd, name, sizeof name) != 0) return;
  int own = -1;
  if (OpenWithoutWaiting(name, O_RDONLY, 0, Blocking::kNever, own) != 0) return;
  struct stat given {};
  struct stat opened {};
  // The name may stand for another terminal by now.
  if (fstat(fd, &given) != 0 || fstat(own, &opened) != 0 || given.st_rdev != opened.st_rdev) {
    close(own);
    return;
  }
  own_ = own;
}

KeyboardDescriptor::~KeyboardDescriptor() {
  // The given descriptor is left open.
  if (own_ >= 0) close(own_);
}

}  // namespace slovar::posix
