#pragma once
// The output and trip-state simulation SIMDISP: the device is made to act as
// if its input saw a chosen value, through the simulation command "A", until
// the device reset at the end. InitSimulation, called once SIMDISP is loaded
// (by the simulation command and by the adjustment of a linearized device),
// is declared in shell/modes_ui.h.
#include <cstdint>

namespace simulate {

// The simulation's program-wide state, in one place so that start-up and
// every test begin from the same values. Taken from the memory image when
// the mode opens.
struct SimulateState {
  unsigned char ObererGW = 1;  // 1: trips above the trip point (or no trip); 0: below
  int16_t GrEin = 0;           // upper threshold of the hysteresis band, raw input code
  int16_t GrAus = 0;           // lower threshold
  int16_t LimUnten = 0;        // raw input code at -10 % of the measuring range
  float LimBereich = 0.0f;     // raw codes from -10 % to +110 % of the range

  void Reset() { *this = SimulateState{}; }
};

// The one instance, made on first use: safe to reach from any initializer.
SimulateState& state();

inline unsigned char& ObererGW = state().ObererGW;
inline int16_t& GrEin = state().GrEin;
inline int16_t& GrAus = state().GrAus;
inline int16_t& LimUnten = state().LimUnten;
inline float& LimBereich = state().LimBereich;

// Raw input code of the value v in the measuring range of Sim; clamp 1
// limits it to the 16-bit range first, as a typed value may lie anywhere.
int16_t RawCode(float v, int clamp);

int CmSimMeas(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmTripState(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
// 1 while the adjustment of a linearized device still needs the simulation.
int CmSimDone(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);

void RegisterSimulatCallbacks();

}  // namespace simulate
