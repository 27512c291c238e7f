#include "src/shell/queries/typed_text.h"

#include "src/io/text_input.h"
#include "src/platform/cp866_letters.h"

namespace slovar {
namespace {

constexpr std::string_view kMarks = "?*[]!^";

}  // namespace

std::vector<TypedCharacter> TypedCharacters(std::string_view typed, const Charset& charset) {
  InputDecoder decoder(charset);
  std::vector<TypedCharacter> line;
  bool ended = false;
  // `fed`: the typed byte that gave `decoded`, 0 at the end.
  const auto put = [&](const InputDecoder::Decoded& decoded, char fed) {
    const bool mark = fed != 0 && kMarks.find(fed) != std::string_view::npos;
    for (std::size_t i = 0; i < decoded.size && !ended; ++i) {
      const std::uint8_t c = decoded.bytes[i];
      ended = c == '\r' || c == '\n' || c == kEndOfText;
      // A byte typed as a mark comes last of what its feed decodes, after the '?' of a sequence it broke.
      if (!ended)
        line.push_back({cp866::LowerCase(c), mark && i + 1 == decoded.size && c == static_cast<std::uint8_t>(fed)});
    }
  };
  for (const char c : typed) put(decoder.Feed(static_cast<std::uint8_t>(c)), c);
  put(decoder.Finish(), 0);
  return line;
}

}  // namespace slovar
