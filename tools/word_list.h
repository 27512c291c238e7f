// A line of a word list as the dictionary takes it: one word of 4 to 21 Russian letters, surrounding
// blanks ignored, upper case folded to lower case, ё and й also when written decomposed, stored in
// CP866.
#pragma once

#include <string>
#include <string_view>

#include "tools/charset_converter.h"

namespace slovar::tool {

enum class LineKind { kWord, kEmpty, kInvalidInCharset, kNotCyrillic, kTooShort, kTooLong };
inline constexpr int kLineKinds = static_cast<int>(LineKind::kTooLong) + 1;

class WordListParser {
 public:
  // Lines in `charset`: one that iconv knows and that ends a line with the single byte of a line feed,
  // as UTF-8, KOI8-R and CP1251 do. Throws std::invalid_argument for any other.
  explicit WordListParser(const std::string& charset);

  // What `line`, without its line feed, holds; for kWord, `word` receives the word in CP866.
  LineKind Parse(std::string_view line, std::string& word);

 private:
  CharsetConverter decoder_;  // to UTF-32LE, four bytes a character
  std::string decoded_;
};

}  // namespace slovar::tool
