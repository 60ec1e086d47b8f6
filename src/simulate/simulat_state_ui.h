#pragma once
// What the simulation panel SIMDISP keeps while it runs. A member of the
// window (shell/window_ui.h), so that every window starts from these values
// and two windows share none.
#include "simulate/simulation.h"

namespace simulate {

struct SimulateState {
  // The simulation taken when the mode opened.
  Simulation running;
};

}  // namespace simulate
