// The word of the day: the same for everyone on a date with a dictionary, chosen at the start with no
// step before. A hash of the date and the dictionary's index picks records of 8 to 14 letters, one after
// the other, and the first whose words to find are 30 to 400 is the word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/challenge/challenge_game.h"
#include "src/dictionary/dictionary_folder.h"
#include "src/dictionary/word_count_file.h"

namespace slovar::challenge {

inline constexpr std::size_t kDayWordShortest = 8;
inline constexpr std::size_t kDayWordLongest = 14;
inline constexpr std::size_t kDayWordFewestWords = 30;
inline constexpr std::size_t kDayWordMostWords = 400;
// Records tried before the dictionary is taken to have no word of the day: each costs one walk.
inline constexpr int kDayWordAttempts = 24;

// The date when `text` is a real day written YYYY-MM-DD.
std::optional<std::string> ParsedDate(std::string_view text);

// The dictionary's mark: its counts, which differ between dictionaries of different words in practice.
std::uint64_t DictionaryMark(const WordCountTable& counts);

struct RecordPlace {
  std::uint8_t n;
  std::int32_t k;
};

// The record that attempt number `attempt` of `date` tries; none when files 8 to 14 are empty.
std::optional<RecordPlace> DayCandidate(std::string_view date, const WordCountTable& counts, int attempt);

struct ChosenWord {
  Cp866 word;
  std::vector<Cp866> words_to_find;
  int attempts;  // how many records were tried
};

// None when no attempt gives a word. Throws DictionaryError when the dictionary cannot be read.
std::optional<ChosenWord> WordOfTheDay(DictionaryFolder& folder, std::string_view date);

}  // namespace slovar::challenge
