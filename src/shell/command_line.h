// What the program is asked on its command line: nothing (the game, as always), another printer, or help.
// Read before anything is opened, so that a wrong option creates nothing.
#pragma once

#include <span>
#include <string>

namespace slovar {

// The printer device when none is named: "LPT1" of the current folder.
inline constexpr char kDefaultPrinter[] = "LPT1";

enum class CommandAction { kRun, kHelp, kVersion, kUsageError };

struct CommandLine {
  CommandAction action = CommandAction::kRun;
  const char* printer = kDefaultPrinter;
  // What was wrong, for kUsageError.
  std::string error;
};

CommandLine ParseCommandLine(std::span<const char* const> arguments);

// The text of --help.
extern const char kUsage[];

}  // namespace slovar
