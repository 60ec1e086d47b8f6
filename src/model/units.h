#pragma once
// The measured value in the unit of its range. The device reports a voltage
// input in V and a current input in mA; a range set up in mV shows the volts
// a thousand times. The measured-value display, the simulation and
// qd517ctl record all show the device's value through this.
#include "model/konfig.h"

namespace model {

constexpr float MeasurandInUnit(float reported, int inpUnit) {
  return inpUnit == kInpUnitMillivolt ? reported * 1000.0f : reported;
}

}  // namespace model
