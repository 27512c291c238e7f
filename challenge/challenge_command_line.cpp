#include "challenge/challenge_command_line.h"

#include <algorithm>

#include "src/challenge/word_of_the_day.h"

namespace slovar::challenge {
namespace {

// Whether `text` is written YYYY-MM-DD, whatever day it names.
bool HasTheFormOfADate(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00";
  return text.size() == kForm.size() && std::equal(text.begin(), text.end(), kForm.begin(), [](char c, char form) {
           return form == '-' ? c == '-' : c >= '0' && c <= '9';
         });
}

// The value of the option at args[at] when it is one of `names`: "-d VALUE" or "-dVALUE" for a short name,
// "--name VALUE" or "--name=VALUE" for a long one; `at` then stands on its last argument. `missing` tells
// an option of these names that has no value, or an empty one.
std::optional<std::string_view> OptionValue(const std::vector<std::string_view>& args, std::size_t& at,
                                            std::initializer_list<std::string_view> names, bool& missing) {
  const std::string_view arg = args[at];
  for (const std::string_view name : names) {
    std::optional<std::string_view> value;
    if (arg == name) {
      if (at + 1 < args.size()) value = args[++at];
    } else if (name.size() == 2 && arg.starts_with(name)) {
      value = arg.substr(2);
    } else if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
      value = arg.substr(name.size() + 1);
    } else {
      continue;
    }
    if (value && !value->empty()) return value;
    missing = true;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

ChallengeCommandLine ParseChallengeCommandLine(const std::vector<std::string_view>& args, const Texts& texts) {
  ChallengeCommandLine line;
  bool options_end = false;
  for (std::size_t at = 0; at < args.size() && line.error.empty(); ++at) {
    const std::string_view arg = args[at];
    bool missing = false;
    if (options_end || arg.size() < 2 || arg[0] != '-') {
      if (line.word) {
        line.error = Filled(texts.second_word, {arg});
      } else {
        line.word = std::string(arg);
      }
    } else if (arg == "--") {
      options_end = true;
    } else if (arg == "-h" || arg == "--help") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (const auto date = OptionValue(args, at, {"--date"}, missing)) {
      if (!HasTheFormOfADate(*date)) {
        line.error = Filled(texts.bad_date, {*date});
      } else if (!(line.date = ParsedDate(*date))) {
        line.error = Filled(texts.no_such_day, {*date});
      }
    } else if (const auto dictionary = OptionValue(args, at, {"-d", "--dictionary"}, missing)) {
      line.dictionary = *dictionary;
    } else if (const auto notice = OptionValue(args, at, {"--notice"}, missing)) {
      line.notice = *notice;
    } else if (missing) {
      line.error = Filled(texts.option_value, {"'" + std::string(arg.substr(0, arg.find('='))) + "'"});
    } else {
      line.error = Filled(texts.unknown_option, {arg});
    }
  }
  // A date names the word of the day; a word of one's own has none.
  if (line.error.empty() && line.date && line.word) line.error = Filled(texts.date_with_word, {*line.word});
  return line;
}

}  // namespace slovar::challenge
