/*
 * Runs BuildDictionary on small word lists and compares what comes out: the bytes of the record
 * files, the warnings in their order, and the counters of the summary. The word lists come from
 * files in a scratch folder or from a stream that stands in for standard input. Build() joins the
 * two for the tests and hands back the summary with the warnings. The failure tests also look at
 * the output folder, because a failed build must leave it as it was. The last test builds nothing
 * and feeds PrintBuildSummary a summary filled in by hand.
 */
#include "tools/dictionary_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/line_reader.h"
#include "tools/open_file.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace slovar::tool {
namespace {

using Lines = std::vector<std::string>;

// What one build returned together with what it said on the way, so that a test can check both
// from one call.
struct Built {
  BuildSummary summary;
  Lines warnings;
};

// Runs a build with `standard_input` as the contents of the stream, and collects the warnings in
// the order in which they are given. When the build throws, the warnings are lost with `built`; a
// test that needs them after a failure has to call BuildDictionary itself.
Built Build(const BuildOptions& options, const std::string& standard_input = "") {
  const File input = StreamHolding(standard_input);
  Built built;
  built.summary =
      BuildDictionary(options, input.get(), [&](const std::string& warning) { built.warnings.push_back(warning); });
  return built;
}

// One build over three inputs, with standard input ("-") between two files. The warnings must
// follow the order of the inputs, and line numbers start again at 1 in each.
TEST(DictionaryBuildTest, KeepsTheWordsOfAllInputsAndCountsWhatItSkips) {
  ScratchFolder folder;
  // Four of these six lines are words: case is folded, so "КОШКА" repeats "кошка", and the
  // carriage return and the blanks around a word are dropped. "кот" is too short at three letters,
  // and the empty line is counted but gets no warning.
  WriteFileBytes(folder / "a.txt", "кошка\nКОШКА\nкот\n\nЁлка\r\n  ёжик  \n");
  // Line 3 is "кошка" in CP1251; the last line has no line feed.
  WriteFileBytes(folder / "b.txt",
                 "dog\nкошка\n\xEA\xEE\xF8\xEA\xE0\n"
                 "человеконенавистничество\nабвг");
  BuildOptions options;
  options.output_dir = folder / "dict";
  options.inputs = {(folder / "a.txt").string(), "-", (folder / "b.txt").string()};

  const Built built = Build(options, "жаба\n1234\n");

  const std::string a = (folder / "a.txt").string();
  const std::string b = (folder / "b.txt").string();
  // "dog" has only three letters too, yet it is reported as not Cyrillic: that reason wins over
  // the length.
  EXPECT_EQ(built.warnings,
            (std::vector<std::string>{a + ":3: skipped, too short", "(standard input):2: skipped, not Cyrillic",
                                      b + ":1: skipped, not Cyrillic", b + ":3: skipped, not valid UTF-8",
                                      b + ":4: skipped, too long"}));
  const BuildSummary& summary = built.summary;
  // Repeated words count as word lines: 4 from a.txt, 1 from standard input and 2 from b.txt make
  // 7. "кошка" comes three times, so 2 are duplicates and 7 - 2 = 5 words are kept.
  EXPECT_EQ(summary.LinesOf(LineKind::kWord), 7u);
  EXPECT_EQ(summary.LinesOf(LineKind::kEmpty), 1u);
  EXPECT_EQ(summary.LinesOf(LineKind::kNotCyrillic), 2u);
  EXPECT_EQ(summary.LinesOf(LineKind::kInvalidInCharset), 1u);
  EXPECT_EQ(summary.LinesOf(LineKind::kTooShort), 1u);
  EXPECT_EQ(summary.LinesOf(LineKind::kTooLong), 1u);
  EXPECT_EQ(summary.duplicates, 2u);
  EXPECT_EQ(summary.words, 5u);
  EXPECT_EQ(summary.words_of_length[4], 4u);  // абвг ёжик ёлка жаба
  EXPECT_EQ(summary.words_of_length[5], 1u);  // кошка
  // абвг, ёжик, ёлка, жаба in CP866 and in that order.
  EXPECT_EQ(FileBytes(folder / "dict" / "slovar.4"), std::string("\x04\xA0\xA1\xA2\xA3", 5) + std::string(35, '\0') +
                                                         "\x04\xF1\xA6\xA8\xAA" + std::string(35, '\0') +
                                                         "\x04\xF1\xAB\xAA\xA0" + std::string(35, '\0') +
                                                         "\x04\xA6\xA0\xA1\xA0" + std::string(35, '\0'));
  EXPECT_EQ(FileBytes(folder / "dict" / "slovar.5"), "\x05\xAA\xAE\xE8\xAA\xA0" + std::string(34, '\0'));
}

// With `inputs` left empty, the build reads the stream as if "-" had been named.
TEST(DictionaryBuildTest, ReadsStandardInputWhenNoInputIsNamed) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  const Built built = Build(options, "кошка\n");
  EXPECT_EQ(built.summary.words, 1u);
  EXPECT_EQ(FileBytes(folder / "slovar.5"), "\x05\xAA\xAE\xE8\xAA\xA0" + std::string(34, '\0'));
}

