#include "src/dictbuild/line_reader.h"

#include <cstring>

namespace slovar {
namespace {

// Much longer than the longest line kept, so that the rest of a line always fits beside a new block.
constexpr std::size_t kBlockSize = 1 << 20;
static_assert(kBlockSize > 2 * kMaxLineLength);

}  // namespace

LineReader::LineReader(InputStream& stream) : stream_(stream), buffer_(kBlockSize) {}

bool LineReader::Next(std::string_view& line) {
  too_long_ = false;
  while (true) {
    const char* begin = buffer_.data() + begin_;
    const auto* feed = static_cast<const char*>(std::memchr(begin, '\n', end_ - begin_));
    const std::size_t length = feed != nullptr ? static_cast<std::size_t>(feed - begin) : end_ - begin_;
    if (length > kMaxLineLength) too_long_ = true;
    if (feed != nullptr || (at_end_ && (length > 0 || too_long_))) {
      line = too_long_ ? std::string_view() : std::string_view(begin, length);
      begin_ += feed != nullptr ? length + 1 : length;
      ++line_number_;
      return true;
    }
    if (at_end_) return false;
    // What is read of a line too long is dropped at once, so that the line never fills the buffer.
    if (too_long_) begin_ = end_;
    Refill();
  }
}

void LineReader::Refill() {
  std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  const std::size_t got = stream_.Read(std::span(buffer_.data() + end_, buffer_.size() - end_));
  end_ += got;
  if (got == 0) at_end_ = true;
}

}  // namespace slovar
