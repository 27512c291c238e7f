// The anagram search against trying every set of words, on small random lists; and the cases that matter:
// a word used twice, a word the anagrams must hold, the first lines only.
#include "src/wordgame/anagram_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "src/platform/cp866_letters.h"
#include "tests/support/dictionary_fixture.h"

namespace slovar {
namespace {

// Sorting by byte makes two strings equal exactly when they hold the same letters equally often,
// as "кот" and "ток" do.
std::string Sorted(std::string text) {
  std::sort(text.begin(), text.end());
  return text;
}

// Every multiset of at most `max_words` of the words (each word once in `words`), tried one by one.
void TryAll(const std::vector<std::string>& words, const std::string& phrase, std::size_t max_words, std::size_t from,
            std::vector<std::string>& chosen, std::set<std::string>& lines) {
  std::string letters;
  for (const std::string& word : chosen) letters += word;
  // Tested before the depth check below, so a set of exactly `max_words` words still counts.
  if (!chosen.empty() && Sorted(letters) == Sorted(phrase)) {
    std::vector<std::string> ordered = chosen;
    // A copy is sorted because `chosen` is the recursion's stack: reordering it would make
    // `pop_back` drop the wrong word.
    std::sort(ordered.begin(), ordered.end(), cp866::AlphabeticallyBefore);
    std::string line;
    for (const std::string& word : ordered) line += (line.empty() ? "" : " ") + word;
    lines.insert(line);
  }
  // No word is empty, so once the letters are as many as the phrase's, another word could only
  // overshoot.
  if (chosen.size() == max_words || letters.size() >= phrase.size()) return;
  for (std::size_t k = from; k < words.size(); ++k) {
    chosen.push_back(words[k]);
    // Passing `k`, not `k + 1`, lets a word repeat, while never going back keeps each multiset
    // single: two words at depth 2 give 0, 00, 01, 1, 11.
    TryAll(words, phrase, max_words, k, chosen, lines);
    chosen.pop_back();
  }
}

bool InLineOrder(const std::string& a, const std::string& b) { return cp866::AlphabeticallyBefore(a, b); }

std::vector<std::string> Lines(const std::string& phrase, const std::vector<std::string>& words,
                               const AnagramOptions& options, bool fold = false) {
  // A new search for each call, so no expectation depends on an earlier run.
  AnagramSearch search(phrase, fold);
  for (const std::string& word : words) search.AddWord(word);
  return search.Lines(options);
}

std::vector<std::string> InCp866(std::initializer_list<const char*> words) {
  std::vector<std::string> cp866;
  for (const char* word : words) cp866.push_back(ToCp866(word));
  return cp866;
}

TEST(AnagramSearch, FindsWhatTryingEverySetFindsOnRandomLists) {
  const std::string alphabet = ToCp866("аокрст");
  // The fixed seed repeats the same rounds, so a failure can be reproduced.
  std::mt19937 random(2026);
  std::size_t found = 0;
  for (int round = 0; round < 200; ++round) {
    std::string phrase;
    // 2 to 9 letters out of six, so a phrase of 7 or more must repeat one.
    for (std::size_t k = 2 + random() % 8; k > 0; --k) phrase += alphabet[random() % alphabet.size()];
    // Words that the phrase spells: random parts of it, some twice.
    std::vector<std::string> words;
    for (int k = 0; k < 25; ++k) {
      std::string shuffled = phrase;
      std::shuffle(shuffled.begin(), shuffled.end(), random);
      words.push_back(shuffled.substr(0, 1 + random() % phrase.size()));
    }
    const std::size_t max_words = 1 + random() % 4;
    AnagramSearch search(phrase, false);
    for (const std::string& word : words) search.AddWord(word);
    const std::vector<std::string> lines = search.Lines({max_words, 0, ""});

    // The search has already taken the list unsorted and with its duplicates; only `TryAll` needs
    // each word once.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::set<std::string> expected;
    std::vector<std::string> chosen;
    TryAll(words, phrase, max_words, 0, chosen, expected);
    std::vector<std::string> expected_lines(expected.begin(), expected.end());
    // The set holds its lines in byte order, while the search returns them alphabetically, and the
    // comparison includes the order.
    std::sort(expected_lines.begin(), expected_lines.end(), InLineOrder);
    ASSERT_EQ(lines, expected_lines) << "phrase " << Text(AsBytes(phrase)) << ", words " << max_words;
    // A second run on the same object, so this also fails if `Lines` leaves state behind that
    // changes the next result.
    ASSERT_EQ(search.Count({max_words, 0, ""}), lines.size());
    found += lines.size();
  }
  // Without this, rounds that yield almost no anagrams would pass by comparing empty lists.
  EXPECT_GT(found, 500);
}

TEST(AnagramSearch, UsesAWordTwiceWhenTheLettersAllow) {
  // Both words have the same letters, so the mixed pair must come out once, not also as "ток кот".
  EXPECT_EQ(Lines(ToCp866("коткот"), InCp866({"кот", "ток"}), {3, 0, ""}), InCp866({"кот кот", "кот ток", "ток ток"}));
  EXPECT_EQ(Lines(ToCp866("коткот"), InCp866({"кот", "ток"}), {1, 0, ""}), std::vector<std::string>{});
}

TEST(AnagramSearch, AWordThatMustBeThereAndTheFirstLinesOnly) {
  const std::vector<std::string> words = InCp866({"кот", "ток", "сок", "кто", "рост", "сорт", "трос", "ор"});
  const std::string phrase = ToCp866("котсорт");
  const auto all = Lines(phrase, words, {3, 0, ""});
  // Three words spelled from к, о, т times three from о, р, с, т give 9 lines. "сок" and "ор" fit
  // the phrase too, but no words here use up the rest.
  EXPECT_EQ(all, InCp866({"кот рост", "кот сорт", "кот трос", "кто рост", "кто сорт", "кто трос", "рост ток",
                          "сорт ток", "ток трос"}));
  EXPECT_EQ(Lines(phrase, words, {3, 0, ToCp866("сорт")}), InCp866({"кот сорт", "кто сорт", "сорт ток"}));
  // A word the phrase cannot give, and one it gives but not among the words.
  EXPECT_EQ(Lines(phrase, words, {3, 0, ToCp866("слон")}), std::vector<std::string>{});
  EXPECT_EQ(Lines(phrase, words, {3, 0, ToCp866("корт")}), std::vector<std::string>{});
  EXPECT_EQ(Lines(phrase, words, {3, 4, ""}), std::vector<std::string>(all.begin(), all.begin() + 4));
  // Limits at or above the number of lines change nothing; in 64 bits, doubling the third or
  // adding one to the last would wrap to 0.
  for (const std::size_t limit : {all.size(), all.size() + 1, std::size_t{1} << 63, SIZE_MAX}) {
    EXPECT_EQ(Lines(phrase, words, {3, limit, ""}), all) << limit;
  }
  // The words of the anagrams that hold a word count it among them.
  std::vector<std::string> more_words = words;
  more_words.push_back(ToCp866("тс"));
  // "ор" and "тс" leave к, о, т, so each line needs three words, and a maximum of two gives none.
  EXPECT_EQ(Lines(phrase, more_words, {3, 0, ToCp866("ор")}), InCp866({"кот ор тс", "кто ор тс", "ор ток тс"}));
  EXPECT_EQ(Lines(phrase, more_words, {2, 0, ToCp866("ор")}), std::vector<std::string>{});
  AnagramSearch search(phrase, false);
  for (const std::string& word : words) search.AddWord(word);
  EXPECT_EQ(search.Count({3, 2, ""}), 2u);
  // The limit of 2 from the previous call must not carry over, or this would be 2.
  EXPECT_EQ(search.Count({3, 0, ToCp866("сорт")}), 3u);
}

TEST(AnagramSearch, FoldsYeAndYo) {
  const std::vector<std::string> words = InCp866({"ёж", "лес"});
  EXPECT_EQ(Lines(ToCp866("ежлес"), words, {3, 0, ""}), std::vector<std::string>{});
  // Folding affects matching only: the line shows "ёж" as the list spells it, even when the phrase
  // or the required word has "е".
  EXPECT_EQ(Lines(ToCp866("ежлес"), words, {3, 0, ""}, true), InCp866({"ёж лес"}));
  EXPECT_EQ(Lines(ToCp866("ёжлёс"), words, {3, 0, ToCp866("еж")}, true), InCp866({"ёж лес"}));
}

}  // namespace
}  // namespace slovar
