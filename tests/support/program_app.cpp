// ResetProgram for the suites of the whole program.
#include "model/session.h"
#include "shell/state_ui.h"
#include "support/program.h"
#include "transfer/program.h"

namespace testsupport {

void ResetProgram() {
  app::ResetState(model::session());
  app::InstallSettingsHook(model::session());
}

}  // namespace testsupport
