/*
 * Builds screen texts for comparison by joining the console's ASCII markers, such as <CLS>, to
 * Russian text converted to CP866.
 */
#include "tests/support/screens.h"

#include "tests/support/dictionary_fixture.h"

namespace slovar {

std::string MenuScreen() {
  return "<CLS>" + ToCp866(
                       "Игра в слова ...................1\r\n"
                       "Распределение по буквам ........2\r\n"
                       "\r\n"
                       "Выбран код................ ");
}

// The last line gets its CR LF too, and an empty list gives an empty string.
std::string LinesOf(const std::vector<std::string>& utf8_lines) {
  std::string text;
  for (const std::string& line : utf8_lines) text += ToCp866(line) + "\r\n";
  return text;
}

std::string PrinterPromptScreen() { return "<FG15>" + ToCp866("ВКЛЮЧИ ПРИНТЕР ") + "\r\n<FG7>"; }

}  // namespace slovar
