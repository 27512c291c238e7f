// Lists a dictionary's words, so that a dictionary can be read, edited and built again.
#pragma once

#include <filesystem>
#include <ostream>

#include "src/platform/folders.h"

namespace slovar {

// Writes every word of the dictionary in `dir` of `disk` to `out` in UTF-8, one a line: record files 4 to 21,
// each in record order, as many records as "slovar.nnn" counts. Throws std::runtime_error naming the
// file, and the record, at anything that is no well-formed word, so that no word is silently lost.
void DumpDictionary(Disk& disk, const std::filesystem::path& dir, std::ostream& out);

}  // namespace slovar
