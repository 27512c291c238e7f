#include "src/wordgame/word_pattern.h"

#include <algorithm>

#include "src/dictionary/dictionary_format.h"
#include "src/platform/cp866_letters.h"
#include "src/platform/translation.h"

namespace slovar {
namespace {

bool IsMark(const TypedCharacter& c, char mark) { return c.mark && c.cp866 == static_cast<std::uint8_t>(mark); }

}  // namespace

WordPattern::WordPattern(const std::vector<TypedCharacter>& pattern, bool fold) {
  for (int c = 0; c < 256; ++c) letters_[c] = cp866::IsLowerCaseLetter(static_cast<std::uint8_t>(c));
  const auto add = [&](CharacterSet& set, std::uint8_t c) {
    set[c] = true;
    if (!fold) return;
    for (int other = 0; other < 256; ++other) {
      if (cp866::FoldedLetter(static_cast<std::uint8_t>(other)) == cp866::FoldedLetter(c)) set[other] = true;
    }
  };
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    if (IsMark(pattern[at], '*')) {
      // Two runs in a row are one.
      if (items_.empty() || !items_.back().any_run) items_.push_back({true, 0});
      longest_ = kMaxWordLength;
      continue;
    }
    CharacterSet set{};
    if (IsMark(pattern[at], '?')) {
      set = letters_;
    } else if (IsMark(pattern[at], '[')) {
      const auto end = std::find_if(pattern.begin() + static_cast<std::ptrdiff_t>(at), pattern.end(),
                                    [](const TypedCharacter& c) { return IsMark(c, ']'); });
      if (end == pattern.end()) throw PatternError(Translated("a '[' without its ']'"));
      auto listed = pattern.begin() + static_cast<std::ptrdiff_t>(at) + 1;
      const bool negated = listed != end && (IsMark(*listed, '!') || IsMark(*listed, '^'));
      if (negated) ++listed;
      for (auto c = listed; c != end; ++c) add(set, c->cp866);
      if (std::find(set.begin(), set.end(), true) == set.end()) throw PatternError(Translated("'[]' lists no letter"));
      if (negated) {
        for (int c = 0; c < 256; ++c) set[c] = letters_[c] && !set[c];
      }
      at = static_cast<std::size_t>(end - pattern.begin());
    } else {
      add(set, pattern[at].cp866);
    }
    sets_.push_back(set);
    items_.push_back({false, sets_.size() - 1});
    ++shortest_;
  }
  longest_ = std::max(longest_, shortest_);
  first_.fill(true);
  last_.fill(true);
  if (!items_.empty() && !items_.front().any_run) first_ = sets_[items_.front().set];
  if (!items_.empty() && !items_.back().any_run) last_ = sets_[items_.back().set];
}

std::uint64_t WordPattern::Candidates(RecordRun run) const {
  std::uint64_t candidates = 0;
  for (std::size_t i = 0; i < run.count; ++i) {
    const std::uint8_t* record = run.record(i);
    const std::size_t length = std::min<std::size_t>(record[0], kMaxWordLength);
    // An empty word has no first or last character to look at.
    const bool may =
        length >= shortest_ && length <= longest_ && (length == 0 || (first_[record[1]] && last_[record[length]]));
    candidates |= std::uint64_t{may} << i;
  }
  return candidates;
}

// The usual match of a pattern with runs: each run takes as little as it can, and when the rest fails the
// run met last takes one more letter.
bool WordPattern::Accepts(std::span<const std::uint8_t> word) const {
  std::size_t at = 0;
  std::size_t item = 0;
  std::size_t run_item = items_.size();  // none yet
  std::size_t run_end = 0;
  while (at < word.size()) {
    if (item < items_.size() && items_[item].any_run) {
      run_item = item++;
      run_end = at;
    } else if (item < items_.size() && sets_[items_[item].set][word[at]]) {
      ++item;
      ++at;
    } else if (run_item != items_.size() && letters_[word[run_end]]) {
      item = run_item + 1;
      at = ++run_end;
    } else {
      return false;
    }
  }
  while (item < items_.size() && items_[item].any_run) ++item;
  return item == items_.size();
}

}  // namespace slovar
