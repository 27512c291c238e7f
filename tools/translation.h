// The tool's messages to a person in the user's language, through the catalogue of the domain slovar
// that the launchers use too; English where it has no translation.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace slovar::tool {

// Takes the user's locale for everything but the C++ streams, and finds the catalogue: installed in
// share/locale beside the executable's folder, or the build tree's locale folder beside the executable.
void UseTheUsersLanguage();

// The translations in UTF-8 whatever the locale's charset, for a program that converts its texts to the
// terminal's charset itself (the challenge, through CP866).
void TranslateIntoUtf8();

// The translation of `message` in the locale's charset; `message` itself without one.
const char* Translated(const char* message);

// `message` itself, collected into the catalogue: for a text that is English where scripts read it and
// goes through Translated where a person does.
constexpr const char* Translatable(const char* message) { return message; }

// The translation of `singular` or of `plural`, as the locale's language says for `count` (Russian has
// three forms); `singular` for 1 and `plural` otherwise without one.
const char* TranslatedPlural(const char* singular, const char* plural, unsigned long count);

// `format` with each %s replaced by the next of `values`, in order.
std::string Filled(std::string_view format, std::initializer_list<std::string_view> values);

}  // namespace slovar::tool
