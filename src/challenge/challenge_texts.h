// Every text of the challenge that a person reads, in one place: the catalogue's translation in the
// user's language (src/platform/translation.h, the domain of the launchers and the tool), English without
// one. A text is UTF-8; each %s stands for what Filled puts in, in order.
#pragma once

#include <array>
#include <string>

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
  std::array<const char*, kRanks> ranks;
  const char* new_rank;  // the rank
  const char* status;    // found, the words to find, the score, the maximum, the rank
  const char* commands;
  const char* hint_heading;
  const char* hint_line;  // "N letters", how many are left, their first letters
  const char* every_word_heading;
  const char* more_found;  // how many words found are not shown
  const char* saved;       // before the status line
  const char* usage;
  const char* help;                // the ranks and their thresholds
  const char* try_help;            // after a wrong command line
  const char* unknown_option;      // the option
  const char* bad_date;            // the date as given
  const char* second_word;         // the word after the first
  const char* date_with_word;      // the word
  const char* too_long;            // the word, the longest length
  const char* too_few_words;       // the word, its number of words, the least
  const char* no_word_of_the_day;  // the date
  const char* set_aside;           // the progress file, why, where it went
  const char* cannot_keep;         // the reason
  const char* dictionary_error;    // the reason
};

// The texts in the user's language, once the platform has chosen it (src/platform/posix/catalogue.h).
Texts LocaleTexts();

// "5 букв", "21 буква", "4 letters": the form of the plural the number takes in the user's language.
std::string LettersLabel(std::size_t length);

// The ranks with the share from which each is held, for the help: "Новичок 0%, Ученик 10%, ...".
std::string RankThresholds(const Texts& texts);

}  // namespace slovar::challenge
