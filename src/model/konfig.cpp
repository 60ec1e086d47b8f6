/*
 * Gives the model its single state object and decides whether two configuration records are equal.
 * The references in konfig.h bind to what state() returns, and Unsaved() relies on
 * SameConfiguration to compare Save with Kept.
 */
#include "model/konfig.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <iterator>

namespace model {

ModelState& state() {
  static ModelState s;
  return s;
}

namespace {

bool SameFloat(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// N is deduced from both arrays, so fields of different length do not compile.
template <std::size_t N>
bool SameBytes(const unsigned char (&a)[N], const unsigned char (&b)[N]) {
  return std::equal(std::begin(a), std::end(a), std::begin(b));
}

}  // namespace

bool SameConfiguration(const Konfig& a, const Konfig& b) {
  for (int i = 0; i < kTablePoints; ++i)
    if (!SameFloat(a.LinTable[i], b.LinTable[i])) return false;
  // A field added to Konfig has to be added here too, or Unsaved() would miss a change to it.
  return a.OutpType == b.OutpType && a.MeasTask == b.MeasTask && a.InpUnit == b.InpUnit &&
         SameFloat(a.MinOutp, b.MinOutp) && SameFloat(a.MaxOutp, b.MaxOutp) &&
         SameFloat(a.MinInp, b.MinInp) && SameFloat(a.MaxInp, b.MaxInp) &&
         a.LinFunkt == b.LinFunkt && a.Inversion == b.Inversion &&
         SameFloat(a.EnergDel, b.EnergDel) && SameFloat(a.DeenergDel, b.DeenergDel) &&
         SameFloat(a.TripPoint, b.TripPoint) && SameFloat(a.Hysteresis, b.Hysteresis) &&
         a.TripType == b.TripType && a.PowerOff == b.PowerOff &&
         a.AlarmFunction == b.AlarmFunction && a.RespTime == b.RespTime &&
         a.RippleSuppr == b.RippleSuppr && SameBytes(a.Descr, b.Descr) && SameBytes(a.Tag, b.Tag) &&
         SameFloat(a.TrimZero, b.TrimZero) && SameFloat(a.TrimSpan, b.TrimSpan);
}

}  // namespace model
