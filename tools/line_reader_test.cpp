#include "tools/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "tools/open_file.h"
#include "tools/test_files.h"

namespace slovar::tool {
namespace {

std::vector<std::string> AllLines(const std::string& text) {
  const File file = StreamHolding(text);
  LineReader reader(file.get(), "words.txt");
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.Next(line)) {
    // The view points into the reader's buffer, which the next call may refill, so the bytes are
    // copied now.
    lines.emplace_back(line);
    // After the append the size is this line's number, so the numbering must start at 1 and skip
    // nothing.
    EXPECT_EQ(reader.line_number(), lines.size());
  }
  return lines;
}

TEST(LineReaderTest, SplitsAtLineFeedsOnly) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string text;
    Lines lines;
  };
  // An empty text has no line, but a lone line feed ends an empty one. Carriage returns and zero
  // bytes are ordinary bytes of a line; the explicit lengths keep the zero from cutting the
  // literal short.
  const Case cases[] = {
      {"", {}},
      {"\n", {""}},
      {"one\ntwo\n", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},  // the last line needs no line feed
      {"one\r\n\ntwo\r", {"one\r", "", "two\r"}},
      {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(AllLines(c.text), c.lines) << "text: " << c.text;
}

TEST(LineReaderTest, KeepsLinesWholeAcrossBlocks) {
  // Some megabytes of lines of varied lengths, so that blocks end at varied places in a line.
  std::string text;
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < 300000; ++i) {
    expected.push_back(std::string(i % 13, 'x') + std::to_string(i));
    text += expected.back() + "\n";
  }
  const std::string long_line(3 << 20, 'y');  // longer than any block
  text += long_line;
  expected.push_back(long_line);
  EXPECT_EQ(AllLines(text), expected);
}

TEST(LineReaderTest, NamesTheFileWhenAReadFails) {
  // A file opened for writing only cannot be read.
  const File write_only = OpenFile("/dev/null", "w");
  LineReader reader(write_only.get(), "words.txt");
  std::string_view line;
  try {
    reader.Next(line);
    ADD_FAILURE() << "no error";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::bad_file_descriptor);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(std::string(error.what()).rfind("words.txt: ", 0), 0u) << error.what();
  }
}

}  // namespace
}  // namespace slovar::tool
