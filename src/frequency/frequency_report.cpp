#include "src/frequency/frequency_report.h"

#include <cstdint>

#include "src/frequency/letter_tally.h"
#include "src/shell/cp866_text.h"
#include "src/shell/failure.h"
#include "src/shell/printer_prompt.h"
#include "src/shell/program_state.h"

namespace slovar {
namespace {

constexpr auto kTitle = Cp866("ЧАСТОТНЫЙ АНАЛИЗ АЛФАВИТА");
constexpr auto kWordsLabel = Cp866("Число слов в словаре ");
constexpr auto kLettersLabel = Cp866("Число букв           ");
constexpr auto kAverageLabel = Cp866("Средняя длина слова  ");
constexpr auto kPrintQuestion = Cp866("На принтер - 1, нет - 0 ");
constexpr std::uint8_t kTwoBlanks[] = {' ', ' '};
constexpr int kRows = kLetterCount / 2;
constexpr std::uint8_t kPrintAnswer = 1;

// The sum of the counts of files 4 to 21, wrapping as 32-bit arithmetic does.
std::int32_t TotalWords(const WordCountTable& counts) {
  std::uint32_t sum = 0;
  for (int n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) sum += static_cast<std::uint32_t>(counts[n]);
  return static_cast<std::int32_t>(sum);
}

void WritePlace(ProgramState& state, OutputChannel& channel, int place) {
  channel.WriteChar(LetterCode(state.tally[place]), 0);
  channel.WriteText(kTwoBlanks);
  channel.WriteReal(state.frequencies[place], 8, 6);
}

void WriteTableRow(ProgramState& state, OutputChannel& channel, int row) {
  WritePlace(state, channel, row);
  channel.WriteChar(' ', 8);
  CheckedIo(state);
  WritePlace(state, channel, row + kRows);
  channel.WriteLineEnd();
  CheckedIo(state);
}

}  // namespace

void WriteFrequencyReport(ProgramState& state, OutputChannel& channel) {
  channel.WriteText(kTitle.view());
  channel.WriteLineEnd();
  CheckedIo(state);
  channel.WriteLineEnd();
  CheckedIo(state);
  for (int row = 1; row <= kRows; ++row) WriteTableRow(state, channel, row);
  channel.WriteLineEnd();
  CheckedIo(state);

  const std::int32_t words = TotalWords(state.word_counts);
  channel.WriteText(kWordsLabel.view());
  channel.WriteInteger(words, 11);
  channel.WriteLineEnd();
  CheckedIo(state);
  channel.WriteText(kLettersLabel.view());
  channel.WriteInteger(state.tally[0], 11);
  channel.WriteLineEnd();
  CheckedIo(state);
  channel.WriteText(kAverageLabel.view());
  channel.WriteReal(CheckedDivide(state, state.tally[0], words), 4, 2);
  channel.WriteLineEnd();
  CheckedIo(state);
  channel.WriteLineEnd();
  CheckedIo(state);
}

void RunLetterDistribution(ProgramState& state) {
  state.screen.ClearScreen();
  CountLetters(state);
  ComputeFrequencies(state);
  OrderByFrequency(state.tally, state.frequencies);
  WriteFrequencyReport(state, state.screen);

  state.screen.WriteText(kPrintQuestion.view());
  CheckedIo(state);
  const auto answer = static_cast<std::uint8_t>(state.keyboard.ReadNumber());
  CheckedIo(state);
  if (answer != kPrintAnswer) return;

  PrinterPrompt(state);
  state.printer.WriteLineEnd();
  CheckedIo(state);
  state.printer.WriteLineEnd();
  CheckedIo(state);
  WriteFrequencyReport(state, state.printer);
}

}  // namespace slovar
