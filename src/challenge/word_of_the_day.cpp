/*
 * Chooses the words that can be a word of the day and finds the one for a date. DayListText makes
 * the list when a dictionary is built, and DayList reads the same lines back. WordOfTheDay turns
 * the date into a day number and takes that number modulo the length of the list as its place in
 * it. The answer thus depends on nothing but the date and the dictionary.
 */
#include "src/challenge/word_of_the_day.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "src/challenge/hashed.h"
#include "src/challenge/words_to_find.h"
#include "src/dictionary/dictionary_format.h"

namespace slovar::challenge {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Far more than the words of the day of any dictionary: a longer file is no such list.
constexpr std::size_t kMostDayListBytes = std::size_t{1} << 20;

// Reads fixed places of YYYY-MM-DD and checks nothing, so the text must have passed the checks of
// form in ParsedDate. The day it gives may still be no real one.
std::chrono::year_month_day DayOf(std::string_view date) {
  const auto number = [&](std::size_t at, std::size_t digits) {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) value = value * 10 + (date[i] - '0');
    return value;
  };
  return {std::chrono::year(number(0, 4)), std::chrono::month(static_cast<unsigned>(number(5, 2))),
          std::chrono::day(static_cast<unsigned>(number(8, 2)))};
}

}  // namespace

std::string DayListText(DictionaryFolder& dictionary, const std::vector<std::string>& common, std::size_t& days) {
  std::vector<std::string> chosen;
  for (const std::string& word : common) {
    // CP866 has one byte a letter, so the size is the number of letters. This check comes first
    // and spares the search for words to find.
    if (word.size() < kDayWordShortest || word.size() > kDayWordLongest) continue;
    const std::size_t to_find = WordsToFind(dictionary, DictWordOf(word)).size();
    if (to_find >= kDayWordFewestWords && to_find <= kDayWordMostWords) chosen.push_back(word);
  }
  // A fixed order of their own, the same on every machine: that of their hashes.
  std::sort(chosen.begin(), chosen.end(),
            [](const std::string& a, const std::string& b) { return Hashed(a) < Hashed(b); });
  days = chosen.size();
  std::string text;
  for (const std::string& word : chosen) text += word + std::string(kLineEnd);
  return text;
}

std::vector<Cp866> DayList(DictionaryFolder& folder) {
  const std::optional<std::string> text = folder.ReadText(kDayListFileName, kMostDayListBytes);
  std::vector<Cp866> words;
  if (!text) return words;
  for (std::size_t at = 0; at < text->size();) {
    // A last line without a line end is taken too: min turns npos into the end of the text. Empty
    // lines are skipped.
    const std::size_t end = std::min(text->find(kLineEnd, at), text->size());
    if (end > at) words.push_back(text->substr(at, end - at));
    at = end + kLineEnd.size();
  }
  return words;
}

std::optional<std::string> ParsedDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Digits are checked before DayOf, which subtracts '0' from whatever stands there.
  for (std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
  // Rejects what has the right form but is in no calendar, such as 2025-02-29.
  if (!DayOf(text).ok()) return std::nullopt;
  return std::string(text);
}

std::int64_t DayNumber(std::string_view date) {
  return std::chrono::sys_days(DayOf(date)).time_since_epoch().count();
}

std::string DateAfter(std::string_view date, std::int64_t days) {
  // Adding to a count of days carries over months and leap years: 2024-03-01 and -1 give
  // 2024-02-29.
  const std::chrono::year_month_day day{std::chrono::sys_days(DayOf(date)) + std::chrono::days(days)};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()));
  return text;
}

std::optional<ChosenWord> WordOfTheDay(DictionaryFolder& folder, std::string_view date) {
  const std::vector<Cp866> days = DayList(folder);
  if (days.empty()) return std::nullopt;
  const auto count = static_cast<std::int64_t>(days.size());
  // The remainder of a negative number is negative in C++, and days before 1970 are negative. With
  // 5 words, day -1 gives -1, then 4, and stays 4; day 7 gives 2, then 7, then 2 again. The count
  // is signed for this reason.
  Cp866 word = days[static_cast<std::size_t>(((DayNumber(date) % count) + count) % count)];
  // Must come before the return, which moves `word` away.
  std::vector<Cp866> words = WordsToFind(folder, DictWordOf(word));
  return ChosenWord{std::move(word), std::move(words)};
}

}  // namespace slovar::challenge
