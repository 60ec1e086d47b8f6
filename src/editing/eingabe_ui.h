#pragma once
// The handlers of the main panel that take what the user enters into the
// edited configuration (Save) of the window's session: the measuring input,
// the output, the trip output and the identification texts. An entry that
// breaks a rule is never refused: it is corrected, stored and written back
// to its control, so the panel always shows what a file or the device will
// get.
#include "shell/window_ui.h"

namespace editing {

// The rules themselves are functions on the configuration record
// (model/entry_rules.h); these handlers read a control, call the rule and
// show what it stored.

// Rechecks both ends of the measuring range the window's session holds,
// the begin first, and shows them on its main panel.
void RecheckMeasRange(shell::Window& w);

// Control callbacks of the main panel; callbackData is the window whose
// panel it is, and the entry goes into the configuration its session edits.
int CmMeasTask(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int SelEingEinh(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int CmMinInp(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int CmMaxInp(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int CmOutpType(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmMinOutp(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmMaxOutp(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmTrimZero(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmTrimSpan(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmRespTime(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmRippleSuppr(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int CmInversion(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int CmTripType(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmTripPoint(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int CmHysteresis(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int CmEnergDel(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmDeenergDel(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int CmPowerOff(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmAlarmFunction(int panel, int control, int event, void* callbackData, int eventData1,
                    int eventData2);
int CmReadTAG(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmReadDescr(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);

// Registers the handlers above with the panels.
void RegisterEingabeCallbacks();

}  // namespace editing
