/*
 * Runs one analysis from counting to printing. The order of the steps is fixed: the frequencies
 * need the counts, and the ordering then writes letter indexes over those counts. The printout
 * reuses the finished analysis, so the dictionary is walked once for both reports.
 */
#include "src/frequency/letter_distribution.h"

#include <cstdint>

#include "src/dictionary/dictionary.h"
#include "src/frequency/frequency_report.h"
#include "src/io/checked_io.h"
#include "src/io/cp866_text.h"
#include "src/io/printer_prompt.h"

namespace slovar {
namespace {
constexpr auto kPrintQuestion = Cp866("На принтер - 1, нет - 0 ");
constexpr std::uint8_t kPrintAnswer = 1;
}  // namespace

void RunLetterDistribution(Channels& io, Dictionary& dictionary) {
  // Rebuilt by every analysis, and kept only for its report.
  LetterAnalysis analysis;
  io.screen.ClearScreen();
  CountLetters(io, dictionary, analysis.tally);
  ComputeFrequencies(io, analysis.tally, analysis.frequencies);
  OrderByFrequency(analysis.tally, analysis.frequencies);
  WriteFrequencyReport(io, io.screen, analysis, dictionary.word_counts);

  io.screen.WriteText(kPrintQuestion.view());
  CheckedIo(io);
  // Only the low 8 bits of the answer count.
  const auto answer = static_cast<std::uint8_t>(io.keyboard.ReadNumber());
  CheckedIo(io);
  // An answer of 257 prints as well, since its low 8 bits are 1.
  if (answer != kPrintAnswer) return;

  PrinterPrompt(io);
  io.printer.BeginPrintout();
  io.printer.WriteLineEnd();
  CheckedIo(io);
  io.printer.WriteLineEnd();
  CheckedIo(io);
  WriteFrequencyReport(io, io.printer, analysis, dictionary.word_counts);
  io.printer.EndPrintout();
}

}  // namespace slovar
