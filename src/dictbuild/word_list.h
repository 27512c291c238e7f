// A line of a word list as the dictionary takes it: one word of 4 to 21 Russian letters, surrounding
// blanks ignored, upper case folded to lower case, ё and й also when written decomposed, stored in
// CP866. A word that begins with a capital (a name, an abbreviation) may be left out instead.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "src/platform/text_converter.h"

namespace slovar {

// kHyphenated: Russian letters joined by hyphens (кто-то), which no dictionary word holds;
// kCapitalised: a word that begins with a capital, when those are left out.
enum class LineKind { kWord, kEmpty, kInvalidInCharset, kNotCyrillic, kHyphenated, kTooShort, kTooLong, kCapitalised };
inline constexpr int kLineKinds = static_cast<int>(LineKind::kCapitalised) + 1;

class WordListParser {
 public:
  // Lines in `charset`: one that `converters` know and that ends a line with the single byte of a line
  // feed, as UTF-8, KOI8-R and CP1251 do. Throws std::invalid_argument for any other.
  // With `skip_capitalised`, a word whose first letter is a capital is kCapitalised, not kWord.
  WordListParser(TextConverters& converters, const std::string& charset, bool skip_capitalised = false);

  // What `line`, without its line feed, holds; for kWord, `word` receives the word in CP866.
  LineKind Parse(std::string_view line, std::string& word);

 private:
  std::unique_ptr<TextConverter> decoder_;  // to UTF-32LE, four bytes a character
  bool skip_capitalised_;
  std::string decoded_;
};

}  // namespace slovar
