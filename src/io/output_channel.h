// What the Screen and the Printer share: text written like a teletype, CR LF line ends, gathered for a step.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "src/platform/platform.h"

namespace slovar {

class OutputChannel {
 public:
  OutputChannel(ByteSink& sink, IoError& pending_io_error) : pending_io_error_(pending_io_error), sink_(sink) {}
  OutputChannel(const OutputChannel&) = delete;
  OutputChannel& operator=(const OutputChannel&) = delete;

  // Each does nothing once an operation has failed.
  void WriteText(Bytes text);
  void WriteChar(std::uint8_t character, int width);
  void WriteInteger(std::int32_t value, int width);
  void WriteReal(double value, int width, int decimals);
  void WriteLineEnd();

  // A step's writes are gathered and sent in one piece by the check that ends the step.
  void Flush() {
    if (staged_size_ != 0) Send();
  }
  bool HasStaged() const { return staged_size_ != 0; }

 protected:
  // Where a step's bytes go once gathered: to the sink, each time.
  virtual void Deliver(Bytes bytes);

  IoError& pending_io_error_;

 private:
  void Put(Bytes bytes);
  void Send();

  ByteSink& sink_;
  std::array<std::uint8_t, 512> staged_{};
  std::size_t staged_size_ = 0;
};

}  // namespace slovar
