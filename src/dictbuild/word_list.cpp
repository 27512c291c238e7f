#include "src/dictbuild/word_list.h"

#include <cstdint>
#include <stdexcept>

#include "src/dictionary/dictionary_format.h"
#include "src/platform/cp866_letters.h"
#include "src/platform/translation.h"

namespace slovar {
namespace {

constexpr std::size_t kCodeUnit = 4;  // bytes of a UTF-32 character

char32_t CharacterAt(const std::string& utf32le, std::size_t index) {
  const auto byte = [&](std::size_t k) {
    return static_cast<char32_t>(static_cast<std::uint8_t>(utf32le[index * kCodeUnit + k]));
  };
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

// Blanks around a word, the CR of a CR LF line end, and the byte-order mark that editors put in front
// of a file.
bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\v' || c == U'\f' || c == U'\uFEFF'; }

// ё and й written decomposed, as a base letter and a combining mark (as macOS and some lists do);
// 0 for any other pair.
char32_t Composed(char32_t base, char32_t mark) {
  if (mark == U'\u0308' && (base == U'е' || base == U'Е')) return U'ё';
  if (mark == U'\u0306' && (base == U'и' || base == U'И')) return U'й';
  return 0;
}

bool IsCapital(char32_t c) { return (c >= U'А' && c <= U'Я') || c == U'Ё'; }

std::unique_ptr<TextConverter> DecoderOf(TextConverters& converters, const std::string& charset) {
  try {
    return converters.Open("UTF-32LE", charset);
  } catch (const std::invalid_argument&) {
    throw std::invalid_argument(Filled(Translated("unknown charset '%s'; 'iconv -l' lists the known ones"), {charset}));
  }
}

}  // namespace

WordListParser::WordListParser(TextConverters& converters, const std::string& charset, bool skip_capitalised)
    : decoder_(DecoderOf(converters, charset)), skip_capitalised_(skip_capitalised) {
  if (!decoder_->Convert("\n", decoded_) || decoded_.size() != kCodeUnit || CharacterAt(decoded_, 0) != U'\n') {
    throw std::invalid_argument(
        Filled(Translated("charset '%s' does not end lines with the byte of a line feed"), {charset}));
  }
}

LineKind WordListParser::Parse(std::string_view line, std::string& word) {
  if (!decoder_->Convert(line, decoded_)) return LineKind::kInvalidInCharset;
  std::size_t first = 0;
  std::size_t end = decoded_.size() / kCodeUnit;
  while (first < end && IsBlank(CharacterAt(decoded_, first))) ++first;
  while (end > first && IsBlank(CharacterAt(decoded_, end - 1))) --end;
  if (first == end) return LineKind::kEmpty;
  word.clear();
  bool hyphenated = false;
  for (std::size_t at = first; at < end; ++at) {
    char32_t c = CharacterAt(decoded_, at);
    if (c == U'-') {
      hyphenated = true;
      continue;
    }
    if (const char32_t composed = at + 1 < end ? Composed(c, CharacterAt(decoded_, at + 1)) : 0) {
      c = composed;
      ++at;
    }
    const std::uint8_t letter = cp866::LowerCaseLetterOf(c);
    if (letter == 0) return LineKind::kNotCyrillic;
    word.push_back(static_cast<char>(letter));
  }
  // Letters joined by hyphens (кто-то, по-русски) are a word of their own kind; hyphens alone are none.
  if (hyphenated) return word.empty() ? LineKind::kNotCyrillic : LineKind::kHyphenated;
  if (word.size() < kFirstLengthIndex) return LineKind::kTooShort;
  if (word.size() > kLastLengthIndex) return LineKind::kTooLong;
  if (skip_capitalised_ && IsCapital(CharacterAt(decoded_, first))) return LineKind::kCapitalised;
  return LineKind::kWord;
}

}  // namespace slovar
