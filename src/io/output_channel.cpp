/*
 * Stages formatted output in a fixed buffer and passes it on in blocks. Every write goes through
 * Put, which flushes a full stage; Send empties the stage and calls Deliver, which a subclass can
 * replace. A nonzero pending error, shared by reference, halts all of these.
 */
#include "src/io/output_channel.h"

#include <algorithm>

#include "src/io/number_format.h"

namespace slovar {
namespace {
constexpr std::uint8_t kLineEnd[] = {'\r', '\n'};
constexpr std::uint8_t kBlanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
}  // namespace

void OutputChannel::Put(Bytes bytes) {
  if (pending_io_error_ != 0) return;
  while (!bytes.empty()) {
    if (staged_size_ == staged_.size()) Flush();
    // The flush may have failed; the rest of the text is then dropped.
    if (pending_io_error_ != 0) return;
    const std::size_t room = std::min(bytes.size(), staged_.size() - staged_size_);
    std::copy_n(bytes.begin(), room, staged_.begin() + staged_size_);
    staged_size_ += room;
    bytes = bytes.subspan(room);
  }
}

void OutputChannel::WriteText(Bytes text) { Put(text); }

void OutputChannel::WriteChar(std::uint8_t character, int width) {
  // Width 20 needs 19 blanks, put as 8, 8 and 3.
  for (int blanks = width - 1; blanks > 0; blanks -= static_cast<int>(sizeof kBlanks)) {
    Put(Bytes(kBlanks, static_cast<std::size_t>(std::min<int>(blanks, sizeof kBlanks))));
  }
  Put(Bytes(&character, 1));
}

void OutputChannel::WriteInteger(std::int32_t value, int width) { Put(FormatInteger(value, width).view()); }

void OutputChannel::WriteReal(double value, int width, int decimals) { Put(FormatReal(value, width, decimals).view()); }

void OutputChannel::WriteLineEnd() { Put(kLineEnd); }

void OutputChannel::Send() {
  const Bytes step(staged_.data(), staged_size_);
  // Emptied even when an error is pending, so the bytes staged before it are discarded.
  staged_size_ = 0;
  if (pending_io_error_ != 0) return;
  Deliver(step);
}

void OutputChannel::Deliver(Bytes bytes) { pending_io_error_ = sink_.Write(bytes); }

}  // namespace slovar
