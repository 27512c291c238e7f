#include "src/shell/queries/word_lines.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace slovar {

void WriteLine(std::span<const std::uint8_t> cp866, const Charset& charset, std::ostream& out) {
  // A word in one write, a longer line in a few.
  constexpr std::size_t kPiece = kMaxWordLength;
  std::array<char, kPiece * Charset::kMaxEncodedSize + 1> line;
  std::size_t at = 0;
  do {
    const std::span<const std::uint8_t> piece = cp866.subspan(at, std::min(kPiece, cp866.size() - at));
    std::size_t size = 0;
    for (const std::uint8_t c : piece) {
      // All the room a character may take, copied at once, and only its own kept: a call of memmove for
      // each character would cost more than the rest of a query's line.
      const auto shown = charset.Encode(c);
      std::memcpy(line.data() + size, shown.data(), Charset::kMaxEncodedSize);
      size += shown.size();
    }
    at += piece.size();
    if (at == cp866.size()) line[size++] = '\n';
    out.write(line.data(), static_cast<std::streamsize>(size));
  } while (at < cp866.size());
}

void WordLines::WriteCounts() const {
  for (std::size_t length = 0; length < of_length_.size(); ++length) {
    if (of_length_[length] != 0) out_ << length << '\t' << of_length_[length] << '\n';
  }
  out_ << "total\t" << std::accumulate(of_length_.begin(), of_length_.end(), std::size_t{0}) << '\n';
}

bool WordLines::found() const {
  return std::any_of(of_length_.begin(), of_length_.end(), [](std::size_t words) { return words != 0; });
}

}  // namespace slovar
