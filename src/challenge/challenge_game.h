// One game: the base word, its words to find, what the player has found, the letters that hints opened,
// whether the player gave up, and the score.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "src/challenge/scoring.h"
#include "src/dictionary/letter_pool_matcher.h"

namespace slovar::challenge {

// CP866 bytes, as the dictionary holds its words.
using Cp866 = std::string;

// The word in small letters with ё written е: two words that match as typed have the same folding.
Cp866 Folded(std::string_view word);

enum class Answer { kFound, kAlreadyFound, kNotInDictionary, kNotFromTheseLetters, kTooShort, kTheBaseWord };

struct Outcome {
  Answer answer;
  std::size_t word = 0;  // the word to find that was meant, when found or already found
};

class ChallengeGame {
 public:
  // `base` in small letters; `words` its words to find, each once.
  ChallengeGame(Cp866 base, std::vector<Cp866> words);

  // A typed word (CP866, capitals and е for ё allowed): the word to find of the same letters.
  Outcome Try(std::string_view typed);

  // The next letter of one word still to find: of the word that hints opened last, while letters of it
  // are left to open, else of the shortest; never its last letter, which the player types. None when no
  // word has a letter left to open. Each letter costs kHintPrice points.
  std::optional<std::size_t> Hint();

  // Final for the game: no word is taken after it.
  void GiveUp() { given_up_ = true; }

  // What an earlier game kept, as it was kept: false for a word that is no word to find (the dictionary
  // changed since) or is found already.
  bool Restore(std::string_view word);
  void RestoreHint(std::string_view word, std::size_t letters);

  const Cp866& base() const { return base_; }
  const std::vector<Cp866>& words() const { return words_; }
  bool found(std::size_t word) const { return found_[word]; }
  // The words found, in the order they were found.
  const std::vector<std::size_t>& found_order() const { return found_order_; }
  // The letters of `word` that hints opened, from its first.
  std::size_t opened(std::size_t word) const { return opened_[word]; }
  bool given_up() const { return given_up_; }
  // Every word found, or the player gave up.
  bool ended() const { return given_up_ || found_order_.size() == words_.size(); }

  int PointsOf(std::size_t word) const { return Points(words_[word].size(), base_.size()); }
  // The points of the words found, less what the hints cost; never below 0.
  int score() const;
  int maximum() const { return maximum_; }
  int hints_cost() const { return hints_cost_; }
  Rank rank() const { return RankOf(score(), maximum_); }

 private:
  void Take(std::size_t word);
  std::optional<std::size_t> FindWord(std::string_view word) const;

  Cp866 base_;
  // The words that the base word's letters spell, е and ё taken as one letter.
  LetterPoolMatcher spelled_;
  std::vector<Cp866> words_;
  std::vector<bool> found_;
  std::vector<std::size_t> found_order_;
  std::vector<std::size_t> opened_;
  std::optional<std::size_t> hinted_;  // the word that hints opened last
  // The words to find by their folding.
  std::unordered_map<Cp866, std::size_t> by_folding_;
  int points_ = 0;
  int maximum_ = 0;
  int hints_cost_ = 0;
  bool given_up_ = false;
};

}  // namespace slovar::challenge
