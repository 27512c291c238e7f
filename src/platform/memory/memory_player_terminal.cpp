/*
 * Plays the scripted input back one entry at a time and gathers the output, marks included, in one
 * string.
 */
#include "src/platform/memory/memory_player_terminal.h"

#include <algorithm>

namespace slovar {

void MemoryPlayerTerminal::ShowLong(const std::string& cp866) {
  const auto lines = static_cast<std::size_t>(std::count(cp866.begin(), cp866.end(), '\n'));
  // Counts line ends: on 25 rows, 24 go out plainly and 25 get the mark.
  if (screen_ && lines >= rows_) shown_ += "<PAGER>";
  shown_ += cp866;
}

std::string MemoryPlayerTerminal::OnTheScreen() const {
  constexpr std::string_view kClear = "<CLS>";
  const std::size_t clear = shown_.rfind(kClear);
  return clear == std::string::npos ? shown_ : shown_.substr(clear + kClear.size());
}

LineRead MemoryPlayerTerminal::ReadLine(std::string& line) {
  if (typed_.empty()) return LineRead::kEnded;
  Typed next = std::move(typed_.front());
  typed_.pop_front();
  // Typed lines leave columns at 0, so a positive value means a resize; `line` is then left
  // untouched.
  if (next.columns > 0) {
    columns_ = next.columns;
    rows_ = next.rows;
    return LineRead::kResized;
  }
  line = std::move(next.line);
  // The terminal echoes what is typed; pipes do not.
  if (screen_) shown_ += line + "\n";
  return LineRead::kLine;
}

}  // namespace slovar
