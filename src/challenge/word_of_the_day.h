// The word of the day: the same for everyone with the same dictionary on the same date. A dictionary made
// for the challenge brings its words of the day (kDayListFileName): the common words of 8 to 14 letters
// that hold 30 to 400 words to find, in a fixed order of their own; the days take them in turn, so that
// none comes again before every other has come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/challenge/challenge_game.h"
#include "src/dictionary/dictionary_folder.h"

namespace slovar::challenge {

inline constexpr std::size_t kDayWordShortest = 8;
inline constexpr std::size_t kDayWordLongest = 14;
inline constexpr std::size_t kDayWordFewestWords = 30;
inline constexpr std::size_t kDayWordMostWords = 400;

// The text of the words of the day of `dictionary`: each of its `common` words (lower-case CP866) that
// is a word of the day, in their order; `days` is how many.
std::string DayListText(DictionaryFolder& dictionary, const std::vector<std::string>& common, std::size_t& days);

// The words of the day of the folder, in their order; none when the dictionary has none. Throws
// DictionaryError when they cannot be read.
std::vector<Cp866> DayList(DictionaryFolder& folder);

// The date when `text` is a real day written YYYY-MM-DD.
std::optional<std::string> ParsedDate(std::string_view text);

// The number of a real day written YYYY-MM-DD, from 1970-01-01.
std::int64_t DayNumber(std::string_view date);

// The date `days` after `date`, both YYYY-MM-DD.
std::string DateAfter(std::string_view date, std::int64_t days);

struct ChosenWord {
  Cp866 word;
  std::vector<Cp866> words_to_find;
};

// The word of the day of `date` and its words to find; none when the dictionary has no words of the day.
// Throws DictionaryError when the dictionary cannot be read.
std::optional<ChosenWord> WordOfTheDay(DictionaryFolder& folder, std::string_view date);

}  // namespace slovar::challenge
