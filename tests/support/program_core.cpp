// ResetProgram for the suites without panels.
#include "support/program.h"
#include "transfer/program.h"

namespace testsupport {

void ResetProgram() {
  app::ResetCoreState();
  app::InstallSettingsHook();
}

}  // namespace testsupport
