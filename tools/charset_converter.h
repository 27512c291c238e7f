// Text from one charset into another through iconv(3), a piece at a time, so that a piece that is not
// valid in its charset spoils only itself.
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace slovar::tool {

class CharsetConverter {
 public:
  // Throws std::invalid_argument when iconv cannot convert between the two charsets.
  CharsetConverter(const std::string& to, const std::string& from);
  ~CharsetConverter();
  CharsetConverter(const CharsetConverter&) = delete;
  CharsetConverter& operator=(const CharsetConverter&) = delete;

  // Replaces `out` with `in` converted. False when `in` holds a sequence that is invalid or cut short in
  // the source charset, or a character that the target charset lacks.
  bool Convert(std::string_view in, std::string& out);

 private:
  iconv_t descriptor_;
};

}  // namespace slovar::tool
