#include "src/io/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "src/io/channels.h"
#include "src/io/checked_io.h"
#include "src/platform/memory/memory_platform.h"

namespace slovar {
namespace {

Bytes Of(const char* text) {
  return {reinterpret_cast<const std::uint8_t*>(text), std::char_traits<char>::length(text)};
}

TEST(Screen, ClearAndHighlightKeepTheOrderOfWrites) {
  MemoryPlatform memory;
  Channels io(memory.console, memory.printer);
  MemoryConsole& console = memory.console;
  Screen& screen = io.screen;
  screen.WriteText(Of("a"));
  screen.ClearScreen();
  screen.WriteText(Of("b"));
  screen.Highlight(15);
  screen.WriteText(Of("c"));
  screen.Flush();
  EXPECT_EQ(console.screen(), "a<CLS>b<FG15>c");
}

// Noticed at a screen write, the break key is the step's pending error: nothing more reaches the screen,
// and the check stops the program.
TEST(Screen, BreakIsNoticedAtAScreenWriteAndStopsAtTheCheck) {
  MemoryPlatform memory;
  Channels io(memory.console, memory.printer);
  MemoryConsole& console = memory.console;
  Screen& screen = io.screen;
  console.PressBreakNow();
  screen.WriteText(Of("never shown"));
  screen.Flush();
  EXPECT_EQ(io.pending_io_error, kInterruptedByBreak);
  screen.ClearScreen();
  screen.Highlight(15);
  screen.WriteText(Of("nor this"));
  try {
    CheckedIo(io);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, 255);
  }
  EXPECT_EQ(console.screen(), "");
}

}  // namespace
}  // namespace slovar
