#pragma once
// Zero and span adjustment ADJUST: the trims act on the device's working
// calibration words at once; Done stores them in its memory, Escape drops
// them with a device reset. InitAdjust, called once ADJUST is loaded, is
// declared in shell/modes_ui.h.
#include "adjust/adjustment.h"

namespace adjust {

// The adjustment the panel runs, in one place so that start-up and every
// test begin from the same values.
struct AdjustState {
  Adjustment running;

  void Reset() { *this = AdjustState{}; }
};

// The one instance, made on first use: safe to reach from any initializer.
AdjustState& state();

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
