#include "src/dictionary/sub_word_matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/support/dictionary_fixture.h"
#include "tests/support/sub_word_search.h"
#include "tests/support/vector_units.h"

namespace slovar {
namespace {

// The literal search on a fresh copy of the base word.
bool Search(const std::string& base, const std::string& word) {
  DictWord work_copy = DictWordOf(base);
  return SubWordSearch(work_copy, AsBytes(word));
}

// The records of the words, 64 at a time, decided at once in each form of the processor, against the literal
// search of each word; every fifth record with a length byte past 21 and its word cut to 21.
void ExpectEveryFormAgrees(const std::string& base, const std::vector<std::string>& words) {
  std::vector<std::string> cut;
  std::string records;
  for (std::size_t k = 0; k < words.size(); ++k) {
    const bool long_byte = k % 5 == 4;
    const std::string padded = words[k] + std::string(kMaxWordLength, '\xA0');
    cut.push_back(long_byte ? padded.substr(0, kMaxWordLength) : words[k]);
    records += long_byte ? Record(static_cast<std::uint8_t>(22 + k % 200), padded) : Record(words[k]);
  }
  for (const VectorUnit unit : UsableVectorUnits()) {
    const SubWordMatcher matcher(AsBytes(base), unit);
    for (std::size_t first = 0; first < cut.size(); first += 64) {
      const RecordRun run{reinterpret_cast<const std::uint8_t*>(records.data()) + first * kRecordSize,
                          std::min<std::size_t>(64, cut.size() - first)};
      const std::uint64_t accepted = matcher.Accepted(run);
      for (std::size_t k = 0; k < run.count; ++k) {
        ASSERT_EQ((accepted >> k & 1) != 0, Search(base, cut[first + k]))
            << "base \"" << base << "\", word \"" << cut[first + k] << "\", unit " << static_cast<int>(unit);
      }
      ASSERT_EQ(run.count == 64 ? 0 : accepted >> run.count, 0u);
    }
  }
}

struct MatchCase {
  const char* base;  // UTF-8
  const char* word;
  bool accepted;
};

TEST(SubWordMatcher, BothSearchesAnswerTheGameCases) {
  const MatchCase cases[] = {
      // The order of the letters does not matter.
      {"слон", "слон", true},
      {"слон", "нос", true},
      {"слон", "лсно", true},
      // Letters left over do not matter.
      {"слон", "сон", true},
      {"абракадабра", "краб", true},
      // A letter the base word lacks rejects, wherever it stands.
      {"слон", "кот", false},
      {"слон", "слоны", false},
      {"слон", "ыслон", false},
      {"кот", "кота", false},
      // A doubled letter needs two.
      {"слон", "слоон", false},
      {"колокол", "около", true},
      {"колокол", "оооо", false},
      {"колокол", "ооо", true},
      {"мама", "амам", true},
      {"мама", "ммм", false},
      // Capitals match only capitals.
      {"Слон", "слон", false},
      {"слон", "Слон", false},
      {"Слон", "Слон", true},
      {"СЛОН", "нос", false},
      {"Aa", "aA", true},
      {"A", "a", false},
      // е and ё are different letters.
      {"ель", "ёль", false},
      {"ёлка", "елка", false},
      {"ёлка", "калё", true},
      {"её", "ёе", true},
      {"ее", "её", false},
      // The empty word is always accepted.
      {"слон", "", true},
      {"", "", true},
      {"", "а", false},
      {"0", "", true},
      // A "0" matches a used position, or a typed "0".
      {"слон", "с0лн", true},
      {"слон", "0слн", false},
      {"слон", "с000", true},
      {"слон", "00", false},
      {"слон", "0", false},
      {"0слон", "0слн", true},
      {"слон0", "0слн", true},
      {"сл0н", "00000", true},
      {"0", "0", true},
      {"0", "00", true},
      {"0", "а", false},
      {"а", "а0", true},
      {"а", "0а", false},
      {"а0", "0а", true},
      // A "0" uses up nothing: the letters still need their own.
      {"0слон", "сс", false},
      {"с0", "0сс", false},
      // Blanks and digits are characters like any other.
      {"а б", "б а", true},
      {"а б", "аб  ", false},
      {"12", "21", true},
      // 21 characters each way.
      {"абвгдежзийклмнопрстуф", "футсрпонмлкйизжедгвба", true},
      {"абвгдежзийклмнопрстуф", "футсрпонмлкйизжедгваа", false},
  };
  for (const MatchCase& c : cases) {
    const std::string base = ToCp866(c.base);
    const std::string word = ToCp866(c.word);
    EXPECT_EQ(Search(base, word), c.accepted) << "SubWordSearch: " << c.base << " / " << c.word;
    SubWordMatcher matcher(AsBytes(base));
    EXPECT_EQ(matcher.Accepts(AsBytes(word)), c.accepted) << "SubWordMatcher: " << c.base << " / " << c.word;
    ExpectEveryFormAgrees(base, {word, word});
  }
}

// Byte strings drawn from a few characters, so that hits, doubled letters and "0" are frequent.
class Strings {
 public:
  explicit Strings(std::uint32_t seed) : random_(seed) {}

