/*
 * Gathers the wording of the game in the language in force and fills values into it. LocaleTexts
 * looks the texts up once and returns them as a Texts, whose places %1, %2 and so on are filled
 * later by Filled. LettersLabel is apart from this, since its plural form depends on a number: it
 * is translated at each call and follows the language of that moment. RankThresholds joins the
 * rank names of a Texts with the percentages they start from.
 */
#include "challenge/challenge_texts.h"

#include "tools/translation.h"

namespace slovar::challenge {

Texts LocaleTexts() {
  // Designated initializers must follow the order in which Texts declares its members, so a new
  // text goes in at the same place as there. The ranks are picked by the value of Rank and paired
  // with kRankFromPercent by index, so all three must keep one order. The number of a place is
  // fixed by the call that fills it: `status` gets the words found, the words in all, the score,
  // the maximum and the rank. A translation may move the places about, as `set_aside` does here
  // with %3 before %2, but must not renumber them.
  return {
      .prompt = tool::Translated("word> "),
      .found = "+%1",  // the points
      .already_found = tool::Translated("already found"),
      .not_in_dictionary = tool::Translated("not in the dictionary"),
      .not_from_these_letters = tool::Translated("not from these letters"),
      .too_short = tool::Translated("shorter than four letters"),
      .ranks = {tool::Translated("Novice"), tool::Translated("Apprentice"), tool::Translated("Amateur"),
                tool::Translated("Expert"), tool::Translated("Master"), tool::Translated("Genius")},
      .new_rank = tool::Translated("New rank: %1"),
      .status = tool::Translated("found %1 of %2   points %3 of %4   %5"),
      .commands = tool::Translated("? a hint   ! give up and see every word   an empty line: save and leave"),
      .hint_heading = tool::Translated("Still to find:"),
      .hint_line = tool::Translated("%1: %2, first letters: %3"),
      .every_word_heading = tool::Translated("Every word (+ found):"),
      .more_found = tool::Translated("... and %1 more found"),
      .saved = tool::Translated("Saved: "),
      .usage = tool::Translated("Usage: slovar-challenge [--date YYYY-MM-DD | WORD]\n"
                                "       slovar-challenge --help | --version\n"),
      .help = tool::Translated("The game \"words from a word\" over the dictionary of the current folder: find\n"
                               "as many words of 4 letters or more as you can, spelled from the letters of the\n"
                               "base word (each letter no more often than in it; е and ё are one letter).\n"
                               "\n"
                               "The base word is WORD, or without it the word of the day: a dictionary word of\n"
                               "8 to 14 letters holding 30 to 400 words, the same for everyone on that date\n"
                               "with that dictionary. A word holding fewer than 10 words is refused.\n"
                               "\n"
                               "Points: a 4-letter word 1, a longer one a point per letter, a word of every\n"
                               "letter of the base word 10 more. Ranks by share of the highest score:\n"
                               "  %1.\n"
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
      .try_help = tool::Translated("Try: slovar-challenge --help"),
      .unknown_option = tool::Translated("unknown option %1"),
      .bad_date = tool::Translated("the date %1 is not YYYY-MM-DD"),
      .second_word = tool::Translated("a second word %1: there is one base word"),
      .date_with_word = tool::Translated("--date chooses the word of the day and does not go with the word %1"),
      .too_long = tool::Translated("the word %1 is longer than %2 letters"),
      .too_few_words = tool::Translated("the word %1 holds %2 words to find, fewer than %3; choose another"),
      .no_word_of_the_day = tool::Translated("this dictionary has no word of the day for %1; name a word yourself"),
      .set_aside =
          tool::Translated("the game file %1 cannot be read (%3); it is set aside as %2, and the game starts afresh"),
      .cannot_keep = tool::Translated("the game cannot be kept: %1"),
      .dictionary_error = tool::Translated("the dictionary cannot be read: %1"),
  };
}

// Puts the first value in place of %1, the second in place of %2 and so on; a place may be
// repeated, left out or out of order. The text is read once and a value is not searched for
// places, so a typed word that holds %1 comes out as typed. The views need to last only for the
// call, so callers can pass the results of std::to_string directly.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The digit becomes an index from 0: with two values, %2 gives 1 and is filled, while %3 gives
    // 2 and stays in the text as it is. A character below '1' gives a negative difference, which
    // turns into a huge number and is out of range too. The last character has nothing after it
    // and gets values.size(), so a % at the end is copied. Only one digit is read, so %10 is %1
    // followed by a 0.
    const std::size_t number = at + 1 < text.size() ? static_cast<std::size_t>(text[at + 1] - '1') : values.size();
    if (text[at] == '%' && number < values.size()) {
      filled += values.begin()[number];
      // Passes over the digit; the loop's own step passes over the %.
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

std::string LettersLabel(std::size_t length) {
  // The length is given twice, once to choose the plural form and once to fill %1. A language may
  // have more forms than the two English ones: in Russian 4 gives "4 буквы" and 5 gives "5 букв".
  return Filled(tool::TranslatedPlural("%1 letter", "%1 letters", length), {std::to_string(length)});
}

// The % signs in the result stay as they are when it is given to Filled as a value, since values
// are not searched for places.
std::string RankThresholds(const Texts& texts) {
  std::string thresholds;
  for (std::size_t rank = 0; rank < kRanks; ++rank) {
    // The comma goes before each rank but the first, so the list ends without one and can stand in
    // front of a full stop.
    if (rank > 0) thresholds += ", ";
    thresholds += texts.ranks[rank] + std::string(" ") + std::to_string(kRankFromPercent[rank]) + "%";
  }
  return thresholds;
}

}  // namespace slovar::challenge
