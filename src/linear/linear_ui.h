#pragma once
// The linearization editor on its panel.
#include "linear/linear.h"

namespace linear {

// The characteristic editor's state: the working table it edits and how it
// shows it, in one place so that start-up and every test begin from the
// same values.
struct EditorState {
  EditorTable table;
  // Grid point the running drag was at, -1 before its first position.
  int lastDragPoint = -1;
  // Units the editor shows its values in, kept from one opening to the next:
  // 0 percent of the range, 1 the unit of the measuring (output) range.
  int StpSelInp = 0;
  int StpSelOut = 0;
  // Characteristic function being edited (0 to 4).
  int LinFunktInp = model::kLinFunktLinear;
  // Percent per input unit and per output unit of the ranges of Save, taken
  // when the editor opens.
  float gainx = 1.0f;
  float gainy = 1.0f;

  void Reset() { *this = EditorState{}; }
};

// The one instance, made on first use: safe to reach from any initializer.
EditorState& editorState();

}  // namespace linear
