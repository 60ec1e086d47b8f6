#pragma once
// The recording viewer: a measurement file read back and plotted, with its
// run exported as CSV or as a picture.
#include <string>

#include "shell/window_ui.h"

namespace measure {

// Shows the run of the file in the modal viewer until the user closes it.
// A file that is no measurement file gets a message instead.
void ShowRecording(shell::Window& w, const std::string& path);

// File > Open recording, and the display's button of the same name.
void CmOpenRecording(int menuBar, int menuItem, void* callbackData, int panel);
int CmViewRecording(int panel, int control, int event, void* callbackData, int eventData1,
                    int eventData2);

void RegisterRecordingViewerCallbacks();

}  // namespace measure
