/*
 * Tests whether a whole message, line end included, has the run-time error form for a given
 * number, with any address in upper-case hex.
 */
#include "src/testing/program_stops.h"

#include <regex>
#include <string>

namespace slovar {

bool IsRuntimeErrorMessage(std::string_view message, IoError number) {
  // Always three digits, zeros in front: 5 gives "005".
  char digits[4] = {static_cast<char>('0' + number / 100 % 10), static_cast<char>('0' + number / 10 % 10),
                    static_cast<char>('0' + number % 10), '\0'};
  const std::regex form(std::string("Runtime error ") + digits + " at [0-9A-F]{4}:[0-9A-F]{4}\\.\r\n");
  return std::regex_match(message.begin(), message.end(), form);
}

}  // namespace slovar
