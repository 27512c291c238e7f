// The command line of slovar-dict: which command, with which options and arguments.
#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "src/dictbuild/dictionary_build.h"
#include "src/shell/queries/anagram_query.h"
#include "src/shell/queries/letter_query.h"
#include "src/shell/queries/match_query.h"
#include "src/shell/queries/printout_query.h"
#include "src/shell/queries/word_query.h"
#include "src/shell/queries/word_source.h"

namespace slovar::tool {

enum class Command {
  kHelp,
  kVersion,
  kBuild,
  kCheck,
  kDump,
  kNouns,
  kWords,
  kMatch,
  kAnagrams,
  kLetters,
  kPrintout
};

struct CommandLine {
  Command command = Command::kHelp;
  BuildOptions build;               // for kBuild
  std::filesystem::path dir = ".";  // for kCheck and kDump
  WordSource source;                // for kWords, kMatch, kAnagrams and kLetters
  WordQuery words;                  // for kWords
  MatchQuery match;                 // for kMatch
  AnagramQuery anagrams;            // for kAnagrams
  LetterQuery letters;              // for kLetters (its bar_columns not read here)
  PrintoutQuery printout;           // for kPrintout
  std::vector<std::string> nouns;   // for kNouns: the analyser's output, kStandardInput for standard input
};

// A command line that asks for nothing the tool does; its message says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name. Throws UsageError.
CommandLine ParseCommandLine(std::span<const std::string_view> args);

}  // namespace slovar::tool
