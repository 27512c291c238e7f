#include "src/wordgame/word_game.h"

#include "src/dictionary/dictionary_files.h"
#include "src/io/checked_io.h"
#include "src/io/printer_prompt.h"
#include "src/wordgame/word_listing.h"

namespace slovar {

void RunWordGame(Channels& io, Dictionary& dictionary) {
  PrinterPrompt(io);
  DictWord base_word;
  for (;;) {
    io.screen.ClearScreen();
    // Whatever is typed on the empty screen is discarded: the user presses Enter to go on.
    io.keyboard.SkipLine();
    CheckedIo(io);
    io.screen.WriteText(kBaseWordLabel.view());
    CheckedIo(io);
    base_word.length = static_cast<std::uint8_t>(io.keyboard.ReadWord(base_word.chars));
    CheckedIo(io);
    if (base_word.length == 0) return;
    PrintWordListing(io, dictionary, base_word);
    // The rest of the base word's line, then the Enter after the listing.
    io.keyboard.SkipLine();
    CheckedIo(io);
    io.keyboard.SkipLine();
    CheckedIo(io);
  }
}

}  // namespace slovar
