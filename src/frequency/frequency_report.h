// The layout of the frequency report: the same 23 lines on the screen and on the printer.
#pragma once

#include "src/dictionary/word_count_file.h"
#include "src/frequency/letter_tally.h"

namespace slovar {

struct Channels;
class OutputChannel;

// The title, the 16 rows of two places each, the number of words (from the counts), of letters and the
// average length; each step checked.
void WriteFrequencyReport(Channels& io, OutputChannel& channel, const LetterAnalysis& analysis,
                          const WordCountTable& word_counts);

}  // namespace slovar
