// The text of the index "slovar.nnn": 22 lines, line i the number of records of record file i, each
// line ended by CR LF. Lines 1 to 3 and 22 name no record file and hold 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/dictionary/dictionary_format.h"

namespace slovar {

// Entry i at index i, from 1; index 0 is unused.
using WordCounts = std::array<std::uint32_t, kWordCountEntries + 1>;

std::string FormatWordCounts(const WordCounts& counts);

struct IndexProblem {
  int line;
  std::string message;
};

// Reads the counts of an index in the format above, blanks around a number allowed; or the first line
// that breaks it. A line feed without CR is a break: the game would read every line after it as 0.
std::optional<IndexProblem> ParseWordCounts(std::string_view text, WordCounts& counts);

}  // namespace slovar
