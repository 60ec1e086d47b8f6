#pragma once
// Control numbers of the zero and span adjustment panel ADJUST (panel
// number in shell/mainpan_panel.h). The form is resources/panels/adjust.ui.
#include "runtime/panel_ids.h"

namespace ids {

#define QD_ADJUST_IDS(X)                                                    \
  X(ADJUST_BUSY, 2)                                                         \
  X(ADJUST_ZERO, 3)    /* zero trim in % */                                 \
  X(ADJUST_SPAN, 4)    /* span trim in % */                                 \
  X(ADJUST_LINNOTE, 5) /* hidden until the linearization is switched off */ \
  X(ADJUST_DONE, 6)    /* "Store in device" */                              \
  X(ADJUST_RESET, 7)   /* "Reset trims" */                                  \
  X(ADJUST_ESC, 8)     /* "Cancel": restart the device unchanged */
QD_PANEL_CONSTANTS(QD_ADJUST_IDS)

}  // namespace ids
