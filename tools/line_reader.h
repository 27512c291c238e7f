// The lines of a file, read a large block at a time: a word list of a million lines takes a few dozen
// reads.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace slovar::tool {

class LineReader {
 public:
  // Reads `file`, which stays the caller's; `name` names it in errors.
  LineReader(std::FILE* file, std::string name);

  // The next line without its line feed, valid until the next call; false after the last line. A last
  // line without a line feed counts. Throws std::system_error naming the file when a read fails.
  bool Next(std::string_view& line);

  // The number of the line that Next delivered last, from 1.
  std::size_t line_number() const { return line_number_; }

 private:
  // Moves the unread rest to the front and appends the next block, or marks the end of the file.
  void Refill();

  std::FILE* file_;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::size_t line_number_ = 0;
  bool at_end_ = false;
};

}  // namespace slovar::tool
