#pragma once
// The checks of a configuration against the device it is to be sent to,
// on the words the device reported about itself (16 to 19). They decide
// only; the send shows the message and stops.
#include <cstdint>
#include <optional>

#include "model/konfig.h"
#include "model/message_ids.h"

namespace model {

// Whether the device's trip output differs from the trip option in force.
enum class TripVariantConflict {
  None,
  DeviceHasTrip,   // the option says QD517-0, the device is a QD517-1
  DeviceLacksTrip  // the option says QD517-1, the device is a QD517-0
};
TripVariantConflict CheckTripVariant(const uint16_t (&ee)[128], int tripSupport);

// A conflict of a record with the device's limits, as the error message
// that names it: kind and number of the message and the limit it states.
struct LimitConflict {
  int kind = 0;
  int number = 0;
  float value = 0.0f;
};
// The first conflict of k with the device's limits; none is nullopt, apart
// from every message number (0 is a message too).
std::optional<LimitConflict> CheckDeviceLimits(const Konfig& k, const uint16_t (&ee)[128],
                                               int inp100mA);

}  // namespace model
