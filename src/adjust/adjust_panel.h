#pragma once
// Control numbers of the zero and span adjustment panel ADJUST (panel
// number in shell/mainpan_panel.h). The form is resources/panels/adjust.ui.
#include "runtime/named_id.h"

inline constexpr int ADJUST_BUSY = 2;
inline constexpr int ADJUST_ZERO = 3;     // zero trim in %
inline constexpr int ADJUST_SPAN = 4;     // span trim in %
inline constexpr int ADJUST_LINNOTE = 5;  // hidden until the linearization is switched off
inline constexpr int ADJUST_DONE = 6;     // "Store in device"
inline constexpr int ADJUST_RESET = 7;    // "Reset trims"
inline constexpr int ADJUST_ESC = 8;      // "Cancel": restart the device unchanged

inline constexpr runtime::NamedId kAdjustIds[] = {
    {"ADJUST_BUSY", ADJUST_BUSY}, {"ADJUST_ZERO", ADJUST_ZERO},
    {"ADJUST_SPAN", ADJUST_SPAN}, {"ADJUST_LINNOTE", ADJUST_LINNOTE},
    {"ADJUST_DONE", ADJUST_DONE}, {"ADJUST_RESET", ADJUST_RESET},
    {"ADJUST_ESC", ADJUST_ESC},
};
