// The layout of the frequency report: the same 23 lines on the screen and on the printer.
#pragma once

#include <cstdint>

#include "src/dictionary/word_count_file.h"
#include "src/frequency/letter_tally.h"

namespace slovar {

struct Channels;
class OutputChannel;

// The number of words the report gives: the sum of the counts of files 4 to 21, wrapping as 32-bit
// arithmetic does, whatever was read.
std::int32_t TotalWords(const WordCountTable& counts);

// The title, the 16 rows of two places each, the number of words (from the counts), of letters and the
// average length; each step checked.
void WriteFrequencyReport(Channels& io, OutputChannel& channel, const LetterAnalysis& analysis,
                          const WordCountTable& word_counts);

}  // namespace slovar
