/*
 * Writes the report to whichever channel it is given, with a CheckedIo after each line and in the
 * middle of each table row. The analysis must already be ordered: its tally then holds letter
 * indexes by place, while entry 0 still holds the number of letters.
 */
#include "src/frequency/frequency_report.h"

#include <cstdint>

#include "src/io/checked_io.h"
#include "src/io/cp866_text.h"

namespace slovar {
namespace {

constexpr auto kTitle = Cp866("ЧАСТОТНЫЙ АНАЛИЗ АЛФАВИТА");
constexpr auto kWordsLabel = Cp866("Число слов в словаре ");
constexpr auto kLettersLabel = Cp866("Число букв           ");
constexpr auto kAverageLabel = Cp866("Средняя длина слова  ");
constexpr std::uint8_t kTwoBlanks[] = {' ', ' '};
constexpr int kRows = kLetterCount / 2;

// The tally entry is a letter index here, not a count; LetterCode turns it into the character to
// write.
void WritePlace(OutputChannel& channel, const LetterAnalysis& analysis, int place) {
  channel.WriteChar(LetterCode(analysis.tally[place]), 0);
  channel.WriteText(kTwoBlanks);
  channel.WriteReal(analysis.frequencies[place], 8, 6);
}

// Places run down the columns: row 1 shows places 1 and 17, row 16 shows places 16 and 32.
void WriteTableRow(Channels& io, OutputChannel& channel, const LetterAnalysis& analysis, int row) {
  WritePlace(channel, analysis, row);
  channel.WriteChar(' ', 8);
  CheckedIo(io);
  WritePlace(channel, analysis, row + kRows);
  channel.WriteLineEnd();
  CheckedIo(io);
}

}  // namespace

std::int32_t TotalWords(const WordCountTable& counts) {
  std::uint32_t sum = 0;
  // Summed unsigned because signed overflow is undefined. Negative counts still work out: 5 and -2
  // give 3.
  for (int n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) sum += static_cast<std::uint32_t>(counts[n]);
  return static_cast<std::int32_t>(sum);
}

void WriteFrequencyReport(Channels& io, OutputChannel& channel, const LetterAnalysis& analysis,
                          const WordCountTable& word_counts) {
  channel.WriteText(kTitle.view());
  channel.WriteLineEnd();
  CheckedIo(io);
  channel.WriteLineEnd();
  CheckedIo(io);
  for (int row = 1; row <= kRows; ++row) WriteTableRow(io, channel, analysis, row);
  channel.WriteLineEnd();
  CheckedIo(io);

  const std::int32_t words = TotalWords(word_counts);
  channel.WriteText(kWordsLabel.view());
  channel.WriteInteger(words, 11);
  channel.WriteLineEnd();
  CheckedIo(io);
  channel.WriteText(kLettersLabel.view());
  channel.WriteInteger(analysis.tally[0], 11);
  channel.WriteLineEnd();
  CheckedIo(io);
  channel.WriteText(kAverageLabel.view());
  // With 11 letters in 3 words the quotient is 3.67 when rounded. A sum of 0 words, as from counts
  // of 2 and -2, stops the program here.
  channel.WriteReal(CheckedDivide(io, analysis.tally[0], words), 4, 2);
  channel.WriteLineEnd();
  CheckedIo(io);
  channel.WriteLineEnd();
  CheckedIo(io);
}

}  // namespace slovar
