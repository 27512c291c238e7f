#include "src/queries/printout_query.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "src/platform/posix/charset.h"
#include "src/platform/posix/folders.h"
#include "tests/support/test_files.h"

namespace slovar {
namespace {

// The real disk: following a file is seeing what another program appends to it there.
posix::PosixDisk disk;

// "слон " and "кот" in CP866, as the game prints them.
const std::string kPrinted = "\r\n\xE1\xAB\xAE\xAD \r\n\xAA\xAE\xE2";

TEST(PrintoutQueryTest, ShowsThePrinterFileInTheTerminalsCharsetWithItsLineEnds) {
  ScratchFolder folder;
  WriteFileBytes(folder / "LPT1", kPrinted);
  for (const char* codeset : {"UTF-8", "KOI8-R"}) {
    std::ostringstream out;
    ShowPrintout({folder / "LPT1", false}, disk, posix::CharsetOf(codeset), out, [] { return false; });
    const std::string expected = std::string(codeset) == "UTF-8" ? "\nслон \nкот" : "\n\xD3\xCC\xCF\xCE \n\xCB\xCF\xD4";
    EXPECT_EQ(out.str(), expected) << codeset;
  }
}

// What is appended while it follows is shown, a whole line at a time.
TEST(PrintoutQueryTest, FollowShowsWhatIsAppendedLineByLine) {
  ScratchFolder folder;
  WriteFileBytes(folder / "LPT1", "\xAA\xAE\xE2\r\n\xE1");
  std::ostringstream out;
  std::vector<std::string> shown_at_each_wait;
  int waits = 0;
  ShowPrintout({folder / "LPT1", true}, disk, Charset::Utf8(), out, [&] {
    shown_at_each_wait.push_back(out.str());
    if (++waits == 1) WriteFileBytes(folder / "LPT1", std::string("\xAA\xAE\xE2\r\n\xE1") + "\xAB\xAE\xAD\r\n");
    return waits < 2;
  });
  EXPECT_EQ(shown_at_each_wait, (std::vector<std::string>{"кот\n", "кот\nслон\n"}));
  EXPECT_EQ(out.str(), "кот\nслон\n");
}

TEST(PrintoutQueryTest, AFileThatCannotBeReadIsNamed) {
  ScratchFolder folder;
  std::ostringstream out;
  EXPECT_EQ(WhatIsThrownBy([&] {
              ShowPrintout({folder / "LPT1", false}, disk, Charset::Utf8(), out, [] { return false; });
            }),
            (folder / "LPT1").string() + ": No such file or directory");
}

}  // namespace
}  // namespace slovar
