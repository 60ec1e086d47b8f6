#pragma once
// Control numbers of the simulation panel SIMDISP (panel number in
// shell/mainpan_panel.h). The form is resources/panels/simdisp.ui.
#include "runtime/named_id.h"

inline constexpr int SIMDISP_VALUE = 2;  // simulated input; decimals and step set at run time
inline constexpr int SIMDISP_BUSY = 3;
inline constexpr int SIMDISP_TRIPSTATE = 4;  // items 0 not tripped, 1 tripped
inline constexpr int SIMDISP_UNIT = 5;
inline constexpr int SIMDISP_ADJUSTNOTE = 6;  // hidden until the adjustment drives the simulation
inline constexpr int SIMDISP_TRIPLABEL = 7;   // the label of the trip state ring
inline constexpr int SIMDISP_DONE = 8;

inline constexpr runtime::NamedId kSimdispIds[] = {
    {"SIMDISP_VALUE", SIMDISP_VALUE},
    {"SIMDISP_BUSY", SIMDISP_BUSY},
    {"SIMDISP_TRIPSTATE", SIMDISP_TRIPSTATE},
    {"SIMDISP_UNIT", SIMDISP_UNIT},
    {"SIMDISP_ADJUSTNOTE", SIMDISP_ADJUSTNOTE},
    {"SIMDISP_TRIPLABEL", SIMDISP_TRIPLABEL},
    {"SIMDISP_DONE", SIMDISP_DONE},
};
