#pragma once
// The device-type options: which hardware variant the program configures
// for. They persist in the settings file (files/settings); the program
// installs SaveOptionsHook at start-up so that the model can persist a
// variant it takes over from a device. The options are part of the model's
// state (model/konfig.h), reachable as model::TripSupport and so on.

namespace model {

struct Options {
  int TripSupport = 1;  // 1: the device has a trip output (QD517-1)
  int EXSupport = 0;    // 1: Ex variant, voltage input limited to 30 V
  int Inp100mA = 1;     // 1: 100 mA current input; 0: 1.5 mA
  // Writes the settings file; nullptr until the program installs it.
  void (*SaveOptionsHook)() = nullptr;
};

}  // namespace model

#include "model/konfig.h"
