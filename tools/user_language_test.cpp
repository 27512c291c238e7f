/*
 * Checks how LanguageOf picks a language from the values of three locale variables, passed as
 * arguments and not set in the environment.
 */
#include "tools/user_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace slovar::tool {
namespace {

TEST(UserLanguageTest, FollowsTheFirstLocaleVariableThatIsSet) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    Language language;
  };
  // The first value that is neither null nor empty decides alone, even when a later one is
  // Russian: "C" in lc_messages gives English although lang is ru_RU.UTF-8.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, Language::kEnglish},
      {nullptr, nullptr, "ru_RU.UTF-8", Language::kRussian},
      {nullptr, nullptr, "ru_UA.KOI8-U", Language::kRussian},
      {nullptr, nullptr, "de_DE.UTF-8", Language::kEnglish},
      {nullptr, "ru_RU.UTF-8", "en_GB.UTF-8", Language::kRussian},
      {"C.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", Language::kEnglish},
      {"ru_RU.KOI8-R", nullptr, "en_US.UTF-8", Language::kRussian},
      {"", "", "ru_RU.UTF-8", Language::kRussian},
      {"", "C", "ru_RU.UTF-8", Language::kEnglish},
  };
  for (const Case& c : cases) {
    // A null pointer cannot be streamed as a C string, so the message shows "-" for it.
    EXPECT_EQ(LanguageOf(c.lc_all, c.lc_messages, c.lang), c.language)
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

}  // namespace
}  // namespace slovar::tool
