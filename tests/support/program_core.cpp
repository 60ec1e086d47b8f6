// ResetProgram for the suites without panels.
#include "model/session.h"
#include "support/program.h"
#include "support/session.h"
#include "transfer/program.h"

namespace testsupport {

void ResetProgram() {
  testsupport::TheSession().Reset();
  app::InstallSettingsHook(testsupport::TheSession());
}

}  // namespace testsupport
