// Every text of the challenge that a person reads, in one place: the catalogue's translation in the
// user's language (tools/translation.h, the domain of the launchers and the tool), English without
// one. A text is UTF-8; %1, %2, ... stand for what Filled puts in.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "challenge/scoring.h"

namespace slovar::challenge {

struct Texts {
  const char* prompt;
  // The answers to a typed word; found is "+%1", %1 the points.
  const char* found;
  const char* already_found;
  const char* not_in_dictionary;
  const char* not_from_these_letters;
  const char* too_short;
  std::array<const char*, kRanks> ranks;
  const char* new_rank;  // %1 the rank
  const char* status;    // %1 found, %2 total words, %3 score, %4 maximum, %5 the rank
  const char* commands;
  const char* hint_heading;
  const char* hint_line;  // %1 "N letters", %2 how many are left, %3 their first letters
  const char* every_word_heading;
  const char* more_found;          // %1 how many words found are not shown
  const char* saved;  // before the status line
  const char* usage;
  const char* help;                // %1 the ranks and their thresholds
  const char* try_help;            // after a wrong command line
  const char* unknown_option;      // %1 the option
  const char* bad_date;            // %1 the date as given
  const char* second_word;         // %1 the word after the first
  const char* date_with_word;      // %1 the word
  const char* too_long;            // %1 the word, %2 the longest length
  const char* too_few_words;       // %1 the word, %2 its number of words, %3 the least
  const char* no_word_of_the_day;  // %1 the date
  const char* set_aside;           // %1 the progress file, %2 where it went, %3 why
  const char* cannot_keep;         // %1 the reason
  const char* dictionary_error;    // %1 the reason
};

// The texts in the user's language, once UseTheUsersLanguage and TranslateIntoUtf8 (tools/translation.h)
// have chosen it.
Texts LocaleTexts();

// `text` with %1, %2, ... replaced by the values in order.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);

// "5 букв", "21 буква", "4 letters": the form of the plural the number takes in the user's language.
std::string LettersLabel(std::size_t length);

// The ranks with the share from which each is held, for the help: "Новичок 0%, Ученик 10%, ...".
std::string RankThresholds(const Texts& texts);

}  // namespace slovar::challenge
