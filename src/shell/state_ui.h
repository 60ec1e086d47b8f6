#pragma once
// The whole program's start: the session back to the values it starts with
// (the window's own state starts with the window). The windowed program's
// start-up and the panel suites' fixtures go through here.
#include "model/session.h"

namespace app {

void ResetState(model::Session& s);

}  // namespace app
