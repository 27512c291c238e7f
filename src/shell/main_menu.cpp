/*
 * Draws the menu, reads a code, loads the word counts and runs the chosen task, again and again
 * until the code is neither 1 nor 2. CheckedIo follows each row and the read, so a failure is met
 * before the next step begins.
 */
#include "src/shell/main_menu.h"

#include <cstdint>

#include "src/dictionary/word_count_file.h"
#include "src/frequency/letter_distribution.h"
#include "src/io/cp866_text.h"
#include "src/io/checked_io.h"
#include "src/shell/program_state.h"
#include "src/wordgame/word_game.h"

namespace slovar {
namespace {

constexpr auto kWordGameLine = Cp866("Игра в слова ...................1");
constexpr auto kLetterDistributionLine = Cp866("Распределение по буквам ........2");
constexpr auto kCodePrompt = Cp866("Выбран код................ ");

constexpr std::uint8_t kWordGameCode = 1;
constexpr std::uint8_t kLetterDistributionCode = 2;

void ShowMenu(Channels& io) {
  Screen& screen = io.screen;
  screen.ClearScreen();
  screen.WriteText(kWordGameLine.view());
  screen.WriteLineEnd();
  CheckedIo(io);
  screen.WriteText(kLetterDistributionLine.view());
  screen.WriteLineEnd();
  CheckedIo(io);
  screen.WriteLineEnd();
  CheckedIo(io);
  screen.WriteText(kCodePrompt.view());
  CheckedIo(io);
}

}  // namespace

void MainMenu(ProgramState& state) {
  Channels& io = state.io;
  for (;;) {
    ShowMenu(io);
    // Only the low 8 bits of the number count; the rest of its line stays for the task.
    const auto code = static_cast<std::uint8_t>(io.keyboard.ReadNumber());
    CheckedIo(io);
    // Comes before the code is looked at, so a missing index stops the program even on an ending
    // code.
    LoadWordCounts(io, state.dictionary.word_count_file, state.dictionary.word_counts);
    switch (code) {
      case kWordGameCode:
        RunWordGame(io, state.dictionary);
        break;
      case kLetterDistributionCode:
        RunLetterDistribution(io, state.dictionary);
        break;
      default:
        return;
    }
  }
}

}  // namespace slovar
