#include "model/entry_rules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/options.h"
#include "model/pacascii.h"
#include "model/session.h"

namespace model {

namespace {

constexpr float kExLimit = 30.0f;  // volts an Ex device may measure

}  // namespace

InputVariant InputVariantOf(const Options& o) {
  return InputVariant{o.Inp100mA != 0, o.EXSupport != 0};
}

// ---- measuring input ---------------------------------------------------------

int CorrectMeasRange(Konfig& k, InputVariant v, int which, float begin, float end) {
  float b = begin, e = end;
  if (k.InpUnit == kInpUnitMillivolt) {
    b /= 1000.0f;
    e /= 1000.0f;
  }
  const float a = std::max(std::fabs(b), std::fabs(e));

  // The hardware input range the larger end falls into.
  const auto schemaOf = [&k](float magnitude) {
    if (k.MeasTask != kMeasTaskVoltage) return 3;
    if (magnitude > 100.0) return 2;
    return magnitude <= 1.7001 ? 0 : 1;
  };
  const int schema = schemaOf(a);
  constexpr float kVoltageLimits[3] = {1.7f, 100.0f, 1000.0f};
  const float limit = schema == 3 ? (v.inp100mA ? 100.0f : 1.5f) : kVoltageLimits[schema];
  // The sensitive ranges cannot resolve a range whose ends both lie within
  // a sixtieth of the range limit.
  const float smallest = limit / 60.0f;
  const bool smallEnds = schema == 0 || schema == 3;
  const bool ex = k.MeasTask == kMeasTaskVoltage && v.ex;

  // Only the edited end is held to the range limit; the end magnitude rule
  // may move the other one. Each rule is applied once, in this order.
  if (which == 0) {
    if (smallEnds && a < smallest) {
      if (std::fabs(e) > std::fabs(b))
        e = smallest;
      else
        b = -smallest;
    }
    if (e <= b || a / (e - b) > 10.0f) b = e - a / 10.0f;
    // A freshly typed value keeps its own sign: a technician who types
    // -50 on an Ex device means -30, whatever the begin was before.
    if (ex && std::fabs(b) > kExLimit) b = std::copysign(kExLimit, b);
    if (b < -limit) b = -limit;
  } else if (which == 1) {
    if (smallEnds && a < smallest) {
      if (std::fabs(b) > std::fabs(e))
        b = -smallest;
      else
        e = smallest;
    }
    if (e <= b || a / (e - b) > 10.0f) e = b + a / 10.0f;
    if (ex && std::fabs(e) > kExLimit) e = std::copysign(kExLimit, e);
    if (e > limit) e = limit;
  }

  // The picture shows where to wire the range as stored, which the rules
  // above may have moved into another hardware range (200 V typed on an Ex
  // device is stored as 30 V and measured on the 100 V input).
  const int stored = schemaOf(std::max(std::fabs(b), std::fabs(e)));
  if (k.InpUnit == kInpUnitMillivolt) {
    b *= 1000.0f;
    e *= 1000.0f;
  }
  k.MaxInp = e;
  k.MinInp = b;
  return stored;
}

int RecheckMeasRange(Konfig& k, InputVariant v) {
  CorrectMeasRange(k, v, 0, k.MinInp, k.MaxInp);
  return CorrectMeasRange(k, v, 1, k.MinInp, k.MaxInp);
}

int ConnectionPicture(const Konfig& k) {
  double a = std::fabs(static_cast<double>(k.MinInp));
  double b = std::fabs(static_cast<double>(k.MaxInp));
  if (k.InpUnit == kInpUnitMillivolt) {
    a /= 1000.0;
    b /= 1000.0;
  }
  const double m = std::max(a, b);
  if (k.MeasTask != kMeasTaskVoltage) return 3;
  if (m <= 1.70001) return 0;
  if (m <= 100.0) return 1;
  return 2;
}

void ChooseMeasTask(Konfig& k, InputVariant v, int task) {
  k.MeasTask = task;
  k.InpUnit = task;
  RecheckMeasRange(k, v);
}

void ChooseInputUnit(Konfig& k, InputVariant v, int unit) {
  k.MeasTask = unit;
  if (unit == kInpUnitMillivolt) {
    k.MeasTask = kMeasTaskVoltage;
    k.MinInp *= 1000.0f;
    k.MaxInp *= 1000.0f;
  } else if (k.InpUnit == kInpUnitMillivolt) {
    k.MinInp /= 1000.0f;
    k.MaxInp /= 1000.0f;
  }
  k.InpUnit = unit;
  RecheckMeasRange(k, v);
}

void DefaultCurrentRange(Konfig& k, bool inp100mA) {
  k.MinInp = inp100mA ? 4.0f : 0.2f;
  k.MaxInp = inp100mA ? 20.0f : 1.0f;
}

void ChooseCurrentInput(Session& s, bool inp100mA) {
  SetInp100mA(s, inp100mA ? 1 : 0);
  if (s.edited.MeasTask != kMeasTaskCurrent) return;
  DefaultCurrentRange(s.edited, inp100mA);
  ConfigurationChanged(s);
}

// ---- output ---------------------------------------------------------------------

OutputLimits OutputLimitsOf(int outpType) {
  if (outpType == kOutpTypeCurrent) return OutputLimits{-20.0f, 20.0f, 1.0f};
  return OutputLimits{-10.0f, 10.0f, 1.0f};
}

void ChooseOutputType(Konfig& k, int outpType) {
  if (outpType == kOutpTypeCurrent) {
    k.MinOutp *= 2.0f;
    k.MaxOutp *= 2.0f;
    k.OutpType = kOutpTypeCurrent;
  } else {
    k.MinOutp /= 2.0f;
    k.MaxOutp /= 2.0f;
    k.OutpType = kOutpTypeVoltage;
  }
  const OutputLimits l = OutputLimitsOf(k.OutpType);
  if (k.MaxOutp - k.MinOutp < l.minSpan) {
    if (k.MaxOutp + l.minSpan > l.highest)
      k.MinOutp = k.MaxOutp - l.minSpan;
    else
      k.MaxOutp = k.MinOutp + l.minSpan;
  }
}

float CorrectOutputBegin(const Konfig& k, float begin) {
  const OutputLimits l = OutputLimitsOf(k.OutpType);
  float v = begin;
  if (v > l.highest - l.minSpan) v = l.highest - l.minSpan;
  if (v + l.minSpan > k.MaxOutp) v = k.MaxOutp - l.minSpan;
  if (v < l.lowest) v = l.lowest;  // last, so that it wins
  return v;
}

float CorrectOutputEnd(const Konfig& k, float end) {
  const OutputLimits l = OutputLimitsOf(k.OutpType);
  float v = end;
  if (v < l.lowest + l.minSpan) v = l.lowest + l.minSpan;
  if (v - l.minSpan < k.MinOutp) v = k.MinOutp + l.minSpan;
  if (v > l.highest) v = l.highest;  // last, so that it wins
  return v;
}

// ---- trip output ----------------------------------------------------------------

void ChooseTripType(Konfig& k, int tripType) {
  if (k.TripType == kTripTypeNone) {
    k.EnergDel = 0.2f;
    k.DeenergDel = 0.2f;
    k.TripPoint = tripType == kTripTypeHighLimit ? 90.0f : 10.0f;
    k.Hysteresis = 1.0f;
  }
  k.TripType = tripType;
}

// The release point (trip point minus the hysteresis for a high-limit trip,
// plus it for a low-limit trip) must stay within -10 % to 110 %.
float CorrectTripPoint(const Konfig& k, float percent) {
  float v = percent;
  if (v < -10.0f)
    v = -10.0f;
  else if (v > 110.0f)
    v = 110.0f;
  if (k.TripType == kTripTypeHighLimit && v - k.Hysteresis < -10.0f) v = k.Hysteresis - 10.0f;
  if (k.TripType == kTripTypeLowLimit && v + k.Hysteresis > 110.0f) v = 110.0f - k.Hysteresis;
  return v;
}

float CorrectHysteresis(const Konfig& k, float percent) {
  constexpr float kSmallest = 0.001f;
  float v = percent;
  if (v < kSmallest)
    v = kSmallest;
  else if (v > 100.0f)
    v = 100.0f;
  // The release point lands exactly on the limit it would cross.
  if (k.TripType == kTripTypeHighLimit && k.TripPoint - v < -10.0f) v = k.TripPoint + 10.0f;
  if (k.TripType == kTripTypeLowLimit && k.TripPoint + v > 110.0f) v = 110.0f - k.TripPoint;
  // A trip point already on (or beyond) the limit leaves no room: the
  // hysteresis still never drops below its smallest value, since none or
  // a negative one would make the trip output chatter or never release.
  if (!(v >= kSmallest)) v = kSmallest;
  return v;
}

// None below 0, which the device would take as 0 while the panel showed
// the negative one.
float DelayInRange(float seconds) {
  if (seconds > 1000.0f) return 1000.0f;
  return seconds < 0.0f ? 0.0f : seconds;
}

// ---- characteristic and texts -----------------------------------------------------

bool HoldCodedFields(Konfig& k) {
  const Konfig before = k;
  k.RespTime = std::min<unsigned char>(k.RespTime, kRespTimeCount - 1);
  for (int* onOff : {&k.AlarmFunction, &k.PowerOff, &k.Inversion})
    if (*onOff != 0) *onOff = 1;
  static_assert(kAlarmFunctionOn == 1 && kPowerOffTripped == 1 && kInversionOn == 1);
  if (k.TripType != kTripTypeLowLimit && k.TripType != kTripTypeHighLimit)
    k.TripType = kTripTypeNone;
  if (k.LinFunkt < kLinFunktLinear || k.LinFunkt >= kLinFunktCount) k.LinFunkt = kLinFunktUser;
  return !SameConfiguration(before, k);
}

void ChooseInversion(Konfig& k, int inversion) {
  k.Inversion = inversion;
  std::reverse(std::begin(k.LinTable), std::end(k.LinTable));
}

std::string StorePackedText(unsigned char* field, int bytes, const std::string& typed) {
  bytes = std::clamp(bytes, 0, kPackedMaxBytes);
  // In the device's characters: a longer text is cut after the field's
  // characters, the packing fills a shorter one.
  char text[kPackedMaxBytes / 3 * 4 + 1] = {};
  const int chars = bytes / 3 * 4;
  TextForDevice(typed.c_str()).copy(text, static_cast<std::size_t>(chars));
  PackASCII(field, text, bytes, '\n');
  UnpackASCII(field, text, bytes, '\n');
  return text;
}

}  // namespace model
