// What the checks of the store's steps need, and nothing of a console: the pending error that the
// operations of a step record, and what ends a failed step. The game's channels are one: they send what
// the step wrote to the screen and the printer and stop the program. The dictionary tool has its own,
// which throws its error naming the file.
#pragma once

#include <source_location>

#include "src/platform/io_error.h"

namespace slovar {

class StepCheck {
 public:
  StepCheck() = default;
  StepCheck(const StepCheck&) = delete;
  StepCheck& operator=(const StepCheck&) = delete;

  IoError pending_io_error = 0;

  // After every step: ends it, and does not return when an operation of it failed.
  virtual void Check(const std::source_location& where) = 0;
  // A failure that is no operation's, such as a zero divisor.
  [[noreturn]] virtual void Stop(IoError number, const std::source_location& where) = 0;

 protected:
  ~StepCheck() = default;
};

// After a step of the store; one call a view of the record files, not one a record.
inline void CheckedIo(StepCheck& check, std::source_location where = std::source_location::current()) {
  check.Check(where);
}

// Real division; a zero divisor is error 200 at this site.
inline double CheckedDivide(StepCheck& check, double dividend, double divisor,
                            std::source_location where = std::source_location::current()) {
  if (divisor == 0.0) check.Stop(kErrorDivisionByZero, where);
  return dividend / divisor;
}

}  // namespace slovar
