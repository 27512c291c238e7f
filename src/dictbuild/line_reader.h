// The lines of a file, read a large block at a time: a word list of a million lines takes a few dozen
// reads. Memory stays the same whatever the input: a line too long for any word list is read past, not
// kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "src/platform/folders.h"

namespace slovar {

// Far more than a word of 21 letters with blanks around it needs.
inline constexpr std::size_t kMaxLineLength = 4096;

class LineReader {
 public:
  // Reads `stream`, which stays the caller's.
  explicit LineReader(InputStream& stream);

  // The next line without its line feed, valid until the next call; false after the last line. A last
  // line without a line feed counts. A line of more than kMaxLineLength bytes comes empty, with
  // too_long() set. Throws the stream's std::system_error when a read fails.
  bool Next(std::string_view& line);

  // The number of the line that Next delivered last, from 1.
  std::size_t line_number() const { return line_number_; }

  // Whether the line that Next delivered last was longer than kMaxLineLength.
  bool too_long() const { return too_long_; }

 private:
  // Moves the unread rest to the front and appends the next block, or marks the end of the file.
  void Refill();

  InputStream& stream_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::size_t line_number_ = 0;
  bool at_end_ = false;
  bool too_long_ = false;
};

}  // namespace slovar
