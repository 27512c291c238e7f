// The words of a dictionary, kept apart by length as the record files hold them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/dictionary/dictionary_format.h"

namespace slovar {

class DictionaryWords {
 public:
  // `word`: kFirstLengthIndex to kLastLengthIndex lower-case CP866 letters.
  void Add(std::string_view word);

  // Puts the words of each length in Russian alphabetical order and drops repeated words; returns how
  // many were dropped.
  std::size_t SortAndDropDuplicates();

  const std::vector<std::string>& OfLength(std::uint8_t n) const { return by_length_[n]; }
  std::size_t Total() const;

 private:
  std::array<std::vector<std::string>, kLastLengthIndex + 1> by_length_;  // indexed by length
};

}  // namespace slovar
