#pragma once
// The measured-value display MEASDISP and its recording runs: the polling
// timer, the sample buffers, the two strip charts, the recording options
// popup MEASOPT and the measurement file. InitMeasDisp, called by the
// measurement command once the panel is loaded, is declared in
// shell/modes_ui.h.
#include "measure/display_state_ui.h"
#include "shell/window_ui.h"

namespace measure {

// Control callbacks of MEASDISP.
int CmReadMeas(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmEndDisplay(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int CmStartRec(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmStopRec(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmMeasOptions(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int CmPrintRecData(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
// Control callbacks of MEASOPT.
int CmSamples(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmInterval(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int SaveMeasToFile(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
int CmSelMeasFile(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int CmCloseOption(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);

// Shows on the display the path of the measurement file a run is writing,
// or a dash when none is open.
void ShowFileBeingWritten(const shell::Window& w);
// The run's interval and number of samples on the timer and both charts,
// with the charts' numbers and labels in the display's unit.
void ShowRunSettings(const shell::Window& w);

// Registers the handlers of MEASDISP and MEASOPT with the panels.
void RegisterMeasDispCallbacks();

}  // namespace measure
