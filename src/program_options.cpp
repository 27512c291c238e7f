/*
 * Turns the argument list into a CommandLine and writes the refusal for a wrong one.
 * ParseCommandLine goes from left to right and stops at the first help, version or error, so what
 * follows is not looked at. The result holds pointers to the caller's argument strings, which must
 * outlive it. The program's own name must be left out of the list, or it would be refused as an
 * unexpected argument.
 */
#include "src/program_options.h"

#include <string_view>

namespace slovar {

const char kUsage[] = R"(Usage: slovar [--printer PATH] [--notice TEXT]
The Russian word game and the letter-frequency report over the dictionary in the
current folder: the record files slovar.4 to slovar.21 and their index slovar.nnn.

Options:
  --printer PATH  print to PATH instead of the file LPT1 in the current folder:
                  a file (created when missing, always appended to), a device, a
                  FIFO that a spooler reads, or a terminal (shown in its charset;
                  on the game's own terminal, a printout that the next screen
                  clears at once is shown again below that screen)
  --notice TEXT   the lines that were on the terminal before the game, shown
                  again below its first screen, which clears them
  -h, --help      show this help and stop
  --version       show the version and stop

The printout is in CP866 with CR LF line ends, as a DOS printer receives it; read
it with: iconv -f cp866 LPT1 | less

Exit status: 0 at the end, the error number after a run-time error, 255 after
Ctrl-C, 2 for a wrong command line.
)";

// Needs a line whose error is set, as it is for kUsageError: a string_view cannot be made from a
// null pointer.
void PrintUsageError(const CommandLine& line, ByteSink& to) {
  // In pieces, each written as it is: nothing is allocated.
  const auto put = [&to](std::string_view text) {
    to.Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  };
  put("slovar: ");
  put(line.error);
  if (line.argument != nullptr) {
    put(" '");
    put(line.argument);
    put("'");
  }
  put("\nUsage: slovar [--printer PATH] [--notice TEXT]\nTry 'slovar --help' for more information.\n");
}

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine line;
  const auto refuse = [&line](const char* error, const char* argument = nullptr) {
    line.action = CommandAction::kUsageError;
    line.error = error;
    line.argument = argument;
    return line;
  };
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    // The view serves the comparisons; what is kept is the pointer from arguments[at], which still
    // ends in a null.
    const std::string_view argument = arguments[at];
    if (argument == "-h" || argument == "--help") {
      line.action = CommandAction::kHelp;
      return line;
    }
    if (argument == "--version") {
      line.action = CommandAction::kVersion;
      return line;
    }
    constexpr std::string_view kPrinterOption = "--printer";
    constexpr std::string_view kNoticeOption = "--notice";
    if (argument == kPrinterOption) {
      // Stepping here makes the next argument the value whatever it looks like: "--printer --help"
      // names a printer called "--help".
      if (++at == arguments.size()) return refuse("option '--printer' needs a path");
      line.printer = arguments[at];
      line.printer_named = true;
    } else if (argument.starts_with("--printer=")) {
      // Skips 9 characters and the "=", so "--printer=/dev/tty" leaves a pointer to "/dev/tty"
      // within the same argument.
      line.printer = arguments[at] + kPrinterOption.size() + 1;
      line.printer_named = true;
    } else if (argument == kNoticeOption) {
      if (++at == arguments.size()) return refuse("option '--notice' needs a text");
      line.notice = arguments[at];
    } else if (argument.starts_with("--notice=")) {
      line.notice = arguments[at] + kNoticeOption.size() + 1;
    } else if (argument.starts_with("-")) {
      return refuse("unknown option", arguments[at]);
    } else {
      return refuse("unexpected argument", arguments[at]);
    }
    // The default is not empty, so this stops right at the option that gave an empty path, before
    // a later --help is seen.
    if (*line.printer == '\0') return refuse("the printer's path is empty");
  }
  return line;
}

}  // namespace slovar
