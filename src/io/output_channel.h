// The Screen and the Printer: text written like a teletype, CR LF line ends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "src/platform/platform.h"

namespace slovar {

class OutputChannel {
 public:
  OutputChannel(ByteSink& sink, IoError& pending_io_error) : sink_(sink), pending_io_error_(pending_io_error) {}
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
  virtual void BeforeSend() {}
  IoError& pending_io_error() { return pending_io_error_; }

 private:
  void Put(Bytes bytes);
  void Send();

  ByteSink& sink_;
  IoError& pending_io_error_;
  std::array<std::uint8_t, 512> staged_{};
  std::size_t staged_size_ = 0;
};

class PrinterChannel : public OutputChannel {
 public:
  PrinterChannel(PrinterDevice& device, IoError& pending_io_error)
      : OutputChannel(device, pending_io_error), device_(device) {}

  // Around a listing or a printed report: the beginning is part of the printout's first step, the end
  // comes after its last check. Each does nothing once an operation has failed.
  void BeginPrintout();
  void EndPrintout();

 private:
  PrinterDevice& device_;
};

class Screen : public OutputChannel {
 public:
  Screen(Console& console, IoError& pending_io_error) : OutputChannel(console, pending_io_error), console_(console) {}

  void ClearScreen();
  void Highlight(std::uint8_t colour);

 private:
  // A screen write is where the break key is noticed.
  void BeforeSend() override;

  Console& console_;
};

}  // namespace slovar
