#include "src/wordgame/word_listing.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/io/checked_io.h"
#include "src/platform/memory/memory_platform.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/memory_store.h"
#include "tests/support/program_stops.h"

namespace slovar {
namespace {

using Words = std::map<int, std::vector<std::string>>;  // UTF-8 words by file

// Line end, line end, the label, the base word, line end, line end.
std::string Heading(const std::string& base_cp866) {
  return "\r\n\r\n" + ToCp866("БАЗОВОЕ слово ") + base_cp866 + "\r\n\r\n";
}

// A dictionary in memory with the counts of its files loaded, and the listings printed over it.
struct Game : MemoryStore {
  explicit Game(const Words& words) {
    Words cp866;
    for (const auto& [n, list] : words) {
      for (const std::string& word : list) cp866[n].push_back(ToCp866(word));
    }
    PutDictionary(memory.files, cp866);
    for (int n = 4; n <= 21; ++n) {
      dictionary.word_counts[n] = cp866.count(n) ? static_cast<int>(cp866[n].size()) : 0;
    }
  }

  // The stop status of the listing for the CP866 base word, or 0.
  int List(const std::string& base_cp866) {
    const auto stop = StopOf([&] { PrintWordListing(io, dictionary, DictWordOf(base_cp866)); });
    if (!stop) return 0;
    EXPECT_TRUE(IsRuntimeErrorMessage(Text(stop->text()), static_cast<IoError>(stop->status)));
    return stop->status;
  }
};

struct HitsCase {
  const char* what;
  std::vector<std::string> file4;  // records in order
  const char* body;                // what follows the heading
};

TEST(WordListing, PrintsTheWordsOfAFileEightToALine) {
  // Accepted from "абвгде": any of its letters, each at most once. "жаба" and "абба" are not.
  const HitsCase cases[] = {
      {"no hit", {"жаба", "абба", "ежик"}, ""},
      {"one hit", {"жаба", "абвг", "абба"}, "абвг \r\n\r\n"},
      {"eight hits: a full line, then two empty lines",
       {"абвг", "жаба", "бвгд", "вгде", "гдеа", "абба", "деаб", "еабв", "вбаг", "гвбд", "жаба"},
       "абвг бвгд вгде гдеа деаб еабв вбаг гвбд \r\n\r\n\r\n"},
      {"nine hits",
       {"абвг", "бвгд", "вгде", "гдеа", "деаб", "еабв", "вбаг", "гвбд", "дгве"},
       "абвг бвгд вгде гдеа деаб еабв вбаг гвбд \r\nдгве \r\n\r\n"},
      {"ten hits: a line of 8, a line of 2, one empty line",
       {"абвг", "бвгд", "вгде", "гдеа", "деаб", "абба", "еабв", "вбаг", "гвбд", "дгве", "егдв"},
       "абвг бвгд вгде гдеа деаб еабв вбаг гвбд \r\nдгве егдв \r\n\r\n"},
      {"an empty record prints as a blank and counts",
       {"абвг", "", "бвгд", "вгде", "гдеа", "деаб", "еабв", "вбаг"},
       "абвг  бвгд вгде гдеа деаб еабв вбаг \r\n\r\n\r\n"},
      {"an empty record alone makes a group", {"жаба", ""}, " \r\n\r\n"},
      {"shorter and longer words of one file", {"аб", "где", "абвгде", "еабвгд"}, "аб где абвгде еабвгд \r\n\r\n"},
  };
  for (const HitsCase& c : cases) {
    Game game({{4, c.file4}});
    EXPECT_EQ(game.List(ToCp866("абвгде")), 0) << c.what;
    EXPECT_EQ(game.memory.printer.printed(), Heading(ToCp866("абвгде")) + ToCp866(c.body)) << c.what;
    EXPECT_EQ(game.memory.files.log(), OpenCloseLog(21)) << c.what;
  }
}

// The first `count` words of four different letters of "абвгде", in order.
std::vector<std::string> Arrangements(int count) {
  const std::string letters[] = {"а", "б", "в", "г", "д", "е"};
  std::vector<std::string> words;
  for (int a = 0; a < 6; ++a) {
    for (int b = 0; b < 6; ++b) {
      for (int c = 0; c < 6; ++c) {
        for (int d = 0; d < 6; ++d) {
          if (a == b || a == c || a == d || b == c || b == d || c == d) continue;
          if (static_cast<int>(words.size()) == count) return words;
          words.push_back(letters[a] + letters[b] + letters[c] + letters[d]);
        }
      }
    }
  }
  return words;
}

TEST(WordListing, TwoHundredFiftySixHitsAreThirtyTwoFullLines) {
  const std::vector<std::string> words = Arrangements(256);
  ASSERT_EQ(words.size(), 256u);
  Game game({{9, words}});
  ASSERT_EQ(game.List(ToCp866("абвгде")), 0);
  std::string body;
  for (int line = 0; line < 32; ++line) {
    for (int place = 0; place < 8; ++place) body += ToCp866(words[line * 8 + place]) + " ";
    body += "\r\n";
  }
  body += "\r\n\r\n";
  EXPECT_EQ(game.memory.printer.printed(), Heading(ToCp866("абвгде")) + body);
}

TEST(WordListing, FilesInAscendingLengthWordsInRecordOrderNeverSharingALine) {
  const std::string base = ToCp866("абвгдежзийклмнопрстуф");  // 21 letters
  Game game({
      {4, {"абвг", "жжжж", "жзий", "вгде"}},
      {5, {"абвгд", "бвгде", "вгдеж", "гдежз", "деёзи", "дежзи", "ежзий", "жзийк", "зийкл", "ийклм"}},
      {6, {"фабвгд", "уфабвг", "туфабв", "стуфаб", "рстуфа", "прстуф", "опрсту", "нопрст"}},
      {7, {"абвгдеж"}},
      {10, {"абвгдежзий"}},
      {12, {"абвгд", "бвгде", "вгдеж", "гдежз", "дежзи"}},
      {13, {"абвгд", "бвгде", "вгдеж"}},
      {21, {"футсрпонмлкйизжедгвба", "футсрпонмлкйизжедгвбб"}},
  });
  // Their words would be accepted, but counts below 1 read nothing.
  game.dictionary.word_counts[7] = 0;
  game.dictionary.word_counts[10] = -3;
  ASSERT_EQ(game.List(base), 0);
  const std::string body =
      "абвг жзий вгде \r\n\r\n"
      "абвгд бвгде вгдеж гдежз дежзи ежзий жзийк зийкл \r\nийклм \r\n\r\n"
      "фабвгд уфабвг туфабв стуфаб рстуфа прстуф опрсту нопрст \r\n\r\n\r\n"
      // Each file counts its own words: five and three make no line of eight.
      "абвгд бвгде вгдеж гдежз дежзи \r\n\r\n"
      "абвгд бвгде вгдеж \r\n\r\n"
      "футсрпонмлкйизжедгвба \r\n\r\n";
  EXPECT_EQ(game.memory.printer.printed(), Heading(base) + ToCp866(body));
  EXPECT_EQ(game.memory.files.log(), OpenCloseLog(21));
}

TEST(WordListing, ShortBaseWordStillReadsEveryFile) {
  Words words;
  for (int n = 4; n <= 21; ++n) {
    words[n] = {std::string(static_cast<std::size_t>(n), 'a'),
                "tok" + std::string(static_cast<std::size_t>(n - 3), 'k')};
  }
  Game game(words);
  ASSERT_EQ(game.List("tok"), 0);
  EXPECT_EQ(game.memory.printer.printed(), Heading("tok"));
  EXPECT_EQ(game.memory.files.log(), OpenCloseLog(21));
  EXPECT_GE(game.memory.files.read_calls(), 18u);
}

TEST(WordListing, EachListingIsOnePrintoutFromItsHeadingToItsEnd) {
  Game game({{4, {"слон", "кот"}}, {5, {"склон"}}, {6, {"клоник"}}});
  ASSERT_EQ(game.List(ToCp866("слоник")), 0);
  ASSERT_EQ(game.List(ToCp866("кот")), 0);
  const std::string first = Heading(ToCp866("слоник")) + ToCp866("слон \r\n\r\nсклон \r\n\r\n");
  const std::string second = Heading(ToCp866("кот")) + ToCp866("кот \r\n\r\n");
  EXPECT_EQ(game.memory.printer.printouts(), (std::vector<std::string>{first, second}));
  EXPECT_EQ(game.memory.printer.printed(), first + second);
}

TEST(WordListing, BreakKeyWhileTheDeviceIsAnotherProgramsStopsBeforeTheHeading) {
  Game game({{4, {"слон"}}});
  game.memory.printer.FailPrintoutWith(kInterruptedByBreak);
  const auto stop = StopOf([&] { PrintWordListing(game.io, game.dictionary, DictWordOf(ToCp866("слон"))); });
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->status, kExitBreak);
  EXPECT_EQ(game.memory.printer.printed(), "");
  EXPECT_TRUE(game.memory.files.log().empty());
}

TEST(WordListing, BaseWordOfBlanksListsWordsOfBlanks) {
  Game game({{4, {"  ", "аб", "   ", "    "}}});
  ASSERT_EQ(game.List("   "), 0);
  EXPECT_EQ(game.memory.printer.printed(), Heading("   ") + "   " + "    " + "\r\n\r\n");
}

// A printer that keeps every write apart.
class WriteLog : public PrinterDevice {
 public:
  IoError Open() override { return 0; }
  IoError BeginPrintout() override { return 0; }
  void EndPrintout() override {}
  bool IsRegularFile() const override { return false; }
  IoError WriteCounted(Bytes bytes, std::size_t& taken) override {
    writes.emplace_back(bytes.begin(), bytes.end());
    taken = bytes.size();
    return 0;
  }
  std::vector<std::string> writes;
};

TEST(WordListing, EachAcceptedWordReachesThePrinterAsItIsFound) {
  MemoryPlatform memory;
  WriteLog printer;
  Channels io(memory.console, printer);
  Dictionary dictionary(memory.files, io.pending_io_error);
  std::vector<std::string> file5;
  for (const std::string& word : Arrangements(10)) file5.push_back(ToCp866(word));
  PutDictionary(memory.files, {{4, {ToCp866("абвг"), ToCp866("жаба")}}, {5, file5}});
  dictionary.word_counts[4] = 2;
  dictionary.word_counts[5] = 10;
  ASSERT_FALSE(StopOf([&] { PrintWordListing(io, dictionary, DictWordOf(ToCp866("абвгде"))); }));

  // The heading in one piece, then one write for each accepted word, with the line end that may
  // follow it; the empty lines after a file on their own.
  ASSERT_FALSE(printer.writes.empty());
  EXPECT_EQ(printer.writes[0], Heading(ToCp866("абвгде")));
  std::vector<std::string> words;
  std::string rest;
  for (std::size_t i = 1; i < printer.writes.size(); ++i) {
    const std::string& write = printer.writes[i];
    const std::size_t blank = write.find(' ');
    if (blank == std::string::npos) {
      rest += write;
      continue;
    }
    EXPECT_EQ(write.find(' ', blank + 1), std::string::npos) << "two words in one write: " << write;
    EXPECT_TRUE(write.substr(blank + 1).empty() || write.substr(blank + 1) == "\r\n") << write;
    words.push_back(write.substr(0, blank));
  }
  std::vector<std::string> expected = {ToCp866("абвг")};
  expected.insert(expected.end(), file5.begin(), file5.end());
  EXPECT_EQ(words, expected);
  EXPECT_EQ(rest, "\r\n\r\n\r\n\r\n");
}

TEST(WordListing, OnePrinterWritePerAcceptedWord) {
  // Every accepted word adds one write, a line end after it or not; rejected words add none.
  const std::vector<std::string> hits = Arrangements(12);
  std::size_t writes_of_one = 0;
  for (std::size_t count = 1; count <= hits.size(); ++count) {
    std::vector<std::string> file4;
    for (std::size_t i = 0; i < count; ++i) file4.insert(file4.end(), {hits[i], "жаба"});
    Game game({{4, file4}});
    ASSERT_EQ(game.List(ToCp866("абвгде")), 0);
    if (count == 1) writes_of_one = game.memory.printer.writes();
    EXPECT_EQ(game.memory.printer.writes(), writes_of_one + count - 1) << count << " words";
  }
  EXPECT_GE(writes_of_one, 2u);  // the heading is sent before the first word
}

struct StopCase {
  const char* what;
  std::size_t room;  // bytes the printer takes after the heading
  IoError error;
  const char* printed;  // after the heading
  std::vector<std::string> log;
};

TEST(WordListing, PrinterFailureStopsWithItsNumberAndWhatWasSentStays) {
  const std::string heading = Heading(ToCp866("слон"));
  const StopCase cases[] = {
      {"the first word", 0, 160, "", {"open slovar.4"}},
      {"inside the second word", 7, 159, "слон со", {"open slovar.4"}},
      {"at the line end of the eighth", 34 + 1, 152, "слон сон нос лос слон сон нос лос \r", {"open slovar.4"}},
      {"at the empty lines",
       36 + 5 + 2,
       160,
       "слон сон нос лос слон сон нос лос \r\nслон \r\n",
       {"open slovar.4", "close slovar.4"}},
  };
  for (const StopCase& c : cases) {
    Game game({{4, {"слон", "сон", "нос", "лос", "слон", "сон", "нос", "лос", "слон"}}, {5, {"слоны"}}});
    game.memory.printer.FailAfter(heading.size() + c.room, c.error);
    EXPECT_EQ(game.List(ToCp866("слон")), c.error) << c.what;
    EXPECT_EQ(game.memory.printer.printed(), heading + ToCp866(c.printed)) << c.what;
    EXPECT_EQ(game.memory.files.log(), c.log) << c.what;
  }
}

TEST(WordListing, PrinterFailureAtTheHeadingReadsNoFile) {
  Game game({{4, {"слон"}}});
  game.memory.printer.FailAfter(3, 159);
  EXPECT_EQ(game.List(ToCp866("слон")), 159);
  EXPECT_EQ(game.memory.printer.printed(), "\r\n\r");
  EXPECT_TRUE(game.memory.files.log().empty());
}

// A printer write that waits, or a block of records still to read, when the break key is pressed.
TEST(WordListing, BreakKeyInAWaitEndsTheListingAndWhatWasPrintedStays) {
  const std::string base = ToCp866("слоник");
  const std::string heading = Heading(base);
  struct Case {
    const char* what;
    std::size_t printer_room;  // after the heading
    int broken_file;           // whose read the break key cuts short, or 0
    bool printer_file;         // whose bytes are written behind
    const char* printed;       // after the heading
  };
  const Case cases[] = {
      {"in a printer write", 8, 0, false, "слон \r\n\r"},
      {"in a read", 1000, 5, false, "слон \r\n\r\n"},
      {"in a read, the printer a file", 1000, 5, true, "слон \r\n\r\n"},
  };
  for (const Case& c : cases) {
    Game game({{4, {"слон", "кот"}}, {5, {"склон"}}, {6, {"клоник"}}});
    if (c.printer_file) {
      game.memory.printer.BeARegularFile();
      game.io.printer.Open();
    }
    game.memory.printer.FailAfter(heading.size() + c.printer_room, kInterruptedByBreak);
    if (c.broken_file != 0) game.memory.files.faults(FileNameOf(c.broken_file)).read_error = kInterruptedByBreak;
    const auto stop = StopOf([&] { PrintWordListing(game.io, game.dictionary, DictWordOf(base)); });
    ASSERT_TRUE(stop.has_value()) << c.what;
    EXPECT_EQ(stop->status, kExitBreak) << c.what;
    EXPECT_EQ(Text(stop->text()), "^C\r\n") << c.what;
    EXPECT_EQ(game.memory.printer.printed(), heading + ToCp866(c.printed)) << c.what;
  }
}

TEST(WordListing, DictionaryFailureKeepsWhatWasPrinted) {
  const std::string base = ToCp866("слоник");
  {
    Game game({{4, {"слон", "кот"}}, {5, {"склон"}}, {6, {"клоник"}}});
    game.memory.files.Remove(FileNameOf(6));
    EXPECT_EQ(game.List(base), 2);
    EXPECT_EQ(game.memory.printer.printed(), Heading(base) + ToCp866("слон \r\n\r\nсклон \r\n\r\n"));
  }
  {
    Game game({{4, {"слон", "кот"}}, {5, {"склон", "лоник", "слоны"}}});
    game.dictionary.word_counts[5] = 4;
    EXPECT_EQ(game.List(base), kErrorRecordCutShort);
    EXPECT_EQ(game.memory.printer.printed(), Heading(base) + ToCp866("слон \r\n\r\nсклон лоник "));
  }
}

// A file of more records than the walk takes at once: the 360 arrangements of four of "абвгде", each
// followed by `misses` words that are no hit, over and over.
std::vector<std::string> LargeFile(int misses) {
  const std::vector<std::string> hits = Arrangements(360);
  std::vector<std::string> words;
  for (std::size_t k = 0; words.size() < 60000; ++k) {
    words.push_back(hits[k % hits.size()]);
    for (int m = 0; m < misses; ++m) words.push_back("жаба");
  }
  return words;
}

struct LargeCase {
  const char* what;
  int misses;
  std::optional<std::size_t> printer_room;  // bytes the printer takes before it fails with error 160
};

// Views of every size, those that end inside a record among them, print and stop as one read of each
// record does (views of a byte show no whole record).
TEST(WordListing, LargeFileListedThroughViewsPrintsAndStopsAsOneReadPerRecord) {
  const LargeCase cases[] = {
      {"a hit in four records", 3, std::nullopt},
      {"every record a hit", 0, std::nullopt},
      {"printer full early", 3, 32000},
      {"printer full late", 0, 275000},
  };
  for (const LargeCase& c : cases) {
    std::string printed[3];
    int status[3];
    const std::size_t windows[] = {1, 1000, SIZE_MAX};
    for (std::size_t i = 0; i < 3; ++i) {
      Game game({{5, LargeFile(c.misses)}});
      game.memory.files.EndViewsEvery(windows[i]);
      if (c.printer_room) game.memory.printer.FailAfter(*c.printer_room, 160);
      status[i] = game.List(ToCp866("абвгде"));
      printed[i] = game.memory.printer.printed();
    }
    EXPECT_EQ(status[0], c.printer_room ? 160 : 0) << c.what;
    for (std::size_t i = 1; i < 3; ++i) {
      EXPECT_EQ(status[i], status[0]) << c.what << ", views ending every " << windows[i];
      EXPECT_EQ(printed[i], printed[0]) << c.what << ", views ending every " << windows[i];
    }
  }
}

}  // namespace
}  // namespace slovar
