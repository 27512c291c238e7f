// slovar-challenge [-d DIR] [--notice TEXT] [--date YYYY-MM-DD | WORD] | --help | --version
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/challenge/challenge_texts.h"

namespace slovar::challenge {

struct ChallengeCommandLine {
  bool help = false;
  bool version = false;
  std::filesystem::path dictionary;  // empty when none is named
  std::optional<std::string> date;   // YYYY-MM-DD, a real day
  std::optional<std::string> word;   // in the locale's charset
  std::string notice;                // what a launcher said before the game, in the locale's charset
  std::string error;                 // what is wrong with the command line, empty when nothing is
};

ChallengeCommandLine ParseChallengeCommandLine(const std::vector<std::string_view>& args, const Texts& texts);

}  // namespace slovar::challenge
