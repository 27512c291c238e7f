/*
 * Checks the parser through the fields of its result, and the refusals through the text a user
 * would read. Parse feeds it a list of literals; UsageError runs PrintUsageError into a Written
 * sink and keeps the first line.
 */
#include "src/program_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slovar {
namespace {

// The vector may be a temporary: the result points to the literals, not into the vector.
CommandLine Parse(const std::vector<const char*>& arguments) { return ParseCommandLine(arguments); }

// Keeps what is written to it.
struct Written final : ByteSink {
  IoError Write(Bytes bytes) override {
    // Appends, because PrintUsageError sends one message in several writes.
    text.append(bytes.begin(), bytes.end());
    return 0;
  }
  std::string text;
};

// The first line of what PrintUsageError writes, without its line end.
std::string UsageError(const CommandLine& line) {
  Written written;
  PrintUsageError(line, written);
  return written.text.substr(0, written.text.find('\n'));
}

TEST(CommandLine, NoArgumentRunsTheGameOnLpt1) {
  const CommandLine line = Parse({});
  EXPECT_EQ(line.action, CommandAction::kRun);
  EXPECT_STREQ(line.printer, "LPT1");
}

TEST(CommandLine, NamesThePrinterEitherWay) {
  // The third list names the printer twice: the last one wins.
  for (const auto& arguments :
       {std::vector<const char*>{"--printer", "/dev/tty"}, std::vector<const char*>{"--printer=/dev/tty"},
        std::vector<const char*>{"--printer", "x", "--printer", "/dev/tty"}}) {
    const CommandLine line = Parse(arguments);
    EXPECT_EQ(line.action, CommandAction::kRun) << arguments[0];
    EXPECT_STREQ(line.printer, "/dev/tty") << arguments[0];
  }
}

TEST(CommandLine, TakesALaunchersNoticeEitherWay) {
  EXPECT_EQ(Parse({}).notice, nullptr);
  EXPECT_FALSE(Parse({}).printer_named);
  for (const auto& arguments :
       {std::vector<const char*>{"--notice", "play: built"}, std::vector<const char*>{"--notice=play: built"},
        std::vector<const char*>{"--notice", "x", "--printer", "LPT1", "--notice", "play: built"}}) {
    const CommandLine line = Parse(arguments);
    EXPECT_EQ(line.action, CommandAction::kRun) << arguments[0];
    EXPECT_STREQ(line.notice, "play: built") << arguments[0];
  }
  // Naming the default still counts as naming: the path alone could not tell this from no option
  // at all.
  EXPECT_TRUE(Parse({"--printer", "LPT1"}).printer_named);
}

// The "--bogus" after "-h" is not reached, so it is no error; an option before "--version" does
// not hinder it either.
TEST(CommandLine, HelpAndVersionWhateverFollows) {
  EXPECT_EQ(Parse({"--help"}).action, CommandAction::kHelp);
  EXPECT_EQ(Parse({"-h", "--bogus"}).action, CommandAction::kHelp);
  EXPECT_EQ(Parse({"--printer", "p", "--version"}).action, CommandAction::kVersion);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  struct Case {
    std::vector<const char*> arguments;
    const char* error;
  };
  // Errors with an argument show it in quotes; a missing value or an empty path has none to show.
  // In the last case the unknown option comes before "--help" and so decides.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"LPT2"}, "unexpected argument 'LPT2'"},
      {{"--printer"}, "option '--printer' needs a path"},
      {{"--notice"}, "option '--notice' needs a text"},
      {{"--printer="}, "the printer's path is empty"},
      {{"--printer", ""}, "the printer's path is empty"},
      {{"--printer", "p", "--bogus", "--help"}, "unknown option '--bogus'"},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.action, CommandAction::kUsageError) << c.error;
    // Compares the whole first line, so both the error and the argument kept with it are checked.
    EXPECT_EQ(UsageError(line), std::string("slovar: ") + c.error);
  }
}

}  // namespace
}  // namespace slovar