  std::string Draw(const std::string& alphabet, std::size_t max_length) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, max_length)(random_), '\0');
    for (char& c : text) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random_)];
    return text;
  }
  std::string Shuffled(std::string text) {
    std::shuffle(text.begin(), text.end(), random_);
    return text;
  }
  std::size_t Below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_); }

 private:
  std::mt19937 random_;
};

std::string AllAsBytes() {
  std::string bytes;
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  return bytes;
}

// Words against the base word that are likely to come close: its own letters reordered, cut short,
// with a letter added or changed, with "0" put in.
std::vector<std::string> NearWords(Strings& strings, const std::string& base, const std::string& alphabet) {
  std::vector<std::string> words;
  const std::string shuffled = strings.Shuffled(base);
  for (std::size_t cut = 0; cut <= shuffled.size(); ++cut) words.push_back(shuffled.substr(0, cut));
  for (int i = 0; i < 6; ++i) {
    std::string word = strings.Shuffled(base);
    const char extra = alphabet[strings.Below(alphabet.size())];
    word.insert(strings.Below(word.size() + 1), 1, extra);
    words.push_back(word.substr(0, kMaxWordLength));
    if (!word.empty()) {
      std::string changed = strings.Shuffled(base);
      if (!changed.empty()) changed[strings.Below(changed.size())] = extra;
      words.push_back(changed);
      std::string zeroed = strings.Shuffled(base);
      if (!zeroed.empty()) zeroed[strings.Below(zeroed.size())] = '0';
      words.push_back(zeroed);
    }
  }
  words.push_back("0" + base.substr(0, base.empty() ? 0 : base.size() - 1));
  return words;
}

TEST(SubWordMatcher, MatcherAgreesWithTheSearchOnManyStrings) {
  const std::string alphabets[] = {
      "0" + ToCp866("аб"), "00" + ToCp866("абв"),  "0" + ToCp866("аеёА"),
      ToCp866("аоу"),      "0 " + ToCp866("слон"), AllAsBytes(),
  };
  Strings strings(20240611);
  int accepted = 0;
  int rejected = 0;
  int accepted_with_zero = 0;
  for (const std::string& alphabet : alphabets) {
    for (int round = 0; round < 400; ++round) {
      const std::string base = strings.Draw(alphabet, kMaxWordLength);
      // One matcher for all the words against this base word, as a listing uses it.
      SubWordMatcher matcher(AsBytes(base));
      std::vector<std::string> words = NearWords(strings, base, alphabet);
      for (int i = 0; i < 40; ++i) words.push_back(strings.Draw(alphabet, kMaxWordLength));
      for (const std::string& word : words) {
        const bool expected = Search(base, word);
        ASSERT_EQ(matcher.Accepts(AsBytes(word)), expected)
            << "base \"" << base << "\" (" << base.size() << "), word \"" << word << "\" (" << word.size() << ")";
        if (expected) {
          ++accepted;
          if (word.find('0') != std::string::npos) ++accepted_with_zero;
        } else {
          ++rejected;
        }
      }
      ExpectEveryFormAgrees(base, words);
      // What the words used has been given back: the base word still fits exactly, one more of any of
      // its characters does not.
      ASSERT_TRUE(matcher.Accepts(AsBytes(strings.Shuffled(base)))) << base;
      if (!base.empty()) {
        const char more = base[strings.Below(base.size())];
        if (more != '0') {
          ASSERT_FALSE(matcher.Accepts(AsBytes(base + more))) << base;
        }
      }
    }
  }
  // The strings cover all three kinds of answer, not only the easy ones.
  EXPECT_GT(accepted, 20000);
  EXPECT_GT(rejected, 20000);
  EXPECT_GT(accepted_with_zero, 5000);
}

TEST(SubWordMatcher, MatcherForgetsWhatARejectedWordUsedUp) {
  const std::string base = ToCp866("колокол");
  SubWordMatcher matcher(AsBytes(base));
  // Each of these uses up letters before it is rejected.
  for (const char* word : {"колоколы", "лллы", "ооооо", "кккк", "колоколо"}) {
    EXPECT_FALSE(matcher.Accepts(AsBytes(ToCp866(word)))) << word;
  }
  // Each of these uses up letters and is accepted.
  for (const char* word : {"колокол", "кол", "око"}) EXPECT_TRUE(matcher.Accepts(AsBytes(ToCp866(word)))) << word;
  EXPECT_TRUE(matcher.Accepts(AsBytes(ToCp866("лококоло")).first(7)));
  EXPECT_TRUE(matcher.Accepts(AsBytes(ToCp866("колокол"))));
  EXPECT_FALSE(matcher.Accepts(AsBytes(ToCp866("колоколк"))));
}

}  // namespace
}  // namespace slovar
