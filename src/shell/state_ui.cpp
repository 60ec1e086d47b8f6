#include "shell/state_ui.h"

namespace app {

void ResetState() {
  ResetCoreState();
}

}  // namespace app
