// ResetProgram for the suites without panels.
#include "model/session.h"
#include "support/program.h"
#include "transfer/program.h"

namespace testsupport {

void ResetProgram() {
  model::session().Reset();
  app::InstallSettingsHook(model::session());
}

}  // namespace testsupport
