#include "src/platform/posix/wiped_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "src/platform/posix/descriptor.h"
#include "src/platform/posix/terminal_size.h"

namespace slovar::posix {
namespace {

constexpr char kSaveCursor[] =
    "\x1b"
    "7";
constexpr char kRestoreCursor[] =
    "\x1b"
    "8";
constexpr char kEraseBelow[] = "\x1b[J";
// A terminal that does not tell its size is the PC's.
constexpr TerminalSize kPcScreen{80, 25};

// The rows that `length` characters take on a screen `columns` wide.
std::size_t RowsOf(std::size_t length, std::size_t columns) {
  return std::max<std::size_t>(1, (length + columns - 1) / columns);
}

// The length of a line without the CR of its line end.
std::size_t LineLength(const std::uint8_t* line, std::size_t length) {
  while (length > 0 && line[length - 1] == '\r') --length;
  return length;
}

}  // namespace

void WipedText::Printed(Bytes cp866) {
  TakeAway();
  // What was wiped before this is gone for good: this printout stands on the screen now.
  if (wiped_) kept_ = 0;
  wiped_ = false;
  position_known_ = false;
  Keep(cp866);
}

void WipedText::Cleared() {
  shown_from_ = shown_to_ = 0;
  wiped_ = kept_ > 0;
  position_known_ = true;
  row_ = column_ = 0;
  columns_ = TerminalSizeOf(screen_fd_).value_or(kPcScreen).columns;
}

void WipedText::Wrote(Bytes cp866) {
  TakeAway();
  for (const std::uint8_t c : cp866) {
    if (c == '\r') {
      column_ = 0;
    } else if (c == '\n') {
      ++row_;
    } else if (c == '\b') {
      column_ -= column_ > 0 ? 1 : 0;
    } else {
      // The terminal wraps before the character that no longer fits.
      if (column_ == columns_) {
        ++row_;
        column_ = 0;
      }
      ++column_;
    }
  }
}

void WipedText::BeforeWait() {
  if (wiped_ && position_known_) Show();
  kept_ = 0;
  wiped_ = false;
  // What is typed moves the cursor as the terminal echoes it.
  position_known_ = false;
}

void WipedText::BeforeEnd() {
  if (shown_to_ == 0) return;
  // Below what is shown again, so that what comes after the program does not write over it.
  MoveToRow(shown_to_);
  Command("\r\n");
  Send();
  shown_from_ = shown_to_ = 0;
}

void WipedText::Keep(Bytes cp866) {
  for (const std::uint8_t c : cp866.size() > kKept ? cp866.last(kKept) : cp866) {
    kept_bytes_[next_] = c;
    next_ = (next_ + 1) % kKept;
  }
  kept_ = std::min(kKept, kept_ + cp866.size());
}

void WipedText::Show() {
  const TerminalSize size = TerminalSizeOf(screen_fd_).value_or(kPcScreen);
  // Below the cursor's row and the row that the Enter of the wait goes to.
  const std::size_t first = row_ + 2;
  if (size.rows <= first) return;
  static std::array<std::uint8_t, kKept> text;
  for (std::size_t i = 0; i < kept_; ++i) text[i] = kept_bytes_[(next_ + kKept - kept_ + i) % kKept];
  const auto line_end = [](std::uint8_t c) { return c == '\r' || c == '\n'; };
  // The empty lines at either end are left out.
  std::size_t begin = 0;
  std::size_t end = kept_;
  while (begin < end && line_end(text[begin])) ++begin;
  while (end > begin && line_end(text[end - 1])) --end;
  // The last lines that fit.
  std::size_t shown_begin = end;
  std::size_t rows = 0;
  for (std::size_t line_stop = end;;) {
    std::size_t line = line_stop;
    while (line > begin && text[line - 1] != '\n') --line;
    const std::size_t taken = rows + RowsOf(LineLength(text.data() + line, line_stop - line), size.columns);
    if (taken > size.rows - first) break;
    rows = taken;
    shown_begin = line;
    if (line == begin) break;
    line_stop = line - 1;
  }
  if (rows == 0) return;
  Command(kSaveCursor);
  std::size_t row = first;
  for (std::size_t at = shown_begin; at < end;) {
    const std::uint8_t* feed = static_cast<const std::uint8_t*>(std::memchr(text.data() + at, '\n', end - at));
    const std::size_t stop = feed == nullptr ? end : static_cast<std::size_t>(feed - text.data());
    const std::size_t length = LineLength(text.data() + at, stop - at);
    MoveToRow(row + 1);
    for (std::size_t i = at; i < at + length; ++i) Put(charset_.Encode(text[i]));
    row += RowsOf(length, size.columns);
    at = stop + 1;
  }
  Command(kRestoreCursor);
  Send();
  shown_from_ = first + 1;
  shown_to_ = row;
}

void WipedText::TakeAway() {
  if (shown_from_ == 0) return;
  Command(kSaveCursor);
  MoveToRow(shown_from_);
  Command(kEraseBelow);
  Command(kRestoreCursor);
  Send();
  shown_from_ = shown_to_ = 0;
}

void WipedText::MoveToRow(std::size_t row) {
  char command[32];
  std::snprintf(command, sizeof command, "\x1b[%zu;1H", row);
  Command(command);
}

void WipedText::Command(const char* sequence) {
  Put({reinterpret_cast<const std::uint8_t*>(sequence), std::strlen(sequence)});
}

void WipedText::Put(Bytes bytes) {
  const std::size_t taken = std::min(bytes.size(), drawing_.size() - drawn_);
  std::copy_n(bytes.begin(), taken, drawing_.begin() + static_cast<std::ptrdiff_t>(drawn_));
  drawn_ += taken;
}

void WipedText::Send() {
  // The screen's own operations cannot fail; a screen that is gone shows up at the next text written.
  WriteAll(screen_fd_, {drawing_.data(), drawn_});
  drawn_ = 0;
}

}  // namespace slovar::posix
