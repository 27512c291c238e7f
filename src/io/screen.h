// The Screen: text written like a teletype, CR LF line ends, cleared and highlighted; a screen write is
// where the break key is noticed, and recorded as a pending error for the step's check.
#pragma once

#include <cstdint>

#include "src/io/output_channel.h"
#include "src/platform/platform.h"

namespace slovar {

class Screen : public OutputChannel {
 public:
  Screen(Console& console, IoError& pending_io_error) : OutputChannel(console, pending_io_error), console_(console) {}

  void ClearScreen();
  void Highlight(std::uint8_t colour);

 private:
  void Deliver(Bytes bytes) override;

  Console& console_;
};

}  // namespace slovar
