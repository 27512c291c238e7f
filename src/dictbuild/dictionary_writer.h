// Writes a dictionary into a folder: the 18 record files and "slovar.nnn"; or holds the same files in
// memory, for a word list that is only read.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "src/dictbuild/dictionary_words.h"
#include "src/platform/folders.h"
#include "src/platform/held_files.h"

namespace slovar {

// Writes `words` into `dir` of `disk`, creating it when missing, so that the folder never holds a
// dictionary that reads without error but wrongly, whenever the writing stops. One build at a time: while
// another holds the folder's lock, `on_wait` is told and the build waits. Every file goes to a staging
// folder of this build's own and to the disk first; then the old index is removed, the record files are
// renamed into place, and the new index comes last. A failure before the old index is removed leaves the
// old dictionary as it was; one after it, a folder without an index, which the game refuses and a new
// build repairs. The staging folders of builds that died go, once the lock is held; files of the folder
// that are no part of a dictionary are never touched. The folder is opened once and every name looked up
// in it, so that no name swapped meanwhile leads the build into another folder. Throws
// std::runtime_error naming the file, after removing what this build staged. With `day_list`, the words of
// the day are written too (kDayListFileName), in place before the index; without it an old list goes.
void WriteDictionary(const DictionaryWords& words, Disk& disk, const std::filesystem::path& dir,
                     const std::function<void()>& on_wait = [] {},
                     const std::optional<std::string>& day_list = std::nullopt);

// The same files as WriteDictionary writes, put into `files` under their names.
void HoldAsFiles(const DictionaryWords& words, HeldFiles& files);

}  // namespace slovar
