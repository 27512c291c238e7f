// slovar-dict anagrams: the sets of dictionary words that together use each letter of a phrase exactly
// once, one a line (its words in alphabetical order, separated by one blank), the lines in alphabetical
// order; or their number.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/platform/posix/charset.h"
#include "tools/anagram_search.h"
#include "tools/queried_folder.h"

namespace slovar::tool {

struct AnagramQuery {
  AnagramOptions search;      // its contains in the locale's charset
  std::size_t min_length = 4;  // shorter words are no part of an anagram
  bool count = false;
  bool fold = false;
  std::vector<std::string> phrase;  // in the locale's charset; blanks and hyphens are ignored
};

class PhraseError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Whether any anagram was found. Throws PhraseError for a phrase of no letters, too many letters, or a
// character that is no letter, blank or hyphen; QueryError when the dictionary cannot be read.
bool QueryAnagrams(const AnagramQuery& query, QueriedFolder& folder, const posix::Charset& charset, std::ostream& out);

}  // namespace slovar::tool
