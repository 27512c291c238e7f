// slovar-dict words: for each base word, the words the game's listing holds, one a line in the locale's
// charset, or their number for each length.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "src/platform/posix/charset.h"

namespace slovar::tool {

struct WordQuery {
  std::filesystem::path dir = ".";
  std::size_t min_length = 0;           // words shorter than this are left out
  bool count = false;                   // the number of words of each length and the total, not the words
  std::vector<std::string> base_words;  // in the locale's charset
};

// Throws QueryError when the dictionary cannot be read.
void QueryWords(const WordQuery& query, const posix::Charset& charset, std::ostream& out);

}  // namespace slovar::tool
