// The memory a QD517 leaves the factory with: its variant words and the
// calibration words of the default configuration, worked out the way the
// device uses them (codes of 24576 at full scale, a gain mantissa with a
// power-of-two exponent, thresholds and limits as input codes).
#include <bit>
#include <cmath>

#include "emulator/qd517.h"

namespace emulator {
namespace {

constexpr double kFullCode = 24576.0;
constexpr uint16_t kTripOff = 30000;

// Nearest whole code, halves away from zero.
int Nearest(double x) {
  return static_cast<int>(x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5));
}

uint16_t Low16(long value) {
  return static_cast<uint16_t>(value & 0xFFFF);
}

// A float is kept in two words, bits 0 to 15 in the first.
void PutFloat(MemoryImage& m, int index, float value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  m[index] = static_cast<uint16_t>(bits & 0xFFFF);
  m[index + 1] = static_cast<uint16_t>(bits >> 16);
}

// Texts leave the factory blank: packed blanks are the bytes 0x82 0x08 0x20
// over and over, byte 2j in the low and byte 2j+1 in the high half of a word.
void PutBlankText(MemoryImage& m, int first, int bytes) {
  static constexpr uint8_t kBlanks[3] = {0x82, 0x08, 0x20};
  for (int j = 0; j < bytes; ++j) {
    const uint16_t byte = kBlanks[j % 3];
    uint16_t& word = m[first + j / 2];
    word = (j % 2 == 0) ? static_cast<uint16_t>((word & 0xFF00) | byte)
                        : static_cast<uint16_t>((word & 0x00FF) | (byte << 8));
  }
}

}  // namespace

MemoryImage DefaultMemory(const Options& options) {
  MemoryImage m{};
  m[16] = static_cast<uint16_t>((options.tripOutput ? 0x8000 : 0) | (options.ex ? 0x2000 : 0));
  m[17] = options.voltFullScale;
  m[18] = options.currFullScale;
  m[19] = options.input100mA ? 10000 : 150;

  // Measuring range in A on the current input, output range in A; the
  // device keeps all four as floats, so the codes are derived from those.
  const float inBegin = options.input100mA ? 4.0e-3f : 0.2e-3f;
  const float inEnd = options.input100mA ? 20.0e-3f : 1.0e-3f;
  const float outBegin = 4.0e-3f;
  const float outEnd = 20.0e-3f;
  const double inFull = m[19] / 100000.0;
  const double outFull = m[18] / 1000000.0;

  // The input shift spreads the range over as many codes as possible: the
  // largest n whose full scale / 2^n still covers the range end.
  int shift = 0;
  while (shift < 7 && std::ldexp(inFull, -(shift + 1)) >= std::fabs(inEnd)) ++shift;
  const double inScale = kFullCode / std::ldexp(inFull, -shift);  // codes per A
  const double outScale = kFullCode / outFull;

  const double beginCode = inBegin * inScale;
  const double endCode = inEnd * inScale;
  const double spanCode = endCode - beginCode;
  const double gain = (outEnd - outBegin) * outScale / spanCode;

  // Gain = mantissa / 32767 × 2^exponent with the mantissa kept below 1.
  int exponent = 0;
  while (0.999 * std::fabs(gain) >= std::ldexp(1.0, exponent)) ++exponent;
  m[24] = Low16(static_cast<long>(std::ldexp(gain, -exponent) * 32767.0));
  m[25] = Low16(static_cast<long>((outBegin + outEnd) * outScale / 2.0));
  m[32] = Low16(static_cast<long>(-(beginCode + endCode) / 2.0));
  m[33] = static_cast<uint16_t>(exponent << 8);

  // Supervision limits 10 % of the span outside the range.
  const int begin = Nearest(beginCode);
  const int margin = Nearest(0.1 * spanCode);
  m[34] = Low16(Nearest(endCode) + margin);
  m[35] = Low16(begin - margin);

  // Input range 3 (current), high-limit trip or no trip, power-off
  // behaviour 1, current output.
  m[30] = 0x0B03;
  m[31] = static_cast<uint16_t>(shift << 8);
  if (options.tripOutput) {
    const double tripCode = begin + 0.90 * spanCode;
    const double hysteresis = 0.01 * spanCode;
    m[26] = Low16(Nearest(tripCode));
    m[27] = Low16(Nearest(tripCode - hysteresis));
    m[28] = m[29] = static_cast<uint16_t>(Nearest(0.2f * 50.0));  // 0.2 s at 50 Hz
  } else {
    m[26] = m[27] = kTripOff;
    m[28] = m[29] = 1;
  }

  PutFloat(m, 36, inBegin);
  PutFloat(m, 38, inEnd);
  PutBlankText(m, 40, 36);  // descriptor
  PutBlankText(m, 58, 6);   // tag
  PutBlankText(m, 61, 6);   // password
  PutFloat(m, 121, outBegin);
  PutFloat(m, 123, outEnd);
  return m;
}

}  // namespace emulator
