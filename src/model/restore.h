#pragma once
// Turning the memory image read from a device back into a record.
#include "model/konfig.h"
#include "model/session.h"

namespace model {

// record with every field except LinTable taken from the memory image ee.
// tripPossible 0 (a device variant without trip output) restores the trip
// function as off whatever the image holds.
Konfig Restore(const uint16_t (&ee)[kEEWords], Konfig record, int tripPossible);

// The device-type options of the device whose factory words 16..19 are in
// ee become the program's (TripSupport, Inp100mA, EXSupport) and are
// persisted at once through the session's options listener (SetOptions).
void TakeDeviceOptions(Session& s, const uint16_t (&ee)[kEEWords]);

// Restore from the session's image into record. With takeOptions 1 the
// device's options are taken over first (TakeDeviceOptions), so that its
// trip-output variant decides the trip function. Always returns 1.
int RestoreConfig(Session& s, Konfig& record, int takeOptions);

}  // namespace model
