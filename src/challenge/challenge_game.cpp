/*
 * Keeps the state of one game and judges typed words against it. The constructor indexes the words
 * by their folding, and typed and restored words are both looked up there, so ё and е meet in one
 * entry. A word's index in `words_` stands for it elsewhere: in `found_`, `opened_`,
 * `found_order_` and the outcomes.
 */
#include "src/challenge/challenge_game.h"

#include <algorithm>

#include "src/platform/cp866_letters.h"

namespace slovar::challenge {

Cp866 Folded(std::string_view word) {
  return cp866::Mapped(word, [](std::uint8_t c) { return cp866::FoldedLetter(cp866::LowerCase(c)); });
}

// The members' order in the class matters: `base_` is read to build `spelled_`, and the sizes are
// taken from `words_` once it holds the words.
ChallengeGame::ChallengeGame(Cp866 base, std::vector<Cp866> words)
    : base_(std::move(base)),
      spelled_({base_, 0, true}),
      words_(std::move(words)),
      found_(words_.size(), false),
      opened_(words_.size(), 0) {
  for (std::size_t word = 0; word < words_.size(); ++word) {
    by_folding_.emplace(Folded(words_[word]), word);
    maximum_ += PointsOf(word);
  }
}

Outcome ChallengeGame::Try(std::string_view typed) {
  if (typed.size() < kShortestWord) return {Answer::kTooShort};
  const Cp866 small = cp866::Mapped(typed, cp866::LowerCase);
  const auto* letters = reinterpret_cast<const std::uint8_t*>(small.data());
  if (!spelled_.Accepts({letters, small.size()})) return {Answer::kNotFromTheseLetters};
  if (Folded(small) == Folded(base_)) return {Answer::kTheBaseWord};
  const std::optional<std::size_t> word = FindWord(small);
  if (!word) return {Answer::kNotInDictionary};
  if (found_[*word]) return {Answer::kAlreadyFound, *word};
  Take(*word);
  return {Answer::kFound, *word};
}

std::optional<std::size_t> ChallengeGame::Hint() {
  const auto left_to_open = [&](std::size_t word) { return !found_[word] && opened_[word] + 1 < words_[word].size(); };
  if (!hinted_ || !left_to_open(*hinted_)) {
    // Without the reset a used-up рота (3 of 4 letters opened) would stay the shortest and keep
    // ворот from being chosen.
    hinted_.reset();
    for (std::size_t word = 0; word < words_.size(); ++word) {
      if (left_to_open(word) && (!hinted_ || words_[word].size() < words_[*hinted_].size())) hinted_ = word;
    }
  }
  if (!hinted_) return std::nullopt;
  ++opened_[*hinted_];
  hints_cost_ += kHintPrice;
  return hinted_;
}

bool ChallengeGame::Restore(std::string_view word) {
  const std::optional<std::size_t> found = FindWord(word);
  if (!found || words_[*found] != word || found_[*found]) return false;
  Take(*found);
  return true;
}

void ChallengeGame::RestoreHint(std::string_view word, std::size_t letters) {
  const std::optional<std::size_t> hinted = FindWord(word);
  // Skipping counts not above what is open keeps the unsigned subtraction below from wrapping.
  if (!hinted || words_[*hinted] != word || letters <= opened_[*hinted]) return;
  hints_cost_ += static_cast<int>(letters - opened_[*hinted]) * kHintPrice;
  opened_[*hinted] = std::min(letters, words_[*hinted].size());
}

// Unpaid hints still count later: 1 point with hints costing 3 gives 0, and a further word of 5
// gives 3.
int ChallengeGame::score() const { return std::max(0, points_ - hints_cost_); }

void ChallengeGame::Take(std::size_t word) {
  found_[word] = true;
  found_order_.push_back(word);
  points_ += PointsOf(word);
}

std::optional<std::size_t> ChallengeGame::FindWord(std::string_view word) const {
  const auto found = by_folding_.find(Folded(word));
  if (found == by_folding_.end()) return std::nullopt;
  return found->second;
}

}  // namespace slovar::challenge
