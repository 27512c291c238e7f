/*
 * Reads the system's time as seconds or as a local calendar date, and paces a polling loop.
 */
#include "src/platform/posix/clock.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace slovar::posix {

std::string LocalDateAt(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char date[16];
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 print as 2026-12.
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return date;
}

std::string SystemClock::LocalDate() { return LocalDateAt(std::time(nullptr)); }

std::int64_t SystemClock::Seconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

bool WaitAWhile() {
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  return true;
}

}  // namespace slovar::posix
