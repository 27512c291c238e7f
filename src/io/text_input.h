// A text input with its buffer and read position: the Keyboard and the WordCountFile. Each read
// consumes bytes from the read position and leaves the rest for the next read of any kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "src/platform/platform.h"

namespace slovar {

inline constexpr std::uint8_t kEndOfText = 0x1A;

// Where an input's bytes come from.
class TextSource {
 public:
  virtual ~TextSource() = default;
  // Waits for more text and puts it into the buffer; 0 bytes at the end of the input (or after a
  // failure, which the source records as the pending error).
  virtual std::size_t Fill(std::span<std::uint8_t> buffer) = 0;
};

class TextInput {
 public:
  TextInput(TextSource& source, std::span<std::uint8_t> buffer, IoError& pending_io_error)
      : source_(source), buffer_(buffer), pending_io_error_(pending_io_error) {}
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;

  // Passes over blanks and line ends, then converts one token of at most 32 bytes: decimal or
  // "$" hexadecimal, with an optional sign. Anything else is error 106 and yields 0.
  std::int32_t ReadNumber();
  // The bytes up to the line end, at most into.size(); the line end stays unread. Returns the count.
  std::size_t ReadWord(std::span<std::uint8_t> into);
  // Discards up to and including the next line end.
  void SkipLine();
  // Forgets the buffered text, for an input opened anew.
  void Discard();

 private:
  // The next byte without consuming it, refilling the buffer when it is used up; -1 at the end.
  int Peek();
  void Advance() { ++position_; }

  TextSource& source_;
  std::span<std::uint8_t> buffer_;
  IoError& pending_io_error_;
  std::size_t position_ = 0;
  std::size_t length_ = 0;
};

// The value of a token, or false when it is not a whole number.
bool ParseNumberToken(std::span<const std::uint8_t> token, std::int32_t& value);

}  // namespace slovar
