#include "src/platform/translation.h"

#include <gtest/gtest.h>

namespace slovar {
namespace {

TEST(TranslationTest, FillsEachPlaceholderWithTheNextValueInOrder) {
  EXPECT_EQ(Filled("option %s needs a whole number, not %s", {"'--limit'", "'x'"}),
            "option '--limit' needs a whole number, not 'x'");
  // A value is put in as it is, even when it looks like a placeholder itself.
  EXPECT_EQ(Filled("unknown option %s", {"%s"}), "unknown option %s");
  EXPECT_EQ(Filled("словарь в %s сейчас пишет", {"/tmp/д"}), "словарь в /tmp/д сейчас пишет");
  // A placeholder without a value stays, and a lone % is a character.
  EXPECT_EQ(Filled("%s and %s", {"one"}), "one and %s");
  EXPECT_EQ(Filled("100% done", {}), "100% done");
}

TEST(TranslationTest, GivesTheMessageItselfWithoutATranslation) {
  EXPECT_STREQ(Translated("no command given"), "no command given");
  EXPECT_STREQ(TranslatedPlural("%s line", "%s lines", 1), "%s line");
  EXPECT_STREQ(TranslatedPlural("%s line", "%s lines", 0), "%s lines");
  EXPECT_STREQ(TranslatedPlural("%s line", "%s lines", 21), "%s lines");
}

}  // namespace
}  // namespace slovar
