// The console of a person at a text terminal: the screen on one descriptor, the keyboard on another.
#pragma once

#include <array>

#include "src/platform/charset.h"
#include "src/platform/platform.h"
#include "src/platform/posix/keyboard_descriptor.h"
#include "src/platform/posix/wiped_text.h"

namespace slovar::posix {

class Terminal final : public Console {
 public:
  // Standard input and output by default.
  explicit Terminal(const Charset& charset, int keyboard_fd = 0, int screen_fd = 1);

  // When the keyboard is a terminal, its own echo of control keys is turned off for the run: the program
  // writes the "^C" of the break key itself.
  void Open() override;
  // What a clear wipes before the player has read it comes back below the screen's text (wiped_text.h), on
  // a screen that understands commands.
  void ShowWhatIsWipedAgain(WipedText& wiped) {
    if (commands_) wiped_ = &wiped;
  }
  // The way out: the cursor below what was shown again.
  void Leave() {
    if (wiped_ != nullptr) wiped_->BeforeEnd();
  }

  IoError Write(Bytes bytes) override;
  void Clear() override;
  void SetForeground(std::uint8_t colour) override;
  LineStatus ReadLine(std::span<std::uint8_t, kMaxTypedLine> line, std::size_t& length) override;
  bool BreakPending() override;
  void DiscardTypeAhead() override;

 private:
  enum class Wait { kData, kEnd, kAgain };

  // Sends the terminal a command of its own, unconverted.
  void Command(const char* sequence);
  Wait Refill();

  const Charset& charset_;
  InputDecoder decoder_;
  const int keyboard_fd_;
  const KeyboardDescriptor keyboard_;
  const int screen_fd_;
  const bool keyboard_is_terminal_;
  // A screen that understands the ANSI commands, and one that may show colour too.
  const bool commands_;
  const bool colour_;

  WipedText* wiped_ = nullptr;
  std::array<std::uint8_t, 4096> typed_;
  std::size_t typed_next_ = 0;
  std::size_t typed_end_ = 0;
  bool input_ended_ = false;
};

}  // namespace slovar::posix
