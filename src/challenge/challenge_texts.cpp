/*
 * Builds the challenge's texts in the user's language and the short phrases that are put into
 * them. LocaleTexts looks up the whole table at once, so the language must be chosen before it
 * runs; the code that shows texts then gets the table by reference. The label functions look up
 * their phrase on each call, because its plural form depends on the number. RankThresholds and
 * DateShown work from the table they are given and look up nothing themselves.
 */
#include "src/challenge/challenge_texts.h"

#include "src/dictionary/dictionary_format.h"

namespace slovar::challenge {

// Designated initialisers must follow the order in which Texts declares its fields. A field left
// out may still compile and would hold a null pointer, so a new text needs an entry here as well
// as in the struct.
Texts LocaleTexts() {
  // Values go in by position, so a translation must keep each %s and their order: the status text
  // with 4, 8, 7, 26 and Amateur gives "found 4 of 8   points 7 of 26   Amateur". In the help only
  // the ranks with their percentages and the cost of a hint are filled in; its other numbers are
  // plain text and must be changed by hand when the rules change. too_long takes its plural form
  // from kMaxWordLength, the value of its second %s.
  return {
      .prompt = Translated("word> "),
      .found = "+%s",
      .already_found = Translated("already found"),
      .not_in_dictionary = Translated("not in the dictionary"),
      .not_from_these_letters = Translated("not from these letters"),
      .too_short = Translated("shorter than four letters"),
      .the_base_word = Translated("the base word itself is no word to find"),
      .ranks = {Translated("Novice"), Translated("Apprentice"), Translated("Amateur"), Translated("Expert"),
                Translated("Master"), Translated("Genius")},
      .new_rank = Translated("New rank: %s"),
      .status = Translated("found %s of %s   points %s of %s   %s"),
      .status_compact = Translated("%s/%s words  %s/%s points  %s"),
      .length_line = Translated("%s: %s of %s"),
      .length_compact = Translated("%s: %s/%s"),
      .commands = Translated("? a hint (a letter for %s)   * shuffle   ! give up   empty line: leave"),
      .commands_compact = Translated("? hint  * shuffle  ! give up"),
      .dictionary = Translated("Dictionary: %s, %s"),
      .current_folder = Translated("the current folder"),
      .hint = Translated("Hint: %s"),
      .no_hint = Translated("no letter is left to open"),
      .every_word_heading = Translated("Every word (+ found):"),
      .more_found = Translated("... and %s more found"),
      .all_found = Translated("Every word found!"),
      .ended = Translated("This game has ended and takes no more words."),
      .result_day = Translated("Words from a word, %s: %s, %s of %s"),
      .result_own = Translated("Words from a word: %s, %s of %s"),
      .statistics = Translated("Days played %s   streak %s (best %s)   best rank %s"),
      .saved = Translated("Saved: "),
      .months = {Translated("January"), Translated("February"), Translated("March"), Translated("April"),
                 Translated("May"), Translated("June"), Translated("July"), Translated("August"),
                 Translated("September"), Translated("October"), Translated("November"), Translated("December")},
      .date = Translated("%s %s %s"),
      .usage = Translated("Usage: slovar-challenge [-d DIR] [--notice TEXT] [--date YYYY-MM-DD | WORD]\n"
                          "       slovar-challenge --help | --version\n"),
      .help = Translated("The game \"words from a word\": find as many words of 4 letters or more as you\n"
                         "can, spelled from the letters of the base word (each letter no more often than\n"
                         "in it; е and ё are one letter). The words are the common nouns of the\n"
                         "dictionary in the nominative singular, as slovar-play --challenge builds it.\n"
                         "\n"
                         "The base word is WORD, one word of letters, or without it the word of the day:\n"
                         "a common word of 8 to 14 letters holding 30 to 400 words, the same for\n"
                         "everyone on that date with that dictionary, the days taking the words of the\n"
                         "day in turn. A word holding fewer than 10 words is refused.\n"
                         "\n"
                         "Points: a 4-letter word 1, a longer one a point per letter, a word of every\n"
                         "letter of the base word 10 more. Ranks by share of the highest score:\n"
                         "  %s.\n"
                         "\n"
                         "For each length the board shows how many words are found of how many. A typed\n"
                         "word is answered +POINTS, \"already found\", \"not in the dictionary\", \"not from\n"
                         "these letters\" or \"shorter than four letters\". ? opens the next letter of a\n"
                         "word still to find, for %s a letter. * shuffles the letters. ! gives up,\n"
                         "for good: every word is shown, the found ones marked, and the game is over. An\n"
                         "empty line, Ctrl-D or Ctrl-C saves and leaves. A game whose words are all\n"
                         "found ends with its result, a line to share that gives away no word, and the\n"
                         "days played with the dictionary, the streak of days in a row and the best\n"
                         "rank.\n"
                         "\n"
                         "Each step of a game is kept in ${XDG_DATA_HOME:-~/.local/share}/slovar/challenge/\n"
                         "at once; the same game goes on when the word is played again.\n"
                         "\n"
                         "Options:\n"
                         "  -d, --dictionary DIR  the dictionary; without it the current folder when it\n"
                         "                        holds one, else the one slovar-play --challenge keeps\n"
                         "  --date YYYY-MM-DD     the word of the day of another day\n"
                         "  --notice TEXT         the lines that were on the terminal before the game,\n"
                         "                        shown again under its first board, which clears them\n"
                         "  -h, --help            show this help and stop\n"
                         "  --version             show the version and stop\n"
                         "\n"
                         "Exit status: 0 the game ended, 1 failed, 2 wrong command line.\n"),
      .try_help = Translated("Try: slovar-challenge --help"),
      .unknown_option = Translated("unknown option %s"),
      .bad_date = Translated("the date %s is not YYYY-MM-DD"),
      .no_such_day = Translated("the date %s is no day of the calendar"),
      .second_word = Translated("a second word %s: there is one base word"),
      .date_with_word = Translated("--date chooses the word of the day and does not go with the word %s"),
      .option_value = Translated("option %s needs a value"),
      .too_long = TranslatedPlural("the word %s is longer than %s letter", "the word %s is longer than %s letters",
                                   kMaxWordLength),
      .not_one_word = Translated("the word %s is not one word of Russian letters"),
      .too_few_words = Translated("the word %s holds %s to find, fewer than %s; choose another"),
      .no_word_of_the_day = Translated("this dictionary has no words of the day for %s; name a word yourself"),
      .no_dictionary =
          Translated("no dictionary here nor in %s; slovar-play --challenge builds the challenge's one there, "
                     "or name one with -d DIR"),
      .set_aside =
          Translated("the game file %s cannot be read (%s); it is set aside as %s, and the game starts afresh"),
      .cannot_keep = Translated("the game cannot be kept: %s"),
      .dictionary_error = Translated("the dictionary cannot be read: %s"),
  };
}

std::string LettersLabel(std::size_t length) {
  // The number serves twice, first to choose the form and then as the text in it. In Russian 21
  // gives "21 буква" but 11 gives "11 букв", so an ending cannot be added by looking at the last
  // digit alone.
  return Filled(TranslatedPlural("%s letter", "%s letters", length), {std::to_string(length)});
}

std::string PointsLabel(std::size_t points) {
  // Number and noun come as one phrase, so a text that names a cost, such as "a letter for %s",
  // needs no plural forms of its own.
  return Filled(TranslatedPlural("%s point", "%s points", points), {std::to_string(points)});
}

std::string WordsLabel(std::size_t words) {
  // Fills a single %s in a longer text: with 3 words, "holds %s to find" becomes "holds 3 words to
  // find".
  return Filled(TranslatedPlural("%s word", "%s words", words), {std::to_string(words)});
}

std::string RankThresholds(const Texts& texts) {
  std::string thresholds;
  for (std::size_t rank = 0; rank < kRanks; ++rank) {
    // The comma goes before each rank but the first, so none is left at the end: "Novice 0%,
    // Apprentice 10%" and so on.
    if (rank > 0) thresholds += ", ";
    // The rank's name is a plain char pointer and cannot be added to a literal, another pointer;
    // the std::string between them makes this a sum of strings.
    thresholds += texts.ranks[rank] + std::string(" ") + std::to_string(kRankFromPercent[rank]) + "%";
  }
  return thresholds;
}

std::string DateShown(std::string_view date, const Texts& texts) {
  // Needs a date already checked to be YYYY-MM-DD with a month from 01 to 12: the digits are read
  // by their place, and the month picks an array element below with no check of its range.
  const int month = (date[5] - '0') * 10 + (date[6] - '0');
  // A day below 10 loses its zero: 2027-01-03 gives "3", while 2027-01-15 gives "15".
  const std::string_view day = date[8] == '0' ? date.substr(9, 1) : date.substr(8, 2);
  // Months count from 1 and the array from 0, so month 01 takes index 0, January, and 2027-01-03
  // becomes "3 January 2027".
  return Filled(texts.date, {day, texts.months[static_cast<std::size_t>(month - 1)], date.substr(0, 4)});
}

}  // namespace slovar::challenge
