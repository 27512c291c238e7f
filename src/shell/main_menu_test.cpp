/*
 * Runs the whole program on an in-memory platform and compares its exit status, its screen and its
 * log of files. Each case builds a fresh Program with a one-word dictionary, sets up a failure if
 * it needs one, and calls Play, which queues all the typed lines before the program starts. The
 * recorded screen holds the typed lines as well as the output, and a clearing appears in it as
 * "<CLS>".
 */
#include "src/shell/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/platform/memory/memory_platform.h"
#include "src/shell/program.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/program_stops.h"
#include "tests/support/screens.h"

namespace slovar {
namespace {

const std::string kMenu = MenuScreen();

struct Outcome {
  int status = 0;
  std::string screen;
  std::vector<std::string> files_log;
};

struct Program {
  MemoryPlatform memory;

  Program() { PutDictionary(memory.files, {{4, {ToCp866("слон")}}}); }

  Outcome Play(const std::vector<std::string>& lines) {
    for (const auto& line : lines) memory.console.Type(line);
    Outcome run;
    run.status = RunProgram(memory.platform);
    run.screen = memory.console.screen();
    run.files_log = memory.files.log();
    return run;
  }
};

TEST(MainMenu, EndingCodesEndNormallyWithTheMenuAndCodeOnScreen) {
  // As 8 bits, -1 is 255, and both 256 and $100, the same number in hexadecimal, are 0.
  for (const char* code : {"0", "3", "255", "-1", "256", "$100", "  0  trailing"}) {
    Program program;
    const Outcome run = program.Play({code});
    EXPECT_EQ(run.status, 0) << code;
    EXPECT_EQ(run.screen, kMenu + code + "\r\n") << code;
    // The counts are loaded before the code is looked at.
    EXPECT_EQ(run.files_log, (std::vector<std::string>{"open slovar.nnn", "close slovar.nnn"})) << code;
  }
}

TEST(MainMenu, OnlyTheLowEightBitsSelectATask) {
  // 257 and $101 are 256 + 1, -255 is 1 - 256, and 258 is 256 + 2. With nothing typed after the
  // code, the task meets the end of input, which is a normal end.
  const std::pair<const char*, const char*> starts[] = {
      {"1", "ВКЛЮЧИ ПРИНТЕР "},    {"257", "ВКЛЮЧИ ПРИНТЕР "}, {"-255", "ВКЛЮЧИ ПРИНТЕР "},
      {"$101", "ВКЛЮЧИ ПРИНТЕР "}, {"2", "ЧАСТОТНЫЙ АНАЛИЗ"},  {"258", "ЧАСТОТНЫЙ АНАЛИЗ"},
  };
  for (const auto& [code, first_words] : starts) {
    Program program;
    const Outcome run = program.Play({code});
    EXPECT_EQ(run.status, 0) << code;
    EXPECT_NE(run.screen.find(ToCp866(first_words)), std::string::npos) << code;
  }
}

TEST(MainMenu, EmptyAndBlankLinesAreNoAnswer) {
  Program program;
  const Outcome run = program.Play({"", "   ", "0"});
  EXPECT_EQ(run.status, 0);
  // The menu appears once: reading goes on to the next line until a number comes.
  EXPECT_EQ(run.screen, kMenu + "\r\n   \r\n0\r\n");
}

TEST(MainMenu, NotAWholeNumberStopsWith106AndTheMenuIsNotShownAgain) {
  // A sign or a "$" without digits is no number either.
  for (const char* code : {"abc", "1a", "+", "$"}) {
    Program program;
    const Outcome run = program.Play({code, "0"});
    EXPECT_EQ(run.status, 106) << code;
    EXPECT_EQ(run.screen.substr(0, kMenu.size()), kMenu) << code;
    const std::string tail = run.screen.substr(kMenu.size());
    // 23 is the CR LF and the 21 characters up to the space after "at"; what follows is not
    // compared.
    EXPECT_EQ(tail.substr(0, std::string(code).size() + 23), std::string(code) + "\r\nRuntime error 106 at ") << code;
    EXPECT_EQ(tail.find("<CLS>"), std::string::npos) << code;
    // The failed read stops the program before the word counts are loaded.
    EXPECT_TRUE(run.files_log.empty()) << code;
  }
}

TEST(MainMenu, MissingIndexStopsEvenAnEndingCode) {
  Program program;
  program.memory.files.Remove("slovar.nnn");
  const Outcome run = program.Play({"0"});
  EXPECT_EQ(run.status, 2);
  // 24 is the echoed "0", its CR LF and the 21 characters of the message's start.
  EXPECT_EQ(run.screen.substr(kMenu.size(), 24), "0\r\nRuntime error 002 at ");
}

TEST(MainMenu, PrinterThatCannotBeOpenedStopsBeforeAnyMenuRow) {
  Program program;
  program.memory.printer.FailOpenWith(152);
  const Outcome run = program.Play({"0"});
  EXPECT_EQ(run.status, 152);
  EXPECT_EQ(run.screen.substr(0, 26), "<CLS>Runtime error 152 at ");
  // The clearing and one 33-character message fill the screen, so no menu row was written.
  EXPECT_EQ(run.screen.size(), 5u + 33u);
  EXPECT_EQ(program.memory.console.lines_read(), 0u);
}

TEST(MainMenu, EndOfInputIsTheNormalEnd) {
  Program program;
  const Outcome run = program.Play({});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.screen, kMenu);
}

TEST(MainMenu, BreakAtThePromptEndsWith255AndNoMessage) {
  Program program;
  // The break comes before the first line is taken, so the queued "1" does not show.
  program.memory.console.PressBreakAfter(0);
  const Outcome run = program.Play({"1"});
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.screen, kMenu + "^C\r\n");
}

TEST(MainMenu, TextAfterAnEndingCodeIsIgnoredAndATaskClearsOnReturn) {
  Program program;
  // Code 2, answer 0 with "0" after it on the line: that 0 is read at once as the next code.
  const Outcome run = program.Play({"2", "0 0"});
  EXPECT_EQ(run.status, 0);
  // The last menu is searched for; a position above 0 shows that it is not the first one, so the
  // task did return to the loop.
  const std::size_t second_menu = run.screen.rfind(kMenu);
  ASSERT_NE(second_menu, std::string::npos);
  EXPECT_GT(second_menu, 0u);
  EXPECT_EQ(run.screen.substr(second_menu), kMenu);  // nothing typed: the code came from the old line
}

TEST(MainMenu, ScreenWriteFailureStopsWithItsNumber) {
  Program program;
  // The number set here must come back unchanged as the exit status.
  program.memory.console.FailWritesWith(160);
  const Outcome run = program.Play({"0"});
  EXPECT_EQ(run.status, 160);
}

}  // namespace
}  // namespace slovar
