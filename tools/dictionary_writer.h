// Writes a dictionary into a folder: the 18 record files and "slovar.nnn".
#pragma once

#include <filesystem>

#include "tools/dictionary_words.h"

namespace slovar::tool {

// Writes `words` into `dir`, creating it when missing, so that the folder never holds a dictionary that
// reads without error but wrongly, whenever the writing stops. Every file goes to a temporary name and
// to the disk first; then the old index is removed, the record files are renamed into place, and the
// new index comes last. A failure before the old index is removed leaves the old dictionary as it was;
// one after it, a folder without an index, which the game refuses and a new build repairs. Files of the
// folder that are no part of a dictionary are never touched. Throws std::runtime_error naming the file,
// after removing the temporary files.
void WriteDictionary(const DictionaryWords& words, const std::filesystem::path& dir);

}  // namespace slovar::tool
