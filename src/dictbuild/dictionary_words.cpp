#include "src/dictbuild/dictionary_words.h"

#include <algorithm>
#include <iterator>

#include "src/platform/cp866_letters.h"

namespace slovar {

namespace {

// Fewer words than this are held with their repeats: a sort of them costs more than their memory.
constexpr std::size_t kFewestToSort = 1 << 16;

}  // namespace

void DictionaryWords::Add(std::string_view word) {
  std::vector<std::string>& words = by_length_[word.size()];
  words.emplace_back(word);
  // Once the words added since the last sort are as many as those it kept: the work of the sorts stays in
  // proportion to the words, their memory to twice the different ones.
  if (words.size() >= std::max(kFewestToSort, 2 * sorted_[word.size()])) DropRepeats(word.size());
}

void DictionaryWords::DropRepeats(std::size_t n) {
  std::vector<std::string>& words = by_length_[n];
  const auto added = words.begin() + static_cast<std::ptrdiff_t>(sorted_[n]);
  std::sort(added, words.end(), cp866::AlphabeticallyBefore);
  std::inplace_merge(words.begin(), added, words.end(), cp866::AlphabeticallyBefore);
  const auto repeats = std::unique(words.begin(), words.end());
  dropped_ += static_cast<std::size_t>(words.end() - repeats);
  words.erase(repeats, words.end());
  sorted_[n] = words.size();
}

std::size_t DictionaryWords::SortAndDropDuplicates() {
  for (std::size_t n = 0; n < by_length_.size(); ++n) DropRepeats(n);
  return dropped_;
}

std::size_t DictionaryWords::Total() const {
  std::size_t total = 0;
  for (const std::vector<std::string>& words : by_length_) total += words.size();
  return total;
}

std::vector<std::string> DictionaryWords::HeldOf(const DictionaryWords& list) const {
  std::vector<std::string> held;
  for (std::size_t n = 0; n < by_length_.size(); ++n) {
    std::set_intersection(list.by_length_[n].begin(), list.by_length_[n].end(), by_length_[n].begin(),
                          by_length_[n].end(), std::back_inserter(held), cp866::AlphabeticallyBefore);
  }
  return held;
}

}  // namespace slovar
