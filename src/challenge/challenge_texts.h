// Every text of the challenge that a person reads, in one place: the catalogue's translation in the
// user's language (src/platform/translation.h, the domain of the launchers and the tool), English without
// one. A text is UTF-8; each %s stands for what Filled puts in, in order.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "src/challenge/scoring.h"
#include "src/platform/translation.h"

namespace slovar::challenge {

struct Texts {
  const char* prompt;
  // The answers to a typed word.
  const char* found;  // "+%s", the points
  const char* already_found;
  const char* not_in_dictionary;
  const char* not_from_these_letters;
  const char* too_short;
  const char* the_base_word;
  std::array<const char*, kRanks> ranks;
  const char* new_rank;        // the rank
  const char* status;          // found, the words to find, the score, the maximum, the rank
  const char* status_compact;  // the same
  const char* length_line;     // "N letters", found, the words to find of that length
  const char* length_compact;  // the length, found, the words to find
  const char* commands;        // what a letter of a hint costs, "1 point"
  const char* commands_compact;
  const char* dictionary;  // the dictionary's folder, "N words"
  const char* current_folder;
  const char* hint;        // the word with the letters it opened
  const char* no_hint;
  const char* every_word_heading;
  const char* more_found;  // how many words found are not shown
  const char* all_found;
  const char* ended;         // a game started again after it ended
  const char* result_day;    // the date, the rank, found, the words to find
  const char* result_own;    // the rank, found, the words to find
  const char* statistics;    // days played, the streak, the best streak, the best rank
  const char* saved;         // before the status line
  std::array<const char*, 12> months;  // as a date names them: "3 January 2027", "3 января 2027"
  const char* date;          // the day, the month, the year
  const char* usage;
  const char* help;      // the ranks and their thresholds, what a letter of a hint costs
  const char* try_help;  // after a wrong command line
  const char* unknown_option;      // the option
  const char* bad_date;            // the date as given
  const char* no_such_day;         // the date as given
  const char* second_word;         // the word after the first
  const char* date_with_word;      // the word
  const char* option_value;        // the option
  const char* too_long;            // the word, the longest length
  const char* not_one_word;        // the word
  const char* too_few_words;       // the word, its number of words ("3 words"), the least
  const char* no_word_of_the_day;  // the date
  const char* no_dictionary;       // the launcher's folder
  const char* set_aside;           // the file, why, where it went
  const char* cannot_keep;         // the reason
  const char* dictionary_error;    // the reason
};

// The texts in the user's language, once the platform has chosen it (src/platform/posix/catalogue.h).
Texts LocaleTexts();

// "5 букв", "21 буква", "4 letters": the form of the plural the number takes in the user's language.
std::string LettersLabel(std::size_t length);

// "1 очко", "2 points": a number of points, in the plural form it takes.
std::string PointsLabel(std::size_t points);

// "24 861 слово", "2 words": a number of words, in the plural form it takes.
std::string WordsLabel(std::size_t words);

// The ranks with the share from which each is held, for the help: "Новичок 0%, Ученик 10%, ...".
std::string RankThresholds(const Texts& texts);

// "3 января 2027": a date YYYY-MM-DD as a person writes it.
std::string DateShown(std::string_view date, const Texts& texts);

}  // namespace slovar::challenge