// The charset concerns only the input. The records are in CP866 whatever it is, so slovar.5 has
// the same bytes here as from a UTF-8 list, and the capital К is lowered as usual.
TEST(DictionaryBuildTest, ReadsTheCharsetItIsTold) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  options.charset = "KOI8-R";
  const Built built = Build(options, "\xEB\xCF\xDB\xCB\xC1\n\xD0\xD2\xC9\xD7\xC5\xD4\n");  // Кошка, привет
  EXPECT_EQ(built.summary.words, 2u);
  EXPECT_EQ(FileBytes(folder / "slovar.5"), "\x05\xAA\xAE\xE8\xAA\xA0" + std::string(34, '\0'));
  EXPECT_EQ(FileBytes(folder / "slovar.6"), "\x06\xAF\xE0\xA8\xA2\xA5\xE2" + std::string(33, '\0'));
}

TEST(DictionaryBuildTest, WarnsOfTheFirstSkippedLinesOnlyAndCountsTheRest) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  std::string input = "кошка\n";
  for (int i = 0; i < 25; ++i) input += "cat\n";
  const Built built = Build(options, input);
  ASSERT_EQ(built.warnings.size(), 11u);
  EXPECT_EQ(built.warnings.front(), "(standard input):2: skipped, not Cyrillic");
  EXPECT_EQ(built.warnings[9], "(standard input):11: skipped, not Cyrillic");
  EXPECT_EQ(built.warnings.back(), "15 more lines skipped");
  EXPECT_EQ(built.summary.LinesOf(LineKind::kNotCyrillic), 25u);
}

// The limit from both sides: 9 and 10 skipped lines are all named without a note, and the eleventh
// is the first to bring one.
TEST(DictionaryBuildTest, NotesTheRestOfTheSkippedLinesOnlyPastTheTenth) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  for (const int skipped : {9, 10, 11}) {
    std::string input = "кошка\n";
    for (int i = 0; i < skipped; ++i) input += "cat\n";
    const Built built = Build(options, input);
    Lines expected;
    for (int line = 2; line <= std::min(skipped, 10) + 1; ++line) {
      expected.push_back("(standard input):" + std::to_string(line) + ": skipped, not Cyrillic");
    }
    if (skipped == 11) expected.push_back("1 more lines skipped");
    EXPECT_EQ(built.warnings, expected) << skipped;
  }
}

