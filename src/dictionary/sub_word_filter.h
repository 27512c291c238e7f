// The words of a walk that a base word spells, in the walk's order, handed on: the one selection that the
// printed listing and the dictionary tool's query both use.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <utility>

#include "src/dictionary/dictionary_files.h"
#include "src/dictionary/sub_word_matcher.h"

namespace slovar {

// What takes the words: BeginFile(n) after file n is opened, Accepted(word) for each word spelled,
// EndFile(n) after the file is closed.
template <typename Consumer>
concept AcceptedWordConsumer = requires(Consumer& consumer, std::uint8_t n, std::span<const std::uint8_t> word) {
  consumer.BeginFile(n);
  consumer.Accepted(word);
  consumer.EndFile(n);
};

// What decides: Accepted(run) the bits of the at most 64 records of the run whose words are accepted. The
// game's is the SubWordMatcher of its base word.
template <typename Matcher>
concept WordMatcher = requires(const Matcher& matcher, RecordRun run) {
  { matcher.Accepted(run) } -> std::same_as<std::uint64_t>;
};

// A walk task (WalkTask of the dictionary walk).
template <AcceptedWordConsumer Consumer, WordMatcher Matcher = SubWordMatcher>
class SubWordFilter {
 public:
  SubWordFilter(const DictWord& base_word, Consumer& consumer) : matcher_(base_word.view()), consumer_(consumer) {}
  SubWordFilter(Matcher matcher, Consumer& consumer) : matcher_(std::move(matcher)), consumer_(consumer) {}

  void BeginFile(std::uint8_t n) { consumer_.BeginFile(n); }

  // The words are decided 64 records at once, and handed on in order.
  void Words(RecordRun run) {
    for (std::size_t at = 0; at < run.count; at += kRunPart) {
      const RecordRun part{run.record(at), std::min(kRunPart, run.count - at)};
      for (std::uint64_t accepted = matcher_.Accepted(part); accepted != 0; accepted &= accepted - 1) {
        consumer_.Accepted(RecordWord(part.record(static_cast<std::size_t>(std::countr_zero(accepted)))));
      }
    }
  }

  void EndFile(std::uint8_t n) { consumer_.EndFile(n); }

 private:
  static constexpr std::size_t kRunPart = 64;  // the records of one answer of Accepted

  const Matcher matcher_;
  Consumer& consumer_;
};

}  // namespace slovar
