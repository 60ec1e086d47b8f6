#include "shell/state_ui.h"

#include "adjust/adjust_ui.h"
#include "simulate/simulat_ui.h"

namespace app {

void ResetState() {
  ResetCoreState();
  simulate::state().Reset();
  adjust::state().Reset();
}

}  // namespace app
