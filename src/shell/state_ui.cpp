#include "shell/state_ui.h"

#include "model/session.h"

namespace app {

void ResetState() {
  model::session().Reset();
}

}  // namespace app
