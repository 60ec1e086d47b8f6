#pragma once
// Zero and span adjustment ADJUST: the trims act on the device's working
// calibration words at once; Done stores them in its memory, Escape drops
// them with a device reset. InitAdjust, called once ADJUST is loaded, is
// declared in shell/modes_ui.h.
#include <cstdint>

namespace adjust {

// Calibration words as last sent to or read from the device.
extern int16_t MulA;        // word 24, gain mantissa
extern int16_t AddB;        // word 25, output offset
extern int16_t AddC;        // word 32, input offset
extern unsigned char SftN;  // high byte of word 33, gain exponent
extern int SavedLinFunkt;   // LinFunkt of Adj while the linearization is off

// Computes the calibration words of Adj with its trims and sends them to the
// device's working values.
void TemporaryModification();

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
