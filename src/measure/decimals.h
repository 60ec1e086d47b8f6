#pragma once
// Decimals of a measured or simulated value: enough to resolve about one
// part in ten thousand of the range's larger end magnitude m. Millivolt
// ranges never go below three decimals. The measured-value display and the
// simulation's value entry share this rule.

namespace measure {

constexpr int ValueDecimals(int inpUnit, float m) {
  if (m < 8.0f) return 4;
  if (inpUnit == 2) return 3;
  if (m < 80.0f) return 3;
  if (m < 800.0f) return 2;
  return 1;
}

}  // namespace measure
