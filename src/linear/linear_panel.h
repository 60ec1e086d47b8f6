#pragma once
// Control numbers of the linearization editor, panel LINEAR (panel number
// in shell/mainpan_panel.h). The form is resources/panels/linear.ui.
#include "runtime/panel_ids.h"

namespace ids {

#define QD_LINEAR_IDS(X)                                                 \
  X(LINEAR_GRAPH, 2)    /* graph with the dragged cursor (CmEditSTP) */  \
  X(LINEAR_INPUT, 3)    /* input value of the current point */           \
  X(LINEAR_INPUNIT, 4)  /* item 0 "%", item 1 the input unit */          \
  X(LINEAR_OUTPUT, 5)   /* output value of the current point */          \
  X(LINEAR_OUTPUNIT, 6) /* item 0 "%", item 1 the output unit */         \
  X(LINEAR_FUNCTION, 7) /* items 0 to 4: the characteristic functions */ \
  X(LINEAR_INTERPOL, 8) /* items 0 none, 1 linear, 2 spline */           \
  X(LINEAR_DONE, 9)                                                      \
  X(LINEAR_CANCEL, 10)                                                   \
  X(LINEAR_UNDO, 11) /* undoes the last point change (Ctrl+Z) */
QD_PANEL_CONSTANTS(QD_LINEAR_IDS)

}  // namespace ids
