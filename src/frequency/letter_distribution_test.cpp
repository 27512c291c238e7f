/*
 * Runs the whole program over a dictionary in memory, with the typed lines queued beforehand, and
 * compares the complete screen and printer text. A Session holds the files, the console and the
 * printer of one run. Expected screens are joined from the menu, the echoed input, the report and
 * the prompts, so a missing, extra or misplaced piece of output fails the comparison. Stops are
 * recognised by the exit status and by the message after the expected text.
 */
#include "src/frequency/letter_distribution.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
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
const std::string kPrinterPrompt = PrinterPromptScreen();
const std::string kQuestion = ToCp866("На принтер - 1, нет - 0 ");

// Lines 1 to 23 of a report, each with its line end.
std::string Report(const std::vector<std::string>& lines) {
  // Guards the fixtures themselves: a line lost from one of them is reported here and not only as
  // a difference in a long screen text.
  EXPECT_EQ(lines.size(), 23u);
  return LinesOf(lines);
}

// мама, папа, сосна, ракета, молоко: 25 letters in 5 words. а 7, о 4, м 3, к п с 2 each, е л н р т 1 each.
const std::map<int, std::vector<std::string>> kWords = {
    {4, {"мама", "папа"}},
    {5, {"сосна"}},
    {6, {"ракета", "молоко"}},
};

// The frequencies are shares of 25 letters: 7 / 25 = 0.28 for а, 1 / 25 = 0.04 for т. Letters with
// equal frequency keep the order of the alphabet, and the zeros run on from ж at the foot of the
// left column to з at the head of the right.
const std::vector<std::string> kReport = {
    "ЧАСТОТНЫЙ АНАЛИЗ АЛФАВИТА",
    "",
    "а  0.280000        з  0.000000",
    "о  0.160000        и  0.000000",
    "м  0.120000        й  0.000000",
    "к  0.080000        у  0.000000",
    "п  0.080000        ф  0.000000",
    "с  0.080000        х  0.000000",
    "е  0.040000        ц  0.000000",
    "л  0.040000        ч  0.000000",
    "н  0.040000        ш  0.000000",
    "р  0.040000        щ  0.000000",
    "т  0.040000        ъ  0.000000",
    "б  0.000000        ы  0.000000",
    "в  0.000000        ь  0.000000",
    "г  0.000000        э  0.000000",
    "д  0.000000        ю  0.000000",
    "ж  0.000000        я  0.000000",
    "",
    "Число слов в словаре           5",
    "Число букв                    25",
    "Средняя длина слова  5.00",
    "",
};

// Ten я and eleven я: one letter, and an average of two digits before the point.
const std::map<int, std::vector<std::string>> kLongWords = {
    {10, {"яяяяяяяяяя"}},
    {11, {"яяяяяяяяяяя"}},
};

// 21 letters in 2 words average 10.50, five characters in a field of four: the field grows and no
// digit is cut. Only я moves; the other letters keep the order of the alphabet behind it.
const std::vector<std::string> kLongReport = {
    "ЧАСТОТНЫЙ АНАЛИЗ АЛФАВИТА",
    "",
    "я  1.000000        п  0.000000",
    "а  0.000000        р  0.000000",
    "б  0.000000        с  0.000000",
    "в  0.000000        т  0.000000",
    "г  0.000000        у  0.000000",
    "д  0.000000        ф  0.000000",
    "е  0.000000        х  0.000000",
    "ж  0.000000        ц  0.000000",
    "з  0.000000        ч  0.000000",
    "и  0.000000        ш  0.000000",
    "й  0.000000        щ  0.000000",
    "к  0.000000        ъ  0.000000",
    "л  0.000000        ы  0.000000",
    "м  0.000000        ь  0.000000",
    "н  0.000000        э  0.000000",
    "о  0.000000        ю  0.000000",
    "",
    "Число слов в словаре           2",
    "Число букв                    21",
    "Средняя длина слова  10.50",
    "",
};

