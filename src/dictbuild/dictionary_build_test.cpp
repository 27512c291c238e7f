/*
 * Runs whole dictionary builds into scratch folders and checks three results of each: the counts
 * in the summary, the warnings, and the bytes or sizes of the files written. Most tests go through
 * Build, which supplies standard input as a string and gathers the warnings in order. Inputs are
 * UTF-8 unless a test sets another charset, while the files hold CP866, so expected contents are
 * spelled as bytes. The last test builds nothing and prints a summary filled in by hand.
 */
#include "src/dictbuild/dictionary_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/dictbuild/line_reader.h"
#include "src/platform/posix/charset_converter.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace slovar {
namespace {

using Lines = std::vector<std::string>;

// What one build gave back: its summary, and its warnings in the order they were raised.
struct Built {
  BuildSummary summary;
  Lines warnings;
};

posix::IconvConverters converters;

// Runs one build with `standard_input` as the text of standard input. No maker of the day list is
// passed, so options.days must stay empty here: BuildDictionary would otherwise call an empty
// function. When the build throws, the warnings gathered so far are lost with `built`.
Built Build(const BuildOptions& options, const std::string& standard_input = "") {
  DiskWithInput disk(standard_input);
  Built built;
  built.summary = BuildDictionary(options, {disk, converters},
                                  [&](const std::string& warning) { built.warnings.push_back(warning); });
  return built;
}

TEST(DictionaryBuildTest, KeepsTheWordsOfAllInputsAndCountsWhatItSkips) {
  ScratchFolder folder;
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
  EXPECT_EQ(built.warnings, (std::vector<std::string>{"skipped 2 lines, not Cyrillic: (standard input):2, " + b + ":1",
                                                      "skipped 1 line, not valid UTF-8: " + b + ":3",
                                                      "skipped 1 line, too short: " + a + ":3",
                                                      "skipped 1 line, too long: " + b + ":4"}));
  const BuildSummary& summary = built.summary;
  // Four words come from a.txt, one from standard input and two from b.txt. "кошка" is among them
  // three times, once in capitals, so 2 are duplicates and 7 - 2 = 5 words stay.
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
  // A record is 40 bytes: the length, the letters in CP866, then zeros, here 1 + 5 + 34. In
  // slovar.4 above, ё is byte F1 yet sorts before ж, byte A6, so the order is the alphabet's and
  // not that of the bytes.
  EXPECT_EQ(FileBytes(folder / "dict" / "slovar.5"), "\x05\xAA\xAE\xE8\xAA\xA0" + std::string(34, '\0'));
}

TEST(DictionaryBuildTest, ReadsStandardInputWhenNoInputIsNamed) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  // The inputs are left empty, which must read the same as naming "-".
  const Built built = Build(options, "кошка\n");
  EXPECT_EQ(built.summary.words, 1u);
  EXPECT_EQ(FileBytes(folder / "slovar.5"), "\x05\xAA\xAE\xE8\xAA\xA0" + std::string(34, '\0'));
}

TEST(DictionaryBuildTest, ReadsTheCharsetItIsTold) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  options.charset = "KOI8-R";
  const Built built = Build(options, "\xEB\xCF\xDB\xCB\xC1\n\xD0\xD2\xC9\xD7\xC5\xD4\n");  // Кошка, привет
  EXPECT_EQ(built.summary.words, 2u);
  // The files hold CP866 small letters whatever the input was: the capital К, EB in KOI8-R, is
  // stored as AA.
  EXPECT_EQ(FileBytes(folder / "slovar.5"), "\x05\xAA\xAE\xE8\xAA\xA0" + std::string(34, '\0'));
  EXPECT_EQ(FileBytes(folder / "slovar.6"), "\x06\xAF\xE0\xA8\xA2\xA5\xE2" + std::string(33, '\0'));
}

