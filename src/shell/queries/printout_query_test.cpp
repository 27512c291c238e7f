#include "src/shell/queries/printout_query.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "src/platform/posix/charset.h"
#include "src/platform/posix/folders.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;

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

// The launchers empty the file between listings, and a file may be put in its place: either way the next
// listing is shown from its first line, after what was held of the last one.
TEST(PrintoutQueryTest, FollowStartsAgainFromTheTopOfAFileEmptiedOrReplaced) {
  const std::string kot = "\xAA\xAE\xE2";       // кот
  const std::string slon = "\xE1\xAB\xAE\xAD";  // слон
  struct Case {
    const char* change;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"emptied, then a shorter listing",
       [&](const fs::path& file) {
         WriteFileBytes(file, "");
         WriteFileBytes(file, slon + "\r\n");
       }},
      {"replaced by a shorter one",
       [&](const fs::path& file) {
         WriteFileBytes(file.string() + ".new", slon + "\r\n");
         fs::rename(file.string() + ".new", file);
       }},
      {"replaced by a longer one",
       [&](const fs::path& file) {
         // Longer than the first: its size alone does not tell.
         WriteFileBytes(file.string() + ".new", slon + "\r\n" + kot + kot + kot + kot + kot + kot + "\r\n");
         fs::rename(file.string() + ".new", file);
       }},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const fs::path file = folder / "LPT1";
    WriteFileBytes(file, kot + "\r\n" + kot + kot + kot + kot + "\r\n" + kot);
    std::ostringstream out;
    int waits = 0;
    ShowPrintout({file, true}, disk, Charset::Utf8(), out, [&] {
      if (++waits == 1) c.make(file);
      return waits < 2;
    });
    const bool longer = std::string(c.change) == "replaced by a longer one";
    EXPECT_EQ(out.str(), std::string("кот\nкоткоткоткот\nкотслон\n") + (longer ? "коткоткоткоткоткот\n" : ""))
        << c.change;
  }
}

// A file without a line end is shown in pieces as it comes, not held until it ends.
TEST(PrintoutQueryTest, ALineWithoutEndIsShownInPieces) {
  ScratchFolder folder;
  WriteFileBytes(folder / "LPT1", std::string(10000, '\xAA'));
  std::ostringstream out;
  std::size_t shown_before_the_end = 0;
  ShowPrintout({folder / "LPT1", true}, disk, Charset::Utf8(), out, [&] {
    shown_before_the_end = out.str().size();
    return false;
  });
  EXPECT_EQ(shown_before_the_end, 2 * 8192u);  // two pieces of 4096 letters, two bytes each in UTF-8
  std::string whole;
  for (int k = 0; k < 10000; ++k) whole += "к";
  EXPECT_EQ(out.str(), whole);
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
