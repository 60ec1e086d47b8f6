#pragma once
// The linearization editor's rules for its points, on plain values: which
// grid point an entry or a drag means, how a point's value reads in percent
// or in the unit of its range, and what Done takes into the record. The
// editor's panel code calls these; so do the tests.
#include "model/konfig.h"

namespace linear {

// The function ring's item for a record's function. A number beyond the
// ring (a file is loaded unchecked) leaves the table as it stands, which is
// what the user-defined item means.
int FunctionItem(int linFunkt);

// How the editor shows one of its two values: in percent of a range, or in
// the range's own unit.
struct Scale {
  bool inUnit = false;
  float begin = 0.0f;  // the range's begin in its unit
  float gain = 1.0f;   // percent per unit
};

// Percent per unit of the range begin to end.
float Gain(float begin, float end);

// A value in percent as the scale shows it.
float ShownValue(const Scale& s, float percent);

// One arrow step of a value control on scale s, from a step in percent.
float ArrowStep(const Scale& s, float percentStep);

// The grid point nearest to a typed input value on scale s; a value far
// off the grid lands on its end.
int InputGridPoint(const Scale& s, float value);

// The grid point a dragged cursor at x percent is nearest to; half-way
// goes to the upper one.
int DraggedGridPoint(double x);

// A typed output value in percent of the output range of k, either as
// typed (inUnit false) or from k's output unit. False when the range has
// no span (loaded unchecked) and so gives no percent value: the point then
// keeps its value rather than taking none.
bool OutputPercent(const model::Konfig& k, bool inUnit, float value, float* percent);

// Whether Done would change k: the table or the function edited differ.
bool CurveChanged(const model::Konfig& k, const float* table, int function);

// What Done stores: the table and the function edited.
void TakeCurve(model::Konfig& k, const float* table, int function);

}  // namespace linear
