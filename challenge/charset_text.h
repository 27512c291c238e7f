// Whole texts between the program's CP866 and another charset (the terminal's, or UTF-8 of the game
// files and of the challenge's own texts), through the program's own conversion.
#pragma once

#include <string>
#include <string_view>

#include "challenge/russian_letters.h"
#include "src/platform/posix/charset.h"

namespace slovar::challenge {

// UTF-8, the charset of the game files and of the challenge's texts.
const posix::Charset& Utf8Charset();

// A character CP866 lacks, and a byte sequence that is no character, become '?'.
Cp866 ToCp866(std::string_view text, const posix::Charset& charset);

}  // namespace slovar::challenge
