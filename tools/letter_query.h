// slovar-dict letters: the letter table of the game's report, the same figures, as a table with a bar for
// each letter on a terminal, or as tab-separated lines for other programs.
#pragma once

#include <ostream>

#include "src/platform/posix/charset.h"
#include "tools/queried_folder.h"

namespace slovar::tool {

struct LetterQuery {
  bool tsv = false;
  // The terminal's width when the table goes to one, which gets the bars; 0 for none.
  int bar_columns = 0;
};

// Throws QueryError when the dictionary cannot be read or holds no letters.
void QueryLetters(const LetterQuery& query, QueriedFolder& folder, const posix::Charset& charset, std::ostream& out);

}  // namespace slovar::tool
