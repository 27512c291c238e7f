// What a clear wipes unread, shown again below the screen's text: the last lines that fit, in one write
// between a save and a restore of the cursor; taken away when the screen writes on; nothing when all was
// read or nothing fits. The screen is a pipe here, which has the PC's 80 by 25.
#include "src/platform/posix/wiped_text.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace slovar::posix {
namespace {

Bytes Of(std::string_view text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }

// A pipe whose reading end never waits.
struct Screen {
  Screen() {
    EXPECT_EQ(pipe(ends), 0);
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
  }
  ~Screen() {
    close(ends[0]);
    close(ends[1]);
  }
  int ends[2] = {-1, -1};
};

class WipedTextTest : public ::testing::Test {
 protected:
  // What was sent to the screen since the last look.
  std::string Sent() {
    std::string sent;
    char chunk[4096];
    for (ssize_t got; (got = read(screen_.ends[0], chunk, sizeof chunk)) > 0;)
      sent.append(chunk, static_cast<std::size_t>(got));
    return sent;
  }

  // A menu of four rows after a clear, the cursor behind its prompt on the fourth.
  void Menu() {
    wiped_.Cleared();
    wiped_.Wrote(Of("one\r\ntwo\r\n\r\nprompt "));
  }

  Screen screen_;
  WipedText wiped_{screen_.ends[1], Charset::Utf8()};
};

TEST_F(WipedTextTest, APrintoutThatAClearWipesComesBackBelowTheTextAtTheWait) {
  wiped_.Printed(Of("\r\n\r\nheading\r\n\r\nfirst \r\nlast \r\n\r\n"));
  Menu();
  EXPECT_EQ(Sent(), "");
  wiped_.BeforeWait();
  // From the sixth row: below the prompt's row and the row its Enter goes to; the empty lines at either end
  // left out.
  EXPECT_EQ(Sent(),
            "\x1b"
            "7\x1b[6;1Hheading\x1b[7;1H\x1b[8;1Hfirst \x1b[9;1Hlast \x1b"
            "8");
  // The screen writes on: it goes, and the next wait shows nothing again.
  wiped_.Wrote(Of("next"));
  EXPECT_EQ(Sent(),
            "\x1b"
            "7\x1b[6;1H\x1b[J\x1b"
            "8");
  wiped_.BeforeWait();
  EXPECT_EQ(Sent(), "");
}

TEST_F(WipedTextTest, WhatWasReadBeforeTheClearDoesNotComeBack) {
  wiped_.Printed(Of("listing\r\n"));
  wiped_.BeforeWait();
  Menu();
  wiped_.BeforeWait();
  EXPECT_EQ(Sent(), "");
}

TEST_F(WipedTextTest, TheLastLinesThatFitAreShownAndALongLineTakesTheRowsItWraps) {
  // 25 rows, the text on four, one row for the Enter: 20 rows below, two of them the long line's.
  std::string printout;
  for (int line = 1; line <= 30; ++line) printout += "line " + std::to_string(line) + "\r\n";
  printout += std::string(100, 'x') + "\r\n";
  wiped_.Printed(Of(printout));
  Menu();
  wiped_.BeforeWait();
  std::string expected =
      "\x1b"
      "7";
  for (int line = 13; line <= 30; ++line)
    expected += "\x1b[" + std::to_string(line - 7) + ";1Hline " + std::to_string(line);
  expected += "\x1b[24;1H" + std::string(100, 'x') +
              "\x1b"
              "8";
  EXPECT_EQ(Sent(), expected);
}

TEST_F(WipedTextTest, NothingIsShownWhereNothingFits) {
  wiped_.Printed(Of("listing\r\n"));
  wiped_.Cleared();
  for (int row = 0; row < 23; ++row) wiped_.Wrote(Of("row\r\n"));
  wiped_.BeforeWait();
  EXPECT_EQ(Sent(), "");
}

TEST_F(WipedTextTest, WhatWasOnTheScreenBeforeTheProgramComesBackAfterItsFirstClear) {
  wiped_.ShownBefore(Of("play: built\nplay: ready"));
  Menu();
  wiped_.BeforeWait();
  EXPECT_EQ(Sent(),
            "\x1b"
            "7\x1b[6;1Hplay: built\x1b[7;1Hplay: ready\x1b"
            "8");
  // At the end the cursor goes below it, so that what follows does not write over it.
  wiped_.BeforeEnd();
  EXPECT_EQ(Sent(), "\x1b[7;1H\r\n");
}

TEST_F(WipedTextTest, ANewPrintoutOnTheScreenTakesThePlaceOfWhatWasWiped) {
  wiped_.Printed(Of("old\r\n"));
  Menu();
  wiped_.Printed(Of("new\r\n"));
  wiped_.BeforeWait();
  // The new printout stands where the cursor was, on the screen: nothing to show again.
  EXPECT_EQ(Sent(), "");
}

}  // namespace
}  // namespace slovar::posix
