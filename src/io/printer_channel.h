// The Printer. A device that a person or a spooler watches gets each step's bytes at the step's check, in
// one write. Nobody sees a file's bytes arrive, so the bytes of many steps are kept and written at once,
// before anything the user can see or do happens (a screen write, a keyboard read, a stop, the end), and
// a failure is told as one write a step would have told it: the same error number, at the location of the
// step whose bytes failed first, the bytes before them in the file and none after.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <source_location>

#include "src/io/output_channel.h"
#include "src/platform/platform.h"

namespace slovar {

class PrinterChannel : public OutputChannel {
 public:
  PrinterChannel(PrinterDevice& device, IoError& pending_io_error)
      : OutputChannel(device, pending_io_error), device_(device) {}

  // `OpenPrinter`: opens the device without a check, so that a printer that cannot be opened stops the
  // program at the first check that follows; a regular file gets its bytes written behind.
  void Open() {
    pending_io_error_ = device_.Open();
    if (pending_io_error_ == 0) behind_ = device_.IsRegularFile();
  }

  // Ends a step at its check: its bytes go out now, or are kept with the step's location.
  void EndStep(const std::source_location& where);

  // Writes what is kept. A failure in the bytes of a step that has ended stops the program with that
  // step's location; in those of the step under way it is that step's own failure, left pending for its
  // check.
  void Settle();

  // Around a listing or a printed report, which goes to the device whole even when other programs print
  // to it at the same time: the beginning is part of the printout's first step, the end comes after its
  // last check and writes what is kept first. Each does nothing once an operation has failed.
  void BeginPrintout();
  void EndPrintout();

 private:
  void Deliver(Bytes bytes) override;

  // Where its bytes end in kept_, and its check's place, kept as its parts so that no step needs clearing.
  struct Step {
    std::uint32_t end;
    std::uint32_t line;
    const char* file;
  };
  // A step's bytes are at most a few hundred: room for one more is left before the kept bytes are written.
  static constexpr std::size_t kRoomForAStep = 4096;

  PrinterDevice& device_;
  bool behind_ = false;
  // Not cleared: only what the steps wrote is read, and a page never written costs the run nothing.
  std::array<std::uint8_t, 64 * 1024> kept_;
  std::size_t kept_size_ = 0;
  std::array<Step, 4096> steps_;
  std::size_t step_count_ = 0;
};

}  // namespace slovar
