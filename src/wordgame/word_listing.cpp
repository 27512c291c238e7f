#include "src/wordgame/word_listing.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "src/dictionary/dictionary_walk.h"
#include "src/io/failure.h"
#include "src/wordgame/sub_word_matcher.h"

namespace slovar {
namespace {

constexpr std::uint32_t kWordsPerLine = 8;
constexpr std::size_t kRunPart = 64;  // the records of one answer of Candidates

class Listing {
 public:
  Listing(Channels& io, const DictWord& base_word) : io_(io), matcher_(base_word.view()) {}

  void BeginFile(std::uint8_t) { hit_count_ = 0; }

  void Word(std::span<const std::uint8_t> word) {
    if (!matcher_.Accepts(word)) return;
    OutputChannel& printer = io_.printer;
    printer.WriteText(word);
    printer.WriteChar(' ', 0);
    if (++hit_count_ % kWordsPerLine == 0) printer.WriteLineEnd();
    CheckedIo(io_);
  }

  // The few words that may be accepted are picked out of 64 records at a time, and only they are counted.
  void Words(RecordRun run) {
    for (std::size_t at = 0; at < run.count; at += kRunPart) {
      const RecordRun part{run.record(at), std::min(kRunPart, run.count - at)};
      for (std::uint64_t maybe = matcher_.Candidates(part); maybe != 0; maybe &= maybe - 1) {
        Word(RecordWord(part.record(static_cast<std::size_t>(std::countr_zero(maybe)))));
      }
    }
  }

  void EndFile(std::uint8_t) {
    if (hit_count_ == 0) return;
    io_.printer.WriteLineEnd();
    io_.printer.WriteLineEnd();
    CheckedIo(io_);
  }

 private:
  Channels& io_;
  SubWordMatcher matcher_;
  std::uint32_t hit_count_ = 0;
};

}  // namespace

void PrintWordListing(Channels& io, Dictionary& dictionary, const DictWord& base_word) {
  PrinterChannel& printer = io.printer;
  printer.BeginPrintout();
  printer.WriteLineEnd();
  printer.WriteLineEnd();
  printer.WriteText(kBaseWordLabel.view());
  printer.WriteText(base_word.view());
  printer.WriteLineEnd();
  printer.WriteLineEnd();
  CheckedIo(io);

  Listing listing(io, base_word);
  WalkDictionary(io, dictionary, listing);
  printer.EndPrintout();
}

}  // namespace slovar