// A real list skips thousands of lines: one warning for each reason, with the first few lines of it.
TEST(DictionaryBuildTest, WarnsOnceForEachReasonNamingItsFirstThreeLines) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  // The counts lie on both sides of the three examples a warning names: one line, exactly three,
  // one more than that, and many. The single line also checks the singular "line".
  for (const int skipped : {1, 3, 4, 25}) {
    std::string input = "кошка\nкто-то\n";
    for (int i = 0; i < skipped; ++i) input += "кот\n";
    const Built built = Build(options, input);
    std::string too_short =
        "skipped " + std::to_string(skipped) + (skipped == 1 ? " line" : " lines") + ", too short: (standard input):3";
    for (int line = 4; line <= std::min(skipped, 3) + 2; ++line) {
      too_short += ", (standard input):" + std::to_string(line);
    }
    if (skipped > 3) too_short += " and " + std::to_string(skipped - 3) + " more";
    // The warnings come in the fixed order of the reasons, where hyphenated precedes too short.
    EXPECT_EQ(built.warnings, (Lines{"skipped 1 line, hyphenated: (standard input):2", too_short})) << skipped;
    EXPECT_EQ(built.summary.LinesOf(LineKind::kTooShort), static_cast<std::size_t>(skipped));
    EXPECT_EQ(built.summary.LinesOf(LineKind::kHyphenated), 1u);
  }
}

TEST(DictionaryBuildTest, LeavesOutCapitalisedWordsOnlyWhenAskedAndCountsThem) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  // Names, an abbreviation, a word that is also a name, and a capitalised line that is too short.
  const std::string input = "Петр\nЕвропа\nСССР\nроза\nРоза\nпереворот\nЯн\n";

  const Built kept = Build(options, input);
  EXPECT_EQ(kept.summary.words, 5u);  // петр европа ссср роза переворот: роза once
  // Without the option a capitalised word counts as an ordinary word, so this count stays at zero.
  EXPECT_EQ(kept.summary.LinesOf(LineKind::kCapitalised), 0u);
  EXPECT_EQ(fs::file_size(folder / "slovar.4"), 3 * 40u);  // петр роза ссср

  options.skip_capitalised = true;
  const Built left_out = Build(options, input);
  EXPECT_EQ(left_out.summary.words, 2u);  // роза переворот
  // Петр, Европа, СССР and Роза are left out. Ян also begins with a capital but counts as too
  // short, so each line falls under one kind only.
  EXPECT_EQ(left_out.summary.LinesOf(LineKind::kCapitalised), 4u);
  EXPECT_EQ(left_out.summary.LinesOf(LineKind::kTooShort), 1u);
  // What was asked for is no warning.
  EXPECT_EQ(left_out.warnings, (Lines{"skipped 1 line, too short: (standard input):7"}));
  EXPECT_EQ(FileBytes(folder / "slovar.4"), "\x04\xE0\xAE\xA7\xA0" + std::string(35, '\0'));  // роза
  // A length that has no words still gets its file, an empty one. The first build had put "европа"
  // here, so this also shows that the second build replaced it.
  EXPECT_EQ(fs::file_size(folder / "slovar.6"), 0u);
  std::ostringstream out;
  PrintBuildSummary(left_out.summary, options, out);
  EXPECT_NE(out.str().find("\nleft out 4 capitalised words (--skip-capitalised)\ndropped 0 repeated words\n"),
            std::string::npos)
      << out.str();
}

