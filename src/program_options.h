// What the program is asked on its command line: nothing (the game, as always), another printer, a launcher's
// notice, or help.
// Read before anything is opened, so that a wrong option creates nothing.
#pragma once

#include <span>

#include "src/platform/platform.h"

namespace slovar {

// The printer device when none is named: "LPT1" of the current folder.
inline constexpr char kDefaultPrinter[] = "LPT1";

enum class CommandAction { kRun, kHelp, kVersion, kUsageError };

struct CommandLine {
  CommandAction action = CommandAction::kRun;
  const char* printer = kDefaultPrinter;
  bool printer_named = false;
  // What a launcher wrote on the terminal before the game, in the terminal's charset, or null.
  const char* notice = nullptr;
  // What was wrong, for kUsageError, and the argument it was wrong with (or null): nothing is allocated,
  // so that a program short of memory still says why it refuses.
  const char* error = nullptr;
  const char* argument = nullptr;
};

CommandLine ParseCommandLine(std::span<const char* const> arguments);

// The text of --help.
extern const char kUsage[];

// What is wrong with the command line, the usage and where to learn more.
void PrintUsageError(const CommandLine& line, ByteSink& to);

}  // namespace slovar
