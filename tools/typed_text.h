// Text typed on the command line as the game takes a typed line: decoded into CP866 ('?' for what CP866
// lacks), cut to what the keyboard keeps and at a line end or an end-of-text mark; capitals as lower
// case, since the dictionary is lower case.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "src/platform/posix/charset.h"

namespace slovar::tool {

struct TypedCharacter {
  std::uint8_t cp866 = 0;
  // Typed as one of the ASCII marks of blanks and patterns ('?', '*', '[', ']'), not the '?' of a
  // character that CP866 lacks.
  bool mark = false;
};

std::vector<TypedCharacter> TypedCharacters(std::string_view typed, const posix::Charset& charset);

}  // namespace slovar::tool