TEST(DictionaryBuildTest, SkipsALineLongerThanAnyWordListNeeds) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  // "жаба" with blanks up to the longest line read, and one blank more; then a line of many megabytes.
  const std::string longest = "жаба" + std::string(kMaxLineLength - 8, ' ');
  // Lengths are in bytes, and a Russian letter takes two in UTF-8: "жаба" is 8 bytes and its line
  // comes to exactly kMaxLineLength, while "кошка" is 10 and with kMaxLineLength - 9 blanks
  // exceeds it by one. "ёжик" after the huge line shows that reading goes on at the next line.
  const std::string input =
      longest + "\n" + "кошка" + std::string(kMaxLineLength - 9, ' ') + "\n" + std::string(5 << 20, 'x') + "\nёжик\n";
  const Built built = Build(options, input);
  EXPECT_EQ(built.warnings, (Lines{"skipped 2 lines, too long: (standard input):2, (standard input):3"}));
  EXPECT_EQ(built.summary.LinesOf(LineKind::kTooLong), 2u);
  EXPECT_EQ(built.summary.words, 2u);  // жаба, ёжик
  // "кошка" would be a good word once its blanks were trimmed, but a line over the limit is never
  // parsed.
  EXPECT_EQ(FileBytes(folder / "slovar.5"), "");
}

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
  // The hint needs more than half of the lines that are not empty: 2 of 3 gives 4 > 3, while 2 of
  // 4 gives 4 > 4 and stays silent. The blank lines of the last case do not count, or its 2 of 6
  // would be too few.
  const Case cases[] = {
      {koi8_words + "ёжик\n", "most lines (2 of 3) are not valid UTF-8" + hint},
      {koi8_words + "ёжик\nелка\n", ""},  // half of them
      {koi8_words + "\n\n\nёжик\n", "most lines (2 of 3) are not valid UTF-8" + hint},
  };
  for (const Case& c : cases) {
    // Stays empty when no warning of that kind came, which is what the second case expects.
    std::string hint;
    for (const std::string& warning : Build(options, c.input).warnings) {
      if (warning.starts_with("most lines")) hint = warning;
    }
    EXPECT_EQ(hint, c.hint) << c.input;
  }
  // Without a single word, the hint comes before the failure.
  Lines warnings;
  // Calls BuildDictionary directly, since Build would throw away its warnings together with the
  // exception.
  DiskWithInput disk(koi8_words);
  EXPECT_THROW(BuildDictionary(options, {disk, converters}, [&](const std::string& w) { warnings.push_back(w); }),
               std::runtime_error);
  ASSERT_FALSE(warnings.empty());
  // The hint is raised after the warnings for the single reasons, so it is the last one.
  EXPECT_EQ(warnings.back(), "most lines (2 of 2) are not valid UTF-8" + hint);
}

TEST(DictionaryBuildTest, KeepsWordsOfTwentyOneLettersAndSkipsLongerOnes) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  // The first word has exactly 21 letters, the longest kept; the second adds one more letter and
  // is skipped.
  const Built built = Build(options, "абвгдеёжзийклмнопрсту\nабвгдеёжзийклмнопрстуф\nкошка\n");
  EXPECT_EQ(built.summary.words_of_length[21], 1u);
  EXPECT_EQ(built.summary.LinesOf(LineKind::kTooLong), 1u);
  EXPECT_EQ(fs::file_size(folder / "slovar.21"), 40u);
  std::ostringstream out;
  PrintBuildSummary(built.summary, options, out);
  // The lengths are padded to line up, and the summary writes "1 lines" because, unlike the
  // warnings, it has no singular form.
  EXPECT_NE(out.str().find("\n  20 letters: 0\n  21 letters: 1\nskipped 1 lines: "), std::string::npos) << out.str();
}

TEST(DictionaryBuildTest, WritesNothingWithoutAWord) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder / "dict";
  // Three ways to have no word: no line at all, only empty lines, and lines skipped as too short,
  // not Cyrillic and not valid UTF-8.
  for (const std::string input : {"", "\n\n", "кот\ncat\n\xFF\n"}) {
    EXPECT_EQ(WhatIsThrownBy([&] { Build(options, input); }),
              "no word of 4 to 21 Russian letters in the input; nothing written");
    // The count is checked before anything is written, so not even the output folder is made.
    EXPECT_FALSE(fs::exists(folder / "dict"));
  }
}

