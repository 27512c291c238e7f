/*
 * Exercises the text reads over strings handed out in chunks of a chosen size. FileInput joins a
 * source, a buffer and a pending error to a TextInput, so a test can set or inspect the error
 * directly. Several tests mix the kinds of read, because the position one leaves behind is part of
 * what the next relies on.
 */
#include "src/io/text_input.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace slovar {
namespace {

// A text delivered a few bytes at a time, so that tokens and line ends straddle refills.
class StringSource : public TextSource {
 public:
  StringSource(std::string text, std::size_t chunk) : text_(std::move(text)), chunk_(chunk) {}
  std::size_t Fill(std::span<std::uint8_t> buffer) override {
    // Once the text is used up the size is 0, which TextInput takes as the end of the input.
    const std::size_t size = std::min({chunk_, buffer.size(), text_.size() - at_});
    std::copy_n(text_.begin() + static_cast<std::ptrdiff_t>(at_), size, buffer.begin());
    at_ += size;
    return size;
  }

 private:
  std::string text_;
  std::size_t chunk_;
  std::size_t at_ = 0;
};

// `input` holds references to the three members above it, so they are declared first and are
// initialised before it.
struct FileInput {
  FileInput(std::string text, std::size_t chunk = 128) : source(std::move(text), chunk) {}
  StringSource source;
  std::array<std::uint8_t, 128> buffer{};
  IoError pending = 0;
  TextInput input{source, buffer, pending};

  // `max` may be at most 64, the size of the local array.
  std::string Word(std::size_t max) {
    std::array<std::uint8_t, 64> word{};
    const std::size_t size = input.ReadWord(std::span(word).first(max));
    return {word.begin(), word.begin() + static_cast<std::ptrdiff_t>(size)};
  }
};

struct NumberCase {
  const char* text;
  std::int32_t value;
  IoError error;
};

TEST(ReadNumber, AcceptsExactlyTheWholeNumberTokens) {
  // The limits are tried from both sides: 2147483647 is accepted and 2147483648 refused. Text with
  // no token before its end or the 0x1A mark yields 0 without an error, unlike a lone sign or "$".
  const NumberCase cases[] = {
      {"  42\r\n", 42, 0},
      {"+5", 5, 0},
      {"-0", 0, 0},
      {"$1F", 31, 0},
      {"$1f", 31, 0},
      {"$FFFFFFFF", -1, 0},
      {"$000000000FF", 255, 0},
      {"-$10", -16, 0},
      {"-$80000000", std::numeric_limits<std::int32_t>::min(), 0},
      {"$101", 257, 0},
      {"2147483647", 2147483647, 0},
      {"-2147483648", std::numeric_limits<std::int32_t>::min(), 0},
      {"0002147483647", 2147483647, 0},
      {"\t\x01 7", 7, 0},
      {"", 0, 0},
      {"\r\n\r\n", 0, 0},
      {"\x1A"
       "5",
       0, 0},
      {"2147483648", 0, kErrorInvalidNumber},
      {"-2147483649", 0, kErrorInvalidNumber},
      {"99999999999", 0, kErrorInvalidNumber},
      {"$100000000", 0, kErrorInvalidNumber},
      {"12a", 0, kErrorInvalidNumber},
      {"abc", 0, kErrorInvalidNumber},
      {"\xA0", 0, kErrorInvalidNumber},  // a Cyrillic letter
      {"+", 0, kErrorInvalidNumber},
      {"-", 0, kErrorInvalidNumber},
      {"$", 0, kErrorInvalidNumber},
      {"+-1", 0, kErrorInvalidNumber},
      {"1.5", 0, kErrorInvalidNumber},
      {"$G", 0, kErrorInvalidNumber},
      {"4,", 0, kErrorInvalidNumber},
  };
  for (const auto& c : cases) {
    // Chunks of one byte force a refill between any two bytes of a token; 128 delivers each case
    // whole.
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{128}}) {
      FileInput file(c.text, chunk);
      EXPECT_EQ(file.input.ReadNumber(), c.value) << '"' << c.text << "\" chunk " << chunk;
      EXPECT_EQ(file.pending, c.error) << '"' << c.text << "\" chunk " << chunk;
    }
  }
}

