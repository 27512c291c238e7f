/*
 * Checks the texts and statuses of the program's stops, and that the file numbers in error
 * locations tell the source files apart. The file number test scans the source tree at run time,
 * so SLOVAR_SOURCE_DIR must name a folder that holds src and tools.
 */
#include "src/io/program_stop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

namespace slovar {
namespace {

std::string Text(const ProgramStop& stop) { return {stop.text().begin(), stop.text().end()}; }

TEST(RuntimeErrorStop, WritesTheNumberInThreeDigitsAndTheLocation) {
  const ErrorLocation location = {'0', '1', 'A', 'F', ':', '0', '0', '2', 'C'};
  const std::pair<IoError, const char*> cases[] = {
      {2, "Runtime error 002 at 01AF:002C.\r\n"},
      {106, "Runtime error 106 at 01AF:002C.\r\n"},
      {55, "Runtime error 055 at 01AF:002C.\r\n"},
  };
  // Numbers of one, two and three digits show the padding with zeros, while the status stays the
  // plain number.
  for (const auto& [number, text] : cases) {
    const ProgramStop stop = RuntimeErrorStop(number, location);
    EXPECT_EQ(stop.status, number);
    EXPECT_EQ(Text(stop), text);
  }
}

TEST(LocationOf, IsFourHexDigitsColonFourAndDiffersByLine) {
  // The two calls must stay on separate lines: on one line both locations would be equal and the
  // last expectation would fail.
  const ErrorLocation here = LocationOf(std::source_location::current());
  const ErrorLocation next = LocationOf(std::source_location::current());
  const std::string text(here.begin(), here.end());
  EXPECT_TRUE(std::regex_match(text, std::regex("[0-9A-F]{4}:[0-9A-F]{4}"))) << text;
  EXPECT_EQ(std::string(here.begin(), here.begin() + 4), std::string(next.begin(), next.begin() + 4));
  EXPECT_NE(here, next);
}

// Finds check sites by their spelling in the text, so a check whose argument is neither `io` nor
// `check` needs a pattern of its own here. Test files are left out; this one holds the patterns
// itself.
bool HasCheckSites(const std::filesystem::path& path) {
  std::ifstream file(path);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return path.filename().string().find("_test.") == std::string::npos &&
         (text.find("CheckedIo(io") != std::string::npos || text.find("CheckedDivide(io") != std::string::npos ||
          text.find("CheckedIo(check") != std::string::npos || text.find("CheckedDivide(check") != std::string::npos ||
          text.find("LocationOf(std::source_location::current())") != std::string::npos);
}

// Every source file with a check names itself with a number of its own, from its path below the source
// root: the same whether the compiler was given the whole path or was told to cut it off (a Debian build
// maps it to "."), and different for two files of one name in two folders.
TEST(SourceFileNumber, DiffersForEveryFileWithChecksAndComesFromThePathBelowTheRoot) {
  const std::filesystem::path root = SLOVAR_SOURCE_DIR;
  std::map<std::uint16_t, std::string> by_number;
  for (const char* folder : {"src", "tools"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      if (!HasCheckSites(entry.path())) continue;
      const std::string below = std::filesystem::relative(entry.path(), root).string();
      const std::uint16_t number = SourceFileNumber(entry.path().string());
      EXPECT_EQ(number, SourceFileNumber(below)) << below;
      EXPECT_EQ(number, SourceFileNumber("./" + below)) << below;
      // On a shared number emplace keeps the earlier entry and returns it, so the failure message
      // can name both files.
      const auto [at, added] = by_number.emplace(number, below);
      EXPECT_TRUE(added) << below << " and " << at->second << " share " << number;
    }
  }
  // Without a lower bound the test would also pass if the scan found no files with checks.
  EXPECT_GE(by_number.size(), 8u);
  // Only the strings are hashed, so these two paths need not exist.
  EXPECT_NE(SourceFileNumber("src/wordgame/steps.cpp"), SourceFileNumber("src/frequency/steps.cpp"));
}

TEST(BreakStop, IsCaretCAndALineEndWithStatus255) {
  const ProgramStop stop = BreakStop();
  EXPECT_EQ(stop.status, 255);
  EXPECT_EQ(Text(stop), "^C\r\n");
}

}  // namespace
}  // namespace slovar
