// Output to a file descriptor, such as standard output, that keeps the reason of a failed write: an
// ostream over it keeps only that something failed.
#pragma once

#include <array>
#include <streambuf>

namespace slovar::posix {

class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int descriptor);

  // The errno of the write that failed; 0 while none has.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes out what the buffer holds; false when a write fails.
  bool Drain();

  int descriptor_;
  int error_ = 0;
  std::array<char, 1 << 16> buffer_;
};

}  // namespace slovar::posix
