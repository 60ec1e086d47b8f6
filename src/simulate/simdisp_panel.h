#pragma once
// Control numbers of the simulation panel SIMDISP (panel number in
// shell/mainpan_panel.h). The form is resources/panels/simdisp.ui.
#include "runtime/panel_ids.h"

namespace ids {

#define QD_SIMDISP_IDS(X)                                                          \
  X(SIMDISP_VALUE, 2) /* simulated input; decimals and step set at run time */     \
  X(SIMDISP_BUSY, 3)                                                               \
  X(SIMDISP_TRIPSTATE, 4) /* items 0 not tripped, 1 tripped */                     \
  X(SIMDISP_UNIT, 5)                                                               \
  X(SIMDISP_ADJUSTNOTE, 6) /* hidden until the adjustment drives the simulation */ \
  X(SIMDISP_TRIPLABEL, 7)  /* the label of the trip state ring */                  \
  X(SIMDISP_DONE, 8)
QD_PANEL_CONSTANTS(QD_SIMDISP_IDS)

}  // namespace ids
