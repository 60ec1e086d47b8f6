#include "editing/texts.h"

namespace editing {

const char* const Ausgeinh[2] = {"mA", "V"};

// The filter settles in fewer mains periods at 60 Hz, hence the shorter times.
const char* const resptext[2][kRespTimes] = {
    {"0.08 s", "0.17 s", "0.36 s", "0.72 s", "1.5 s", "3.0 s", "6.0 s", "12 s", "24 s", "48 s",
     "94 s", "190 s", "380 s", "750 s", "1500 s"},
    {"0.07 s", "0.14 s", "0.30 s", "0.60 s", "1.2 s", "2.5 s", "5.0 s", "10 s", "20 s", "40 s",
     "80 s", "160 s", "315 s", "630 s", "1260 s"},
};

}  // namespace editing
