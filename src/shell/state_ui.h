#pragma once
// The whole program's start: the modules without panels (transfer/program.h),
// the measurement run's samples (ground storey, but above transfer), then
// every panel module's state, back to the values they start with (the
// window's own state starts with the window). The
// windowed program's main and the panel suites' fixtures go through here.
#include "transfer/program.h"

namespace app {

void ResetState();

}  // namespace app
