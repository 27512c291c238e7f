/*
 * Finds the words in one walk of the dictionary: the walk feeds a filter that accepts what the
 * base word's letters spell, and the filter hands each accepted word to LongWords. LongWords drops
 * short words and the base word, and appends the rest to the vector the caller returns.
 */
#include "src/challenge/words_to_find.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "src/challenge/scoring.h"
#include "src/dictionary/dictionary_walk.h"
#include "src/platform/cp866_letters.h"
#include "src/dictionary/letter_pool_matcher.h"
#include "src/dictionary/sub_word_filter.h"

namespace slovar::challenge {
namespace {

class LongWords {
 public:
  LongWords(const Cp866& base, std::vector<Cp866>& words) : base_(Folded(base)), words_(words) {}

  void BeginFile(std::uint8_t) {}
  void EndFile(std::uint8_t) {}
  void Accepted(std::span<const std::uint8_t> word) {
    if (word.size() < kShortestWord) return;
    Cp866 found(word.begin(), word.end());
    const Cp866 folding = Folded(found);
    if (folding == base_) return;
    // The place is taken before push_back, so it is the index the new word gets. After "елка" at
    // place 0, "ёлка" folds alike, is not added, and overwrites place 0, keeping the walk's order.
    const auto [place, added] = place_of_folding_.try_emplace(folding, words_.size());
    if (added) {
      words_.push_back(std::move(found));
    } else if (found.find(static_cast<char>(cp866::kLowerYo)) != Cp866::npos) {
      words_[place->second] = std::move(found);
    }
  }

 private:
  Cp866 base_;
  std::vector<Cp866>& words_;
  std::unordered_map<Cp866, std::size_t> place_of_folding_;
};

}  // namespace

std::vector<Cp866> WordsToFind(DictionaryFolder& folder, const DictWord& base_word) {
  std::vector<Cp866> words;
  const std::span<const std::uint8_t> letters = base_word.view();
  const Cp866 base(letters.begin(), letters.end());
  LongWords long_words(base, words);
  // е and ё are one letter, as for the words the player types.
  SubWordFilter filter(LetterPoolMatcher({base, 0, true}), long_words);
  folder.Walk(filter);
  return words;
}

}  // namespace slovar::challenge
