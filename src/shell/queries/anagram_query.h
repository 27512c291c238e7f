// slovar-dict anagrams: the sets of dictionary words that together use each letter of a phrase exactly
// once, one a line (its words in alphabetical order, separated by one blank), the lines in alphabetical
// order; or their number.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/dictionary/dictionary_folder.h"
#include "src/platform/charset.h"
#include "src/wordgame/anagram_search.h"

namespace slovar {

struct AnagramQuery {
  AnagramOptions search;       // its contains in the locale's charset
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
// character that is no letter, blank or hyphen; DictionaryError when the dictionary cannot be read.
bool QueryAnagrams(const AnagramQuery& query, DictionaryFolder& folder, const Charset& charset, std::ostream& out);

}  // namespace slovar
