// The names of a dictionary's files, and the temporary names that a build writes them under before
// they replace the old ones.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "src/dictionary/dictionary_format.h"

namespace slovar::tool {

inline constexpr std::size_t kDictionaryFiles = kLastLengthIndex - kFirstLengthIndex + 2;

// slovar.4 to slovar.21, then slovar.nnn: the order in which a build puts them in place.
std::array<std::string, kDictionaryFiles> DictionaryFileNames();

// Where a build writes the file `name` of the dictionary before it replaces the old one.
std::string TemporaryName(std::string_view name);

}  // namespace slovar::tool
