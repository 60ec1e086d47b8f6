#include "linear/linear.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "runtime/spline.h"

namespace linear {

namespace {

// Value of the power-law functions at t = 0..1 of the measuring range; the
// function number is one of the three laws.
double PowerLaw(int function, double t) {
  // The exponents are 0.5, 1.5 and 2.5: t = 0.25 gives 50, 12.5 and 3.125.
  switch (function) {
    case model::kLinFunktSqrt:
      return 100.0 * std::sqrt(t);
    case model::kLinFunktPow15:
      return 100.0 * t * std::sqrt(t);
    default:
      return 100.0 * t * t * std::sqrt(t);
  }
}

// Continue the curve beyond 0 % and 100 % with the slope of its end segments.
void ExtendEnds(float* table) {
  // For the square root the first segment rises by 14.14, so points 2, 1 and 0 become -14.14,
  // -28.28 and -42.43.
  const float d = table[kFirstAnchor + 1] - table[kFirstAnchor];
  for (int i = kFirstAnchor - 1; i >= 0; --i) table[i] = table[i + 1] - d;
  const float e = table[kLastAnchor] - table[kLastAnchor - 1];
  for (int i = kLastAnchor + 1; i < kPoints; ++i) table[i] = table[i - 1] + e;
}

// Mark the point just edited as a support point; 3 and 53 are anchors
// anyway and the extra points outside them never are.
void MarkCursor(EditorTable& t) {
  if (t.cursor > kFirstAnchor && t.cursor < kLastAnchor) t.fixed_ix[t.cursor] = 1;
}

void InterpolateLinear(EditorTable& t) {
  int lo = kFirstAnchor;
  while (lo < kLastAnchor) {
    int hi = lo + 1;
    while (hi < kLastAnchor && t.fixed_ix[hi] == 0) ++hi;
    const float slope = (t.yinp[hi] - t.yinp[lo]) / static_cast<float>(hi - lo);
    for (int k = lo + 1; k < hi; ++k) t.yinp[k] = t.yinp[k - 1] + slope;
    lo = hi;
  }
}

void InterpolateSpline(EditorTable& t) {
  double ax[kPoints], ay[kPoints], d2[kPoints];
  int n = 0;
  for (int k = kFirstAnchor; k <= kLastAnchor; ++k) {
    if (k == kFirstAnchor || k == kLastAnchor || t.fixed_ix[k] != 0) {
      ax[n] = GridX(k);
      ay[n] = t.yinp[k];
      ++n;
    }
  }
  runtime::Spline(ax, ay, n, 0.0, 0.0, d2);
  for (int k = kFirstAnchor + 1; k < kLastAnchor; ++k)
    t.yinp[k] = static_cast<float>(runtime::SpInterp(ax, ay, d2, n, GridX(k)));
}

}  // namespace

void BerechneFunktion(int function, float* table, const model::Konfig& config) {
  if (function == model::kLinFunktUser) return;
  if (function == model::kLinFunktLinear) {
    for (int i = 0; i < kPoints; ++i) table[i] = GridX(i);
  } else {
    if (function == model::kLinFunktSqrt || function == model::kLinFunktPow15 ||
        function == model::kLinFunktPow25) {
      for (int i = kFirstAnchor; i <= kLastAnchor; ++i)
        table[i] = static_cast<float>(PowerLaw(function, (i - kFirstAnchor) / 50.0));
    }
    ExtendEnds(table);
  }
  if (config.Inversion != model::kInversionOff) {
    for (int i = 0; i < kPoints / 2; ++i) std::swap(table[i], table[kPoints - 1 - i]);
  }
}

void CalcInterpol(EditorTable& t) {
  if (t.interpol == kInterpolLinear) {
    MarkCursor(t);
    InterpolateLinear(t);
  } else if (t.interpol == kInterpolSpline) {
    MarkCursor(t);
    InterpolateSpline(t);
  }
}

void SetDraggedPoints(EditorTable& t, int last, int now, float y) {
  if (now < 0 || now >= kPoints) return;
  if (last >= 0 && last < kPoints && std::abs(now - last) > 1) {
    const float from = t.yinp[last];
    const int step = now > last ? 1 : -1;
    for (int k = last + step; k != now; k += step) {
      const float f = static_cast<float>(k - last) / static_cast<float>(now - last);
      t.yinp[k] = from + (y - from) * f;
      if (t.interpol != kInterpolNone && k > kFirstAnchor && k < kLastAnchor) t.fixed_ix[k] = 1;
    }
  }
  t.yinp[now] = y;
}

void ClearUndo(EditorTable& t) {
  t.history.newest = -1;
  t.history.count = 0;
}

void KeepForUndo(EditorTable& t, int function) {
  UndoHistory& h = t.history;
  h.newest = (h.newest + 1) % kUndoSteps;
  h.count = std::min(h.count + 1, kUndoSteps);
  UndoStep& s = h.steps[h.newest];
  std::copy(std::begin(t.yinp), std::end(t.yinp), s.table);
  std::copy(std::begin(t.fixed_ix), std::end(t.fixed_ix), s.fixed);
  s.function = function;
  s.point = t.cursor;
}

bool Undo(EditorTable& t, int* function) {
  UndoHistory& h = t.history;
  if (h.count == 0) return false;
  const UndoStep& s = h.steps[h.newest];
  std::copy(std::begin(s.table), std::end(s.table), t.yinp);
  std::copy(std::begin(s.fixed), std::end(s.fixed), t.fixed_ix);
  if (function) *function = s.function;
  t.cursor = s.point;
  h.newest = (h.newest + kUndoSteps - 1) % kUndoSteps;
  --h.count;
  return true;
}

bool CanUndo(const EditorTable& t) {
  return t.history.count > 0;
}

}  // namespace linear
