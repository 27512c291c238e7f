/*
 * Plays word-game dialogues over an in-memory console, printer and dictionary and compares what
 * these recorded with the expected text. The user's lines are queued before the game starts and
 * are taken in order, so one line too many or too few shifts the meaning of all that follow. Most
 * tests run the whole program from its menu, which also covers loading the word counts and
 * returning to the menu; one calls the game directly and sets the count itself. Expected screens,
 * printouts and file logs are put together from the small helpers at the top.
 */
#include "src/wordgame/word_game.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "src/platform/memory/memory_platform.h"
#include "src/shell/program.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/memory_store.h"
#include "tests/support/program_stops.h"
#include "tests/support/screens.h"

namespace slovar {
namespace {

const std::string kMenu = MenuScreen();
const std::string kPrinterPrompt = PrinterPromptScreen();
// The same label stands on the screen before the typed base word and on paper in the heading, so
// both expectations share it.
const std::string kBasePrompt = ToCp866("БАЗОВОЕ слово ");

// The argument must already be in CP866, because the result is compared with the printer's bytes
// as they are.
std::string Heading(const std::string& base_cp866) { return "\r\n\r\n" + kBasePrompt + base_cp866 + "\r\n\r\n"; }

// A listing opens and closes all 18 files in ascending order, even those without words, which
// makes 36 entries for each listing.
std::vector<std::string> ListingLog(int listings) {
  std::vector<std::string> log;
  for (int i = 0; i < listings; ++i) {
    for (int n = 4; n <= 21; ++n) {
      const std::string name = DictionaryFileName(static_cast<std::uint8_t>(n)).data();
      log.insert(log.end(), {"open " + name, "close " + name});
    }
  }
  return log;
}

// Appears once before the listings and once after them in the logs of complete runs below.
const std::vector<std::string> kIndexLoad = {"open slovar.nnn", "close slovar.nnn"};

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> pieces) {
  std::vector<std::string> all;
  for (const auto& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
  return all;
}

// The whole program over a dictionary in memory, with the lines the user types (CP866).
struct Session {
  // The key is the number of the dictionary file, not the length of its words: "сон" has three
  // letters and sits in file 4.
  explicit Session(const std::map<int, std::vector<std::string>>& utf8_words) {
    std::map<int, std::vector<std::string>> words;
    for (const auto& [n, list] : utf8_words) {
      // The game compares single bytes, so the words must be CP866, one byte to a letter, before
      // they are stored.
      for (const std::string& word : list) words[n].push_back(ToCp866(word));
    }
    PutDictionary(memory.files, words);
  }
  // Lines go to the console unchanged, so Cyrillic ones need ToCp866 first, while digits and
  // blanks are the same in both encodings.
  void Type(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) memory.console.Type(line);
  }
  // Returns the program's exit status: 0 after "0" at the menu, or the error's number when a
  // failure stops it.
  int Run() { return RunProgram(memory.platform); }

  MemoryPlatform memory;
};

// "слон" and "клон" differ in one letter, so each rejects the other as a base word. No base word
// typed over this dictionary has "ы", so "слоны" is never listed.
const std::map<int, std::vector<std::string>> kDictionary = {
    {4, {"слон", "клон", "сон"}},
    {5, {"склон", "слоны"}},
};

TEST(WordGame, DialogueOfOneBaseWord) {
  Session session(kDictionary);
  // Text after the code, on the empty screen and after the listing is never a base word.
  session.Type({"1 " + ToCp866("кот"), ToCp866("нет"), ToCp866("кот"), ToCp866("склон"), ToCp866("ток"), ToCp866("кто"),
                "", "0"});
  EXPECT_EQ(session.Run(), 0);
  EXPECT_EQ(session.memory.console.screen(),
            kMenu + Echo("1 " + ToCp866("кот")) + kPrinterPrompt + Echo(ToCp866("нет")) +  //
                "<CLS>" + Echo(ToCp866("кот")) + kBasePrompt + Echo(ToCp866("склон")) +    //
                Echo(ToCp866("ток")) +                                                     // after the listing
                "<CLS>" + Echo(ToCp866("кто")) + kBasePrompt + Echo("") +                  // an empty base word
                kMenu + Echo("0"));
  // Three hits from file 4 and one from file 5 form two groups, because a new file never continues
  // the line of the previous one.
  EXPECT_EQ(session.memory.printer.printed(),
            Heading(ToCp866("склон")) + ToCp866("слон клон сон \r\n\r\nсклон \r\n\r\n"));
  // Nothing left over shows that every typed line was waited for.
  EXPECT_EQ(session.memory.console.lines_left(), 0u);
  EXPECT_EQ(session.memory.files.log(), Joined({kIndexLoad, ListingLog(1), kIndexLoad}));
}

TEST(WordGame, TwoBaseWordsTakeTwoEntersBetweenThem) {
  Session session(kDictionary);
  // After "слон" come two empty lines: the first ends the wait after the listing, the second the
  // wait on the cleared screen. Only then is "клон" read as a base word.
  session.Type({"1", "", "", ToCp866("слон"), "", "", ToCp866("клон"), "", "", "", "0"});
  EXPECT_EQ(session.Run(), 0);
  EXPECT_EQ(session.memory.console.screen(),
            kMenu + Echo("1") + kPrinterPrompt + Echo("") +                            //
                "<CLS>" + Echo("") + kBasePrompt + Echo(ToCp866("слон")) + Echo("") +  //
                "<CLS>" + Echo("") + kBasePrompt + Echo(ToCp866("клон")) + Echo("") +  //
                "<CLS>" + Echo("") + kBasePrompt + Echo("") +                          //
                kMenu + Echo("0"));
  // Neither base word spells a word of file 5, and a file without hits prints nothing, not even
  // its empty lines.
  EXPECT_EQ(session.memory.printer.printed(), Heading(ToCp866("слон")) + ToCp866("слон сон \r\n\r\n") +
                                                  Heading(ToCp866("клон")) + ToCp866("клон \r\n\r\n"));
  // The counts are loaded once for the game; each listing opens every file anew.
  EXPECT_EQ(session.memory.files.log(), Joined({kIndexLoad, ListingLog(2), kIndexLoad}));
}

TEST(WordGame, EmptyBaseWordGoesBackToTheMenuWithoutAListing) {
  Session session(kDictionary);
  // The three empty lines answer the printer prompt, the empty screen and the base word prompt.
  session.Type({"1", "", "", "", "0"});
  EXPECT_EQ(session.Run(), 0);
  EXPECT_EQ(session.memory.console.screen(), kMenu + Echo("1") + kPrinterPrompt + Echo("") +  //
                                                 "<CLS>" + Echo("") + kBasePrompt + Echo("") + kMenu + Echo("0"));
  EXPECT_EQ(session.memory.printer.printed(), "");
  // No dictionary file is opened, since the game returns before the listing starts.
  EXPECT_EQ(session.memory.files.log(), Joined({kIndexLoad, kIndexLoad}));
}

TEST(WordGame, BaseWordOfMoreThan21Characters) {
  const std::string typed = ToCp866("абвгдежзийклмнопрстуфхцчш");  // 25
  const std::string base = typed.substr(0, 21);
  // "хцчш" uses just the four letters that were cut off, so it must be rejected. The word of file
  // 21 is the kept 21 letters in reverse and uses up every one.
  Session session({{4, {"абвг", "хцчш"}}, {21, {"футсрпонмлкйизжедгвба"}}});
  session.Type({"1", "", "", typed, "", "", "", "0"});
  EXPECT_EQ(session.Run(), 0);
  // The four characters past the 21st go with the rest of the line: only one Enter is waited for.
  EXPECT_EQ(session.memory.console.screen(),
            kMenu + Echo("1") + kPrinterPrompt + Echo("") +                  //
                "<CLS>" + Echo("") + kBasePrompt + Echo(typed) + Echo("") +  //
                "<CLS>" + Echo("") + kBasePrompt + Echo("") +                //
                kMenu + Echo("0"));
  // The heading shows the 21 characters kept, although the screen echoed all 25.
  EXPECT_EQ(session.memory.printer.printed(), Heading(base) + ToCp866("абвг \r\n\r\nфутсрпонмлкйизжедгвба \r\n\r\n"));
}

TEST(WordGame, BlanksAreABaseWord) {
  Session session({{4, {"  ", "аб"}}});
  // Only a length of zero ends the game, so three blanks are searched like any other characters.
  session.Type({"1", "", "", "   ", "", "", "", "0"});
  EXPECT_EQ(session.Run(), 0);
  EXPECT_EQ(session.memory.console.screen(),
            kMenu + Echo("1") + kPrinterPrompt + Echo("") +                  //
                "<CLS>" + Echo("") + kBasePrompt + Echo("   ") + Echo("") +  //
                "<CLS>" + Echo("") + kBasePrompt + Echo("") +                //
                kMenu + Echo("0"));
  // The three blanks after the heading are the two of the accepted word and the one that follows
  // every word.
  EXPECT_EQ(session.memory.printer.printed(), Heading("   ") + "   \r\n\r\n");
  EXPECT_EQ(session.memory.files.log(), Joined({kIndexLoad, ListingLog(1), kIndexLoad}));
}

TEST(WordGame, RunWordGameOnItsOwnWaitsForThePrinterEnter) {
  MemoryStore store;
  MemoryPlatform& memory = store.memory;
  PutDictionary(memory.files, {{4, {ToCp866("слон")}}});
  memory.console.Type(ToCp866("рест"));  // the rest of the line that chose the game
  memory.console.Type("");               // the printer is on
  memory.console.Type("");               // on the empty screen
  memory.console.Type(ToCp866("слон"));
  memory.console.Type("");
  memory.console.Type("");
  memory.console.Type("");
  // No menu runs here to load the counts, so the count is set by hand; with a count of 0 the walk
  // would read no record of file 4.
  store.dictionary.word_counts[4] = 1;
  // An empty result means that the game returned normally after the empty base word.
  ASSERT_FALSE(StopOf([&] { RunWordGame(store.io, store.dictionary); }));
  EXPECT_EQ(memory.console.screen(), kPrinterPrompt + Echo(ToCp866("рест")) + Echo("") +                        //
                                         "<CLS>" + Echo("") + kBasePrompt + Echo(ToCp866("слон")) + Echo("") +  //
                                         "<CLS>" + Echo("") + kBasePrompt + Echo(""));
  EXPECT_EQ(memory.printer.printed(), Heading(ToCp866("слон")) + ToCp866("слон \r\n\r\n"));
  EXPECT_EQ(memory.console.lines_left(), 0u);
}

TEST(WordGame, PrinterFailureStopsTheProgramAndWhatWasPrintedStays) {
  Session session({{4, {"слон", "сон", "нос"}}});
  session.Type({"1", "", "", ToCp866("слон"), "", "", "", "0"});
  // Seven bytes past the heading take "слон", its blank and "со", so the failure falls inside the
  // second word.
  session.memory.printer.FailAfter(Heading(ToCp866("слон")).size() + 7, 160);
  EXPECT_EQ(session.Run(), 160);
  EXPECT_EQ(session.memory.printer.printed(), Heading(ToCp866("слон")) + ToCp866("слон со"));
  const std::string& screen = session.memory.console.screen();
  const std::string before =
      kMenu + Echo("1") + kPrinterPrompt + Echo("") + "<CLS>" + Echo("") + kBasePrompt + Echo(ToCp866("слон"));
  ASSERT_EQ(screen.substr(0, before.size()), before);
  // The rest of the screen must be the error message alone, with no second prompt before it.
  EXPECT_TRUE(IsRuntimeErrorMessage(screen.substr(before.size()), 160)) << screen.substr(before.size());
  // The game never went back to its prompt.
  EXPECT_EQ(session.memory.console.lines_left(), 4u);
}

TEST(WordGame, MissingDictionaryFileStopsTheListing) {
  Session session({{4, {"слон"}}, {5, {"склон"}}});
  // Removed after the dictionary is set up, so the failure comes only when the listing reaches
  // file 5.
  session.memory.files.Remove("slovar.5");
  session.Type({"1", "", "", ToCp866("склон"), "", "", "", "0"});
  EXPECT_EQ(session.Run(), 2);
  // File 4 was already finished, so its word and empty lines stay on paper.
  EXPECT_EQ(session.memory.printer.printed(), Heading(ToCp866("склон")) + ToCp866("слон \r\n\r\n"));
}

}  // namespace
}  // namespace slovar
