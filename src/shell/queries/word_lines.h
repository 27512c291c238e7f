// What the queries print: words, one a line in the locale's charset as they come, or their number for each
// length and the total.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <span>

#include "src/dictionary/dictionary_format.h"
#include "src/platform/charset.h"

namespace slovar {

struct LengthRange {
  std::size_t min = 0;
  std::size_t max = std::numeric_limits<std::size_t>::max();

  bool Holds(std::size_t length) const { return length >= min && length <= max; }
};

// What words and match share: which words, and whether their number instead.
struct ListingOptions {
  LengthRange lengths;  // words of other lengths are left out
  bool count = false;   // the number of words of each length and the total, not the words
  bool fold = false;    // е and ё are one letter
};

// The CP866 text and a line end in the locale's charset.
void WriteLine(std::span<const std::uint8_t> cp866, const Charset& charset, std::ostream& out);

// The accepted words of a walk (an AcceptedWordConsumer of the game's filter) of the lengths of a range.
class WordLines {
 public:
  WordLines(LengthRange lengths, bool count, const Charset& charset, std::ostream& out)
      : lengths_(lengths), count_(count), charset_(charset), out_(out) {}

  void BeginFile(std::uint8_t) {}
  void EndFile(std::uint8_t) {}
  void Accepted(std::span<const std::uint8_t> word) {
    if (!lengths_.Holds(word.size())) return;
    ++of_length_[word.size()];
    if (!count_) WriteLine(word, charset_, out_);
  }

  // For a count, after the walk.
  void WriteCounts() const;
  bool found() const;

 private:
  LengthRange lengths_;
  bool count_;
  const Charset& charset_;
  std::ostream& out_;
  std::array<std::size_t, kMaxWordLength + 1> of_length_{};
};

}  // namespace slovar
