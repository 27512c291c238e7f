// What the tool, the challenge and their platform say to a person, in the user's language: the
// catalogue of the domain slovar, which the launchers use too; English where it has no translation. The
// platform chooses the language and finds the catalogue (posix/catalogue.h) before the first message; the
// game's own texts never go through it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace slovar {

// The translation of `message`; `message` itself without one.
const char* Translated(const char* message);

// `message` itself, collected into the catalogue: for a text that is English where scripts read it and
// goes through Translated where a person does.
constexpr const char* Translatable(const char* message) { return message; }

// The translation of `singular` or of `plural`, as the language says for `count` (Russian has three
// forms); `singular` for 1 and `plural` otherwise without one.
const char* TranslatedPlural(const char* singular, const char* plural, unsigned long count);

// `format` with each %s replaced by the next of `values`, in order: the one way a translated text takes
// what it names.
std::string Filled(std::string_view format, std::initializer_list<std::string_view> values);

}  // namespace slovar
