#pragma once
// The adjustment's arithmetic without any panel: the calibration words a
// trim changes, taken from and put back into a memory image, and the flag
// byte the device runs with while a linearized device is adjusted.
#include <cstdint>

#include "model/konfig.h"
#include "model/session.h"

namespace adjust {

struct Calibration {
  int16_t mulA = 0;        // word 24, gain mantissa
  int16_t addB = 0;        // word 25, output offset
  int16_t addC = 0;        // word 32, input offset
  unsigned char sftN = 0;  // high byte of word 33, gain exponent
};

Calibration CalibrationOf(const uint16_t* ee);
// Puts the words back; the low byte of word 33 is not the adjustment's.
void PutCalibration(uint16_t* ee, const Calibration& c);

// The calibration words of cfg with its trims, as the adjustment sends them
// to the device's working values: the adjustment calculation into the image (which
// needs words 16 to 19 of the device), then taken from there.
Calibration TrimmedCalibration(model::Session& s, const model::Konfig& cfg);

// The high byte of word 30 with the linearization off: a curve would bend
// the trims, so the device runs linear while they are set.
unsigned char FlagsWithoutLinearization(uint16_t optionFlags);

}  // namespace adjust
