// The words to find for a base word: the game's own selection over the game's own walk, the words of 4
// letters or more kept in the walk's order.
#pragma once

#include <cstdint>
#include <vector>

#include "challenge/russian_letters.h"
#include "src/dictionary/dictionary_files.h"
#include "tools/queried_folder.h"

namespace slovar::challenge {

// Throws tool::QueryError when the dictionary cannot be read.
std::vector<Cp866> WordsToFind(tool::QueriedFolder& folder, const DictWord& base_word);

// The word of record k of file n; throws tool::QueryError when it cannot be read.
Cp866 RecordWordOf(tool::QueriedFolder& folder, std::uint8_t n, std::int32_t k);

DictWord AsDictWord(std::string_view word);  // cut to 21 characters

}  // namespace slovar::challenge
