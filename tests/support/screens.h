// The screen as the memory console records it, for the sequences that many tests meet.
#pragma once

#include <string>
#include <vector>

namespace slovar {

// The cleared screen with the menu and its prompt.
std::string MenuScreen();
// The highlighted printer prompt.
std::string PrinterPromptScreen();
// A line typed (CP866) and its echo, as the memory console records them.
inline std::string Echo(const std::string& cp866) { return cp866 + "\r\n"; }
// UTF-8 lines as the channels write them: CP866, each with its CR LF.
std::string LinesOf(const std::vector<std::string>& utf8_lines);

}  // namespace slovar
