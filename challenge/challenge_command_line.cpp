#include "challenge/challenge_command_line.h"

#include "src/challenge/word_of_the_day.h"

namespace slovar::challenge {

ChallengeCommandLine ParseChallengeCommandLine(const std::vector<std::string_view>& args, const Texts& texts) {
  ChallengeCommandLine line;
  bool options_end = false;
  for (std::size_t at = 0; at < args.size() && line.error.empty(); ++at) {
    const std::string_view arg = args[at];
    if (!options_end && arg == "--") {
      options_end = true;
    } else if (!options_end && (arg == "-h" || arg == "--help")) {
      line.help = true;
    } else if (!options_end && arg == "--version") {
      line.version = true;
    } else if (!options_end && (arg == "--date" || arg.starts_with("--date="))) {
      std::string_view date;
      if (arg != "--date") {
        date = arg.substr(7);
      } else if (at + 1 < args.size()) {
        date = args[++at];
      }
      line.date = ParsedDate(date);
      if (!line.date) line.error = Filled(texts.bad_date, {date});
    } else if (!options_end && arg.size() > 1 && arg[0] == '-') {
      line.error = Filled(texts.unknown_option, {arg});
    } else if (line.word) {
      line.error = Filled(texts.second_word, {arg});
    } else {
      line.word = std::string(arg);
    }
  }
  // A date names the word of the day; a word of one's own has none.
  if (line.error.empty() && line.date && line.word) line.error = Filled(texts.date_with_word, {*line.word});
  return line;
}

}  // namespace slovar::challenge
