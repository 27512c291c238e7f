#include "src/io/keyboard.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "src/io/channels.h"
#include "src/io/checked_io.h"
#include "src/io/text_input.h"
#include "src/platform/memory/memory_platform.h"

namespace slovar {
namespace {

// The keyboard: each typed line arrives with CR LF, and a read that needs more waits for a line.
struct TypedInput {
  MemoryConsole console;
  MemoryPrinter printer;
  Channels io{console, printer};
  TextInput& input = io.keyboard;
  IoError& pending = io.pending_io_error;
};

TEST(Keyboard, ReadNumberPassesOverEmptyLinesAndLeavesTheLineEnd) {
  TypedInput keyboard;
  keyboard.console.Type("");
  keyboard.console.Type("   ");
  keyboard.console.Type("  42");
  keyboard.console.Type("next");
  EXPECT_EQ(keyboard.input.ReadNumber(), 42);
  EXPECT_EQ(keyboard.console.lines_read(), 3u);
  keyboard.input.SkipLine();  // the rest of the line: no wait
  EXPECT_EQ(keyboard.console.lines_read(), 3u);
  keyboard.input.SkipLine();  // a second one waits for a new line
  EXPECT_EQ(keyboard.console.lines_read(), 4u);
}

TEST(Keyboard, SecondNumberOnTheLineIsReadWithoutWaiting) {
  TypedInput keyboard;
  keyboard.console.Type("3 4");
  keyboard.console.Type("5");
  EXPECT_EQ(keyboard.input.ReadNumber(), 3);
  EXPECT_EQ(keyboard.input.ReadNumber(), 4);
  EXPECT_EQ(keyboard.console.lines_read(), 1u);
}

TEST(Keyboard, ReadWordWaitsOnlyWhenNothingIsLeft) {
  TypedInput keyboard;
  keyboard.console.Type("1");
  keyboard.console.Type("слово");
  std::array<std::uint8_t, 21> word{};
  EXPECT_EQ(keyboard.input.ReadNumber(), 1);
  EXPECT_EQ(keyboard.input.ReadWord(word), 0u);  // the line end of "1" stands next
  EXPECT_EQ(keyboard.console.lines_read(), 1u);
  keyboard.input.SkipLine();
  EXPECT_EQ(keyboard.input.ReadWord(word), 10u);  // waits for the next line; UTF-8 bytes here
  EXPECT_EQ(keyboard.console.lines_read(), 2u);
}

TEST(Keyboard, EndOfInputEndsEveryReadQuietly) {
  TypedInput keyboard;
  keyboard.console.Type("x");
  std::array<std::uint8_t, 21> word{};
  keyboard.input.SkipLine();
  EXPECT_EQ(keyboard.input.ReadNumber(), 0);
  EXPECT_EQ(keyboard.input.ReadWord(word), 0u);
  keyboard.input.SkipLine();
  EXPECT_EQ(keyboard.pending, 0);
}

// The break key in a wait is the read's pending error: the reads after it do nothing, and the check
// stops the program.
TEST(Keyboard, BreakIsTheReadsPendingErrorAndItsCheckStopsWithStatus255AndDropsTypeAhead) {
  TypedInput keyboard;
  keyboard.console.Type("1");
  keyboard.console.Type("typed ahead");
  keyboard.console.PressBreakAfter(1);
  EXPECT_EQ(keyboard.input.ReadNumber(), 1);
  keyboard.input.SkipLine();
  EXPECT_EQ(keyboard.pending, 0);
  keyboard.input.SkipLine();
  EXPECT_EQ(keyboard.pending, kInterruptedByBreak);
  EXPECT_EQ(keyboard.input.ReadNumber(), 0);
  EXPECT_EQ(keyboard.console.lines_read(), 1u);
  try {
    CheckedIo(keyboard.io);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, 255);
    EXPECT_EQ(std::string(stop.text().begin(), stop.text().end()), "^C\r\n");
  }
  EXPECT_TRUE(keyboard.console.type_ahead_discarded());
  EXPECT_EQ(keyboard.console.lines_left(), 0u);
}

}  // namespace
}  // namespace slovar
