/*
 * Checks QueryWords against a fixed word list held as a dictionary. Words runs one query and
 * gathers its result, output and warnings into an Answer, which the tests compare with what they
 * expect. The first test goes through the options of a query, the second through the cut of a long
 * base word.
 */
#include "src/shell/queries/word_query.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "src/platform/charset.h"
#include "src/shell/queries/word_source.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/test_files.h"

namespace slovar {
namespace {

const std::vector<const char*> kWords = {"вето", "перо",  "пере",  "рост",  "сорт",      "трос",  "ёлка",
                                         "елка", "ворот", "ротор", "отпор", "переворот", "тросик"};

struct Answer {
  bool found;
  std::string out;
  std::vector<std::string> warnings = {};
};

// The dictionary is built anew for each query, and the warnings are collected in the order they
// come.
Answer Words(const WordQuery& query) {
  QueriedDictionary listed(WordsOf(kWords));
  std::ostringstream out;
  std::vector<std::string> warnings;
  const bool found = QueryWords(query, listed.folder(), Charset::Utf8(), out,
                                [&warnings](const std::string& warning) { warnings.push_back(warning); });
  return {found, out.str(), warnings};
}

TEST(WordQueryTest, GivesTheListingOfEachBaseWordAndItsVariants) {
  struct Case {
    const char* what;
    WordQuery query;
    Answer answer;
  };
  // The inner braces fill ListingOptions in order: lengths, count, fold. Of the 7 words counted, 3
  // have 4 letters, 3 have 5 and 1 has 9.
  WordQuery counted{{{}, true}, false, {"переворот"}};
  WordQuery folded{{{}, false, true}, false, {"ёлка"}};
  WordQuery exact{{}, true, {"ПЕРЕВОРОТ"}};
  // Two blanks stand for two letters: вето takes т and о from the base word and в and е from the
  // blanks, while пере would need three, for п, е and е.
  WordQuery blanks{{}, false, {"тро??"}};
  WordQuery longer{{{5, 21}}, false, {"переворот"}};
  const Case cases[] = {
      {"the game's listing", {{}, false, {"переворот"}}, {true, "вето\nпере\nперо\nворот\nотпор\nротор\nпереворот\n"}},
      {"several base words", {{}, false, {"сорт", "ворот"}}, {true, "сорт:\nрост\nсорт\nтрос\nворот:\nворот\n"}},
      {"their number", counted, {true, "4\t3\n5\t3\n9\t1\ntotal\t7\n"}},
      {"е and ё as one", folded, {true, "елка\nёлка\n"}},
      {"every letter used", exact, {true, "переворот\n"}},
      {"blanks", blanks, {true, "вето\nперо\nрост\nсорт\nтрос\nворот\nотпор\nротор\n"}},
      {"a length range", longer, {true, "ворот\nотпор\nротор\nпереворот\n"}},
      {"nothing", {{}, false, {"ёж"}}, {false, ""}},
      // € is no CP866 character: its '?' is a character no word holds, not a blank.
      {"a character CP866 lacks", {{}, false, {"тро€"}}, {false, ""}},
      {"a character CP866 lacks beside letters", {{}, false, {"сорт€"}}, {true, "рост\nсорт\nтрос\n"}},
  };
  for (const Case& c : cases) {
    const Answer answer = Words(c.query);
    EXPECT_EQ(answer.found, c.answer.found) << c.what;
    EXPECT_EQ(answer.out, c.answer.out) << c.what;
    EXPECT_EQ(answer.warnings, std::vector<std::string>()) << c.what;
  }
}

TEST(WordQueryTest, TakesTheFirst21CharactersOfABaseWordAsTheGameDoesAndSaysSo) {
  struct Case {
    const char* typed;
    const char* taken;  // what the game takes of it
  };
  // The 22nd letter, с, would give рост, сорт and трос.
  const Case cases[] = {
      {"переворотпереворотперс", "переворотпереворотпер"},
      {"ПЕРЕВОРОТ?ЕРЕВОРОТПЕРсс", "переворот?ереворотпер"},
  };
  // A long base word must give the same words as its first 21 characters queried alone. The
  // warning repeats the typed text as it was typed, but the part taken in lower case; a '?' counts
  // as one of the 21.
  for (const Case& c : cases) {
    const Answer cut = Words({{}, false, {c.typed}});
    EXPECT_EQ(cut.out, Words({{}, false, {c.taken}}).out) << c.typed;
    EXPECT_EQ(cut.warnings, std::vector<std::string>({std::string("the base word ") + c.typed +
                                                      " is longer than 21 letters: as in the game, only the first "
                                                      "ones count, " +
                                                      c.taken}));
  }
  // Exactly 21 characters are taken whole, without a warning.
  EXPECT_EQ(Words({{}, false, {"переворотпереворотпер"}}).warnings, std::vector<std::string>());
}

}  // namespace
}  // namespace slovar
