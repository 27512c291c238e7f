#include "src/shell/main_menu.h"

#include <cstdint>

#include "src/dictionary/word_count_file.h"
#include "src/frequency/frequency_report.h"
#include "src/shell/cp866_text.h"
#include "src/shell/failure.h"
#include "src/shell/program_state.h"
#include "src/wordgame/word_game.h"

namespace slovar {
namespace {

constexpr auto kWordGameLine = Cp866("Игра в слова ...................1");
constexpr auto kLetterDistributionLine = Cp866("Распределение по буквам ........2");
constexpr auto kCodePrompt = Cp866("Выбран код................ ");

constexpr std::uint8_t kWordGameCode = 1;
constexpr std::uint8_t kLetterDistributionCode = 2;

void ShowMenu(ProgramState& state) {
  Screen& screen = state.screen;
  screen.ClearScreen();
  screen.WriteText(kWordGameLine.view());
  screen.WriteLineEnd();
  CheckedIo(state);
  screen.WriteText(kLetterDistributionLine.view());
  screen.WriteLineEnd();
  CheckedIo(state);
  screen.WriteLineEnd();
  CheckedIo(state);
  screen.WriteText(kCodePrompt.view());
  CheckedIo(state);
}

}  // namespace

void MainMenu(ProgramState& state) {
  for (;;) {
    ShowMenu(state);
    // Only the low 8 bits of the number count; the rest of its line stays for the task.
    const auto code = static_cast<std::uint8_t>(state.keyboard.ReadNumber());
    CheckedIo(state);
    LoadWordCounts(state);
    switch (code) {
      case kWordGameCode:
        RunWordGame(state);
        break;
      case kLetterDistributionCode:
        RunLetterDistribution(state);
        break;
      default:
        return;
    }
  }
}

}  // namespace slovar
