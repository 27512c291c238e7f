// slovar-dict letters: the letter table of the game's report, the same figures, as a table with a bar for
// each letter on a terminal, or as tab-separated lines for other programs.
#pragma once

#include <ostream>

#include "src/dictionary/dictionary_folder.h"
#include "src/platform/charset.h"

namespace slovar {

struct LetterQuery {
  bool tsv = false;
  // The terminal's width when the table goes to one, which gets the bars; 0 for none.
  int bar_columns = 0;
};

// Throws DictionaryError when the dictionary cannot be read or holds no letters.
void QueryLetters(const LetterQuery& query, DictionaryFolder& folder, const Charset& charset, std::ostream& out);

}  // namespace slovar
