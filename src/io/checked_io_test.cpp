/*
 * Checks how a pending error, a break and a zero divisor each end the program, over channels that
 * reach only an in-memory console and printer. An error is planted in pending_io_error, and the
 * next CheckedIo must turn it into a thrown ProgramStop.
 */
#include "src/io/checked_io.h"

#include <gtest/gtest.h>

#include <string>

#include "src/io/channels.h"
#include "src/platform/memory/memory_platform.h"

namespace slovar {
namespace {

std::string Text(const ProgramStop& stop) { return {stop.text().begin(), stop.text().end()}; }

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
    // Compares only the 21 characters before the location, which changes with the line of the
    // check.
    EXPECT_EQ(Text(stop).substr(0, 21), "Runtime error 152 at ");
  }
}

TEST(CheckedIo, WaitCutShortByTheBreakKeyEndsAsTheBreakKeyDoes) {
  MemoryPlatform memory;
  Channels io(memory.console, memory.printer);
  memory.console.Type("typed ahead");
  const std::uint8_t staged[] = {'w', 'o', 'r', 'd'};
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
  // The word was staged by the interrupted step itself, and such text must not reach the printer.
  EXPECT_EQ(memory.printer.printed(), "");
}

TEST(CheckedDivide, ZeroDivisorIsError200) {
  MemoryPlatform memory;
  Channels io(memory.console, memory.printer);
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
