// The words of a walk that a base word spells, in the walk's order, handed on: the one selection that the
// printed listing and the dictionary tool's query both use.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "src/dictionary/dictionary_parts.h"
#include "src/dictionary/record_file.h"
#include "src/wordgame/sub_word_matcher.h"

namespace slovar {

// What takes the words: BeginFile(n) after file n is opened, Accepted(word) for each word spelled,
// EndFile(n) after the file is closed.
template <typename Consumer>
concept AcceptedWordConsumer = requires(Consumer& consumer, std::uint8_t n, std::span<const std::uint8_t> word) {
  consumer.BeginFile(n);
  consumer.Accepted(word);
  consumer.EndFile(n);
};

// A walk task (WalkTask of the dictionary walk), which a large file may also be walked for in parts.
template <AcceptedWordConsumer Consumer>
class SubWordFilter {
 public:
  // The words that a part of a large file spells, kept in its store, each as its length and its characters,
  // until the walk comes to them; a part that fills the store ends there.
  class Part {
   public:
    Part(SubWordFilter& filter, PartStore& store) : matcher_(filter.matcher_), kept_(store.bytes) {}

    std::size_t Take(RecordRun run) {
      for (std::size_t at = 0; at < run.count; at += kRunPart) {
        if (kept_.size() - used_ < kRunPart * (kMaxWordLength + 1)) return at;
        ForEachSpelled(matcher_, PartOf(run, at), [this](std::span<const std::uint8_t> word) {
          kept_[used_++] = static_cast<std::uint8_t>(word.size());
          std::copy(word.begin(), word.end(), kept_.begin() + static_cast<std::ptrdiff_t>(used_));
          used_ += word.size();
        });
      }
      return run.count;
    }

    // Each word kept, in order.
    template <typename Take>
    void ForEachWord(Take&& take) const {
      for (std::size_t at = 0; at < used_; at += 1 + kept_[at])
        take(std::span<const std::uint8_t>(&kept_[at + 1], kept_[at]));
    }

   private:
    const SubWordMatcher& matcher_;
    decltype(PartStore::bytes)& kept_;
    std::size_t used_ = 0;
  };

  SubWordFilter(const DictWord& base_word, Consumer& consumer) : matcher_(base_word.view()), consumer_(consumer) {}

  void BeginFile(std::uint8_t n) { consumer_.BeginFile(n); }

  void Word(std::span<const std::uint8_t> word) {
    if (matcher_.Accepts(word)) consumer_.Accepted(word);
  }

  void Words(RecordRun run) {
    for (std::size_t at = 0; at < run.count; at += kRunPart) {
      ForEachSpelled(matcher_, PartOf(run, at),
                     [this](std::span<const std::uint8_t> word) { consumer_.Accepted(word); });
    }
  }

  void Merge(const Part& part) {
    part.ForEachWord([this](std::span<const std::uint8_t> word) { consumer_.Accepted(word); });
  }

  void EndFile(std::uint8_t n) { consumer_.EndFile(n); }

 private:
  static constexpr std::size_t kRunPart = 64;  // the records of one answer of Candidates

  // The records of `run` from `at` on that one answer of Candidates covers.
  static RecordRun PartOf(RecordRun run, std::size_t at) {
    return {run.record(at), std::min(kRunPart, run.count - at)};
  }

  // Each word of the part that the base word spells, in order. The few words that may be are picked out of
  // the 64 records at once, and only they are counted.
  template <typename Spelled>
  static void ForEachSpelled(const SubWordMatcher& matcher, RecordRun part, Spelled&& spelled) {
    for (std::uint64_t maybe = matcher.Candidates(part); maybe != 0; maybe &= maybe - 1) {
      const std::span<const std::uint8_t> word =
          RecordWord(part.record(static_cast<std::size_t>(std::countr_zero(maybe))));
      if (matcher.Accepts(word)) spelled(word);
    }
  }

  const SubWordMatcher matcher_;
  Consumer& consumer_;
};

}  // namespace slovar
