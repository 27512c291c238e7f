// The console as the channels see it: before anything reaches the screen or the keyboard is read, the
// printer's kept bytes go out, so that what the user sees or does never comes before what was printed.
// Every console operation of the channels passes here, so a new one cannot forget it.
#pragma once

#include "src/io/printer_channel.h"
#include "src/platform/platform.h"

namespace slovar {

class PrinterFirstConsole final : public Console {
 public:
  PrinterFirstConsole(Console& console, PrinterChannel& printer) : console_(console), printer_(printer) {}

  void Open() override {
    printer_.Settle();
    console_.Open();
  }
  IoError Write(Bytes bytes) override {
    printer_.Settle();
    return console_.Write(bytes);
  }
  void Clear() override {
    printer_.Settle();
    console_.Clear();
  }
  void SetForeground(std::uint8_t colour) override {
    printer_.Settle();
    console_.SetForeground(colour);
  }
  LineStatus ReadLine(std::span<std::uint8_t, kMaxTypedLine> line, std::size_t& length) override {
    printer_.Settle();
    return console_.ReadLine(line, length);
  }
  bool BreakPending() override {
    printer_.Settle();
    return console_.BreakPending();
  }
  void DiscardTypeAhead() override {
    printer_.Settle();
    console_.DiscardTypeAhead();
  }

 private:
  Console& console_;
  PrinterChannel& printer_;
};

}  // namespace slovar
