// The command line of slovar-dict: which command, with which options and arguments.
#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

#include "tools/dictionary_build.h"
#include "tools/letter_query.h"
#include "tools/word_query.h"

namespace slovar::tool {

enum class Command { kHelp, kVersion, kBuild, kCheck, kDump, kWords, kLetters };

struct CommandLine {
  Command command = Command::kHelp;
  BuildOptions build;               // for kBuild
  std::filesystem::path dir = ".";  // for kCheck and kDump
  WordQuery words;                  // for kWords
  LetterQuery letters;              // for kLetters (its bar_columns not read here)
};

// A command line that asks for nothing the tool does; its message says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name. Throws UsageError.
CommandLine ParseCommandLine(std::span<const std::string_view> args);

}  // namespace slovar::tool
