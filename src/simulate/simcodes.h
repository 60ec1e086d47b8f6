#pragma once
// The simulation's arithmetic without any panel: the raw input code that
// makes the device act as if its input saw a value, and the code that puts
// its trip output in a chosen state. The codes are the device's own: 0 at
// the begin of the measuring range less 10 % of its span, LimBereich codes
// from there to 10 % beyond its end.
#include <cstdint>

#include "model/konfig.h"

namespace simulate {

// The supervision window and trip thresholds as the memory image holds them.
struct Thresholds {
  bool highLimit = true;    // trips above the trip point (or has no trip)
  int16_t grEin = 0;        // upper threshold of the hysteresis band
  int16_t grAus = 0;        // lower threshold
  int16_t limUnten = 0;     // raw input code at -10 % of the measuring range
  float limBereich = 0.0f;  // raw codes from -10 % to +110 % of the range
};
Thresholds ThresholdsOf(const uint16_t* ee);

// Raw input code of the value v in the measuring range of cfg; clamp limits
// it to the 16-bit range first, as a typed value may lie anywhere. A value
// that is no number simulates the range begin; an empty range (a damaged
// record) has no fractions, its begin serves.
int16_t InputCode(const model::Konfig& cfg, int16_t limUnten, float limBereich, float v,
                  bool clamp);

// While a linearized device is adjusted it runs without its curve and is
// right only at the ends of the range: a value below the middle goes to the
// begin, any other to the end.
float RangeEnd(const model::Konfig& cfg, float v);

// The raw input code that puts the trip output in state `trip`: one step
// past the threshold that switches it that way. With rangeEndsOnly (the
// adjustment of a linearized device) the end of the range on that side.
int16_t TripStateCode(const model::Konfig& cfg, const Thresholds& t, bool trip, bool rangeEndsOnly);

}  // namespace simulate
