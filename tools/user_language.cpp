/*
 * Chooses between two languages by the first two letters of a locale name.
 */
#include "tools/user_language.h"

#include <cstdlib>

namespace slovar::tool {

Language LanguageOf(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* name : {lc_all, lc_messages, lang}) {
    if (name != nullptr && *name != '\0') {
      // The first non-empty name decides alone: C ahead of ru_RU.UTF-8 gives English.
      return std::string_view(name).starts_with("ru") ? Language::kRussian : Language::kEnglish;
    }
  }
  return Language::kEnglish;
}

Language UserLanguage() { return LanguageOf(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")); }

}  // namespace slovar::tool
