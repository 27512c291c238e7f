// The quick test that picks the words the exact one must look at: it may keep a word the base word
// cannot spell, but never drops one it can, and its two ways give the same answer.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "src/dictionary/sub_word_matcher.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/sub_word_search.h"

namespace slovar {
namespace {

// Records of random words over an alphabet, with random length bytes (some past 21) and random bytes
// after the word, which the test must not look at.
std::string RandomRecords(std::mt19937& random, const std::string& alphabet, std::size_t count) {
  std::string records;
  for (std::size_t i = 0; i < count; ++i) {
    std::string record(kRecordSize, '\0');
    record[0] = static_cast<char>(random() % 26);
    for (std::size_t at = 1; at < kRecordSize; ++at) record[at] = static_cast<char>(random());
    for (std::size_t at = 1; at <= kMaxWordLength; ++at) record[at] = alphabet[random() % alphabet.size()];
    records += record;
  }
  return records;
}

bool NibblesHold(const NibbleSet& set, std::uint8_t c) { return (set.by_low[c & 0x0F] & set.by_high[c >> 4]) != 0; }

TEST(SubWordCandidates, NibbleTablesHoldExactlyTheSet) {
  for (const std::string& base : {ToCp866("переворот"), ToCp866("Электростанция"), std::string("0a A\x80\xff")}) {
    const NibbleSet set = CharacterSetOf(AsBytes(base));
    ASSERT_TRUE(set.usable) << base;
    for (int c = 0; c < 256; ++c) {
      const bool in_base = c == kUsedPosition || base.find(static_cast<char>(c)) != std::string::npos;
      EXPECT_EQ(set.holds[c], in_base) << c;
      EXPECT_EQ(NibblesHold(set, static_cast<std::uint8_t>(c)), in_base) << c;
    }
  }
}

TEST(SubWordCandidates, NineHighHalvesAreTooManyForTheTables) {
  // With "0" (high half 3) that makes 9.
  const std::string base = "\x10\x20\x40\x50\x60\x70\x80\x90";
  const NibbleSet set = CharacterSetOf(AsBytes(base));
  EXPECT_FALSE(set.usable);
  EXPECT_TRUE(set.holds[0x90]);
  EXPECT_FALSE(set.holds[0x91]);
}

// A base word of nine high halves: the tables cannot hold it, so the fastest form must not use them, or
// the words of the ninth half's character (ё here) are dropped.
TEST(SubWordCandidates, TheFastestFormKeepsTheWordsOfABaseWordThatTheTablesCannotHold) {
  const std::string base = "\x21\x30\x41\x61\x80\x90\xA0\xE0\xF1";
  const NibbleSet set = CharacterSetOf(AsBytes(base));
  ASSERT_FALSE(set.usable);
  std::string records;
  for (const std::string& word : {std::string("\xF1"), std::string("\xA0\xF1"), std::string("\xE0\x21"),
                                  std::string("\xF1\x30\x41\x61\x80\x90\xA0\xE0\x21")}) {
    std::string record(kRecordSize, '\0');
    record[0] = static_cast<char>(word.size());
    record.replace(1, word.size(), word);
    records += record;
  }
  const RecordRun run{reinterpret_cast<const std::uint8_t*>(records.data()), 4};
  EXPECT_EQ(CandidatesFor(set, BestVectorUnit())(set, run), 0b1111u);
}

TEST(SubWordCandidates, NeverDropAWordTheBaseWordSpellsAndAgreeWithEachOther) {
  const std::string alphabets[] = {
      "0" + ToCp866("переворт"),
      ToCp866("абвгдежзийклмнопрстуфхцчшщъыьэюяё"),
      "00" + ToCp866("аА"),
      std::string("\x01\x12\x23\x34\x45\x56\x67\x78\x89\x9a\xab\xbc\xcd\xde\xef\xf0", 16),
  };
  std::mt19937 random(20240612);
  int spelled = 0;
  int dropped = 0;
  for (const std::string& alphabet : alphabets) {
    for (int round = 0; round < 300; ++round) {
      std::string base;
      for (std::size_t i = random() % (kMaxWordLength + 1); i > 0; --i) base += alphabet[random() % alphabet.size()];
      const DictWord base_word = DictWordOf(base);
      const NibbleSet set = CharacterSetOf(base_word.view());
      const std::size_t count = 1 + random() % 64;
      const std::string records = RandomRecords(random, alphabet, count);
      const RecordRun run{reinterpret_cast<const std::uint8_t*>(records.data()), count};

      const std::uint64_t by_byte = CandidatesByByte(set, run);
      if (set.usable && BestVectorUnit() != VectorUnit::kNone) {
        ASSERT_EQ(CandidatesByVector(set, run), by_byte) << "base " << base;
      }
      ASSERT_EQ(count == 64 ? 0 : by_byte >> count, 0u);
      for (std::size_t i = 0; i < count; ++i) {
        const auto word = RecordWord(run.record(i));
        bool inside = true;
        for (const std::uint8_t c : word) inside &= set.holds[c];
        const bool candidate = (by_byte >> i & 1) != 0;
        ASSERT_EQ(candidate, inside) << "base " << base << ", record " << i;
        DictWord work_copy = base_word;
        if (SubWordSearch(work_copy, word)) {
          ++spelled;
          ASSERT_TRUE(candidate) << "base " << base << ", record " << i;
        } else if (!candidate) {
          ++dropped;
        }
      }
    }
  }
  // Both kinds of word come up often enough to mean something.
  EXPECT_GT(spelled, 1000);
  EXPECT_GT(dropped, 10000);
}

TEST(SubWordCandidates, WithinKeepsExactlyTheWordsOfSoManyOutsideCharactersBothWays) {
  const std::string alphabet = "0\r" + ToCp866("абвгдежзийклмнопрстуфхцчшщъыьэюяёЁ");
  std::mt19937 random(2112);
  int kept_with_outside = 0;
  for (int round = 0; round < 300; ++round) {
    std::string base;
    for (std::size_t i = random() % (kMaxWordLength + 1); i > 0; --i) base += alphabet[random() % alphabet.size()];
    const NibbleSet set = CharacterSetOf(AsBytes(base));
    const unsigned outside = random() % 4;
    const std::size_t count = 1 + random() % 64;
    const std::string records = RandomRecords(random, alphabet, count);
    const RecordRun run{reinterpret_cast<const std::uint8_t*>(records.data()), count};

    const std::uint64_t by_byte = CandidatesWithinByByte(set, run, outside);
    if (set.usable && BestVectorUnit() != VectorUnit::kNone) {
      ASSERT_EQ(CandidatesWithinByVector(set, run, outside), by_byte) << "base " << base;
    }
    ASSERT_EQ(count == 64 ? 0 : by_byte >> count, 0u);
    for (std::size_t i = 0; i < count; ++i) {
      unsigned foreign = 0;
      for (const std::uint8_t c : RecordWord(run.record(i))) foreign += set.holds[c] ? 0 : 1;
      ASSERT_EQ((by_byte >> i & 1) != 0, foreign <= outside) << "base " << base << ", record " << i;
      kept_with_outside += foreign > 0 && foreign <= outside ? 1 : 0;
    }
  }
  EXPECT_GT(kept_with_outside, 100);
}

}  // namespace
}  // namespace slovar
