#pragma once
// Turning a configuration record into the device's calibration and control
// words, and the roundings the device quantities share.
#include <cstdint>

#include "model/konfig.h"

namespace model {

// Float to int toward zero, saturating at the int limits; NaN gives 0.
// Every conversion of a computed value to an integer goes through here, so
// no record, however damaged, leads to an out-of-range conversion.
int SatTrunc(double v);

// Nearest int, halves away from zero.
int ftoint(float x);

// The device word of a zero or span trim: 1000 x the trim in percent, as a
// signed 16-bit word (held to what the word can carry).
uint16_t TrimCode(float percent);
// A trim held to what its word can carry, -32.768 % to 32.767 %; a trim
// beyond would be cut in the device while the panel showed another one. A
// trim that is not a number (a damaged file) is no trim.
float TrimInRange(float percent);

// Output codes of the begin and end of the trimmed output range: the zero
// trim moves the begin of c..d by its share of the span, the span trim
// stretches the span. fullScale is the output's full scale in the unit of c
// and d; without one both codes are 0. The characteristic table's codes
// are made on this span and read back on it; the trims are held first, as
// HeldTrims does.
struct CodeSpan {
  float lo = 0.0f;
  float hi = 0.0f;
};
CodeSpan TrimmedOutputCodes(float c, float d, float trimZero, float trimSpan, float fullScale);

// Computes the configuration words of record into the memory image ee (and,
// for a current input, maxInput[3] from word 19). adjust 0 is the full
// calculation before a send; adjust 1 the adjustment calculation, which
// applies both trims and keeps the flag bits already in word 30. Needs words
// 16 to 19 read from the device beforehand; maxInput holds the full scales
// of the input ranges. Words the calculation does not own stay as they are.
void Calculate(const Konfig& record, int adjust, uint16_t (&ee)[kEEWords], float (&maxInput)[4]);

struct Session;
// Calculate on the session's image (EE) and input full scales (MaxInput).
// Always returns 1.
int BerechneParameter(Session& s, const Konfig& record, int adjust);

}  // namespace model
