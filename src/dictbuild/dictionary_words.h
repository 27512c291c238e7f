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
  // `word`: kFirstLengthIndex to kLastLengthIndex lower-case CP866 letters. Repeated words are dropped as
  // they come, now and then, so that the memory held follows the different words, not the words added.
  void Add(std::string_view word);

  // Puts the words of each length in Russian alphabetical order and drops repeated words; returns how
  // many were dropped in all.
  std::size_t SortAndDropDuplicates();

  // Until SortAndDropDuplicates, in no order and with repeats.
  const std::vector<std::string>& OfLength(std::uint8_t n) const { return by_length_[n]; }
  std::size_t Total() const;

  // After SortAndDropDuplicates on both: the words of `list` that these hold too, shortest first, each
  // length in alphabetical order.
  std::vector<std::string> HeldOf(const DictionaryWords& list) const;

 private:
  // Sorts the words of length `n`, drops their repeats and counts them.
  void DropRepeats(std::size_t n);

  std::array<std::vector<std::string>, kLastLengthIndex + 1> by_length_;  // indexed by length
  std::array<std::size_t, kLastLengthIndex + 1> sorted_{};  // the first words of each length, sorted, none twice
  std::size_t dropped_ = 0;
};

}  // namespace slovar
