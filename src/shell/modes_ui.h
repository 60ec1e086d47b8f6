#pragma once
// Entering the three device modes from the menu. Each reads the device into
// the mode's own record, leaving the port open for the mode, puts the mode's
// panel in place of the main panel and hands over to the mode.
#include "model/konfig.h"
#include "shell/window_ui.h"

namespace shell {

void CmMeasDisplay(int menuBar, int menuItem, void* callbackData, int panel);
void CmSimulation(int menuBar, int menuItem, void* callbackData, int panel);
void CmAdjust(int menuBar, int menuItem, void* callbackData, int panel);
void RegisterModeCallbacks();

}  // namespace shell

// The modes' own start, each called right after its panel is loaded into
// the window; the simulation and the adjustment with the device's
// configuration just read.
namespace measure {
void InitMeasDisp(shell::Window& w);
}
namespace simulate {
void InitSimulation(shell::Window& w, const model::Konfig& device);
}
namespace adjust {
void InitAdjust(shell::Window& w, const model::Konfig& device);
}
