#pragma once
// Zero and span adjustment ADJUST: the trims act on the device's working
// calibration words at once; Done stores them in its memory, Escape drops
// them with a device reset. InitAdjust, called once ADJUST is loaded, is
// declared in shell/modes_ui.h.
#include <cstdint>

namespace adjust {

// The adjustment's program-wide state, in one place so that start-up and
// every test begin from the same values.
struct AdjustState {
  // Calibration words as last sent to or read from the device.
  int16_t MulA = 0;        // word 24, gain mantissa
  int16_t AddB = 0;        // word 25, output offset
  int16_t AddC = 0;        // word 32, input offset
  unsigned char SftN = 0;  // high byte of word 33, gain exponent
  int SavedLinFunkt = 0;   // LinFunkt of Adj while the linearization is off

  void Reset() { *this = AdjustState{}; }
};

// The one instance, made on first use: safe to reach from any initializer.
AdjustState& state();

inline int16_t& MulA = state().MulA;
inline int16_t& AddB = state().AddB;
inline int16_t& AddC = state().AddC;
inline unsigned char& SftN = state().SftN;
inline int& SavedLinFunkt = state().SavedLinFunkt;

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
