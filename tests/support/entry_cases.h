#pragma once
// The correction rules of the main panel's numeric entries and of the trip
// type ring, as case tables that the model's tests apply to a plain record
// and the panel's tests type into the real controls: one table for both,
// so that the rule and what a person sees cannot drift apart.
#include <limits>

#include "model/konfig.h"

namespace testsupport {

// A numeric entry of the output, trim and trip groups.
enum class EntryField {
  MinOutp,
  MaxOutp,
  TrimZero,
  TrimSpan,
  TripPoint,
  Hysteresis,
  EnergDel,
  DeenergDel
};

// A record's output and trip settings, an entry typed into one field, and
// what is stored.
struct EntryCase {
  const char* name;
  int outpType = model::kOutpTypeCurrent;
  float minOutp = 4.0f, maxOutp = 20.0f;
  int tripType = model::kTripTypeHighLimit;
  float tripPoint = 90.0f, hysteresis = 1.0f;
  EntryField field = EntryField::MinOutp;
  const char* typed = "";  // as a person types it
  float want = 0.0f;
  // The form keeps the keyboard within the control's range; the panel's
  // test widens the range first, since the handler must hold the limit on
  // its own as well.
  bool widen = false;
  // Nobody can type it into the window (not a number, or a dimmed
  // control): the rule only.
  bool ruleOnly = false;
};

// The configuration a case is typed into: its output range and trip over k.
inline model::Konfig Configured(const EntryCase& c, model::Konfig k = {}) {
  k.OutpType = c.outpType;
  k.MinOutp = c.minOutp;
  k.MaxOutp = c.maxOutp;
  k.TripType = c.tripType;
  k.TripPoint = c.tripPoint;
  k.Hysteresis = c.hysteresis;
  return k;
}

inline constexpr EntryCase kEntryCases[] = {
    // ---- output range
    {.name = "VoltBegin9_8Becomes9",
     .outpType = model::kOutpTypeVoltage,
     .minOutp = 0.0f,
     .maxOutp = 10.0f,
     .field = EntryField::MinOutp,
     .typed = "9.8",
     .want = 9.0f},
    {.name = "BeginWithinTheSpanOfTheEnd",
     .field = EntryField::MinOutp,
     .typed = "19.5",
     .want = 19.0f},
    {.name = "EndMinus25Becomes5",
     .field = EntryField::MaxOutp,
     .typed = "-25",
     .want = 5.0f,
     .widen = true},
    {.name = "BeginMinus30BecomesMinus20",
     .minOutp = -20.0f,
     .field = EntryField::MinOutp,
     .typed = "-30",
     .want = -20.0f,
     .widen = true},
    {.name = "OutputBeginMinus30BecomesMinus20",
     .minOutp = -20.0f,
     .field = EntryField::MinOutp,
     .typed = "-30",
     .want = -20.0f},
    {.name = "CurrentEndAboveLimit",
     .field = EntryField::MaxOutp,
     .typed = "25",
     .want = 20.0f,
     .widen = true},
    {.name = "VoltageEnd25Becomes10",
     .outpType = model::kOutpTypeVoltage,
     .minOutp = 0.0f,
     .maxOutp = 10.0f,
     .field = EntryField::MaxOutp,
     .typed = "25",
     .want = 10.0f},
    // ---- trims
    {.name = "ZeroTrimAsTyped", .field = EntryField::TrimZero, .typed = "-1.25", .want = -1.25f},
    {.name = "SpanTrimAsTyped", .field = EntryField::TrimSpan, .typed = "2.5", .want = 2.5f},
    // A trim the device word cannot carry is held to its limit.
    {.name = "ZeroTrim50BecomesTheWordsLimit",
     .field = EntryField::TrimZero,
     .typed = "50",
     .want = 32.767f},
    {.name = "SpanTrimMinus40BecomesTheWordsLimit",
     .field = EntryField::TrimSpan,
     .typed = "-40",
     .want = -32.768f},
    // ---- trip point
    {.name = "TripPoint120Becomes110",
     .field = EntryField::TripPoint,
     .typed = "120",
     .want = 110.0f,
     .widen = true},
    // Typed beyond what the control once allowed, as a person types: every
    // key lands and the handler's rule corrects the number.
    {.name = "TripPoint130Becomes110",
     .field = EntryField::TripPoint,
     .typed = "130",
     .want = 110.0f},
    {.name = "TripPoint120LowLimitHyst5",
     .tripType = model::kTripTypeLowLimit,
     .tripPoint = 10.0f,
     .hysteresis = 5.0f,
     .field = EntryField::TripPoint,
     .typed = "120",
     .want = 105.0f,
     .widen = true},
    {.name = "TripPoint110LowLimitHyst5",
     .tripType = model::kTripTypeLowLimit,
     .tripPoint = 10.0f,
     .hysteresis = 5.0f,
     .field = EntryField::TripPoint,
     .typed = "110",
     .want = 105.0f},
    {.name = "TripPointMinus5HighLimitHyst10",
     .hysteresis = 10.0f,
     .field = EntryField::TripPoint,
     .typed = "-5",
     .want = 0.0f},
    {.name = "TripPointMinus30BecomesMinus10",
     .tripType = model::kTripTypeLowLimit,
     .tripPoint = 10.0f,
     .field = EntryField::TripPoint,
     .typed = "-30",
     .want = -10.0f},
    // Without a trip function the trip point's control is dimmed.
    {.name = "TripPointWithoutTripFunction",
     .tripType = model::kTripTypeNone,
     .tripPoint = 10.0f,
     .hysteresis = 50.0f,
     .field = EntryField::TripPoint,
     .typed = "100",
     .want = 100.0f,
     .ruleOnly = true},
    // ---- hysteresis
    {.name = "Hysteresis0Becomes0_001",
     .field = EntryField::Hysteresis,
     .typed = "0",
     .want = 0.001f},
    {.name = "HysteresisLowLimitTP100",
     .tripType = model::kTripTypeLowLimit,
     .tripPoint = 100.0f,
     .field = EntryField::Hysteresis,
     .typed = "20",
     .want = 10.0f},
    // The release point of a high-limit trip lands on -10 %.
    {.name = "HysteresisHighLimitTP5",
     .tripPoint = 5.0f,
     .field = EntryField::Hysteresis,
     .typed = "20",
     .want = 15.0f},
    // A trip point on the limit leaves no room, yet the hysteresis keeps
    // its smallest value rather than none.
    {.name = "HysteresisLowLimitTP110",
     .tripType = model::kTripTypeLowLimit,
     .tripPoint = 110.0f,
     .field = EntryField::Hysteresis,
     .typed = "5",
     .want = 0.001f},
    {.name = "HysteresisHighLimitTPMinus10",
     .tripPoint = -10.0f,
     .field = EntryField::Hysteresis,
     .typed = "5",
     .want = 0.001f},
    {.name = "Hysteresis250Becomes100",
     .tripType = model::kTripTypeLowLimit,
     .tripPoint = 10.0f,
     .field = EntryField::Hysteresis,
     .typed = "250",
     .want = 100.0f},
    {.name = "HysteresisNotANumberBecomes0_001",
     .field = EntryField::Hysteresis,
     .typed = "nan",
     .want = 0.001f,
     .ruleOnly = true},
    // ---- delays
    {.name = "EnergDel5000Becomes1000",
     .field = EntryField::EnergDel,
     .typed = "5000",
     .want = 1000.0f,
     .widen = true},
    {.name = "EnergDel4000Becomes1000",
     .field = EntryField::EnergDel,
     .typed = "4000",
     .want = 1000.0f},
    {.name = "EnergDel0_5Stays", .field = EntryField::EnergDel, .typed = "0.5", .want = 0.5f},
    {.name = "DeenergDel5000Becomes1000",
     .field = EntryField::DeenergDel,
     .typed = "5000",
     .want = 1000.0f,
     .widen = true},
    {.name = "DeenergDelMinus5Becomes0",
     .field = EntryField::DeenergDel,
     .typed = "-5",
     .want = 0.0f},
};

// The trip type ring: switching the trip function on starts from the
// values of its kind; a change between the kinds, or off, keeps them. The
// record starts at trip point 50 %, hysteresis 3 % and both delays 5 s.
struct TripTypeCase {
  const char* name;
  int from, to;
  float wantTripPoint, wantHysteresis, wantDelay;
};

inline constexpr TripTypeCase kTripTypeCases[] = {
    {.name = "OffToHigh",
     .from = model::kTripTypeNone,
     .to = model::kTripTypeHighLimit,
     .wantTripPoint = 90.0f,
     .wantHysteresis = 1.0f,
     .wantDelay = 0.2f},
    {.name = "OffToLow",
     .from = model::kTripTypeNone,
     .to = model::kTripTypeLowLimit,
     .wantTripPoint = 10.0f,
     .wantHysteresis = 1.0f,
     .wantDelay = 0.2f},
    {.name = "HighToLowKeeps",
     .from = model::kTripTypeHighLimit,
     .to = model::kTripTypeLowLimit,
     .wantTripPoint = 50.0f,
     .wantHysteresis = 3.0f,
     .wantDelay = 5.0f},
    {.name = "LowToOffKeeps",
     .from = model::kTripTypeLowLimit,
     .to = model::kTripTypeNone,
     .wantTripPoint = 50.0f,
     .wantHysteresis = 3.0f,
     .wantDelay = 5.0f},
};

}  // namespace testsupport
