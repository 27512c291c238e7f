#include "src/wordgame/word_game.h"

#include "src/dictionary/record_file.h"
#include "src/shell/failure.h"
#include "src/shell/printer_prompt.h"
#include "src/shell/program_state.h"
#include "src/wordgame/word_listing.h"

namespace slovar {
void RunWordGame(ProgramState& state) {
  PrinterPrompt(state);
  DictWord base_word;
  for (;;) {
    state.screen.ClearScreen();
    // Whatever is typed on the empty screen is discarded: the user presses Enter to go on.
    state.keyboard.SkipLine();
    CheckedIo(state);
    state.screen.WriteText(kBaseWordLabel.view());
    CheckedIo(state);
    base_word.length = static_cast<std::uint8_t>(state.keyboard.ReadWord(base_word.chars));
    CheckedIo(state);
    if (base_word.length == 0) return;
    PrintWordListing(state, base_word);
    // The rest of the base word's line, then the Enter after the listing.
    state.keyboard.SkipLine();
    CheckedIo(state);
    state.keyboard.SkipLine();
    CheckedIo(state);
  }
}

}  // namespace slovar
