/*
 * Turns a simulated input value, or a wanted trip state, into the signed 16-bit raw code for it.
 * ThresholdsOf unpacks the memory image, and the code functions take the results as arguments, so
 * nothing here keeps state between calls.
 */
#include "simulate/simcodes.h"

#include <algorithm>
#include <cmath>

#include "model/memmap.h"

namespace simulate {

namespace mem = model::mem;

namespace {

// One step past a threshold, kept inside the 16-bit codes.
int16_t Beyond(int16_t threshold, int step) {
  return static_cast<int16_t>(std::clamp(threshold + step, -32768, 32767));
}

}  // namespace

Thresholds ThresholdsOf(const uint16_t* ee) {
  Thresholds t;
  t.highLimit = (ee[mem::OptionFlags] & mem::kHighLimit) != 0;
  t.grEin = static_cast<int16_t>(ee[mem::GrEin]);
  t.grAus = static_cast<int16_t>(ee[mem::GrAus]);
  t.limUnten = static_cast<int16_t>(ee[mem::LimUnten]);
  // The difference is formed in int, so a window of up to 65535 codes does not wrap.
  t.limBereich = static_cast<float>(static_cast<int16_t>(ee[mem::LimOben]) - t.limUnten);
  return t;
}

int16_t InputCode(const model::Konfig& cfg, int16_t limUnten, float limBereich, float v,
                  bool clamp) {
  const float span = cfg.MaxInp - cfg.MinInp;
  const float f = span != 0.0f ? (v - cfg.MinInp) / span : 0.0f;
  // With limUnten 0 and limBereich 12000, a range of 0 to 10 puts 0 at code 1000 and 5 at 6000.
  double x = limUnten + (f + 0.1) * limBereich / 1.2;
  if (std::isnan(x)) x = limUnten + 0.1 * limBereich / 1.2;
  // A code outside 16 bits cannot be sent: it is limited even where the
  // arithmetic should not leave the range.
  if (clamp || !(std::fabs(x) < 32768.0)) x = std::clamp(x, -32768.0, 32767.0);
  return static_cast<int16_t>(std::trunc(x));
}

float RangeEnd(const model::Konfig& cfg, float v) {
  const float middle = cfg.MinInp + (cfg.MaxInp - cfg.MinInp) / 2.0f;
  return v < middle ? cfg.MinInp : cfg.MaxInp;
}

int16_t TripStateCode(const model::Konfig& cfg, const Thresholds& t, bool trip,
                      bool rangeEndsOnly) {
  if (rangeEndsOnly) {
    const bool toEnd = trip == t.highLimit;
    return InputCode(cfg, t.limUnten, t.limBereich, toEnd ? cfg.MaxInp : cfg.MinInp, false);
  }
  // With grAus 5000 and grEin 5200, a high limit trips at 5201 and releases at 4999; a low limit
  // swaps the two.
  if (t.highLimit) return trip ? Beyond(t.grEin, 1) : Beyond(t.grAus, -1);
  return trip ? Beyond(t.grAus, -1) : Beyond(t.grEin, 1);
}

}  // namespace simulate
