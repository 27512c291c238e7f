/*
 * Exercises the path from an error number to the exception that ends the program: how the stop's
 * status and text are built, how a source location becomes its nine characters, and when the
 * checks throw. The CheckedIo tests set the pending error by hand over in-memory devices instead
 * of making a device fail. One test reads the source tree on disk, so SLOVAR_SOURCE_DIR must name
 * a readable checkout when the tests run.
 */
#include "src/io/failure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <string_view>

#include "src/io/channels.h"
#include "src/platform/memory/memory_platform.h"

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
  for (const auto& [number, text] : cases) {
    const ProgramStop stop = RuntimeErrorStop(number, location);
    EXPECT_EQ(stop.status, number);
    EXPECT_EQ(Text(stop), text);
  }
}

TEST(LocationOf, IsFourHexDigitsColonFourAndDiffersByLine) {
  // These two calls must stay on separate lines: the file half before the colon is the same for
  // both, and the line number alone makes them differ.
  const ErrorLocation here = LocationOf(std::source_location::current());
  const ErrorLocation next = LocationOf(std::source_location::current());
  const std::string text(here.begin(), here.end());
  EXPECT_TRUE(std::regex_match(text, std::regex("[0-9A-F]{4}:[0-9A-F]{4}"))) << text;
  EXPECT_EQ(std::string(here.begin(), here.begin() + 4), std::string(next.begin(), next.begin() + 4));
  EXPECT_NE(here, next);
}

// A plain text search, so a mention in a comment counts too. Test files are left out by name,
// which also keeps out this one, whose search strings would match themselves. A file that cannot
// be opened reads as empty and counts as having no checks.
bool HasCheckSites(const std::filesystem::path& path) {
  std::ifstream file(path);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return path.filename().string().find("_test.") == std::string::npos &&
         (text.find("CheckedIo(io") != std::string::npos || text.find("CheckedDivide(io") != std::string::npos ||
          text.find("LocationOf(std::source_location::current())") != std::string::npos);
}

// Every source file with a check must name itself with a number of its own, wherever it is built.
TEST(SourceFileNumber, DiffersForEveryFileWithChecksAndIgnoresTheFolder) {
  std::map<std::uint16_t, std::string> by_number;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SLOVAR_SOURCE_DIR "/src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    if (!HasCheckSites(entry.path())) continue;
    const std::string name = entry.path().filename().string();
    const std::uint16_t number = SourceFileNumber(entry.path().string());
    EXPECT_EQ(number, SourceFileNumber("/elsewhere/" + name));
    // On a duplicate number emplace keeps the earlier entry, so `at` names the file already
    // holding it.
    const auto [at, added] = by_number.emplace(number, name);
    EXPECT_TRUE(added) << name << " and " << at->second << " share " << number;
  }
  // Without a minimum, a scan that found no files would pass.
  EXPECT_GE(by_number.size(), 8u);
}

TEST(CheckedIo, StopsOnlyWhenAFailureIsPending) {
  MemoryPlatform memory;
  Channels io(memory.console, memory.printer);
  EXPECT_NO_THROW(CheckedIo(io));
  io.pending_io_error = 152;
  try {
    CheckedIo(io);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, 152);
    // The first 21 characters end just before the location, which changes whenever the CheckedIo
    // call moves to another line.
    EXPECT_EQ(Text(stop).substr(0, 21), "Runtime error 152 at ");
  }
}

TEST(CheckedIo, WaitCutShortByTheBreakKeyEndsAsTheBreakKeyDoes) {
  MemoryPlatform memory;
  Channels io(memory.console, memory.printer);
  memory.console.Type("typed ahead");
  const std::uint8_t staged[] = {'w', 'o', 'r', 'd'};
  // Four bytes stay staged, far below a full stage, so the empty printer at the end shows that a
  // break drops them.
  io.printer.WriteText(staged);
  io.pending_io_error = kInterruptedByBreak;
  try {
    CheckedIo(io);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, 255);
    EXPECT_EQ(Text(stop), "^C\r\n");
  }
  EXPECT_TRUE(memory.console.type_ahead_discarded());
  EXPECT_EQ(memory.printer.printed(), "");
}

TEST(CheckedDivide, ZeroDivisorIsError200) {
  MemoryPlatform memory;
  Channels io(memory.console, memory.printer);
  // A nonzero divisor must return the quotient without a stop.
  EXPECT_DOUBLE_EQ(CheckedDivide(io, 3, 4), 0.75);
  try {
    CheckedDivide(io, 3, 0);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, 200);
  }
}

}  // namespace
}  // namespace slovar
