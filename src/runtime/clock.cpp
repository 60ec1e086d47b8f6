/*
 * Reads system time as local calendar fields unless a stored moment overrides it.
 */
#include "runtime/clock.h"

#include <ctime>

#include "runtime/platform.h"

namespace runtime {

namespace {
bool fixed = false;
DateTime fixedAt;
}  // namespace

DateTime Now() {
  if (fixed) return fixedAt;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  // A failed conversion yields the defaults, 2000-01-01 00:00:00.
  if (!platform::LocalTime(t, tm)) return {};
  DateTime d;
  // tm counts years from 1900, months from 0: 124 and 0 become 2024 and 1.
  d.year = static_cast<unsigned>(tm.tm_year + 1900);
  d.month = static_cast<unsigned>(tm.tm_mon + 1);
  d.day = static_cast<unsigned>(tm.tm_mday);
  d.hour = static_cast<unsigned>(tm.tm_hour);
  d.minute = static_cast<unsigned>(tm.tm_min);
  d.second = static_cast<unsigned>(tm.tm_sec);
  return d;
}

void FixClock(const DateTime& at) {
  fixed = true;
  fixedAt = at;
}

void ReleaseClock() {
  // fixedAt stays set but is ignored.
  fixed = false;
}

}  // namespace runtime
