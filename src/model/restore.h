#pragma once
// Turning the memory image read from a device back into a record.
#include "model/konfig.h"

namespace model {

// record with every field except LinTable taken from the memory image ee.
// tripPossible 0 (a device variant without trip output) restores the trip
// function as off whatever the image holds.
Konfig Restore(const uint16_t (&ee)[kEEWords], Konfig record, int tripPossible);

// Restore from the program's image EE into record. With takeOptions 1
// the device's trip-output variant becomes the program option TripSupport,
// which is persisted at once through SaveOptionsHook. Always returns 1.
int RestoreConfig(Konfig& record, int takeOptions);

}  // namespace model