TEST(DictionaryBuildTest, KeepsTheOldDictionaryWhenTheNewOneFails) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  Build(options, "кошка\n");
  const std::string old_five = FileBytes(folder / "slovar.5");
  const std::string old_index = FileBytes(folder / "slovar.nnn");

  // The first failure: the input is read to its end but holds no word.
  EXPECT_THROW(Build(options, "\n"), std::runtime_error);
  // The second failure comes midway: "жаба" is read from standard input before the missing file is
  // opened. Since writing starts only after all inputs are read, that word must not reach the
  // disk.
  options.inputs = {"-", (folder / "missing.txt").string()};
  EXPECT_EQ(WhatIsThrownBy([&] { Build(options, "жаба\n"); }),
            (folder / "missing.txt").string() + ": No such file or directory");
  EXPECT_EQ(FileBytes(folder / "slovar.5"), old_five);
  EXPECT_EQ(FileBytes(folder / "slovar.nnn"), old_index);
  // Still empty from the first build, so the word read before the failure was not written.
  EXPECT_EQ(fs::file_size(folder / "slovar.4"), 0u);
}

TEST(DictionaryBuildTest, RefusesACharsetThatWordListsCannotBeIn) {
  ScratchFolder folder;
  BuildOptions options;
  options.output_dir = folder.path();
  // One name is no charset at all, and the other is a real one that word lists cannot be in; both
  // give the same type of exception.
  for (const char* charset : {"NO-SUCH-CHARSET", "UTF-16"}) {
    options.charset = charset;
    EXPECT_THROW(Build(options, "кошка\n"), std::invalid_argument) << charset;
  }
  // Neither attempt left a file behind, not even a lock or a staging folder.
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(DictionaryBuildTest, SummarizesWordsByLengthAndSkippedLinesByReason) {
  BuildSummary summary;
  summary.words = 12;
  summary.words_of_length[4] = 10;
  summary.words_of_length[21] = 2;
  // Each kind gets a different number, so that a count printed under the wrong reason would show.
  // The five reasons for skipping add up to 3 + 5 + 1 + 0 + 4 = 13; the 100 empty lines and the 6
  // capitalised words are not part of that sum.
  summary.lines_of_kind[static_cast<int>(LineKind::kNotCyrillic)] = 3;
  summary.lines_of_kind[static_cast<int>(LineKind::kInvalidInCharset)] = 1;
  summary.lines_of_kind[static_cast<int>(LineKind::kTooLong)] = 4;
  summary.lines_of_kind[static_cast<int>(LineKind::kHyphenated)] = 5;
  summary.lines_of_kind[static_cast<int>(LineKind::kEmpty)] = 100;
  summary.lines_of_kind[static_cast<int>(LineKind::kCapitalised)] = 6;
  summary.duplicates = 7;
  BuildOptions options;
  options.output_dir = "dict";
  options.charset = "KOI8-R";
  std::ostringstream out;
  PrintBuildSummary(summary, options, out);
  std::string lengths;
  // Every length from 4 to 21 gets a line, also those with no words.
  for (int n = 4; n <= 21; ++n) {
    lengths += (n < 10 ? "   " : "  ") + std::to_string(n) + " letters: " +
               (n == 4    ? "10"
                : n == 21 ? "2"
                          : "0") +
               "\n";
  }
  const std::string skipped =
      "skipped 13 lines: 3 not Cyrillic, 5 hyphenated, 1 not valid KOI8-R, 0 too short, 4 too long\n";
  EXPECT_EQ(out.str(), "kept 12 words in dict:\n" + lengths + skipped + "dropped 7 repeated words\n");
  // The words left out are said only when they were asked to be.
  options.skip_capitalised = true;
  // A fresh stream, so that the second printing is compared on its own.
  std::ostringstream asked;
  PrintBuildSummary(summary, options, asked);
  EXPECT_EQ(asked.str(), "kept 12 words in dict:\n" + lengths + skipped +
                             "left out 6 capitalised words (--skip-capitalised)\ndropped 7 repeated words\n");
}

}  // namespace
}  // namespace slovar
