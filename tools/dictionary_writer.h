// Writes a dictionary into a folder: the 18 record files and "slovar.nnn".
#pragma once

#include <filesystem>

#include "tools/dictionary_words.h"

namespace slovar::tool {

// Writes `words` into `dir`, creating it when missing. Every file goes to a temporary name first, and
// only when all are written do they replace the old ones, so a failed write leaves the old dictionary
// as it was. Throws std::system_error naming the file, after removing the temporary files.
void WriteDictionary(const DictionaryWords& words, const std::filesystem::path& dir);

}  // namespace slovar::tool