// The whole program over a dictionary in memory, its index entries as given.
struct Session {
  // The index starts with the true number of words in each list, and the given entries then
  // replace single values. This lets a test make the index disagree with the files, for example by
  // claiming 2 words in a file that holds 1.
  Session(const std::map<int, std::vector<std::string>>& utf8_words, const std::map<int, std::int32_t>& entries = {}) {
    std::array<std::int32_t, 23> index{};
    for (const auto& [n, list] : utf8_words) {
      std::vector<std::string> cp866;
      for (const std::string& word : list) cp866.push_back(ToCp866(word));
      words[n] = cp866;
      index[static_cast<std::size_t>(n)] = static_cast<std::int32_t>(list.size());
    }
    PutDictionary(memory.files, words);
    for (const auto& [n, entry] : entries) index[static_cast<std::size_t>(n)] = entry;
    memory.files.Put("slovar.nnn", IndexText(index));
  }
  // Only queues the lines, so it has to be called before Run, which reads them as the program asks
  // for input.
  void Type(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) memory.console.Type(line);
  }
  int Run() { return RunProgram(memory.platform); }

  std::map<int, std::vector<std::string>> words;
  MemoryPlatform memory;
};

TEST(LetterDistribution, ScreenCopyLineByLine) {
  struct Case {
    const char* what;
    std::map<int, std::vector<std::string>> words;
    std::map<int, std::int32_t> entries;
    std::vector<std::string> report;
  };
  std::vector<std::string> negative = kReport;
  negative[19] = "Число слов в словаре           3";
  negative[21] = "Средняя длина слова  8.33";
  const Case cases[] = {
      {"small dictionary", kWords, {}, kReport},
      {"average of 10 or more", kLongWords, {}, kLongReport},
      // Entries 1 to 3 and 22 are no files' counts; a negative entry lowers the number of words.
      {"a negative entry", kWords, {{1, 1000}, {2, 7}, {3, 9}, {22, 500}, {7, -2}}, negative},
  };
  for (const Case& c : cases) {
    Session session(c.words, c.entries);
    // The menu code, the refusal to print, and the menu code that ends the program.
    session.Type({"2", "0", "0"});
    EXPECT_EQ(session.Run(), 0) << c.what;
    EXPECT_EQ(session.memory.console.screen(),
              kMenu + Echo("2") + "<CLS>" + Report(c.report) + kQuestion + Echo("0") + kMenu + Echo("0"))
        << c.what;
    EXPECT_EQ(session.memory.printer.printed(), "") << c.what;
  }
}

TEST(LetterDistribution, PrinterCopyIsTheSameBodyAfterTwoEmptyLines) {
  for (const auto* fixture : {&kReport, &kLongReport}) {
    // Comparing addresses picks the words that belong to the expected report.
    Session session(fixture == &kReport ? kWords : kLongWords);
    // The empty line is the Enter that the printer prompt waits for; without it the prompt would
    // take the final 0.
    session.Type({"2", "1", "", "0"});
    EXPECT_EQ(session.Run(), 0);
    EXPECT_EQ(session.memory.printer.printed(), "\r\n\r\n" + Report(*fixture));
    // One printout, whole, for a printer that other programs share.
    EXPECT_EQ(session.memory.printer.printouts(), std::vector<std::string>{session.memory.printer.printed()});
    EXPECT_EQ(session.memory.console.screen(), kMenu + Echo("2") + "<CLS>" + Report(*fixture) + kQuestion + Echo("1") +
                                                   kPrinterPrompt + Echo("") + kMenu + Echo("0"));
  }
}

struct AnswerCase {
  const char* what;
  std::vector<std::string> lines;  // after the code 2
  bool printed;
  std::string after_question;  // the screen after the first question, up to the end
};

