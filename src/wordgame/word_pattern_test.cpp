// Crossword patterns: the same answer as a plain recursive match, runs and blanks of letters only, classes,
// е and ё folded both ways, and a pre-check that never drops a word the pattern matches.
#include "src/wordgame/word_pattern.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "src/platform/cp866_letters.h"
#include "tests/support/dictionary_fixture.h"

namespace slovar {
namespace {

// Flags each of these characters as a mark wherever it stands, so a pattern with a literal '?' has
// to be built by hand.
std::vector<TypedCharacter> Typed(const std::string& cp866) {
  std::vector<TypedCharacter> typed;
  for (const char c : cp866)
    typed.push_back({static_cast<std::uint8_t>(c), std::string_view("?*[]!^").find(c) != std::string_view::npos});
  return typed;
}

// Pattern and word are both turned into CP866 because WordPattern compares single bytes. The
// converted word is a temporary that lives until the return expression is done, which is as long
// as Accepts needs its span.
bool Matches(const std::string& pattern, const std::string& word, bool fold = false) {
  return WordPattern(Typed(ToCp866(pattern)), fold).Accepts(AsBytes(ToCp866(word)));
}

// The definition, tried every way: a run takes none or one more letter; a class holds its letters.
bool Reference(std::string_view pattern, std::string_view word) {
  const auto letter = [](char c) { return cp866::IsLowerCaseLetter(static_cast<std::uint8_t>(c)); };
  if (pattern.empty()) return word.empty();
  if (pattern[0] == '*') {
    // Either the run ends here, or it takes one letter and the same '*' is tried on the shorter
    // word, so the recursion ends. A character that is no letter cannot be taken.
    return Reference(pattern.substr(1), word) ||
           (!word.empty() && letter(word[0]) && Reference(pattern, word.substr(1)));
  }
  // This has to come after the '*' case, since a run can still match an empty rest.
  if (word.empty()) return false;
  if (pattern[0] == '[') {
    const std::size_t end = pattern.find(']');
    const bool negated = pattern[1] == '!' || pattern[1] == '^';
    // The class must be closed. For "[^от]" in CP866 the end is at 4, so two characters are taken
    // from index 2; for "[ок]" the end is at 3 and two are taken from index 1.
    const std::string_view listed = pattern.substr(negated ? 2 : 1, end - (negated ? 2 : 1));
    const bool listed_here = listed.find(word[0]) != std::string_view::npos;
    // A negated class still asks for a letter, so '0' fails "[!а]" although it is not listed.
    return (negated ? letter(word[0]) && !listed_here : listed_here) &&
           Reference(pattern.substr(end + 1), word.substr(1));
  }
  return (pattern[0] == '?' ? letter(word[0]) : pattern[0] == word[0]) && Reference(pattern.substr(1), word.substr(1));
}

TEST(WordPattern, MatchesWholeWords) {
  struct Case {
    const char* pattern;
    const char* word;
    bool matches;
  };
  const Case cases[] = {
      {"к?т", "кот", true},
      {"к?т", "кит", true},
      {"к?т", "кто", false},
      {"к?т", "коты", false},
      {"*ость", "кость", true},
      {"*ость", "ость", true},
      {"*ость", "остьи", false},
      {"пере*", "переворот", true},
      {"пере*", "пер", false},
      {"п*т", "пот", true},
      {"п*т", "пт", true},
      {"п*т", "потоп", false},
      {"*р*", "р", true},
      {"*р*", "ворот", true},
      {"*р*", "кот", false},
      {"к[оиа]т", "кит", true},
      {"к[оиа]т", "кет", false},
      {"[кт]о[кт]", "ток", true},
      {"*", "", true},
      {"*", "ток", true},
      {"", "", true},
      {"???", "к0т", false},
      {"к*т", "к\rт", false},
      {"**т", "кот", true},
      {"пар[!а]", "пару", true},
      {"пар[!а]", "пара", false},
      {"пар[^ау]", "пары", true},
      {"пар[^ау]", "пару", false},
      {"[!к]от", "0от", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Matches(c.pattern, c.word), c.matches) << c.pattern << " " << c.word;
}

// Without folding, ё is simply a letter that "[!е]" does not list. With it, both letters enter the
// set before the set is negated, so both are shut out.
TEST(WordPattern, FoldsYeAndYoBothWays) {
  EXPECT_FALSE(Matches("ёж", "еж"));
  EXPECT_TRUE(Matches("ёж", "еж", true));
  EXPECT_TRUE(Matches("еж", "ёж", true));
  EXPECT_TRUE(Matches("[е]ж", "ёж", true));
  EXPECT_FALSE(Matches("[е]ж", "ёж"));
  EXPECT_TRUE(Matches("[!е]ж", "ёж"));
  EXPECT_FALSE(Matches("[!е]ж", "ёж", true));
}

TEST(WordPattern, TypedMarksAloneArePatternMarks) {
  // A '?' that stands for a character CP866 lacks is that character, which no letter is.
  const std::vector<TypedCharacter> pattern = {{0xAA, false}, {'?', false}, {0xE2, false}};
  EXPECT_FALSE(WordPattern(pattern, false).Accepts(AsBytes(ToCp866("кот"))));
  // Unmarked, the '?' becomes a set of one byte like any plain character, and matches that byte
  // alone.
  EXPECT_TRUE(WordPattern(pattern, false).Accepts(AsBytes(std::string("\xAA?\xE2"))));
}

TEST(WordPattern, RefusesABrokenClass) {
  EXPECT_THROW(WordPattern(Typed(ToCp866("к[от")), false), PatternError);
  EXPECT_THROW(WordPattern(Typed(ToCp866("к[]т")), false), PatternError);
  // The check for an empty class runs before negation; after it, "[!]" would hold every letter and
  // pass.
  EXPECT_THROW(WordPattern(Typed(ToCp866("к[!]т")), false), PatternError);
  EXPECT_THROW(WordPattern(Typed(ToCp866("к[^т")), false), PatternError);
}

// Patterns and words of few characters, so that matches are frequent; some records with 21 characters and
// a length byte past 21, and runs of an odd number of records.
TEST(WordPattern, AgreesWithTheDefinitionAndItsPreCheckDropsNoMatch) {
  const std::string letters = ToCp866("аокт");
  const std::string pieces[] = {ToCp866("а"), ToCp866("о"),    ToCp866("к"),    ToCp866("т"),    "?",
                                "*",          ToCp866("[ок]"), ToCp866("[!а]"), ToCp866("[^от]")};
  // A fixed seed, and plain remainders instead of library distributions, give the same sequence
  // with every standard library, so a failure can be repeated.
  std::mt19937 random(7);
  int matched = 0;
  int dropped = 0;
  for (int round = 0; round < 300; ++round) {
    std::string pattern;
    // Zero to five pieces; with none, the pattern is empty and matches only the empty word.
    for (std::size_t k = random() % 6; k > 0; --k) pattern += pieces[random() % std::size(pieces)];
    std::string records;
    std::vector<std::string> words;
    // The answers are 64-bit masks with one bit a record, so 64 is the most a run can hold and 63
    // leaves the top bit unused.
    const int count = 63 + round % 2;
    for (int k = 0; k < count; ++k) {
      const bool long_word = k % 9 == 8;
      std::string word;
      for (std::size_t n = long_word ? kMaxWordLength : random() % 7; n > 0; --n)
        word += random() % 20 == 0 ? '0' : letters[random() % letters.size()];
      words.push_back(word);
      // Long words come at k = 8, 17, 26 and so on, where the length byte is 23. The expected
      // answer is for the first 21 characters, as the pre-check cuts the length to 21.
      records += long_word ? Record(static_cast<std::uint8_t>(21 + k % 3), word + word) : Record(word);
    }
    // The run points into the string's bytes, so the records must be complete here; appending
    // later could move them.
    const RecordRun run{reinterpret_cast<const std::uint8_t*>(records.data()), words.size()};
    const WordPattern compiled(Typed(pattern), false);
    const std::uint64_t candidates = compiled.Candidates(run);
    const std::uint64_t accepted = compiled.Accepted(run);
    for (std::size_t k = 0; k < words.size(); ++k) {
      const bool expected = Reference(pattern, words[k]);
      ASSERT_EQ(compiled.Accepts(AsBytes(words[k])), expected) << Text(AsBytes(pattern)) << " " << words[k];
      // Accepts was tried on the word alone; this bit comes from the record, through the pre-check
      // and then the match.
      ASSERT_EQ((accepted >> k & 1) != 0, expected) << Text(AsBytes(pattern)) << " " << words[k];
      if (expected) {
        // Checked one way only: a candidate may still fail the match, but a match that is no
        // candidate would be lost.
        ASSERT_NE(candidates >> k & 1, 0u) << Text(AsBytes(pattern)) << " " << words[k];
      }
      matched += expected;
      dropped += (candidates >> k & 1) == 0;
    }
  }
  // Guards against a test that passes because hardly anything matches. The 300 rounds hold 150 *
  // 63 + 150 * 64 = 19050 records, so the bound on dropped ones below asks for more than half.
  EXPECT_GT(matched, 300);
  // The pre-check is no pass-through: it spares the match of many records.
  EXPECT_GT(dropped, 10000) << dropped;
}

}  // namespace
}  // namespace slovar
