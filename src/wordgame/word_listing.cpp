/*
 * Prints a base word's heading, then walks the dictionary through a filter that reports to a
 * listing object. The listing starts its count again at each file, so no line holds words of two
 * files. The heading is checked before the walk, so a printer failure there stops the run with no
 * file read.
 */
#include "src/wordgame/word_listing.h"

#include <cstdint>
#include <span>

#include "src/dictionary/dictionary_walk.h"
#include "src/io/checked_io.h"
#include "src/dictionary/sub_word_filter.h"

namespace slovar {
namespace {

constexpr std::uint32_t kWordsPerLine = 8;

// Each accepted word and a blank, a line end after every 8th of a file, two after a file with words.
class Listing {
 public:
  explicit Listing(Channels& io) : io_(io) {}

  void BeginFile(std::uint8_t) { hit_count_ = 0; }

  void Accepted(std::span<const std::uint8_t> word) {
    OutputChannel& printer = io_.printer;
    printer.WriteText(word);
    printer.WriteChar(' ', 0);
    if (++hit_count_ % kWordsPerLine == 0) printer.WriteLineEnd();
    CheckedIo(io_);
  }

  void EndFile(std::uint8_t) {
    if (hit_count_ == 0) return;
    // After 8 hits the line is already ended, so these two leave two empty lines; after 9 they
    // leave one.
    io_.printer.WriteLineEnd();
    io_.printer.WriteLineEnd();
    CheckedIo(io_);
  }

 private:
  Channels& io_;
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

  Listing listing(io);
  SubWordFilter filter(base_word, listing);
  WalkDictionary(io, dictionary, filter);
  printer.EndPrintout();
}

}  // namespace slovar
