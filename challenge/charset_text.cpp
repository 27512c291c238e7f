/*
 * Turns a whole text into CP866 by feeding it byte by byte to a decoder that keeps its state
 * between bytes.
 */
#include "challenge/charset_text.h"

namespace slovar::challenge {

const posix::Charset& Utf8Charset() {
  static const posix::Charset utf8("UTF-8");
  return utf8;
}

Cp866 ToCp866(std::string_view text, const posix::Charset& charset) {
  posix::InputDecoder decoder(charset);
  Cp866 cp866;
  const auto put = [&](const posix::InputDecoder::Decoded& decoded) {
    cp866.append(reinterpret_cast<const char*>(decoded.bytes.data()), decoded.size);
  };
  for (const char c : text) put(decoder.Feed(static_cast<std::uint8_t>(c)));
  // Gives out what the decoder still holds when the text ends inside a character.
  put(decoder.Finish());
  return cp866;
}

}  // namespace slovar::challenge
