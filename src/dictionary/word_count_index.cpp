/*
 * Turns the record counts into the text of the index and back. ParseWordCounts takes the text
 * apart from the front, one line for each entry, and returns at the first line that breaks the
 * format; the entries before it are then set and the rest are 0. FormatWordCounts checks nothing,
 * so its text reads back only if entries that name no record file are 0.
 */
#include "src/dictionary/word_count_index.h"

#include <charconv>
#include <limits>

#include "src/platform/translation.h"

namespace slovar {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::uint32_t kMaxCount = std::numeric_limits<std::int32_t>::max();

bool NamesRecordFile(int entry) { return entry >= kFirstLengthIndex && entry <= kLastLengthIndex; }

// A text of nothing but blanks comes back empty, and ParseCount then refuses it, since from_chars
// finds no digit.
std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The count written in `text`: decimal digits of a value that the game's signed 32-bit entries hold.
std::optional<std::uint32_t> ParseCount(std::string_view text) {
  std::uint32_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // For "1 2" from_chars stops before the end, and it fails on a sign or on more than 32 bits.
  // 2147483648 still fits the unsigned type, so only kMaxCount catches it.
  if (error != std::errc() || end != text.data() + text.size() || count > kMaxCount) {
    return std::nullopt;
  }
  return count;
}

}  // namespace

std::string FormatWordCounts(const WordCounts& counts) {
  std::string text;
  for (int entry = 1; entry <= kWordCountEntries; ++entry) {
    text += std::to_string(counts[entry]);
    text += kLineEnd;
  }
  return text;
}

std::optional<IndexProblem> ParseWordCounts(std::string_view text, WordCounts& counts) {
  counts.fill(0);
  for (int entry = 1; entry <= kWordCountEntries; ++entry) {
    const std::size_t feed = text.find('\n');
    // An empty text has no line feed either, so this test must come before the next one, or a
    // missing line would be reported as "no line end".
    if (text.empty())
      return IndexProblem{entry, Filled(TranslatedPlural("missing; the index has %s line",
                                                         "missing; the index has %s lines", kWordCountEntries),
                                        {std::to_string(kWordCountEntries)})};
    if (feed == std::string_view::npos) return IndexProblem{entry, Translated("no line end")};
    // Testing for 0 first keeps feed - 1 from wrapping round when the line is a bare line feed.
    if (feed == 0 || text[feed - 1] != '\r') return IndexProblem{entry, Translated("line ends in LF without CR")};
    const std::string_view number = WithoutBlanks(text.substr(0, feed - 1));
    const std::optional<std::uint32_t> count = ParseCount(number);
    if (!count) return IndexProblem{entry, Filled(Translated("not a count from 0 to %s"), {std::to_string(kMaxCount)})};
    if (*count != 0 && !NamesRecordFile(entry)) {
      return IndexProblem{
          entry, Filled(Translated("count %s for no record file; this line holds 0"), {std::to_string(*count)})};
    }
    counts[entry] = *count;
    text.remove_prefix(feed + 1);
  }
  if (!text.empty()) {
    return IndexProblem{kWordCountEntries + 1,
                        Filled(TranslatedPlural("text after the %s line", "text after the %s lines", kWordCountEntries),
                               {std::to_string(kWordCountEntries)})};
  }
  return std::nullopt;
}

}  // namespace slovar
