#include "shell/state_ui.h"

#include "adjust/adjust_ui.h"
#include "measure/measdisp_ui.h"
#include "simulate/simulat_ui.h"

namespace app {

void ResetState() {
  ResetCoreState();
  measure::displayState().Reset();
  simulate::state().Reset();
  adjust::state().Reset();
}

}  // namespace app
