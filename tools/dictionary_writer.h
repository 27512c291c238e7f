// Writes a dictionary into a folder: the 18 record files and "slovar.nnn".
#pragma once

#include <filesystem>
#include <functional>

#include "tools/dictionary_words.h"

namespace slovar::tool {

// Writes `words` into `dir`, creating it when missing, so that the folder never holds a dictionary that
// reads without error but wrongly, whenever the writing stops. One build at a time: while another holds
// the folder's lock, `on_wait` is told and the build waits. Every file goes to a staging folder of this
// build's own and to the disk first; then the old index is removed, the record files are renamed into
// place, and the new index comes last. A failure before the old index is removed leaves the old
// dictionary as it was; one after it, a folder without an index, which the game refuses and a new build
// repairs. The staging folders of builds that died go, once the lock is held; files of the folder that
// are no part of a dictionary are never touched. Throws std::runtime_error naming the file, after
// removing what this build staged.
void WriteDictionary(const DictionaryWords& words, const std::filesystem::path& dir,
                     const std::function<void()>& on_wait = [] {});

}  // namespace slovar::tool