TEST(LetterDistribution, AnswersToThePrinterQuestion) {
  const std::string report = Report(kReport);
  const std::string end = kMenu + Echo("0");
  // The printing cases hold one more line, for the Enter at the printer prompt. 257 is 256 + 1 and
  // -255 is -256 + 1, so both count as 1, while 256 counts as 0. In "0 2" the 0 answers the
  // question and the 2 stays unread on the line until the menu takes it, so no echo stands between
  // that menu and the cleared screen.
  const AnswerCase cases[] = {
      {"0", {"0", "0"}, false, Echo("0") + end},
      {"2", {"2", "0"}, false, Echo("2") + end},
      {"255", {"255", "0"}, false, Echo("255") + end},
      {"256", {"256", "0"}, false, Echo("256") + end},
      {"1", {"1", "", "0"}, true, Echo("1") + kPrinterPrompt + Echo("") + end},
      {"257 has the low 8 bits of 1", {"257", "", "0"}, true, Echo("257") + kPrinterPrompt + Echo("") + end},
      {"-255 has the low 8 bits of 1", {"-255", "", "0"}, true, Echo("-255") + kPrinterPrompt + Echo("") + end},
      {"the printer prompt takes the rest of the line of 1",
       {"1 " + ToCp866("и ещё"), "", "0"},
       true,
       Echo("1 " + ToCp866("и ещё")) + kPrinterPrompt + Echo("") + end},
      {"the Enter waited for discards its line", {"1", "2", "0"}, true, Echo("1") + kPrinterPrompt + Echo("2") + end},
      {"an empty line is no answer", {"", "  ", "0", "0"}, false, Echo("") + Echo("  ") + Echo("0") + end},
      {"0 2 runs code 2 again at once",
       {"0 2", "0", "0"},
       false,
       Echo("0 2") + kMenu + "<CLS>" + report + kQuestion + Echo("0") + end},
  };
  for (const AnswerCase& c : cases) {
    Session session(kWords);
    session.memory.console.Type("2");
    for (const std::string& line : c.lines) session.memory.console.Type(line);
    EXPECT_EQ(session.Run(), 0) << c.what;
    EXPECT_EQ(session.memory.console.screen(), kMenu + Echo("2") + "<CLS>" + report + kQuestion + c.after_question)
        << c.what;
    EXPECT_EQ(session.memory.printer.printed(), c.printed ? "\r\n\r\n" + report : "") << c.what;
    // With no lines left, the program has taken as many lines as the case foresees; a prompt that
    // was skipped would leave one over.
    EXPECT_EQ(session.memory.console.lines_left(), 0u) << c.what;
  }
}

TEST(LetterDistribution, AnswerThatIsNotANumberStops) {
  Session session(kWords);
  session.Type({"2", ToCp866("да"), "0"});
  EXPECT_EQ(session.Run(), 106);
  const std::string& screen = session.memory.console.screen();
  const std::string before = kMenu + Echo("2") + "<CLS>" + Report(kReport) + kQuestion + Echo(ToCp866("да"));
  // An assertion that ends the test, because substr throws when its start lies past the end of a
  // shorter screen.
  ASSERT_EQ(screen.substr(0, before.size()), before);
  EXPECT_TRUE(IsRuntimeErrorMessage(screen.substr(before.size()), 106));
  EXPECT_EQ(session.memory.printer.printed(), "");
}

TEST(LetterDistribution, StopDuringTheCountLeavesTheScreenCleared) {
  struct Case {
    const char* what;
    std::map<int, std::vector<std::string>> words;
    std::map<int, std::int32_t> entries;
    const char* missing;  // a file taken away, or nullptr
    int status;
  };
  std::map<int, std::int32_t> below_one;
  // Mixes both kinds of entry below 1: files 6, 9, 12, 15, 18 and 21 get -1, the others 0.
  for (int n = 4; n <= 21; ++n) below_one[n] = n % 3 == 0 ? -1 : 0;
  // The first two cases leave no letters at all, so the analysis stops with 200 before the title
  // is written. In the last one the index claims 2 words for file 5, which holds only сосна, and
  // the read past its end stops with 100.
  const Case cases[] = {
      {"only empty words", {{4, {"", ""}}, {12, {""}}}, {}, nullptr, 200},
      {"every entry below 1", kWords, below_one, nullptr, 200},
      {"a missing file", kWords, {}, "slovar.6", 2},
      {"a count past the end of its file", kWords, {{5, 2}}, nullptr, 100},
  };
  for (const Case& c : cases) {
    Session session(c.words, c.entries);
    // Comes after the constructor, which has just written the file.
    if (c.missing != nullptr) session.memory.files.Remove(c.missing);
    session.Type({"2", "0", "0"});
    EXPECT_EQ(session.Run(), c.status) << c.what;
    const std::string& screen = session.memory.console.screen();
    // The screen is cleared before counting starts, so nothing but the error message may follow
    // the clearing.
    const std::string before = kMenu + Echo("2") + "<CLS>";
    ASSERT_EQ(screen.substr(0, before.size()), before) << c.what;
    EXPECT_TRUE(IsRuntimeErrorMessage(screen.substr(before.size()), static_cast<IoError>(c.status)))
        << c.what << ": " << screen.substr(before.size());
    EXPECT_EQ(session.memory.printer.printed(), "") << c.what;
  }
}

