#include "tests/support/sub_word_search.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/dictionary_fixture.h"

namespace slovar {
namespace {

struct MarkCase {
  const char* base;
  const char* word;
  bool accepted;
  const char* work_copy;  // after the search
};

TEST(SubWordSearch, SearchMarksTheFirstFreePositionOfEachCharacter) {
  const MarkCase cases[] = {
      {"слон", "нос", true, "0л00"},
      {"колокол", "око", true, "00л0кол"},
      {"колокол", "", true, "колокол"},
      // The first position that holds the character, not any later one.
      {"аба", "а", true, "0ба"},
      {"аба", "аа", true, "0б0"},
      // A "0" finds the first "0", which it leaves as it was.
      {"с0лон", "л0", true, "с00он"},
      {"слон", "с0", true, "0лон"},
      // The search stops at the first character it cannot find: the rest is not looked at.
      {"кот", "тык", false, "ко0"},
      {"кот", "ыкот", false, "кот"},
      {"слон", "0слн", false, "слон"},
  };
  for (const MarkCase& c : cases) {
    DictWord work_copy = DictWordOf(ToCp866(c.base));
    EXPECT_EQ(SubWordSearch(work_copy, AsBytes(ToCp866(c.word))), c.accepted) << c.base << " / " << c.word;
    EXPECT_EQ(Text(work_copy.view()), ToCp866(c.work_copy)) << c.base << " / " << c.word;
  }
}

}  // namespace
}  // namespace slovar
