#pragma once
// Device > Line traffic: a window beside the main window that lists every
// frame on the line as it goes, in the lines qd517ctl --trace writes.

namespace shell {

// Menu command: opens the window, or brings it to the front.
void CmLineTraffic(int menuBar, int menuItem, void* callbackData, int panel);

void RegisterTrafficCallbacks();

}  // namespace shell
