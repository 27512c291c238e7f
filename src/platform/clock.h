// The time of day where the player is: the challenge's word of the day changes at local midnight.
#pragma once

#include <cstdint>
#include <string>

namespace slovar {

class Clock {
 public:
  virtual ~Clock() = default;
  // Today as YYYY-MM-DD, the local day.
  virtual std::string LocalDate() = 0;
  // The seconds since 1970, for names that must not repeat.
  virtual std::int64_t Seconds() = 0;
};

}  // namespace slovar