TEST(DictionaryBuildTest, SkipsALineLongerThanAnyWordListNeeds) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  // "жаба" with blanks up to the longest line read, and one blank more; then a line of many megabytes.
  const std::string longest = "жаба" + std::string(kMaxLineLength - 8, ' ');
  // Cyrillic letters take two bytes each in UTF-8. "жаба" is 8 bytes, so its line has exactly
  // kMaxLineLength bytes and is kept; "кошка" is 10, and with kMaxLineLength - 9 blanks its line
  // is one byte over. The word at the end shows that reading picks up again at the right place
  // after a line of 5 MiB.
  const std::string input =
      longest + "\n" + "кошка" + std::string(kMaxLineLength - 9, ' ') + "\n" + std::string(5 << 20, 'x') + "\nёжик\n";
  const Built built = Build(options, input);
  EXPECT_EQ(built.warnings, (Lines{"(standard input):2: skipped, longer than 4096 bytes",
                                   "(standard input):3: skipped, longer than 4096 bytes"}));
  // Lines with too many bytes are counted under the same kind as words with too many letters.
  EXPECT_EQ(built.summary.LinesOf(LineKind::kTooLong), 2u);
  EXPECT_EQ(built.summary.words, 2u);  // жаба, ёжик
  // "кошка" would fit once its blanks were trimmed, but the limit applies to the line as read, so
  // no word of five letters is kept.
  EXPECT_EQ(FileBytes(folder / "slovar.5"), "");
}

// The hint needs more than half of the lines that are not empty to be invalid. Two of three bring
// it, two of four do not, and the three empty lines of the last case leave the figure at "2 of 3".
TEST(DictionaryBuildTest, SaysWhenMostLinesAreNotValidInTheirCharset) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  const std::string koi8_words = "\xEB\xCF\xDB\xCB\xC1\n\xD6\xC1\xC2\xC1\n";  // Кошка, жаба in KOI8-R
  const std::string hint = "; name the charset of the word lists with --from-charset, such as KOI8-R or CP1251";
  struct Case {
    std::string input;
    std::string hint;  // none when empty
  };
  const Case cases[] = {
      {koi8_words + "ёжик\n", "most lines (2 of 3) are not valid UTF-8" + hint},
      {koi8_words + "ёжик\nелка\n", ""},  // half of them
      {koi8_words + "\n\n\nёжик\n", "most lines (2 of 3) are not valid UTF-8" + hint},
  };
  for (const Case& c : cases) {
    // Stays empty when no such warning comes, which is what a case without a hint expects. It
    // hides the outer `hint`, the common end of the expected texts.
    std::string hint;
    for (const std::string& warning : Build(options, c.input).warnings) {
      if (warning.starts_with("most lines")) hint = warning;
    }
    EXPECT_EQ(hint, c.hint) << c.input;
  }
  // Without a single word, the hint comes before the failure.
  Lines warnings;
  // Called without Build(), whose warnings would be gone once the exception leaves it.
  const File input = StreamHolding(koi8_words);
  EXPECT_THROW(BuildDictionary(options, input.get(), [&](const std::string& w) { warnings.push_back(w); }),
               std::runtime_error);
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.back(), "most lines (2 of 2) are not valid UTF-8" + hint);
}

// The alphabet from а to у, with ё, is 21 letters, the longest word kept; one more letter, ф,
// makes the second line too long.
TEST(DictionaryBuildTest, KeepsWordsOfTwentyOneLettersAndSkipsLongerOnes) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  const Built built = Build(options, "абвгдеёжзийклмнопрсту\nабвгдеёжзийклмнопрстуф\nкошка\n");
  EXPECT_EQ(built.summary.words_of_length[21], 1u);
  EXPECT_EQ(built.summary.LinesOf(LineKind::kTooLong), 1u);
  // One record: 1 length byte, 21 letters and 18 zeros.
  EXPECT_EQ(fs::file_size(folder / "slovar.21"), 40u);
  std::ostringstream out;
  PrintBuildSummary(built.summary, options, out);
  EXPECT_NE(out.str().find("\n  20 letters: 0\n  21 letters: 1\nskipped 1 lines: "), std::string::npos) << out.str();
}

