#pragma once
// Shared set-up of the model tests: a clean memory image holding the
// factory words of a QD517-1 with 10 V and 20 mA output full scale and the
// 100 mA current input, and the program-wide values reset to their start.
#include <cstdint>

#include "model/konfig.h"
#include "model/memmap.h"
#include "model/options.h"
#include "model/session.h"
#include "support/program.h"
#include "support/session.h"

namespace model::testing {

inline void ResetDevice() {
  testsupport::ResetProgram();
  testsupport::TheSession().image[mem::DeviceOptions] = mem::kOptTripOutput;
  testsupport::TheSession().image[mem::VoltFullScale] = 10000;
  testsupport::TheSession().image[mem::CurrFullScale] = 20000;
  testsupport::TheSession().image[mem::InpCurrFullScale] = mem::kInput100mA;
  // The model's tests write no settings file.
  testsupport::TheSession().listeners.optionsChanged = nullptr;
}

// One expected image word; mask selects the bits that are compared.
struct WordCase {
  int word;
  int value;
  uint16_t mask = 0xFFFF;
};

// The records of the worked examples.
inline Konfig DefaultRecord() {
  return Konfig{};
}

inline Konfig VoltageRecord() {  // 0..10 V in and out, low-limit trip, 60 Hz
  Konfig k;
  k.MeasTask = 1;
  k.InpUnit = 1;
  k.MinInp = 0.0f;
  k.MaxInp = 10.0f;
  k.OutpType = 1;
  k.MinOutp = 0.0f;
  k.MaxOutp = 10.0f;
  k.TripType = 1;
  k.TripPoint = 10.0f;
  k.Hysteresis = 1.0f;
  k.RippleSuppr = 1;
  k.EnergDel = 1.0f;
  k.DeenergDel = 2.5f;
  return k;
}

inline Konfig MilliVoltRecord(float end) {
  Konfig k;
  k.MeasTask = 1;
  k.InpUnit = 2;
  k.MinInp = 0.0f;
  k.MaxInp = end;
  return k;
}

}  // namespace model::testing
