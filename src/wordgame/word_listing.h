// The printed listing of one base word.
#pragma once

#include "src/dictionary/dictionary_files.h"
#include "src/io/cp866_text.h"

namespace slovar {

struct Channels;
struct Dictionary;

// Both the screen prompt and the listing's heading.
inline constexpr auto kBaseWordLabel = Cp866("БАЗОВОЕ слово ");

// The heading, then the accepted words of files 4 to 21: each followed by a blank, a line end after
// every 8th word of a file, and two line ends after a file with at least one word.
void PrintWordListing(Channels& io, Dictionary& dictionary, const DictWord& base_word);

}  // namespace slovar
