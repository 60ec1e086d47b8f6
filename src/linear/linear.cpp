/*
 * Computes curve tables in percent over the 57 grid points and keeps the editor's undo history.
 * BerechneFunktion fills any table from a characteristic function, while CalcInterpol and
 * SetDraggedPoints work on the shared yinp with its support flags in fixed_ix. For CalcInterpol,
 * cursor must already name the edited point. The undo ring copies table, flags and cursor
 * together, so that they always fit each other.
 */
#include "linear/linear.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "runtime/spline.h"

namespace linear {

LinearState& state() {
  static LinearState s;
  return s;
}

namespace {

// Point 0 gives -6, point 3 gives 0, point 53 gives 100 and point 56 gives 106.
float GridValue(int i) {
  return 2.0f * static_cast<float>(i - kFirstAnchor);
}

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
void MarkCursor() {
  if (cursor > kFirstAnchor && cursor < kLastAnchor) fixed_ix[cursor] = 1;
}

void InterpolateLinear() {
  int lo = kFirstAnchor;
  while (lo < kLastAnchor) {
    int hi = lo + 1;
    while (hi < kLastAnchor && fixed_ix[hi] == 0) ++hi;
    // hi is at least lo + 1, so the division is defined. From 0 at point 3 to 50 at point 13 the
    // slope is 5 per point.
    const float slope = (yinp[hi] - yinp[lo]) / static_cast<float>(hi - lo);
    for (int k = lo + 1; k < hi; ++k) yinp[k] = yinp[k - 1] + slope;
    lo = hi;
  }
}

void InterpolateSpline() {
  double ax[kPoints], ay[kPoints], d2[kPoints];
  int n = 0;
  // Both end anchors are included whatever their flags, so the spline has at least two nodes, in
  // ascending x.
  for (int k = kFirstAnchor; k <= kLastAnchor; ++k) {
    if (k == kFirstAnchor || k == kLastAnchor || fixed_ix[k] != 0) {
      ax[n] = x[k];
      ay[n] = yinp[k];
      ++n;
    }
  }
  runtime::Spline(ax, ay, n, 0.0, 0.0, d2);
  for (int k = kFirstAnchor + 1; k < kLastAnchor; ++k)
    yinp[k] = static_cast<float>(runtime::SpInterp(ax, ay, d2, n, x[k]));
}

}  // namespace

void InitGrid() {
  for (int i = 0; i < kPoints; ++i) x[i] = GridValue(i);
}

void BerechneFunktion(int function, float* table, const model::Konfig& config) {
  // Returns before the mirroring too; otherwise choosing the user-defined function would turn the
  // user's points round.
  if (function == model::kLinFunktUser) return;
  if (function == model::kLinFunktLinear) {
    for (int i = 0; i < kPoints; ++i) table[i] = GridValue(i);
  } else {
    if (function == model::kLinFunktSqrt || function == model::kLinFunktPow15 ||
        function == model::kLinFunktPow25) {
      for (int i = kFirstAnchor; i <= kLastAnchor; ++i)
        table[i] = static_cast<float>(PowerLaw(function, (i - kFirstAnchor) / 50.0));
    }
    // Has to run before the mirroring, so that the extended ends are swapped along with the rest.
    ExtendEnds(table);
  }
  if (config.Inversion != model::kInversionOff) {
    // Point i changes places with 56 - i, so 3 and 53 swap and the middle point 28 stays.
    for (int i = 0; i < kPoints / 2; ++i) std::swap(table[i], table[kPoints - 1 - i]);
  }
}

void CalcInterpol() {
  if (interpol == kInterpolLinear) {
    // Flagged first, or the edited point would be overwritten as one lying between its neighbours.
    MarkCursor();
    InterpolateLinear();
  } else if (interpol == kInterpolSpline) {
    MarkCursor();
    InterpolateSpline();
  }
}

void SetDraggedPoints(int last, int now, float y) {
  if (now < 0 || now >= kPoints) return;
  if (last >= 0 && last < kPoints && std::abs(now - last) > 1) {
    const float from = yinp[last];
    const int step = now > last ? 1 : -1;
    for (int k = last + step; k != now; k += step) {
      // Positive in both directions. From 20 at point 10 to 40 at point 14, points 11 to 13 get
      // 25, 30 and 35.
      const float t = static_cast<float>(k - last) / static_cast<float>(now - last);
      yinp[k] = from + (y - from) * t;
      if (interpol != kInterpolNone && k > kFirstAnchor && k < kLastAnchor) fixed_ix[k] = 1;
    }
  }
  yinp[now] = y;
}

namespace {

struct UndoStep {
  float table[kPoints];
  int fixed[kPoints];
  int function;
  int point;
};

// A ring of the newest steps: fixed size, nothing allocated while editing.
struct UndoHistory {
  UndoStep steps[kUndoSteps];
  int newest = -1;  // index of the newest step
  int count = 0;
};
UndoHistory history;

}  // namespace

void ClearUndo() {
  // The stored steps remain in memory, but a count of 0 makes them unreachable.
  history.newest = -1;
  history.count = 0;
}

void KeepForUndo(int function) {
  // The first step goes from -1 to slot 0; after slot 99 the index wraps and overwrites the oldest
  // step.
  history.newest = (history.newest + 1) % kUndoSteps;
  history.count = std::min(history.count + 1, kUndoSteps);
  UndoStep& s = history.steps[history.newest];
  std::copy(std::begin(yinp), std::end(yinp), s.table);
  std::copy(std::begin(fixed_ix), std::end(fixed_ix), s.fixed);
  s.function = function;
  s.point = cursor;
}

bool Undo(int* function) {
  if (history.count == 0) return false;
  const UndoStep& s = history.steps[history.newest];
  std::copy(std::begin(s.table), std::end(s.table), yinp);
  std::copy(std::begin(s.fixed), std::end(s.fixed), fixed_ix);
  if (function) *function = s.function;
  cursor = s.point;
  // Adding kUndoSteps - 1 steps back without a negative remainder: slot 0 leads to slot 99.
  history.newest = (history.newest + kUndoSteps - 1) % kUndoSteps;
  --history.count;
  return true;
}

bool CanUndo() {
  return history.count > 0;
}

}  // namespace linear
