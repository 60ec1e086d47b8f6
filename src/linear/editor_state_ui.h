#pragma once
// What the linearization editor keeps while it is open and from one
// opening to the next; the window that shows the editor owns it. A header
// of its own, so that the window includes it without the editor's handlers.
#include "linear/linear.h"

namespace linear {

// The characteristic editor's state: the working table it edits and how it
// shows it.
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
  // Percent per input unit and per output unit of the edited configuration's
  // ranges, taken when the editor opens.
  float gainx = 1.0f;
  float gainy = 1.0f;

  void Reset() { *this = EditorState{}; }
};

}  // namespace linear
