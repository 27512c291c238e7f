// The words to find for a base word: the game's own selection over the game's own walk, the words of 4
// letters or more kept in the walk's order.
#pragma once

#include <cstdint>
#include <vector>

#include "src/challenge/challenge_game.h"
#include "src/dictionary/dictionary_files.h"
#include "src/dictionary/dictionary_folder.h"

namespace slovar::challenge {

// Throws DictionaryError when the dictionary cannot be read.
std::vector<Cp866> WordsToFind(DictionaryFolder& folder, const DictWord& base_word);

// The word of record k of file n; throws DictionaryError when it cannot be read.
Cp866 RecordWordOf(DictionaryFolder& folder, std::uint8_t n, std::int32_t k);

DictWord AsDictWord(std::string_view word);  // cut to 21 characters

}  // namespace slovar::challenge
