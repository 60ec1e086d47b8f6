#pragma once
// Decimals of a measured or simulated value: enough to resolve about one
// part in ten thousand of the range's larger end magnitude m. Millivolt
// ranges never go below three decimals. The measured-value display and the
// simulation's value entry share this rule.
#include <algorithm>
#include <cmath>

#include "model/konfig.h"

namespace measure {

constexpr int ValueDecimals(int inpUnit, float m) {
  if (m < 8.0f) return 4;
  if (inpUnit == model::kInpUnitMillivolt) return 3;
  if (m < 80.0f) return 3;
  if (m < 800.0f) return 2;
  return 1;
}

// The larger end magnitude of cfg's measuring range, in its unit.
inline float RangeMagnitude(const model::Konfig& cfg) {
  return std::max(std::fabs(cfg.MinInp), std::fabs(cfg.MaxInp));
}

// Decimals of a value in cfg's measuring range.
inline int ValueDecimals(const model::Konfig& cfg) {
  return ValueDecimals(cfg.InpUnit, RangeMagnitude(cfg));
}

}  // namespace measure
