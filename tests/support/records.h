#pragma once
// A configuration whose every field differs from the defaults and lies at
// or near an edge of what the panel accepts, for the tests that must see
// each field travel: shown on the panel, written to a file and read back.
#include <cstring>

#include "model/konfig.h"
#include "model/pacascii.h"

namespace testsupport {

inline model::Konfig EveryFieldChanged() {
  model::Konfig k;
  k.OutpType = model::kOutpTypeVoltage;
  k.MeasTask = model::kMeasTaskVoltage;
  k.InpUnit = model::kInpUnitVolt;
  k.MinInp = -5.5f;
  k.MaxInp = 10.0f;
  k.MinOutp = 0.5f;
  k.MaxOutp = 9.75f;
  k.LinFunkt = model::kLinFunktUser;
  k.Inversion = model::kInversionOn;
  k.EnergDel = 12.5f;
  k.DeenergDel = 999.0f;
  k.TripPoint = -10.0f;
  k.Hysteresis = 0.001f;
  k.TripType = model::kTripTypeLowLimit;
  k.PowerOff = model::kPowerOffNotTripped;
  k.AlarmFunction = model::kAlarmFunctionOn;
  k.RespTime = model::kRespTimeCount - 1;
  k.RippleSuppr = model::kRippleSuppr60Hz;
  k.TrimZero = -1.25f;
  k.TrimSpan = 32.767f;  // the largest the trim word carries
  for (int i = 0; i < model::kTablePoints; ++i) k.LinTable[i] = 0.125f * static_cast<float>(i);
  char tag[16] = "pt-100";
  model::PackASCII(k.Tag, tag, model::kTagBytes, '\n');
  char descr[64] = "Tank 3\nlevel";
  model::PackASCII(k.Descr, descr, model::kDescrBytes, '\n');
  return k;
}

}  // namespace testsupport
