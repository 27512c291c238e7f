/*
 * Holds printed bytes back for a regular file and passes them straight on for another device.
 * Deliver appends to the buffer, EndStep marks where a step's bytes end, and Settle writes the lot
 * and uses those marks to find the step a failure belongs to.
 */
#include "src/io/printer_channel.h"

#include <algorithm>

#include "src/io/program_stop.h"

namespace slovar {

void PrinterChannel::Deliver(Bytes bytes) {
  if (!behind_) {
    OutputChannel::Deliver(bytes);
    return;
  }
  if (kept_.size() - kept_size_ < bytes.size()) Settle();
  if (pending_io_error_ != 0) return;
  std::copy(bytes.begin(), bytes.end(), kept_.begin() + static_cast<std::ptrdiff_t>(kept_size_));
  kept_size_ += bytes.size();
}

void PrinterChannel::EndStep(const std::source_location& where) {
  Flush();
  if (!behind_ || pending_io_error_ != 0) return;
  const auto end = static_cast<std::uint32_t>(kept_size_);
  if (end == (step_count_ == 0 ? 0 : steps_[step_count_ - 1].end)) return;  // the step printed nothing
  steps_[step_count_++] = {end, static_cast<std::uint32_t>(where.line()), where.file_name()};
  // Settling as soon as the last slot is used keeps the store above in range for the next step.
  if (step_count_ == steps_.size() || kept_.size() - kept_size_ < kRoomForAStep) Settle();
}

void PrinterChannel::BeginPrintout() {
  Flush();
  if (pending_io_error_ == 0) pending_io_error_ = device_.BeginPrintout();
}

void PrinterChannel::EndPrintout() {
  Settle();
  if (pending_io_error_ == 0) device_.EndPrintout();
}

void PrinterChannel::Settle() {
  if (kept_size_ == 0) return;
  std::size_t taken = 0;
  const IoError error = device_.WriteCounted({kept_.data(), kept_size_}, taken);
  const auto ended = steps_.begin() + static_cast<std::ptrdiff_t>(step_count_);
  // The first step whose bytes did not all go out.
  const auto failed =
      std::upper_bound(steps_.begin(), ended, taken, [](std::size_t at, const Step& step) { return at < step.end; });
  // Emptied before the throw, so that a later Settle cannot write these bytes twice. With steps
  // ending at 4, 8 and 14 and 4 bytes taken, failed is the second step.
  kept_size_ = 0;
  step_count_ = 0;
  if (error == 0) return;
  if (failed != ended) throw RuntimeErrorStop(error, LocationOf(failed->file, failed->line));
  pending_io_error_ = error;
}

}  // namespace slovar
