#pragma once
// Turning the memory image read from a device back into a record.
#include "model/konfig.h"

namespace model {

// Fills every field of record except LinTable from EE. With takeOptions 1
// the device's trip-output variant becomes the program option TripSupport,
// which is persisted at once through SaveOptionsHook. Always returns 1.
int RestoreConfig(Konfig& record, int takeOptions);

}  // namespace model