TEST(LetterDistribution, NoWordsToDivideByStopsAtTheAverage) {
  // Five words of files 4 to 6 and an entry of -5 for the empty file 8: 25 letters, 0 words.
  Session session(kWords, {{8, -5}});
  session.Type({"2", "0", "0"});
  EXPECT_EQ(session.Run(), 200);
  std::string before = kMenu + Echo("2") + "<CLS>";
  // Builds the 21 lines up to the number of letters, with the word total changed to 0. The label
  // of the average follows without a line end, since the stop comes before its number.
  for (std::size_t line = 0; line < 21; ++line) {
    before += ToCp866(line == 19 ? "Число слов в словаре           0" : kReport[line]) + "\r\n";
  }
  before += ToCp866("Средняя длина слова  ");
  const std::string& screen = session.memory.console.screen();
  ASSERT_EQ(screen.substr(0, before.size()), before);
  EXPECT_TRUE(IsRuntimeErrorMessage(screen.substr(before.size()), 200)) << screen.substr(before.size());
  // The printer question was not reached, so both zeros typed after the menu code are still
  // waiting.
  EXPECT_EQ(session.memory.console.lines_left(), 2u);
}

TEST(LetterDistribution, PrinterFailureStopsThePrintedCopy) {
  struct Case {
    std::size_t room;
    IoError error;
  };
  const std::string printed = "\r\n\r\n" + Report(kReport);
  // The room is the number of characters the printer takes before it fails. 4 + 27 + 2 + 15 passes
  // the two leading empty lines, the title of 25 characters with its line end and the empty line
  // below, and ends 15 characters into the first row, in the gap between its two places. The last
  // case lacks just the final character.
  for (const Case c : {Case{0, 152}, Case{1, 159}, Case{4 + 27 + 2 + 15, 160}, Case{printed.size() - 1, 160}}) {
    Session session(kWords);
    session.Type({"2", "1", "", "0"});
    session.memory.printer.FailAfter(c.room, c.error);
    EXPECT_EQ(session.Run(), c.error) << c.room;
    // What was accepted before the failure stays printed, and nothing is added after it.
    EXPECT_EQ(session.memory.printer.printed(), printed.substr(0, c.room)) << c.room;
    const std::string& screen = session.memory.console.screen();
    // The screen copy is complete in each case, because it is written before the question about
    // printing is asked.
    const std::string before =
        kMenu + Echo("2") + "<CLS>" + Report(kReport) + kQuestion + Echo("1") + kPrinterPrompt + Echo("");
    ASSERT_EQ(screen.substr(0, before.size()), before) << c.room;
    EXPECT_TRUE(IsRuntimeErrorMessage(screen.substr(before.size()), c.error)) << c.room;
  }
}

TEST(LetterDistribution, EveryAnalysisStartsAfresh) {
  // The same report twice, though the tally and the table hold the first one's results.
  Session session(kWords);
  // Two rounds of the menu code and a refusal, then the 0 that ends the program.
  session.Type({"2", "0", "2", "0", "0"});
  EXPECT_EQ(session.Run(), 0);
  const std::string report = "<CLS>" + Report(kReport) + kQuestion + Echo("0");
  EXPECT_EQ(session.memory.console.screen(),
            kMenu + Echo("2") + report + kMenu + Echo("2") + report + kMenu + Echo("0"));
}

}  // namespace
}  // namespace slovar
