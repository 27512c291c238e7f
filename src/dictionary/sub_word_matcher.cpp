#include "src/dictionary/sub_word_matcher.h"

namespace slovar {

namespace {

constexpr int kFieldBits = 6;
constexpr int kFieldsPerWord = 64 / kFieldBits;
// A field starts at this less the count and has gone over once it reaches this: a word of up to 32
// characters stays within its 6 bits.
constexpr std::uint64_t kOver = 32;

}  // namespace

SubWordMatcher::SubWordMatcher(std::span<const std::uint8_t> base_word, VectorUnit unit)
    : unit_(unit), set_(CharacterSetOf(base_word)), candidates_(CandidatesFor(set_, unit)) {
  std::array<std::uint64_t, 256> count{};
  for (const std::uint8_t c : base_word) ++count[c];
  base_has_used_mark_ = count[kUsedPosition] != 0;
  // The same for the vector count: a "0" is free, but as a word's first character when the base word has
  // none.
  for (int c = 0; c < 256; ++c) counted_.held[c] = static_cast<std::uint8_t>(count[c]);
  counted_.held[kUsedPosition] = CountedLetters::kAnyNumber;
  if (!base_has_used_mark_) counted_.refused_first = kUsedPosition;
  // A new field that starts at 31 less `held`: where its 1 goes in the words.
  int fields = 0;
  const auto new_field = [this, &fields](std::uint64_t held) {
    const auto word = static_cast<std::size_t>(fields / kFieldsPerWord);
    const int shift = fields % kFieldsPerWord * kFieldBits;
    ++fields;
    start_[word] += (kOver - 1 - held) << shift;
    over_[word] |= kOver << shift;
    Fields one{};
    one[word] = std::uint64_t{1} << shift;
    return one;
  };
  // One field for all the characters the base word lacks, one for each it holds: at most 22 of them, as
  // a base word has at most 21 characters.
  const Fields foreign = new_field(0);
  for (int c = 0; c < 256; ++c) {
    if (c != kUsedPosition) add_[c] = count[c] == 0 ? foreign : new_field(count[c]);
  }
}

}  // namespace slovar
