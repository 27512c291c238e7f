// The 40-byte record of a record file: byte 0 the word's length L, bytes 1 to L its CP866 letters, the
// rest zero.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "src/dictionary/dictionary_format.h"

namespace slovar {

using RecordBytes = std::span<char, kRecordSize>;
using ConstRecordBytes = std::span<const char, kRecordSize>;

// Fills `record` with `word`: 1 to kMaxWordLength CP866 letters.
void EncodeRecord(std::string_view word, RecordBytes record);

// What makes `record` no word of record file n, or nothing when it is one.
std::optional<std::string> RecordProblem(ConstRecordBytes record, std::uint8_t n);

// The word of a record that RecordProblem finds well formed.
std::string_view WellFormedWord(ConstRecordBytes record);

}  // namespace slovar
