// The system's clock and time zone, and the waits of a program that follows a file.
#pragma once

#include <ctime>
#include <string>

#include "src/platform/clock.h"

namespace slovar::posix {

class SystemClock final : public Clock {
 public:
  std::string LocalDate() override;
  std::int64_t Seconds() override;
};

// YYYY-MM-DD of the local day at `when`, in the time zone of the environment.
std::string LocalDateAt(std::time_t when);

// The wait of a person's follow of a file: a fifth of a second; true, for ever.
bool WaitAWhile();

}  // namespace slovar::posix
