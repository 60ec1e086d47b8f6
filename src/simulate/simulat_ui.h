#pragma once
// The output and trip-state simulation SIMDISP: the device is made to act as
// if its input saw a chosen value, through the simulation command "A", until
// the device reset at the end. InitSimulation, called once SIMDISP is loaded
// (by the simulation command and by the adjustment of a linearized device),
// is declared in shell/modes_ui.h.
#include "simulate/simulation.h"

namespace simulate {

// The simulation the panel runs, in one place so that start-up and every
// test begin from the same values. Taken when the mode opens.
struct SimulateState {
  Simulation running;

  void Reset() { *this = SimulateState{}; }
};

// The one instance, made on first use: safe to reach from any initializer.
SimulateState& state();

int CmSimMeas(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmTripState(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
// 1 while the adjustment of a linearized device still needs the simulation.
int CmSimDone(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);

void RegisterSimulatCallbacks();

}  // namespace simulate
