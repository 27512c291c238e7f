// slovar-challenge [--date YYYY-MM-DD | WORD] | --help | --version
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/challenge/challenge_texts.h"

namespace slovar::challenge {

struct ChallengeCommandLine {
  bool help = false;
  bool version = false;
  std::optional<std::string> date;  // YYYY-MM-DD, checked
  std::optional<std::string> word;  // in the locale's charset
  std::string error;                // what is wrong with the command line, empty when nothing is
};

ChallengeCommandLine ParseChallengeCommandLine(const std::vector<std::string_view>& args, const Texts& texts);

}  // namespace slovar::challenge