TEST(ReadNumber, LeavesTheByteThatEndsTheTokenUnread) {
  FileInput file("3 4\r\nrest");
  EXPECT_EQ(file.input.ReadNumber(), 3);
  EXPECT_EQ(file.input.ReadNumber(), 4);
  EXPECT_EQ(file.Word(10), "");  // the line end is next
  file.input.SkipLine();
  EXPECT_EQ(file.Word(10), "rest");
}

TEST(ReadNumber, CutsATokenAfterThirtyTwoBytes) {
  // The 32 zeros fill the first token and give 0; the "1" left over is read as a number of its
  // own, with no error.
  FileInput file(std::string(32, '0') + "1\r\n", 5);
  EXPECT_EQ(file.input.ReadNumber(), 0);
  EXPECT_EQ(file.input.ReadNumber(), 1);
  EXPECT_EQ(file.pending, 0);
}

TEST(ReadNumber, ConvertsTheTokenGatheredWhenTheTextEnds) {
  FileInput at_end("17");
  EXPECT_EQ(at_end.input.ReadNumber(), 17);
  FileInput before_mark(
      "17\x1A"
      "99");
  EXPECT_EQ(before_mark.input.ReadNumber(), 17);
  EXPECT_EQ(before_mark.input.ReadNumber(), 0);  // 0x1A is never consumed
  EXPECT_EQ(before_mark.input.ReadNumber(), 0);
  EXPECT_EQ(before_mark.pending, 0);
}

TEST(Reads, DoNothingWhileAFailureIsPending) {
  FileInput file("12 34\r\nword\r\n");
  // Any nonzero error blocks the reads. Once it is cleared, 12 is still there to read, which shows
  // that nothing was consumed meanwhile.
  file.pending = 2;
  EXPECT_EQ(file.input.ReadNumber(), 0);
  file.input.SkipLine();
  EXPECT_EQ(file.Word(10), "");
  file.pending = 0;
  EXPECT_EQ(file.input.ReadNumber(), 12);
}

TEST(ReadWord, TakesUpToTheLineEndOrTheMaximum) {
  FileInput file(
      "abcdefghijklmnopqrstuvwxy\r\n  two words \r\n\r\nlast\x1A"
      "after");
  EXPECT_EQ(file.Word(21), "abcdefghijklmnopqrstu");
  file.input.SkipLine();  // the other 4 and the line end
  EXPECT_EQ(file.Word(21), "  two words ");
  EXPECT_EQ(file.Word(21), "");  // at a line end: empty at once
  // The first call ends the line of the two words, the second passes the empty line.
  file.input.SkipLine();
  file.input.SkipLine();
  EXPECT_EQ(file.Word(21), "last");
  // The mark stays unread, so a second read stops at it again and "after" is never reached.
  EXPECT_EQ(file.Word(21), "");
}

TEST(SkipLine, TakesTheCarriageReturnAndTheLineFeedAfterIt) {
  // A line feed alone does not end a line; one after the CR belongs to the line end, even across a refill.
  FileInput file("a\nb\rc\r\nd", 3);
  // Passes the line feed inside the line and ends at the lone carriage return; the "c" behind it
  // is no line feed and stays.
  file.input.SkipLine();
  EXPECT_EQ(file.Word(5), "c");
  // With chunks of 3 the second fill ends in the carriage return and the third begins with its
  // line feed.
  file.input.SkipLine();
  EXPECT_EQ(file.Word(5), "d");
}

TEST(SkipLine, StopsInFrontOfTheEndOfTextMark) {
  FileInput file("ab\x1A\r\n7");
  // The first call stops at the mark and the second cannot pass it, so the 7 behind the line end
  // is never read.
  file.input.SkipLine();
  file.input.SkipLine();
  EXPECT_EQ(file.input.ReadNumber(), 0);
}

}  // namespace
}  // namespace slovar
