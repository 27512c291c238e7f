/*
 * Checks how a LineReader cuts text into lines, using streams of known text and one whose reads
 * fail. Two helpers each put a reader over a stream and call Next until it returns false, copying
 * every line because its view lasts only until the next call. One returns the lines alone and
 * checks their numbering on the way; the other also keeps each line's number and too-long mark for
 * the tests of overlong input.
 */
#include "src/dictbuild/line_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/test_files.h"

namespace slovar {
namespace {

std::vector<std::string> AllLines(const std::string& text) {
  const std::unique_ptr<InputStream> stream = StreamHolding(text);
  LineReader reader(*stream);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.Next(line)) {
    lines.emplace_back(line);
    EXPECT_EQ(reader.line_number(), lines.size());
  }
  return lines;
}

// A final line feed opens no further line, so "\n" is one empty line and "" is none. The text with
// a zero byte is built with its length, 5, since a string made from the bare literal would end at
// that byte.
TEST(LineReaderTest, SplitsAtLineFeedsOnly) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string text;
    Lines lines;
  };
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
  // Some megabytes of lines of varied lengths, so that blocks end at varied places in a line; among them
  // lines of the longest length kept.
  std::string text;
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < 300000; ++i) {
    const bool longest = i % 1000 == 999;
    // The number makes each ordinary line unique, so a lost or repeated one shows: 14 gives "x14",
    // while 999 gives 4096 times "y".
    expected.push_back(longest ? std::string(kMaxLineLength, 'y') : std::string(i % 13, 'x') + std::to_string(i));
    text += expected.back() + "\n";
  }
  EXPECT_EQ(AllLines(text), expected);
}

struct Delivered {
  std::string line;
  bool too_long;
  std::size_t number;
  bool operator==(const Delivered&) const = default;
};

// GoogleTest prints differing elements through this; the cut to 20 bytes keeps a line of 4096 out
// of the message.
std::ostream& operator<<(std::ostream& out, const Delivered& d) {
  return out << d.number << (d.too_long ? " too long" : " ") << d.line.substr(0, 20);
}

std::vector<Delivered> Deliveries(const std::string& text) {
  const std::unique_ptr<InputStream> stream = StreamHolding(text);
  LineReader reader(*stream);
  std::vector<Delivered> delivered;
  std::string_view line;
  while (reader.Next(line)) delivered.push_back({std::string(line), reader.too_long(), reader.line_number()});
  return delivered;
}

// The numbers show that a line read past still counts, and the line after it that the mark is
// cleared again.
TEST(LineReaderTest, ReadsPastALineTooLongAndDeliversItEmpty) {
  const std::string longest(kMaxLineLength, 'a');
  const std::string too_long(kMaxLineLength + 1, 'b');
  const std::string huge(3 << 20, 'c');  // longer than a block
  struct Case {
    std::string what;
    std::string text;
    std::vector<Delivered> delivered;
  };
  const Case cases[] = {
      {"the longest kept, then one byte more",
       longest + "\n" + too_long + "\nend\n",
       {{longest, false, 1}, {"", true, 2}, {"end", false, 3}}},
      {"longer than a block", "one\n" + huge + "\ntwo", {{"one", false, 1}, {"", true, 2}, {"two", false, 3}}},
      {"the last line, without a line feed", "one\n" + huge, {{"one", false, 1}, {"", true, 2}}},
      {"two in a row", too_long + "\n" + huge + "\n\n", {{"", true, 1}, {"", true, 2}, {"", false, 3}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Deliveries(c.text), c.delivered) << c.what;
}

// A stream whose reads fail, as a word list on a failing disk.
class FailingStream final : public InputStream {
 public:
  std::size_t Read(std::span<char>) override { throw std::system_error(EIO, std::generic_category(), "words.txt"); }
};

TEST(LineReaderTest, PassesOnAFailedRead) {
  FailingStream stream;
  // Built outside the checked call, so a constructor that already read would fail the test.
  LineReader reader(stream);
  std::string_view line;
  EXPECT_EQ(WhatIsThrownBy([&] { reader.Next(line); }), "words.txt: Input/output error");
}

}  // namespace
}  // namespace slovar
