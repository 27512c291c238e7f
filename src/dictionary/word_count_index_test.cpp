/*
 * Checks the index text in both directions: the exact bytes written, the round trip, the blanks
 * tolerated on reading, and the line and message reported for each kind of broken text. IndexText
 * builds the samples by hand, so that the writer is not checked against itself.
 */
#include "src/dictionary/word_count_index.h"

#include <gtest/gtest.h>

#include <string>

namespace slovar {
namespace {

// The 22 lines of an index with the given counts for files 4, 5 and 21, and 0 elsewhere.
std::string IndexText(const std::string& four, const std::string& five, const std::string& twenty_one) {
  std::string text = "0\r\n0\r\n0\r\n" + four + "\r\n" + five + "\r\n";
  for (int line = 6; line <= 20; ++line) text += "0\r\n";
  return text + twenty_one + "\r\n0\r\n";
}

TEST(WordCountIndexTest, WritesOnePlainCountALineWithCrLf) {
  WordCounts counts{};
  counts[4] = 3;
  counts[5] = 12;
  counts[21] = 1234567;
  EXPECT_EQ(FormatWordCounts(counts), IndexText("3", "12", "1234567"));
}

TEST(WordCountIndexTest, ReadsBackWhatItWrites) {
  WordCounts written{};
  // Each file gets a count of its own, 4007 for file 4 and 5007 for file 5, so that two swapped
  // lines would show.
  for (int entry = kFirstLengthIndex; entry <= kLastLengthIndex; ++entry) written[entry] = entry * 1000 + 7;
  // The largest count the parser accepts; one more is refused in the cases below.
  written[kLastLengthIndex] = 2147483647;
  // Left unset on purpose of the comparison: it covers index 0 too, which only the fill in
  // ParseWordCounts sets.
  WordCounts read;
  ASSERT_EQ(ParseWordCounts(FormatWordCounts(written), read), std::nullopt);
  EXPECT_EQ(read, written);
}

TEST(WordCountIndexTest, AllowsBlanksAroundANumber) {
  WordCounts counts;
  ASSERT_EQ(ParseWordCounts(IndexText("   3", "\t12  ", "0007"), counts), std::nullopt);
  EXPECT_EQ(counts[4], 3u);
  EXPECT_EQ(counts[5], 12u);
  EXPECT_EQ(counts[21], 7u);
}

TEST(WordCountIndexTest, NamesTheFirstLineThatBreaksTheFormat) {
  std::string lf_only;
  for (int line = 1; line <= 22; ++line) lf_only += "0\n";
  const std::string good = IndexText("3", "12", "1");
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  const Case cases[] = {
      {"", 1, "missing; the index has 22 lines"},
      {good.substr(0, good.size() - 3), 22, "missing; the index has 22 lines"},
      {good.substr(0, good.size() - 2), 22, "no line end"},
      {lf_only, 1, "line ends in LF without CR"},
      {IndexText("3", "12\n", "1"), 5, "line ends in LF without CR"},
      {IndexText("3", "", "1"), 5, "not a count from 0 to 2147483647"},
      {IndexText("drei", "12", "1"), 4, "not a count from 0 to 2147483647"},
      {IndexText("3", "-1", "1"), 5, "not a count from 0 to 2147483647"},
      {IndexText("3", "+1", "1"), 5, "not a count from 0 to 2147483647"},
      {IndexText("3", "1 2", "1"), 5, "not a count from 0 to 2147483647"},
      {IndexText("3", "1\r2", "1"), 5, "not a count from 0 to 2147483647"},
      {IndexText("3", "$10", "1"), 5, "not a count from 0 to 2147483647"},
      {IndexText("3", "12", "2147483648"), 21, "not a count from 0 to 2147483647"},
      {std::string("7") + good.substr(1), 1, "count 7 for no record file; this line holds 0"},
      {good.substr(0, 6) + "1" + good.substr(7), 3, "count 1 for no record file; this line holds 0"},
      {good.substr(0, good.size() - 3) + "9\r\n", 22, "count 9 for no record file; this line holds 0"},
      {good + "0\r\n", 23, "text after the 22 lines"},
  };
  for (const Case& c : cases) {
    WordCounts counts;
    const std::optional<IndexProblem> problem = ParseWordCounts(c.text, counts);
    // Has to be an ASSERT, because the next lines dereference the problem.
    ASSERT_TRUE(problem.has_value()) << "expected at line " << c.line << ": " << c.message;
    EXPECT_EQ(problem->line, c.line) << c.message;
    EXPECT_EQ(problem->message, c.message);
  }
}

}  // namespace
}  // namespace slovar
