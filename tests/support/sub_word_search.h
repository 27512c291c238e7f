// Can a dictionary word be spelled from the letters of the base word, each position used once? The
// defining algorithm, the reference that the fast matcher is tested against.
#pragma once

#include <cstdint>
#include <span>

#include "src/dictionary/dictionary_files.h"
#include "src/dictionary/sub_word_candidates.h"

namespace slovar {

// For each character of the word in turn, the first position of the work copy that holds it is
// overwritten with "0"; a character with no such position rejects the word. The work copy is a fresh
// copy of the base word and is changed.
bool SubWordSearch(DictWord& work_copy, std::span<const std::uint8_t> word);

}  // namespace slovar
