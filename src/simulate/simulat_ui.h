#pragma once
// The output and trip-state simulation SIMDISP: the device is made to act as
// if its input saw a chosen value, through the simulation command "A", until
// the device reset at the end. InitSimulation, called once SIMDISP is loaded
// (by the simulation command and by the adjustment of a linearized device),
// is declared in shell/modes_ui.h. The simulation runs in the window's
// simulation state (simulate/simulat_state_ui.h).

namespace simulate {

// Handlers of SIMDISP; callbackData is the window whose panel it is.
int CmSimMeas(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmTripState(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
// 1 while the adjustment of a linearized device still needs the simulation.
int CmSimDone(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);

void RegisterSimulatCallbacks();

}  // namespace simulate
