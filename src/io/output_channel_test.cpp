/*
 * Runs the output channel over an in-memory printer, checking both the bytes that arrive and the
 * number of device writes. Text stays staged until a flush, so the tests either call Flush
 * themselves or read the result through Sent, which flushes first.
 */
#include "src/io/output_channel.h"

#include <gtest/gtest.h>

#include <string>

#include "src/io/channels.h"
#include "src/platform/memory/memory_platform.h"

namespace slovar {
namespace {

Bytes Of(const char* text) {
  return {reinterpret_cast<const std::uint8_t*>(text), std::char_traits<char>::length(text)};
}

// The channel keeps references to the device and the pending error, so both are declared, and
// therefore constructed, before it.
struct Printer {
  MemoryPrinter device;
  IoError pending = 0;
  OutputChannel channel{device, pending};

  std::string Sent() {
    channel.Flush();
    return device.printed();
  }
};

TEST(WriteChar, PadsWithWidthLessOneBlanks) {
  const std::tuple<char, int, const char*> cases[] = {
      {' ', 8, "        "}, {'x', 0, "x"}, {'x', 1, "x"}, {'x', 2, " x"}, {'x', 20, "                   x"},
      {'x', -3, "x"},
  };
  for (const auto& [c, width, text] : cases) {
    Printer printer;
    printer.channel.WriteChar(static_cast<std::uint8_t>(c), width);
    EXPECT_EQ(printer.Sent(), text) << width;
  }
}

TEST(OutputChannel, WritesTextNumbersAndLineEndsInOrder) {
  Printer printer;
  printer.channel.WriteText(Of("A:"));
  printer.channel.WriteInteger(-7, 3);
  // The number takes 8 characters, so width 9 adds the one blank after -7.
  printer.channel.WriteReal(0.5, 9, 6);
  printer.channel.WriteLineEnd();
  EXPECT_EQ(printer.Sent(), "A: -7 0.500000\r\n");
}

TEST(OutputChannel, SendsAStepInOneWriteAtTheCheck) {
  Printer printer;
  printer.channel.WriteText(Of("word"));
  printer.channel.WriteChar(' ', 0);
  printer.channel.WriteLineEnd();
  // Seven bytes do not fill the stage, so nothing has gone out yet.
  EXPECT_EQ(printer.device.writes(), 0u);
  printer.channel.Flush();
  EXPECT_EQ(printer.device.writes(), 1u);
  EXPECT_EQ(printer.device.printed(), "word \r\n");
}

TEST(OutputChannel, LongTextIsSentWhole) {
  Printer printer;
  // Far more than the 512-byte stage: Put flushes nine full blocks on the way, and Sent flushes
  // the last 392 bytes.
  const std::string text(5000, 'z');
  printer.channel.WriteText(Of(text.c_str()));
  EXPECT_EQ(printer.Sent(), text);
}

TEST(OutputChannel, WritesNothingOnceAFailureIsPending) {
  Printer printer;
  printer.pending = 159;
  printer.channel.WriteText(Of("lost"));
  printer.channel.WriteLineEnd();
  EXPECT_EQ(printer.Sent(), "");
  EXPECT_EQ(printer.device.writes(), 0u);
}

TEST(OutputChannel, DeviceFailureBecomesThePendingError) {
  Printer printer;
  // The device takes three bytes and then reports 159.
  printer.device.FailAfter(3, 159);
  printer.channel.WriteText(Of("abcdef"));
  printer.channel.Flush();
  EXPECT_EQ(printer.pending, 159);
  EXPECT_EQ(printer.device.printed(), "abc");
  // Refused by Put while the error is pending, so the flush after it has nothing to send.
  printer.channel.WriteText(Of("more"));
  printer.channel.Flush();
  EXPECT_EQ(printer.device.printed(), "abc");
}

}  // namespace
}  // namespace slovar
