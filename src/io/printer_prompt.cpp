/*
 * Sends the prompt out and checks for failure before each wait, so that an error or the break key
 * ends the program instead of leading into another read.
 */
#include "src/io/printer_prompt.h"

#include "src/io/cp866_text.h"
#include "src/io/checked_io.h"

namespace slovar {
namespace {
constexpr auto kSwitchPrinterOn = Cp866("ВКЛЮЧИ ПРИНТЕР ");
constexpr std::uint8_t kWhite = 15;
constexpr std::uint8_t kLightGrey = 7;
}  // namespace

void PrinterPrompt(Channels& io) {
  io.screen.Highlight(kWhite);
  io.screen.WriteText(kSwitchPrinterOn.view());
  io.screen.WriteLineEnd();
  CheckedIo(io);
  io.screen.Highlight(kLightGrey);
  io.keyboard.SkipLine();
  CheckedIo(io);
  io.keyboard.SkipLine();
  CheckedIo(io);
}

}  // namespace slovar
