#pragma once
// The device-type options: which hardware variant the program configures
// for. They persist in the settings file (files/settings). The options are
// part of the session (model/session.h); a change goes through
// model::SetTripSupport and its kin, which tell the session's
// optionsChanged listener that each main connects (the settings file, and
// in the window the menu marks and the trip group), so that no module
// writes the settings behind the options' back.

namespace model {

struct Options {
  int TripSupport = 1;  // 1: the device has a trip output (QD517-1)
  int EXSupport = 0;    // 1: Ex variant, voltage input limited to 30 V
  int Inp100mA = 1;     // 1: 100 mA current input; 0: 1.5 mA
};

}  // namespace model

#include "model/konfig.h"
