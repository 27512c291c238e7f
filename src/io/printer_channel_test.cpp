#include "src/io/printer_channel.h"

#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <vector>

#include "src/io/channels.h"
#include "src/io/checked_io.h"
#include "src/platform/memory/memory_platform.h"

namespace slovar {
namespace {

Bytes Of(const std::string& text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }

// A console that notes how much the printer held whenever the screen got text or was cleared, so that the
// order of the two shows.
class WitnessConsole : public MemoryConsole {
 public:
  explicit WitnessConsole(const MemoryPrinter& printer) : printer_(printer) {}
  IoError Write(Bytes bytes) override {
    printed_when_shown.push_back(printer_.printed().size());
    return MemoryConsole::Write(bytes);
  }
  void Clear() override {
    printed_when_shown.push_back(printer_.printed().size());
    MemoryConsole::Clear();
  }
  std::vector<std::size_t> printed_when_shown;

 private:
  const MemoryPrinter& printer_;
};

// The channels over a printer that is a regular file, or another device.
struct Rig {
  explicit Rig(bool regular_file) {
    if (regular_file) printer.BeARegularFile();
    io.printer.Open();
  }

  // One printer step per text, each ended at a check of its own; the locations of those checks.
  std::vector<std::source_location> Print(const std::vector<std::string>& steps) {
    std::vector<std::source_location> where;
    for (const std::string& step : steps) {
      io.printer.WriteText(Of(step));
      where.push_back(std::source_location::current());
      CheckedIo(io, where.back());
    }
    return where;
  }

  MemoryPrinter printer;
  WitnessConsole console{printer};
  Channels io{console, printer};
};

const std::vector<std::string> kWords = {"one ", "two ", "three ", "four\r\n"};
const std::string kAll = "one two three four\r\n";

TEST(PrinterChannel, AnotherDeviceGetsEachStepAtItsCheck) {
  Rig rig(/*regular_file=*/false);
  rig.Print(kWords);
  EXPECT_EQ(rig.printer.writes(), kWords.size());
  EXPECT_EQ(rig.printer.printed(), kAll);
}

TEST(PrinterChannel, AFileGetsTheStepsInOneWriteBeforeTheScreenChanges) {
  struct Case {
    const char* what;
    void (*then)(Channels&);
  };
  const Case cases[] = {
      {"a screen write",
       [](Channels& io) {
         io.screen.WriteText(Of("shown"));
         CheckedIo(io);
       }},
      {"the screen cleared", [](Channels& io) { io.screen.ClearScreen(); }},
  };
  for (const Case& c : cases) {
    Rig rig(/*regular_file=*/true);
    rig.Print(kWords);
    EXPECT_EQ(rig.printer.writes(), 0u) << c.what;
    c.then(rig.io);
    EXPECT_EQ(rig.printer.writes(), 1u) << c.what;
    EXPECT_EQ(rig.printer.printed(), kAll) << c.what;
    EXPECT_EQ(rig.console.printed_when_shown, std::vector<std::size_t>{kAll.size()}) << c.what;
  }
}

TEST(PrinterChannel, AFileGetsTheStepsBeforeAKeyboardWait) {
  Rig rig(/*regular_file=*/true);
  rig.console.Type("typed");
  rig.Print(kWords);
  rig.io.keyboard.SkipLine();
  EXPECT_EQ(rig.printer.printed(), kAll);
  EXPECT_EQ(rig.console.lines_read(), 1u);
}

TEST(PrinterChannel, AFileGetsTheStepsBeforeAStop) {
  Rig rig(/*regular_file=*/true);
  rig.Print(kWords);
  rig.io.printer.WriteText(Of("the failing step's own"));
  try {
    CheckedDivide(rig.io, 1, 0);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, kErrorDivisionByZero);
  }
  // The earlier steps, then what the failing step had written.
  EXPECT_EQ(rig.printer.printed(), kAll + "the failing step's own");
}

TEST(PrinterChannel, AFullBufferIsWrittenAsTheStepsGoOn) {
  Rig rig(/*regular_file=*/true);
  const std::string word(100, 'x');
  std::string all;
  for (int i = 0; i < 2000; ++i) {
    rig.Print({word});
    all += word;
  }
  EXPECT_GT(rig.printer.writes(), 1u);
  EXPECT_LT(rig.printer.writes(), 10u);
  rig.io.printer.Settle();
  EXPECT_EQ(rig.printer.printed(), all);
}

// The bytes a step writes one at a time fail at byte k of the kept ones: the stop is that of the step
// whose bytes failed first, with what came before it printed and nothing after.
TEST(PrinterChannel, AFailureOfKeptBytesIsThatOfTheStepItBelongsTo) {
  struct Case {
    std::size_t room;  // bytes the device takes before it fails
    std::size_t failed_step;
  };
  // Steps end after bytes 4, 8, 14 and 20.
  const Case cases[] = {{0, 0}, {3, 0}, {4, 1}, {5, 1}, {13, 2}, {14, 3}, {19, 3}};
  for (const Case& c : cases) {
    Rig rig(/*regular_file=*/true);
    rig.printer.FailAfter(c.room, kErrorOutOfPaper);
    const std::vector<std::source_location> where = rig.Print(kWords);
    try {
      rig.io.screen.WriteText(Of("never shown"));
      CheckedIo(rig.io);
      FAIL() << "no stop, room " << c.room;
    } catch (const ProgramStop& stop) {
      EXPECT_EQ(stop.status, kErrorOutOfPaper) << c.room;
      const ProgramStop expected = RuntimeErrorStop(kErrorOutOfPaper, LocationOf(where[c.failed_step]));
      EXPECT_EQ(std::string(stop.text().begin(), stop.text().end()),
                std::string(expected.text().begin(), expected.text().end()))
          << "room " << c.room;
    }
    EXPECT_EQ(rig.printer.printed(), kAll.substr(0, c.room)) << c.room;
    EXPECT_EQ(rig.console.screen(), "") << c.room;
  }
}

TEST(PrinterChannel, AFailureBeyondTheEndedStepsIsTheStepUnderWay) {
  Rig rig(/*regular_file=*/true);
  rig.printer.FailAfter(kAll.size(), kErrorOutOfPaper);
  rig.Print(kWords);
  // A step longer than the gathering of one step: its first part is kept before the step ends.
  rig.io.printer.WriteText(Of(std::string(600, 'y')));
  rig.io.printer.Settle();
  EXPECT_EQ(rig.io.pending_io_error, kErrorOutOfPaper);
  EXPECT_EQ(rig.printer.printed(), kAll);
}

}  // namespace
}  // namespace slovar
