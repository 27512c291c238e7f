// slovar-dict match: for each crossword pattern, the dictionary's words that it matches, in the order of
// the game's listing (by length, then alphabetical), one a line in the locale's charset, or their number
// for each length.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "src/platform/posix/charset.h"
#include "tools/queried_folder.h"
#include "tools/word_lines.h"

namespace slovar::tool {

struct MatchQuery {
  ListingOptions listing;
  std::vector<std::string> patterns;  // in the locale's charset
};

// Whether any word was found. Throws PatternError for a pattern that is none, QueryError when the
// dictionary cannot be read.
bool QueryMatches(const MatchQuery& query, QueriedFolder& folder, const posix::Charset& charset, std::ostream& out);

}  // namespace slovar::tool
