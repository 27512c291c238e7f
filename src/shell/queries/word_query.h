// slovar-dict words: for each base word, the words the game's listing holds, one a line in the locale's
// charset, or their number for each length; a base word may hold blanks ('?'), each of which stands for
// any one letter.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "src/dictbuild/dictionary_build.h"
#include "src/dictionary/dictionary_folder.h"
#include "src/platform/charset.h"
#include "src/shell/queries/word_lines.h"

namespace slovar {

struct WordQuery {
  ListingOptions listing;
  bool exact = false;                   // only the words that use every letter and blank of the base word
  std::vector<std::string> base_words;  // in the locale's charset
};

// Whether any word was found. A base word longer than the game takes is cut as the game cuts it, and
// `warn` says so. Throws DictionaryError when the dictionary cannot be read.
bool QueryWords(const WordQuery& query, DictionaryFolder& folder, const Charset& charset, std::ostream& out,
                const Warn& warn);

}  // namespace slovar
