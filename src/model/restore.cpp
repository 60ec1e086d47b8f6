#include "model/restore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/calcpara.h"
#include "model/eeword.h"
#include "model/memmap.h"
#include "model/options.h"
#include "model/session.h"

namespace model {
namespace {

bool Bit(uint16_t word, uint16_t mask) {
  return (word & mask) != 0;
}

// Trip point and hysteresis from the whole-code thresholds, relative to the
// range codes that lie 1/12 of the supervision window inside its limits.
void RestoreTrip(Konfig& k, uint16_t flags, const uint16_t* ee) {
  const int grEin = mem::Signed(ee[mem::GrEin]);
  const int grAus = mem::Signed(ee[mem::GrAus]);
  const int limOben = mem::Signed(ee[mem::LimOben]);
  const int limUnten = mem::Signed(ee[mem::LimUnten]);
  const float h = static_cast<float>(grEin - grAus);
  const float p = static_cast<float>(Bit(flags, mem::kHighLimit) ? grEin : grAus);
  const int q = static_cast<int16_t>(ftoint(static_cast<float>(limOben - limUnten) / 12.0f));
  const int A = limUnten + q;
  const int B = limOben - q;
  // An image without a measuring span (never one the calculation wrote)
  // would divide by zero; it gets the neutral values of a trip function off.
  if (k.TripType == kTripTypeNone || B == A) {
    k.TripPoint = 50.0f;
    k.Hysteresis = 0.5f;
    return;
  }
  k.TripPoint = 100.0f * (p - static_cast<float>(A)) / static_cast<float>(B - A);
  k.Hysteresis = 100.0f * h / static_cast<float>(B - A);
}

// A device's float words may hold anything; NaN, infinity or a value too
// large to scale would reach the panel and, on the next send, the integer
// conversions of the calculation. Such a value restores as 0.
void KeepFinite(float& value) {
  if (!std::isfinite(value)) value = 0.0f;
}

}  // namespace

Konfig Restore(const uint16_t (&ee)[kEEWords], Konfig k, int tripPossible) {
  const uint16_t flags = ee[mem::OptionFlags];
  const int r = mem::LowByte(flags);

  k.MinInp = mem::GetFloat(ee, mem::InpBegin);
  k.MaxInp = mem::GetFloat(ee, mem::InpEnd);
  const float m = std::max(std::fabs(k.MinInp), std::fabs(k.MaxInp));
  if (r == 3) {
    k.MeasTask = kMeasTaskCurrent;
    k.InpUnit = kInpUnitMilliampere;
    k.MinInp *= 1000.0f;
    k.MaxInp *= 1000.0f;
  } else {
    k.MeasTask = kMeasTaskVoltage;
    if (m < 1.0f) {
      k.MinInp *= 1000.0f;
      k.MaxInp *= 1000.0f;
      k.InpUnit = kInpUnitMillivolt;
    } else {
      k.InpUnit = kInpUnitVolt;
    }
  }
  k.RippleSuppr = Bit(flags, mem::kRipple60Hz) ? kRippleSuppr60Hz : kRippleSuppr50Hz;

  const bool thresholdsOff = ee[mem::GrEin] == static_cast<uint16_t>(mem::kTripOff) &&
                             ee[mem::GrAus] == static_cast<uint16_t>(mem::kTripOff);
  if (tripPossible == 0 || thresholdsOff)
    k.TripType = kTripTypeNone;
  else
    k.TripType = Bit(flags, mem::kHighLimit) ? kTripTypeHighLimit : kTripTypeLowLimit;
  RestoreTrip(k, flags, ee);

  mem::GetText(ee, mem::DescrWords, k.Descr, kDescrBytes);
  mem::GetText(ee, mem::TagWords, k.Tag, kTagBytes);
  k.TrimZero = static_cast<float>(mem::Signed(ee[mem::TrimZeroCode])) / 1000.0f;
  k.TrimSpan = static_cast<float>(mem::Signed(ee[mem::TrimSpanCode])) / 1000.0f;
  k.PowerOff = Bit(flags, mem::kPowerOff) ? kPowerOffTripped : kPowerOffNotTripped;
  k.AlarmFunction = Bit(flags, mem::kAlarmFunction) ? kAlarmFunctionOn : kAlarmFunctionOff;

  const float perSecond = Bit(flags, mem::kRipple60Hz) ? 60.0f : 50.0f;
  k.EnergDel = static_cast<float>(ee[mem::EnergCount]) / perSecond;
  k.DeenergDel = static_cast<float>(ee[mem::DeenergCount]) / perSecond;

  const uint16_t functionFlags = ee[mem::FunctionFlags];
  k.LinFunkt =
      Bit(flags, mem::kLinearization) ? (mem::HighByte(functionFlags) & 7) : kLinFunktLinear;
  k.OutpType = Bit(flags, mem::kCurrentOutput) ? kOutpTypeCurrent : kOutpTypeVoltage;
  k.MinOutp = mem::GetFloat(ee, mem::OutBegin);
  k.MaxOutp = mem::GetFloat(ee, mem::OutEnd);
  if (Bit(functionFlags, mem::kInverted)) {
    k.Inversion = kInversionOn;
    std::swap(k.MinOutp, k.MaxOutp);
  } else {
    k.Inversion = kInversionOff;
  }
  if (k.OutpType == kOutpTypeCurrent) {
    k.MinOutp *= 1000.0f;
    k.MaxOutp *= 1000.0f;
  }
  for (float* v : {&k.MinInp, &k.MaxInp, &k.MinOutp, &k.MaxOutp}) KeepFinite(*v);
  k.RespTime = static_cast<unsigned char>(mem::LowByte(ee[mem::RespShift]));
  return k;
}

void TakeDeviceOptions(Session& s, const uint16_t (&ee)[kEEWords]) {
  Options taken;
  taken.TripSupport = Bit(ee[mem::DeviceOptions], mem::kOptTripOutput) ? 1 : 0;
  taken.Inp100mA = ee[mem::InpCurrFullScale] == mem::kInput100mA ? 1 : 0;
  taken.EXSupport = Bit(ee[mem::DeviceOptions], mem::kOptEx) ? 1 : 0;
  SetOptions(s, taken);
}

int RestoreConfig(Session& s, Konfig& k, int takeOptions) {
  int tripPossible = 1;
  if (takeOptions != 0) {
    TakeDeviceOptions(s, s.image);
    tripPossible = s.options.TripSupport;
  }
  k = Restore(s.image, k, tripPossible);
  return 1;
}

}  // namespace model
