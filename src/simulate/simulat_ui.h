#pragma once
// The output and trip-state simulation SIMDISP: the device is made to act as
// if its input saw a chosen value, through the simulation command "A", until
// the device reset at the end. InitSimulation, called once SIMDISP is loaded
// (by the simulation command and by the adjustment of a linearized device),
// is declared in shell/modes_ui.h.
#include <cstdint>

namespace simulate {

// Taken from the memory image when the mode opens.
extern unsigned char ObererGW;  // 1: trips above the trip point (or no trip); 0: below
extern int16_t GrEin;           // upper threshold of the hysteresis band, raw input code
extern int16_t GrAus;           // lower threshold
extern int16_t LimUnten;        // raw input code at -10 % of the measuring range
extern float LimBereich;        // raw codes from -10 % to +110 % of the range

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
