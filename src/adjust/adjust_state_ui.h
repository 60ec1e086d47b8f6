#pragma once
// What the adjustment panel ADJUST keeps while it runs. A member of the
// window (shell/window_ui.h), so that every window starts from these values
// and two windows share none.
#include "adjust/adjustment.h"

namespace adjust {

struct AdjustState {
  // The adjustment taken when the mode opened, with the trims set since.
  Adjustment running;
};

}  // namespace adjust
