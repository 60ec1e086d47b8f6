#pragma once
// A send to a device whose trip output differs from the program's option:
// the warning it asks and the answer given, as one case table for the
// transfer's tests and the window's.
#include <ostream>

#include "model/message_ids.h"

namespace testsupport {

struct TripVariantCase {
  const char* name;
  const char* variant;  // the device, as qd517-emu names it
  int tripSupport;      // the program's trip output option before the send
  int warning;          // the warning's kind and message, which share their number
  bool yes;             // the answer: send with the trip function off
};

static_assert(int{model::kWarningKindWithoutTrip} == int{model::kWarningDeviceWithoutTrip} &&
              int{model::kWarningKindWithTrip} == int{model::kWarningDeviceWithTrip});

// A case is named by its name in the test's output.
inline void PrintTo(const TripVariantCase& c, std::ostream* os) {
  *os << c.name;
}

inline constexpr TripVariantCase kTripVariantCases[] = {
    {.name = "NoTripYes",
     .variant = "QD517-0",
     .tripSupport = 1,
     .warning = model::kWarningDeviceWithoutTrip,
     .yes = true},
    {.name = "NoTripNo",
     .variant = "QD517-0",
     .tripSupport = 1,
     .warning = model::kWarningDeviceWithoutTrip,
     .yes = false},
    {.name = "TripYes",
     .variant = "QD517-1",
     .tripSupport = 0,
     .warning = model::kWarningDeviceWithTrip,
     .yes = true},
    {.name = "TripNo",
     .variant = "QD517-1",
     .tripSupport = 0,
     .warning = model::kWarningDeviceWithTrip,
     .yes = false},
};

}  // namespace testsupport
