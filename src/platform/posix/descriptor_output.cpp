/*
 * Collects characters in a buffer and writes them to the descriptor when it fills or the stream is
 * flushed. Nothing is written on destruction, so flush first; the descriptor stays the caller's to
 * close.
 */
#include "src/platform/posix/descriptor_output.h"

#include <unistd.h>

#include <cerrno>

namespace slovar::posix {

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  // End of file would mean failure, so a call without a character returns some other value.
  return traits_type::not_eof(c);
}

int DescriptorOutput::sync() { return Drain() ? 0 : -1; }

bool DescriptorOutput::Drain() {
  const char* next = pbase();
  while (next < pptr()) {
    const ssize_t written = write(descriptor_, next, static_cast<std::size_t>(pptr() - next));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      error_ = errno;
      return false;
    }
    // A write may take part of the bytes; the loop sends the rest.
    next += written;
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return true;
}

}  // namespace slovar::posix
