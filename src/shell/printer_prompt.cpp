/*
 * Shows a prompt in white, sets the colour back to light grey and then reads past two lines of
 * keyboard input, with CheckedIo run after the output and after each line.
 */
#include "src/shell/printer_prompt.h"

#include "src/shell/cp866_text.h"
#include "src/shell/failure.h"
#include "src/shell/program_state.h"

namespace slovar {
namespace {
constexpr auto kSwitchPrinterOn = Cp866("ВКЛЮЧИ ПРИНТЕР ");
constexpr std::uint8_t kWhite = 15;
constexpr std::uint8_t kLightGrey = 7;
}  // namespace

void PrinterPrompt(ProgramState& state) {
  state.screen.Highlight(kWhite);
  state.screen.WriteText(kSwitchPrinterOn.view());
  state.screen.WriteLineEnd();
  CheckedIo(state);
  state.screen.Highlight(kLightGrey);
  state.keyboard.SkipLine();
  CheckedIo(state);
  state.keyboard.SkipLine();
  CheckedIo(state);
}

}  // namespace slovar
