#include "src/challenge/challenge_game.h"

#include <algorithm>

#include "src/platform/cp866_letters.h"

namespace slovar::challenge {

Cp866 Folded(std::string_view word) {
  return cp866::Mapped(word, [](std::uint8_t c) { return cp866::FoldedLetter(cp866::LowerCase(c)); });
}

ChallengeGame::ChallengeGame(Cp866 base, std::vector<Cp866> words)
    : base_(std::move(base)), spelled_({base_, 0, true}), words_(std::move(words)), found_(words_.size(), false) {
  for (std::size_t word = 0; word < words_.size(); ++word) {
    by_folding_[Folded(words_[word])].push_back(word);
    maximum_ += PointsOf(word);
  }
}

Outcome ChallengeGame::Try(std::string_view typed) {
  if (typed.size() < kShortestWord) return {Answer::kTooShort};
  const Cp866 small = cp866::Mapped(typed, cp866::LowerCase);
  const auto* letters = reinterpret_cast<const std::uint8_t*>(small.data());
  if (!spelled_.Accepts({letters, small.size()})) return {Answer::kNotFromTheseLetters};
  const auto same_folding = by_folding_.find(Folded(small));
  if (same_folding == by_folding_.end()) return {Answer::kNotInDictionary};
  const std::vector<std::size_t>& candidates = same_folding->second;
  const auto same_spelling =
      std::find_if(candidates.begin(), candidates.end(), [&](std::size_t word) { return words_[word] == small; });
  if (same_spelling != candidates.end() && !found_[*same_spelling]) {
    Take(*same_spelling);
    return {Answer::kFound, *same_spelling};
  }
  const auto still_to_find =
      std::find_if(candidates.begin(), candidates.end(), [&](std::size_t word) { return !found_[word]; });
  if (still_to_find == candidates.end()) {
    return {Answer::kAlreadyFound, same_spelling != candidates.end() ? *same_spelling : candidates.front()};
  }
  Take(*still_to_find);
  return {Answer::kFound, *still_to_find};
}

bool ChallengeGame::Restore(std::string_view word) {
  const auto same_folding = by_folding_.find(Folded(word));
  if (same_folding == by_folding_.end()) return false;
  for (const std::size_t candidate : same_folding->second) {
    if (words_[candidate] != word) continue;
    if (found_[candidate]) return false;
    Take(candidate);
    return true;
  }
  return false;
}

void ChallengeGame::Take(std::size_t word) {
  found_[word] = true;
  found_order_.push_back(word);
  score_ += PointsOf(word);
}

}  // namespace slovar::challenge
