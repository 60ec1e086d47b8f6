#pragma once
// Characteristic tables over the 57-point input grid: the characteristic
// functions and the interpolation between the editor's support points.
#include <array>
#include <cstddef>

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

// The input grid in % of the measuring range: point i lies at 2 * (i - 3).
constexpr float GridX(int i) {
  return 2.0f * static_cast<float>(i - kFirstAnchor);
}
// The whole grid, for plotting a table over it.
constexpr std::array<float, kPoints> kGrid = [] {
  std::array<float, kPoints> g{};
  for (int i = 0; i < kPoints; ++i) g[static_cast<std::size_t>(i)] = GridX(i);
  return g;
}();

// The editor's undo history: the working table with its support points,
// the function being edited and the current point, as they were before each
// change; the oldest steps go when kUndoSteps are kept.
constexpr int kUndoSteps = 100;
struct UndoStep {
  float table[kPoints];
  int fixed[kPoints];
  int function;
  int point;
};
// A ring of the newest steps: fixed size, nothing allocated while editing.
struct UndoHistory {
  UndoStep steps[kUndoSteps] = {};
  int newest = -1;  // index of the newest step
  int count = 0;
};

// One working table of the editor with what belongs to it: the points the
// user set, the point being edited, the interpolation mode and the steps
// to undo. Whoever edits a curve owns one and hands it to the functions
// below, so that two curves edited side by side never share a point or a
// step of their history.
struct EditorTable {
  float yinp[kPoints] = {};      // output in % of the output range, over kGrid
  int fixed_ix[kPoints] = {};    // 1: support point set by the user (only 4..52)
  int cursor = 0;                // grid index being edited
  int interpol = kInterpolNone;  // kInterpolNone, kInterpolLinear or kInterpolSpline
  UndoHistory history;
};

// Computes characteristic function into table (57 entries), mirrored end
// for end when config.Inversion is set. The user-defined function leaves
// the table as it is.
void BerechneFunktion(int function, float* table, const model::Konfig& config);

// Recomputes t.yinp between the support points after the point at
// t.cursor was edited, by straight lines or a clamped cubic spline.
void CalcInterpol(EditorTable& t);

// A drag moved the cursor from grid point `last` (-1: the drag begins) to
// point `now` with the value y: point now takes y, and every point passed
// over on the way lies on the straight line between the two positions, as
// if the mouse had stopped on each of them. With interpolation on, the
// passed points become support points like the dragged one.
void SetDraggedPoints(EditorTable& t, int last, int now, float y);

// The undo history of t (see UndoHistory): KeepForUndo keeps t's points as
// they are now, with the function being edited.
void ClearUndo(EditorTable& t);
void KeepForUndo(EditorTable& t, int function);
// Restores the newest kept step; false (nothing changed) when none is left.
bool Undo(EditorTable& t, int* function);
bool CanUndo(const EditorTable& t);

}  // namespace linear
