#include "src/challenge/challenge_texts.h"

#include "src/platform/translation.h"

namespace slovar::challenge {

Texts LocaleTexts() {
  return {
      .prompt = Translated("word> "),
      .found = "+%s",  // the points
      .already_found = Translated("already found"),
      .not_in_dictionary = Translated("not in the dictionary"),
      .not_from_these_letters = Translated("not from these letters"),
      .too_short = Translated("shorter than four letters"),
      .ranks = {Translated("Novice"), Translated("Apprentice"), Translated("Amateur"), Translated("Expert"),
                Translated("Master"), Translated("Genius")},
      .new_rank = Translated("New rank: %s"),
      .status = Translated("found %s of %s   points %s of %s   %s"),
      .commands = Translated("? a hint   ! give up and see every word   an empty line: save and leave"),
      .hint_heading = Translated("Still to find:"),
      .hint_line = Translated("%s: %s, first letters: %s"),
      .every_word_heading = Translated("Every word (+ found):"),
      .more_found = Translated("... and %s more found"),
      .saved = Translated("Saved: "),
      .usage = Translated("Usage: slovar-challenge [--date YYYY-MM-DD | WORD]\n"
                          "       slovar-challenge --help | --version\n"),
      .help = Translated("The game \"words from a word\" over the dictionary of the current folder: find\n"
                         "as many words of 4 letters or more as you can, spelled from the letters of the\n"
                         "base word (each letter no more often than in it; е and ё are one letter).\n"
                         "\n"
                         "The base word is WORD, or without it the word of the day: a dictionary word of\n"
                         "8 to 14 letters holding 30 to 400 words, the same for everyone on that date\n"
                         "with that dictionary. A word holding fewer than 10 words is refused.\n"
                         "\n"
                         "Points: a 4-letter word 1, a longer one a point per letter, a word of every\n"
                         "letter of the base word 10 more. Ranks by share of the highest score:\n"
                         "  %s.\n"
                         "\n"
                         "A typed word is answered +POINTS, \"already found\", \"not in the dictionary\",\n"
                         "\"not from these letters\" or \"shorter than four letters\". ? gives a hint: how\n"
                         "many words of each length are left and their first letters. ! gives up: every\n"
                         "word, the found ones marked. An empty line, Ctrl-D or Ctrl-C saves and leaves.\n"
                         "\n"
                         "The words found are kept in ${XDG_DATA_HOME:-~/.local/share}/slovar/challenge/\n"
                         "after each word; the same game goes on when the word is played again.\n"
                         "\n"
                         "Options:\n"
                         "  --date YYYY-MM-DD  the word of the day of another day\n"
                         "  -h, --help         show this help and stop\n"
                         "  --version          show the version and stop\n"
                         "\n"
                         "Exit status: 0 the game ended, 1 failed, 2 wrong command line.\n"),
      .try_help = Translated("Try: slovar-challenge --help"),
      .unknown_option = Translated("unknown option %s"),
      .bad_date = Translated("the date %s is not YYYY-MM-DD"),
      .second_word = Translated("a second word %s: there is one base word"),
      .date_with_word = Translated("--date chooses the word of the day and does not go with the word %s"),
      .too_long = Translated("the word %s is longer than %s letters"),
      .too_few_words = Translated("the word %s holds %s words to find, fewer than %s; choose another"),
      .no_word_of_the_day = Translated("this dictionary has no word of the day for %s; name a word yourself"),
      .set_aside =
          Translated("the game file %s cannot be read (%s); it is set aside as %s, and the game starts afresh"),
      .cannot_keep = Translated("the game cannot be kept: %s"),
      .dictionary_error = Translated("the dictionary cannot be read: %s"),
  };
}

std::string LettersLabel(std::size_t length) {
  return Filled(TranslatedPlural("%s letter", "%s letters", length), {std::to_string(length)});
}

std::string RankThresholds(const Texts& texts) {
  std::string thresholds;
  for (std::size_t rank = 0; rank < kRanks; ++rank) {
    if (rank > 0) thresholds += ", ";
    thresholds += texts.ranks[rank] + std::string(" ") + std::to_string(kRankFromPercent[rank]) + "%";
  }
  return thresholds;
}

}  // namespace slovar::challenge
