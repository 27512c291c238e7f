// The language of the challenge's own texts, which are its data rather than the catalogue's: Russian
// under a Russian locale, English otherwise.
#pragma once

#include <string_view>

namespace slovar::tool {

enum class Language { kEnglish, kRussian };

// As the locale's variables name it: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty; a null pointer stands for a variable that is not set.
Language LanguageOf(const char* lc_all, const char* lc_messages, const char* lang);

// The language of this process's environment.
Language UserLanguage();

}  // namespace slovar::tool
