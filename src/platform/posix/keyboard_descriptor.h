// The keyboard as the program reads it. The break key flushes what is typed on a terminal, so a line that
// poll has announced may be gone by the time it is read, and a read that waited then would wait for the
// next line with the key already pressed. A terminal is therefore read through a description of the
// program's own that never blocks; the one it was given, which the shell shares, stays as it is.
#pragma once

namespace slovar::posix {

class KeyboardDescriptor {
 public:
  explicit KeyboardDescriptor(int fd);
  ~KeyboardDescriptor();
  KeyboardDescriptor(const KeyboardDescriptor&) = delete;
  KeyboardDescriptor& operator=(const KeyboardDescriptor&) = delete;

  // For poll and read: a read of a terminal finds nothing (EAGAIN) when what poll announced is gone. A
  // terminal that cannot be opened again is read as it was given.
  int fd() const { return own_ >= 0 ? own_ : given_; }

 private:
  int given_;
  int own_ = -1;
};

}  // namespace slovar::posix
