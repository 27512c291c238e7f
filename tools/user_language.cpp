#include "tools/user_language.h"

#include <cstdlib>

#include "src/platform/posix/charset.h"
#include "tools/charset_converter.h"

namespace slovar::tool {

Language LanguageOf(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* name : {lc_all, lc_messages, lang}) {
    if (name != nullptr && *name != '\0') {
      return std::string_view(name).starts_with("ru") ? Language::kRussian : Language::kEnglish;
    }
  }
  return Language::kEnglish;
}

Language UserLanguage() { return LanguageOf(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")); }

std::string ForTheTerminal(std::string_view utf8) {
  // Through CP866, which holds every letter the tool says, by the game's own way to the terminal.
  CharsetConverter to_cp866("CP866//TRANSLIT", "UTF-8");
  std::string cp866;
  to_cp866.Convert(utf8, cp866);
  return posix::Charset::ForLocale().EncodeText(cp866);
}

}  // namespace slovar::tool
