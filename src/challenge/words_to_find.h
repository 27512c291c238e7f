// The words to find for a base word: the words of 4 letters or more that its letters spell, е and ё taken
// as one letter, over the game's own walk and filter, in the walk's order; the base word itself is none,
// and a word that the dictionary spells both with е and with ё is one word, as it spells it with ё.
#pragma once

#include <string_view>
#include <vector>

#include "src/challenge/challenge_game.h"
#include "src/dictionary/dictionary_files.h"
#include "src/dictionary/dictionary_folder.h"

namespace slovar::challenge {

// Throws DictionaryError when the dictionary cannot be read.
std::vector<Cp866> WordsToFind(DictionaryFolder& folder, const DictWord& base_word);

}  // namespace slovar::challenge
