// Text from one charset into another, a piece at a time, so that a piece that is not valid in its charset
// spoils only itself: the word lists of a dictionary, in whatever charset the platform knows
// (posix/charset_converter.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace slovar {

class TextConverter {
 public:
  virtual ~TextConverter() = default;
  // Replaces `out` with `in` converted. False when `in` holds a sequence that is invalid or cut short in
  // the source charset, or a character that the target charset lacks.
  virtual bool Convert(std::string_view in, std::string& out) = 0;
};

class TextConverters {
 public:
  virtual ~TextConverters() = default;
  // Throws std::invalid_argument when the platform cannot convert between the two charsets.
  virtual std::unique_ptr<TextConverter> Open(const std::string& to, const std::string& from) = 0;
};

}  // namespace slovar
