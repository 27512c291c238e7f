// The pool test of the queries: the same answer as counting letters, a blank only for a Russian letter, and
// a pre-check that never drops a word the pool spells.
#include "src/dictionary/letter_pool_matcher.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "src/platform/cp866_letters.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/vector_units.h"

namespace slovar {
namespace {

// The definition: the word's characters, counted, each taken from the pool's while it has one; what is
// left over must be letters, no more of them than the blanks.
bool Spells(const std::string& pool, unsigned blanks, bool fold, const std::string& word) {
  std::array<int, 256> left{};
  const auto same = [fold](char c) {
    const auto byte = static_cast<std::uint8_t>(c);
    return fold ? cp866::FoldedLetter(byte) : byte;
  };
  for (const char c : pool) ++left[same(c)];
  unsigned wanted = 0;
  for (const char c : word) {
    if (left[same(c)]-- > 0) continue;
    if (!cp866::IsLowerCaseLetter(same(c))) return false;
    ++wanted;
  }
  return wanted <= blanks;
}

bool Accepts(const std::string& pool, unsigned blanks, bool fold, const std::string& word) {
  return LetterPoolMatcher({pool, blanks, fold}).Accepts(AsBytes(word));
}

TEST(LetterPoolMatcher, BlanksStandForOneLetterEachAndNeverForAnotherByte) {
  struct Case {
    const char* pool;
    unsigned blanks;
    bool fold;
    const char* word;
    bool spelled;
  };
  const Case cases[] = {
      {"кт", 1, false, "кот", true},
      {"кт", 1, false, "коот", false},  // a blank stands in once
      {"кт", 2, false, "коот", true},
      {"", 2, false, "да", true},
      {"", 2, false, "дар", false},
      {"мама", 0, false, "мама", true},
      {"мам", 0, false, "мама", false},  // a letter the word repeats must be repeated
                                         // in the pool
      {"мам", 1, false, "мама", true},
      {"ёж", 0, false, "еж", false},
      {"ёж", 0, true, "еж", true},
      {"еж", 0, true, "ёж", true},
      {"е", 0, true, "её", false},  // one е or ё, not two
      {"ток", 1, false, "то\r", false},
      {"ток", 1, false, "ток0", false},
      {"ток", 1, false, "токА", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Accepts(ToCp866(c.pool), c.blanks, c.fold, ToCp866(c.word)), c.spelled)
        << c.pool << " +" << c.blanks << (c.fold ? " folded: " : ": ") << c.word;
  }
}

// Pools and words of few characters, so that repeats, blanks taken and words spelled are frequent; some
// words longer than 16 characters, counted in two pieces by the vector form, and some length bytes past 21.
TEST(LetterPoolMatcher, AgreesWithCountingInEveryFormOfTheProcessor) {
  const std::string alphabet = ToCp866("аеёокрт") + "\r0" + ToCp866("Т");
  std::mt19937 random(21);
  int spelled = 0;
  int long_spelled = 0;
  for (int round = 0; round < 600; ++round) {
    const bool long_words = round % 3 == 0;
    std::string pool;
    for (std::size_t k = random() % (long_words ? 48 : 9); k > 0; --k) pool += alphabet[random() % alphabet.size()];
    const unsigned blanks = random() % (long_words ? 8 : 3);
    const bool fold = random() % 2 == 0;
    std::string records;
    std::vector<std::string> words;
    for (int k = 0; k < 63; ++k) {
      std::string word;
      for (std::size_t n = random() % (long_words ? 22 : 7); n > 0; --n) word += alphabet[random() % alphabet.size()];
      words.push_back(word);
      records += long_words && k % 5 == 0 ? Record(static_cast<std::uint8_t>(22 + k), word + std::string(21, 'x'))
                                          : Record(word);
    }
    // A run of an odd number of records: the last is looked at alone.
    const RecordRun run{reinterpret_cast<const std::uint8_t*>(records.data()), words.size()};
    for (const VectorUnit unit : UsableVectorUnits()) {
      const LetterPoolMatcher matcher({pool, blanks, fold}, unit);
      const std::uint64_t accepted = matcher.Accepted(run);
      for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string word = std::string(RecordWord(run.record(k)).begin(), RecordWord(run.record(k)).end());
        const bool expected = Spells(pool, blanks, fold, word);
        ASSERT_EQ(matcher.Accepts(AsBytes(word)), expected) << pool << " +" << blanks << ": " << word;
        ASSERT_EQ((accepted >> k & 1) != 0, expected)
            << pool << " +" << blanks << (fold ? " folded: " : ": ") << word << ", unit " << static_cast<int>(unit);
        if (expected && unit == VectorUnit::kNone) ++(word.size() > 16 ? long_spelled : spelled);
      }
      ASSERT_EQ(accepted >> words.size(), 0u);
    }
  }
  EXPECT_GT(spelled, 500);
  EXPECT_GT(long_spelled, 100);
}

}  // namespace
}  // namespace slovar
