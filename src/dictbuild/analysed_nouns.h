// The words that a morphological analyser names as common nouns in the nominative singular, for the
// dictionary of the challenge: the stream format of lttoolbox's lt-proc, one word a line,
// "^surface/lemma<tag><tag>.../lemma<tag>...$", each analysis after a slash, a word it does not know marked
// "*surface".
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "src/platform/folders.h"

namespace slovar {

// The word of `line` when one of its analyses is a common noun (its first tag <n>; names are <np>) in the
// singular (<sg>) and the nominative (<nom>), and the word is written in small Russian letters; none for
// any other line.
std::optional<std::string_view> AnalysedNoun(std::string_view line);

// Writes the nouns of the analyser's output in `inputs` (standard input for none, or for "-"), one a line
// as they are written there. Throws std::system_error naming an input that cannot be read.
void PrintAnalysedNouns(const std::vector<std::string>& inputs, Disk& disk, std::ostream& out);

}  // namespace slovar
