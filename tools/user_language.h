// The language of what the tool says to a person beside its output: Russian under a Russian locale,
// English otherwise, in the charset of the locale's terminal.
#pragma once

#include <string>
#include <string_view>

namespace slovar::tool {

enum class Language { kEnglish, kRussian };

// As the locale's variables name it: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty; a null pointer stands for a variable that is not set.
Language LanguageOf(const char* lc_all, const char* lc_messages, const char* lang);

// The language of this process's environment.
Language UserLanguage();

// UTF-8 text as the terminal of the locale shows it; a character that its charset lacks becomes '?'.
std::string ForTheTerminal(std::string_view utf8);

}  // namespace slovar::tool
