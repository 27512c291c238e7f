/*
 * Writes a word into a fixed-size record, finds the first fault of a record, and gives a view of
 * its word. WellFormedWord trusts the length byte, so RecordProblem must have found nothing first;
 * the view points into the record and lasts no longer than its bytes.
 */
#include "src/dictionary/word_record.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "src/platform/cp866_letters.h"
#include "src/platform/translation.h"

namespace slovar {
namespace {

std::string Hex(char byte) {
  char text[5];
  // Going through uint8_t keeps a signed char from extending its sign: 0xAA would otherwise print
  // as 0xFFFFFFAA and be cut by the buffer.
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(static_cast<std::uint8_t>(byte)));
  return text;
}

}  // namespace

void EncodeRecord(std::string_view word, RecordBytes record) {
  record[0] = static_cast<char>(word.size());
  const auto after_word = std::copy(word.begin(), word.end(), record.begin() + 1);
  std::fill(after_word, record.end(), '\0');
}

std::optional<std::string> RecordProblem(ConstRecordBytes record, std::uint8_t n) {
  const auto length = static_cast<std::uint8_t>(record[0]);
  if (length != n)
    return Filled(Translated("length byte %s, expected %s"), {std::to_string(length), std::to_string(n)});
  // The length equals n by now, so an n below kRecordSize keeps this loop inside the record.
  for (std::size_t at = 1; at <= length; ++at) {
    if (!cp866::IsLowerCaseLetter(static_cast<std::uint8_t>(record[at]))) {
      return Filled(Translated("byte %s is %s, not a lower-case Russian letter in CP866"),
                    {std::to_string(at), Hex(record[at])});
    }
  }
  for (std::size_t at = length + 1; at < kRecordSize; ++at) {
    if (record[at] != '\0') {
      return Filled(Translated("byte %s after the word is %s, not 0"), {std::to_string(at), Hex(record[at])});
    }
  }
  return std::nullopt;
}

std::string_view WellFormedWord(ConstRecordBytes record) {
  return {record.data() + 1, static_cast<std::uint8_t>(record[0])};
}

}  // namespace slovar
