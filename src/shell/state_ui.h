#pragma once
// The whole program's start: the modules without panels (transfer/program.h),
// then those with panels, back to the values they start with. The windowed
// program's main and the panel suites' fixtures go through here.
#include "transfer/program.h"

namespace app {

void ResetState();

}  // namespace app
