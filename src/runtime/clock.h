#pragma once
// Date and time of day of the system clock, as the files stamp them. Tests
// fix the clock so that what they save compares byte for byte.

namespace runtime {

struct DateTime {
  unsigned year = 2000;
  unsigned month = 1;  // 1..12
  unsigned day = 1;    // 1..31
  unsigned hour = 0;
  unsigned minute = 0;
  unsigned second = 0;
};

// Local date and time, or the fixed one while the clock is fixed.
DateTime Now();

void FixClock(const DateTime& at);
void ReleaseClock();

}  // namespace runtime
