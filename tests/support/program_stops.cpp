#include "tests/support/program_stops.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace slovar {

// Checked by hand rather than by a regular expression: the fuzz targets check a message for every input.
bool IsRuntimeErrorMessage(std::string_view message, IoError number) {
  char number_text[4];
  std::snprintf(number_text, sizeof number_text, "%03u", static_cast<unsigned>(number));
  const std::string head = std::string("Runtime error ") + number_text + " at ";
  if (message.size() != head.size() + 12 || !message.starts_with(head) || !message.ends_with(".\r\n")) return false;
  const std::string_view location = message.substr(head.size(), 9);
  for (std::size_t at = 0; at < location.size(); ++at) {
    const bool hex =
        std::isdigit(static_cast<unsigned char>(location[at])) || (location[at] >= 'A' && location[at] <= 'F');
    if (at == 4 ? location[at] != ':' : !hex) return false;
  }
  return true;
}

}  // namespace slovar
