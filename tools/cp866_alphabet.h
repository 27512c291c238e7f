// The Russian letters as the dictionary stores them: CP866 lower case (src/platform/cp866_letters.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace slovar::tool {

// The CP866 lower-case letter of the Russian letter `c`, upper case folded; 0 when `c` is none.
std::uint8_t LowerCaseLetter(char32_t c);

bool IsLowerCaseLetter(std::uint8_t cp866);

// A CP866 capital (Russian or Latin) as lower case; any other byte as it is.
std::uint8_t LowerCase(std::uint8_t cp866);

// ё as е, for a comparison that takes them as one letter; any other byte as it is.
std::uint8_t FoldedLetter(std::uint8_t cp866);

// Russian alphabetical order of lower-case CP866 words: ё right after е, where the code page puts it
// after я.
bool AlphabeticallyBefore(std::string_view a, std::string_view b);

}  // namespace slovar::tool
