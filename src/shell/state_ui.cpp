#include "shell/state_ui.h"

namespace app {

void ResetState(model::Session& s) {
  s.Reset();
}

}  // namespace app