TEST(DictionaryBuildTest, WritesNothingWithoutAWord) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder / "dict";
  // No input at all, only empty lines, and only lines that are skipped, each for a different
  // reason. All three end in the same error, before the output folder is even created.
  for (const std::string input : {"", "\n\n", "кот\ncat\n\xFF\n"}) {
    EXPECT_EQ(WhatIsThrownBy([&] { Build(options, input); }),
              "no word of 4 to 21 Russian letters in the input; nothing written");
    EXPECT_FALSE(fs::exists(folder / "dict"));
  }
}

// Both failures come while the input is being read, before anything in the folder is replaced.
TEST(DictionaryBuildTest, KeepsTheOldDictionaryWhenTheNewOneFails) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  Build(options, "кошка\n");
  const std::string old_five = FileBytes(folder / "slovar.5");
  const std::string old_index = FileBytes(folder / "slovar.nnn");

  EXPECT_THROW(Build(options, "\n"), std::runtime_error);
  // The word from standard input is good and is read before the missing file stops the build, so a
  // build that wrote as it read would be caught here.
  options.inputs = {"-", (folder / "missing.txt").string()};
  EXPECT_EQ(WhatIsThrownBy([&] { Build(options, "жаба\n"); }),
            (folder / "missing.txt").string() + ": No such file or directory");
  EXPECT_EQ(FileBytes(folder / "slovar.5"), old_five);
  EXPECT_EQ(FileBytes(folder / "slovar.nnn"), old_index);
  // Still empty, as the first build left it: "жаба" from the failed build did not get in.
  EXPECT_EQ(fs::file_size(folder / "slovar.4"), 0u);
}

// An unknown name and a known but unsuitable charset are refused alike, with std::invalid_argument
// rather than the runtime_error of a failed build, and nothing is written. In UTF-16 even a line
// feed takes two bytes, so its text cannot be cut into lines byte by byte.
TEST(DictionaryBuildTest, RefusesACharsetThatWordListsCannotBeIn) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  for (const char* charset : {"NO-SUCH-CHARSET", "UTF-16"}) {
    options.charset = charset;
    EXPECT_THROW(Build(options, "кошка\n"), std::invalid_argument) << charset;
  }
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

// The skipped lines add up to 3 + 1 + 0 + 4 = 8. The 100 empty lines are left out of that sum and
// are not printed, and the repeated words have a line of their own.
TEST(DictionaryBuildTest, SummarizesWordsByLengthAndSkippedLinesByReason) {
  BuildSummary summary;
  summary.words = 12;
  summary.words_of_length[4] = 10;
  summary.words_of_length[21] = 2;
  summary.lines_of_kind[static_cast<int>(LineKind::kNotCyrillic)] = 3;
  summary.lines_of_kind[static_cast<int>(LineKind::kInvalidInCharset)] = 1;
  summary.lines_of_kind[static_cast<int>(LineKind::kTooLong)] = 4;
  summary.lines_of_kind[static_cast<int>(LineKind::kEmpty)] = 100;
  summary.duplicates = 7;
  BuildOptions options;
  options.output_dir = "dict";
  options.charset = "KOI8-R";
  std::ostringstream out;
  PrintBuildSummary(summary, options, out);
  std::string lengths;
  // Every length from 4 to 21 gets a line, also those without words, and lengths of one digit get
  // an extra blank so that the numbers line up.
  for (int n = 4; n <= 21; ++n) {
    lengths += (n < 10 ? "   " : "  ") + std::to_string(n) + " letters: " +
               (n == 4    ? "10"
                : n == 21 ? "2"
                          : "0") +
               "\n";
  }
  EXPECT_EQ(out.str(), "kept 12 words in dict:\n" + lengths +
                           "skipped 8 lines: 3 not Cyrillic, 1 not valid KOI8-R, 0 too short, 4 too long\n"
                           "dropped 7 repeated words\n");
}

}  // namespace
}  // namespace slovar::tool
