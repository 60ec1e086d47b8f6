#include "model/calcpara.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "model/eeword.h"
#include "model/memmap.h"
#include "model/session.h"

namespace model {
namespace {

// Expressions are evaluated in double, and each named intermediate is kept
// as a single-precision value, which fixes the last bit of every word; Sgl
// marks where a value is kept.
float Sgl(double v) {
  return static_cast<float>(v);
}

// A zero divisor only comes from a degenerate record (an empty range, a
// device without full-scale words); such quotients count as 0.
double Quot(double num, double den) {
  return den != 0.0 ? num / den : 0.0;
}

// Words hold the result saturated to their range: a value out of range
// from a damaged record ends at the nearest limit instead of wrapping round
// to the opposite sign.
uint16_t SignedWord(int v) {
  return static_cast<uint16_t>(std::clamp(v, INT16_MIN, INT16_MAX));
}
uint16_t CountWord(int v) {
  return static_cast<uint16_t>(std::clamp(v, 0, UINT16_MAX));
}

constexpr double kCode = mem::kFullScaleCode;
constexpr int kMaxInputShift = 7;  // the device's shift field holds 0..7
constexpr int kMaxGainExponent = 255;
constexpr int kMantissaLimit = 32767;

// Input shift from q = full scale / range magnitude. A range beyond its
// input's full scale (q < 1, only from an unchecked file) gets no shift
// rather than a negative one wrapped into the byte.
int InputShift(float q) {
  if (!(q >= 1.0f)) return 0;
  return std::clamp(SatTrunc(std::log(static_cast<double>(q)) / std::log(2.0)), 0, kMaxInputShift);
}

int Mantissa(double g, int n) {
  return std::clamp(SatTrunc(g * std::ldexp(1.0, -n) * 32767.0), -kMantissaLimit, kMantissaLimit);
}

// Gain exponent. Just above a power of two the rounding rule leaves a
// mantissa above 1, which word 24 cannot hold (0..10 V in, 0..8.004 V out
// would give 32783); the next larger exponent halves it into range.
int GainExponent(float g) {
  const double ag = std::fabs(static_cast<double>(g));
  int n = SatTrunc(std::floor(std::log(0.999 * ag) / std::log(2.0)) + 1.0);
  n = std::clamp(n, 0, kMaxGainExponent);
  while (n < kMaxGainExponent && std::fabs(g * std::ldexp(1.0, -n) * 32767.0) >= 32768.0) ++n;
  return n;
}

// The two trims of a record as the device gets them: held to their words.
// Every word a trim enters starts from these, so that the gain and offset
// agree with the trim words 126/127 the device stores, and a record
// received back from the device gives the same words again.
struct Trims {
  float zero = 0.0f;
  float span = 0.0f;
};
Trims HeldTrims(const Konfig& record) {
  return {TrimInRange(record.TrimZero), TrimInRange(record.TrimSpan)};
}

void SwapWords(uint16_t* ee, int w1, int w2) {
  std::swap(ee[w1], ee[w2]);
  std::swap(ee[w1 + 1], ee[w2 + 1]);
}

// The characteristic table as output codes of the trimmed output range.
void StoreLinCodes(const Konfig& k, const Trims& trims, float c, float d, float F, uint16_t* ee) {
  const auto [L, H] = TrimmedOutputCodes(c, d, trims.zero, trims.span, F);
  for (int i = 0; i < kTablePoints; ++i) {
    const int code = ftoint(Sgl(L + k.LinTable[i] / 100.0 * (static_cast<double>(H) - L)));
    const int word =
        k.Inversion != kInversionOff ? mem::LinCodes + kTablePoints - 1 - i : mem::LinCodes + i;
    // A point far beyond the output range (a table value of 150 % from a
    // file) saturates at the word's limit: its low 16 bits would drive the
    // output to the opposite end.
    ee[word] = SignedWord(code);
  }
}

void TripOff(uint16_t* ee) {
  ee[mem::GrEin] = ee[mem::GrAus] = static_cast<uint16_t>(mem::kTripOff);
  ee[mem::OptionFlags] |= mem::kHighLimit;
  ee[mem::EnergCount] = ee[mem::DeenergCount] = 1;
}

// Thresholds and delays. A trip type other than low or high limit, which
// only an unchecked file can hold, switches the trip function off
// completely, including the high-limit bit that keeps the output quiet.
void StoreTrip(const Konfig& k, int A, float nw, uint16_t* ee) {
  const bool hasTrip = (ee[mem::DeviceOptions] & mem::kOptTripOutput) != 0;
  if (!hasTrip || (k.TripType != kTripTypeLowLimit && k.TripType != kTripTypeHighLimit)) {
    TripOff(ee);
    return;
  }
  const float h = Sgl(kCode * nw * k.Hysteresis / 100.0);
  const float p = Sgl(A + kCode * nw * k.TripPoint / 100.0);
  if (k.TripType == kTripTypeHighLimit) {
    ee[mem::GrEin] = SignedWord(ftoint(p));
    ee[mem::GrAus] = SignedWord(ftoint(Sgl(static_cast<double>(p) - h)));
    ee[mem::OptionFlags] |= mem::kHighLimit;
  } else {
    ee[mem::GrAus] = SignedWord(ftoint(p));
    ee[mem::GrEin] = SignedWord(ftoint(Sgl(static_cast<double>(p) + h)));
  }
  const double perSecond = SentRipple(k.RippleSuppr) == kRippleSuppr60Hz ? 60.0 : 50.0;
  ee[mem::EnergCount] = CountWord(ftoint(Sgl(k.EnergDel * perSecond)));
  ee[mem::DeenergCount] = CountWord(ftoint(Sgl(k.DeenergDel * perSecond)));
}

}  // namespace

int SatTrunc(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

int ftoint(float x) {
  return x > 0 ? SatTrunc(static_cast<double>(x) + 0.5) : SatTrunc(static_cast<double>(x) - 0.5);
}

uint16_t TrimCode(float percent) {
  return SignedWord(ftoint(Sgl(1000.0 * percent)));
}

float TrimInRange(float percent) {
  if (std::isnan(percent)) return 0.0f;
  return std::clamp(percent, -32.768f, 32.767f);
}

CodeSpan TrimmedOutputCodes(float c, float d, float trimZero, float trimSpan, float fullScale) {
  trimZero = TrimInRange(trimZero);
  trimSpan = TrimInRange(trimSpan);
  const float z = Sgl(c + (static_cast<double>(d) - c) * trimZero / 100.0);
  const float s = Sgl((static_cast<double>(d) - c) * (trimSpan + 100.0) / 100.0);
  const float e = Sgl(static_cast<double>(z) + s);
  return {Sgl(kCode * Quot(z, fullScale)), Sgl(kCode * Quot(e, fullScale))};
}

void Calculate(const Konfig& k, int adjust, uint16_t (&ee)[kEEWords], float (&maxInput)[4]) {
  if (adjust == 0) ee[mem::OptionFlags] &= 0x00FF;
  // The trims the device stores, and nothing beyond them, enter every word.
  const Trims trims = HeldTrims(k);

  // Ranges in A or V.
  float a = k.MinInp, b = k.MaxInp, c = k.MinOutp, d = k.MaxOutp;
  if (k.InpUnit != kInpUnitVolt) {
    a = Sgl(a / 1000.0);
    b = Sgl(b / 1000.0);
  }
  mem::PutFloat(ee, mem::InpBegin, a);
  mem::PutFloat(ee, mem::InpEnd, b);
  const float m = std::max(std::fabs(a), std::fabs(b));

  // The device keeps the function number in three bits; masking keeps a
  // stray number from reaching the inversion and password bits above them.
  const int function = k.LinFunkt & 7;
  mem::SetHighByte(ee[mem::FunctionFlags], function);

  float F;
  if (k.OutpType == kOutpTypeCurrent) {
    F = Sgl(ee[mem::CurrFullScale] / 1000000.0);
    c = Sgl(c / 1000.0);
    d = Sgl(d / 1000.0);
    ee[mem::OptionFlags] |= mem::kCurrentOutput;
  } else {
    F = Sgl(ee[mem::VoltFullScale] / 1000.0);
  }
  mem::PutFloat(ee, mem::OutBegin, c);
  mem::PutFloat(ee, mem::OutEnd, d);
  ee[mem::TrimZeroCode] = TrimCode(trims.zero);
  ee[mem::TrimSpanCode] = TrimCode(trims.span);

  if (function != kLinFunktLinear) {
    StoreLinCodes(k, trims, c, d, F, ee);
    // The straight-line stage then spreads the measuring range over the
    // codes -25600..25600 and leaves the shaping to the table.
    d = Sgl(25600.0 * F / kCode);
    c = -d;
  }
  if (k.Inversion != kInversionOff) {
    ee[mem::FunctionFlags] |= mem::kInverted;
    std::swap(c, d);
    SwapWords(ee, mem::OutBegin, mem::OutEnd);
  }

  // Input range: the smallest whose full scale covers the range.
  int r;
  if (k.MeasTask == kMeasTaskCurrent) {
    r = 3;
    maxInput[3] = Sgl(ee[mem::InpCurrFullScale] / 100000.0);
  } else {
    r = 2;
    if (m <= maxInput[1]) r = 1;
    if (m <= maxInput[0]) r = 0;
  }
  const int shift = InputShift(Sgl(Quot(maxInput[r], m)));

  // Without a table the trims act on the input range.
  if (function == kLinFunktLinear &&
      (adjust != 0 || ee[mem::TrimZeroCode] != 0 || ee[mem::TrimSpanCode] != 0)) {
    const float w = Sgl(static_cast<double>(b) - a);
    a = Sgl(a - static_cast<double>(w) * trims.zero / 100.0);
    b = Sgl(a + static_cast<double>(w) * (100.0 - trims.span) / 100.0);
  }

  const float fs = Sgl(std::ldexp(static_cast<double>(maxInput[r]), -shift));
  const float na = Sgl(Quot(a, fs));
  const float nb = Sgl(Quot(b, fs));
  const float nw = Sgl(Quot(static_cast<double>(b) - a, fs));
  const float nc = Sgl(Quot(c, F));
  const float nd = Sgl(Quot(d, F));
  const float no = Sgl(Quot(static_cast<double>(d) - c, F));
  const float g = Sgl(Quot(no, nw));

  const int sftN = GainExponent(g);
  mem::SetHighByte(ee[mem::SftN], sftN);
  ee[mem::MulA] = SignedWord(Mantissa(g, sftN));
  // The offsets and limits saturate: large trims on a range near its
  // input's full scale (-30 % on +-1.7 V) put them beyond 16 bits, and a
  // wrapped offset would move the output to the opposite sign.
  ee[mem::AddB] = SignedWord(SatTrunc(kCode * (static_cast<double>(nc) + nd) / 2.0));
  ee[mem::AddC] = SignedWord(SatTrunc(kCode * -(static_cast<double>(na) + nb) / 2.0));
  mem::SetLowByte(ee[mem::OptionFlags], r);
  mem::SetHighByte(ee[mem::RespShift], shift);

  // Supervision limits 10 % of the span beyond the range ends.
  const int t = mem::Signed(SignedWord(ftoint(Sgl(0.1 * (kCode * nw)))));
  const int A = mem::Signed(SignedWord(ftoint(Sgl(kCode * na))));
  const int B = mem::Signed(SignedWord(ftoint(Sgl(kCode * nb))));
  ee[mem::LimOben] = SignedWord(B + t);
  ee[mem::LimUnten] = SignedWord(A - t);

  StoreTrip(k, A, nw, ee);
  mem::SetLowByte(ee[mem::RespShift], k.RespTime);

  if (k.PowerOff != kPowerOffNotTripped) ee[mem::OptionFlags] |= mem::kPowerOff;
  if (k.AlarmFunction != kAlarmFunctionOff) ee[mem::OptionFlags] |= mem::kAlarmFunction;
  if (SentRipple(k.RippleSuppr) == kRippleSuppr60Hz) ee[mem::OptionFlags] |= mem::kRipple60Hz;
  if (function != kLinFunktLinear) ee[mem::OptionFlags] |= mem::kLinearization;

  mem::PutText(ee, mem::DescrWords, k.Descr, kDescrBytes);
  mem::PutText(ee, mem::TagWords, k.Tag, kTagBytes);
}

int BerechneParameter(Session& s, const Konfig& record, int adjust) {
  Calculate(record, adjust, s.image, s.maxInput);
  return 1;
}

}  // namespace model
