#pragma once
// Device > Line traffic: a window beside the main window that lists every
// frame on the line as it goes, in the lines qd517ctl --trace writes.

namespace shell {

// Menu command: opens the window, or brings it to the front.
void CmLineTraffic(int menuBar, int menuItem, void* callbackData, int panel);

void RegisterTrafficCallbacks();

// The window keeps the newest lines only: the measured-value display polls
// the device for hours, and a list that grows without end would take the
// program's memory with it.
constexpr int kTrafficLinesKept = 20000;

}  // namespace shell
