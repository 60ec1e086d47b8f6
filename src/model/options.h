#pragma once
// The device-type options: which hardware variant the program configures
// for. They persist in the settings file (files/settings), which installs
// SaveOptionsHook so that the model can persist a variant it takes over
// from a device.

namespace model {

extern int TripSupport;  // 1: the device has a trip output (QD517-1)
extern int EXSupport;    // 1: Ex variant, voltage input limited to 30 V
extern int Inp100mA;     // 1: 100 mA current input; 0: 1.5 mA

// Writes the settings file; nullptr until the settings module is linked in.
extern void (*SaveOptionsHook)();

}  // namespace model
