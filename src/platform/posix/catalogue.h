// The user's language for what the tool and the challenge say (src/platform/translation.h): the locale of
// the environment, and the catalogue found beside the program.
#pragma once

namespace slovar::posix {

// Takes the user's locale for the messages, their language and charset (the rest stays "C", and the C++
// streams keep the classic locale for the numbers that scripts read), and finds the catalogue: installed
// in share/locale beside the executable's folder, or the build tree's locale folder beside the executable.
void UseTheUsersLanguage();

// The translations in UTF-8 whatever the locale's charset, for a program that converts its texts to the
// terminal's charset itself (the challenge, through CP866).
void TranslateIntoUtf8();

}  // namespace slovar::posix
