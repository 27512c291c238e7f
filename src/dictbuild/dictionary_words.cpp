#include "src/dictbuild/dictionary_words.h"

#include <algorithm>

#include "src/platform/cp866_letters.h"

namespace slovar {

void DictionaryWords::Add(std::string_view word) { by_length_[word.size()].emplace_back(word); }

std::size_t DictionaryWords::SortAndDropDuplicates() {
  std::size_t dropped = 0;
  for (std::vector<std::string>& words : by_length_) {
    std::sort(words.begin(), words.end(), cp866::AlphabeticallyBefore);
    const auto repeats = std::unique(words.begin(), words.end());
    dropped += static_cast<std::size_t>(words.end() - repeats);
    words.erase(repeats, words.end());
  }
  return dropped;
}

std::size_t DictionaryWords::Total() const {
  std::size_t total = 0;
  for (const std::vector<std::string>& words : by_length_) total += words.size();
  return total;
}

}  // namespace slovar
