// One game: the base word, its words to find, what the player has found and the score.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "src/challenge/scoring.h"
#include "src/wordgame/letter_pool_matcher.h"

namespace slovar::challenge {

// CP866 bytes, as the dictionary holds its words.
using Cp866 = std::string;

// The word in small letters with ё written е: two words that match as typed have the same folding.
Cp866 Folded(std::string_view word);

enum class Answer { kFound, kAlreadyFound, kNotInDictionary, kNotFromTheseLetters, kTooShort };

struct Outcome {
  Answer answer;
  std::size_t word = 0;  // the word to find that was meant, when found or already found
};

class ChallengeGame {
 public:
  // `base` in small letters; `words` its words to find.
  ChallengeGame(Cp866 base, std::vector<Cp866> words);

  // A typed word (CP866, capitals and е for ё allowed): a word to find spelled the same is taken first,
  // then one spelled with е and ё the other way that is still to find.
  Outcome Try(std::string_view typed);

  // A word found in an earlier game, as it was kept; false when it is no word to find or found already.
  bool Restore(std::string_view word);

  const Cp866& base() const { return base_; }
  const std::vector<Cp866>& words() const { return words_; }
  bool found(std::size_t word) const { return found_[word]; }
  // The words found, in the order they were found.
  const std::vector<std::size_t>& found_order() const { return found_order_; }
  int PointsOf(std::size_t word) const { return Points(words_[word].size(), base_.size()); }
  int score() const { return score_; }
  int maximum() const { return maximum_; }
  Rank rank() const { return RankOf(score_, maximum_); }

 private:
  void Take(std::size_t word);

  Cp866 base_;
  // The words that the base word's letters spell, е and ё taken as one letter.
  LetterPoolMatcher spelled_;
  std::vector<Cp866> words_;
  std::vector<bool> found_;
  std::vector<std::size_t> found_order_;
  // The words to find by their folding.
  std::unordered_map<Cp866, std::vector<std::size_t>> by_folding_;
  int score_ = 0;
  int maximum_ = 0;
};

}  // namespace slovar::challenge
