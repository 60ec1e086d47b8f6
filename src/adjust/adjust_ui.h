#pragma once
// Zero and span adjustment ADJUST: the trims act on the device's working
// calibration words at once; Done stores them in its memory, Escape drops
// them with a device reset. InitAdjust, called once ADJUST is loaded, is
// declared in shell/modes_ui.h. The adjustment runs in the window's
// adjustment state (adjust/adjust_state_ui.h).

namespace adjust {

// Handlers of ADJUST; callbackData is the window whose panel it is.
int CmZeroAdjust(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int CmSpanAdjust(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int CmAdjReset(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmAdjDone(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmAdjEsc(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

void RegisterAdjustCallbacks();

}  // namespace adjust
