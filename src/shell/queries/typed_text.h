// Text typed on the command line as the game takes a typed line: decoded into CP866 ('?' for what CP866
// lacks) and cut at a line end or an end-of-text mark; capitals as lower case, since the dictionary is
// lower case. Its length is the query's to judge: nothing is cut to what the keyboard keeps.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "src/platform/charset.h"
#include "src/wordgame/word_pattern.h"

namespace slovar {

std::vector<TypedCharacter> TypedCharacters(std::string_view typed, const Charset& charset);

}  // namespace slovar
