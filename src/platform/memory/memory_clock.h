// The clock of the unit tests: a day and a time of the test's choice.
#pragma once

#include <string>

#include "src/platform/clock.h"

namespace slovar {

class MemoryClock final : public Clock {
 public:
  void SetDate(std::string date) { date_ = std::move(date); }

  std::string LocalDate() override { return date_; }
  std::int64_t Seconds() override { return seconds_; }

 private:
  std::string date_ = "2027-01-03";
  std::int64_t seconds_ = 1798934400;  // that day's midnight, UTC
};

}  // namespace slovar
