#include "linear/points.h"

#include <algorithm>
#include <cmath>

#include "linear/linear.h"
#include "model/calcpara.h"

namespace linear {

int FunctionItem(int linFunkt) {
  return linFunkt >= 0 && linFunkt < model::kLinFunktCount ? linFunkt : model::kLinFunktUser;
}

float Gain(float begin, float end) {
  return 100.0f / (end - begin);
}

float ShownValue(const Scale& s, float percent) {
  return s.inUnit ? s.begin + percent / s.gain : percent;
}

float ArrowStep(const Scale& s, float percentStep) {
  return std::fabs(s.inUnit ? percentStep / s.gain : percentStep);
}

int InputGridPoint(const Scale& s, float value) {
  const float percent = s.inUnit ? (value - s.begin) * s.gain : value;
  // ftoint saturates, so a value far off the grid lands on its end.
  return std::clamp(model::ftoint(percent / 2.0f), -kFirstAnchor, kPoints - 1 - kFirstAnchor) +
         kFirstAnchor;
}

int DraggedGridPoint(double cx) {
  for (int k = 1; k < kPoints; ++k)
    if (GridX(k) - 1.0 > cx) return k - 1;
  return kPoints - 1;
}

bool OutputPercent(const model::Konfig& k, bool inUnit, float value, float* percent) {
  float v = value;
  if (inUnit) v = 100.0f * (v - k.MinOutp) / (k.MaxOutp - k.MinOutp);
  if (!std::isfinite(v)) return false;
  *percent = v;
  return true;
}

bool CurveChanged(const model::Konfig& k, const float* table, int function) {
  model::Konfig edited = k;
  std::copy(table, table + kPoints, edited.LinTable);
  // A function number beyond the ring opens as the user-defined item; left
  // at that item it is no change.
  if (function != FunctionItem(k.LinFunkt)) edited.LinFunkt = function;
  return !model::SameConfiguration(edited, k);
}

void TakeCurve(model::Konfig& k, const float* table, int function) {
  std::copy(table, table + kPoints, k.LinTable);
  k.LinFunkt = function;
}

}  // namespace linear
