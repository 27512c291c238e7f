// slovar-dict match: for each crossword pattern, the dictionary's words that it matches, in the order of
// the game's listing (by length, then alphabetical), one a line in the locale's charset, or their number
// for each length.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "src/dictionary/dictionary_folder.h"
#include "src/platform/charset.h"
#include "src/shell/queries/word_lines.h"

namespace slovar {

struct MatchQuery {
  ListingOptions listing;
  std::vector<std::string> patterns;  // in the locale's charset
};

// Whether any word was found. Throws PatternError for a pattern that is none, DictionaryError when the
// dictionary cannot be read.
bool QueryMatches(const MatchQuery& query, DictionaryFolder& folder, const Charset& charset, std::ostream& out);

}  // namespace slovar
