#pragma once
// Characteristic tables over the 57-point input grid: the characteristic
// functions and the interpolation between the editor's support points.
#include "model/konfig.h"

namespace linear {

constexpr int kPoints = model::kTablePoints;
// Grid points of 0 % and 100 % of the measuring range; the three points
// on either side of them extend the curve beyond the range.
constexpr int kFirstAnchor = 3;
constexpr int kLastAnchor = 53;

// Interpolation modes (interpol).
constexpr int kInterpolNone = 0;
constexpr int kInterpolLinear = 1;
constexpr int kInterpolSpline = 2;

// The tables' program-wide state, in one place so that start-up and every
// test begin from the same values.
struct LinearState {
  float x[kPoints];              // input grid in % of the measuring range: 2 * (i - 3)
  float yinp[kPoints] = {};      // the editor's working table, output in % of the output range
  int fixed_ix[kPoints] = {};    // 1: support point set by the user (only 4..52)
  int cursor = 0;                // grid index being edited
  int interpol = kInterpolNone;  // kInterpolNone, kInterpolLinear or kInterpolSpline

  LinearState() {
    for (int i = 0; i < kPoints; ++i) x[i] = static_cast<float>(2 * (i - kFirstAnchor));
  }
  void Reset() { *this = LinearState{}; }
};

// The one instance, made on first use: safe to reach from any initializer.
LinearState& state();

inline float (&x)[kPoints] = state().x;
inline float (&yinp)[kPoints] = state().yinp;
inline int (&fixed_ix)[kPoints] = state().fixed_ix;
inline int& cursor = state().cursor;
inline int& interpol = state().interpol;

// Fills the grid x; it holds these values from the start as well.
void InitGrid();

// Computes characteristic function into table (57 entries), mirrored end
// for end when config.Inversion is set. The user-defined function leaves
// the table as it is.
void BerechneFunktion(int function, float* table, const model::Konfig& config);

// Recomputes yinp between the support points after the point at cursor
// was edited, by straight lines or a clamped cubic spline.
void CalcInterpol();

// A drag moved the cursor from grid point `last` (-1: the drag begins) to
// point `now` with the value y: point now takes y, and every point passed
// over on the way lies on the straight line between the two positions, as
// if the mouse had stopped on each of them. With interpolation on, the
// passed points become support points like the dragged one.
void SetDraggedPoints(int last, int now, float y);

// The editor's undo history: the working table with its support points,
// the function being edited and the current point, as they were before each
// change; the oldest steps go when kUndoSteps are kept.
constexpr int kUndoSteps = 100;
void ClearUndo();
void KeepForUndo(int function);
// Restores the newest kept step; false (nothing changed) when none is left.
bool Undo(int* function);
bool CanUndo();

}  // namespace linear
