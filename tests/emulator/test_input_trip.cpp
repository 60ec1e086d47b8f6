// The measured input, the simulation command "A" and the trip output with
// its thresholds, hysteresis and delays.
#include <gtest/gtest.h>

#include <algorithm>

#include "emulator/frames.h"

namespace {

using namespace emutest;
using emulator::QD517;

int16_t CodeOf(const Bytes& reply) {
  return static_cast<int16_t>(reply.at(2) << 8 | reply.at(3));
}

void WriteWorking(QD517& device, int word, uint16_t value, Clock::time_point when) {
  ASSERT_EQ(
      Exchange(device, 'w', static_cast<uint8_t>(2 * word), value >> 8, value & 0xFF, when).size(),
      5u);
}

struct CodeCase {
  uint16_t word30, word31;
  double input;
  int16_t code;
};

TEST(EmuInput, RawCodeFromWorkingRangeAndShift) {
  const CodeCase cases[] = {
      {0x0B03, 0x0200, 0.012, 11796},  // 24576 × 12 mA / 25 mA
      {0x0B03, 0x0200, 0.020, 19661},
      {0x0B03, 0x0000, 0.100, 24576},  // full scale of the 100 mA input
      {0x0000, 0x0200, 0.425, 24576},  // 1.7 V / 4
      {0x0001, 0x0300, 12.5, 24576},   // 100 V / 8
      {0x0002, 0x0000, -500.0, -12288},
      {0x0B03, 0x0200, 1.0, 32767},  // saturated
      {0x0B03, 0x0200, -1.0, -32768},
      {0x0B07, 0x0200, 0.012, 0},  // no such range
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.input);
    QD517 device;
    WriteWorking(device, 30, c.word30, kT0);
    WriteWorking(device, 31, c.word31, kT0);
    device.SetInput(c.input);
    EXPECT_EQ(CodeOf(Exchange(device, 'r', 0x54, 0, 0, kT0 + 1s)), c.code);
  }
}

TEST(EmuInput, OnTheSmallCurrentInput) {
  emulator::Options options;
  options.input100mA = false;
  QD517 device(options);
  device.SetInput(0.0015);  // full scale of 150 × 10 µA, shift 0
  EXPECT_EQ(CodeOf(Exchange(device, 'r', 0x54, 0, 0, kT0)), 24576);
}

TEST(EmuInput, DemoSweepsTheMeasuringRangeOnceAMinute) {
  emulator::Options options;
  options.demo = true;
  QD517 device(options);
  int16_t low = 32767, high = -32768;
  for (int s = 0; s <= 60; ++s) {
    const int16_t code = device.InputCode(kT0 + s * 1s);
    low = std::min(low, code);
    high = std::max(high, code);
  }
  // 4 mA and 20 mA are the codes 3932 and 19661 on this range.
  EXPECT_GE(low, 3932);
  EXPECT_LE(high, 19661);
  EXPECT_LT(low, 3932 + 200);
  EXPECT_GT(high, 19661 - 200);
  EXPECT_EQ(device.InputCode(kT0 + 15s), device.InputCode(kT0 + 75s));
}

TEST(EmuSimulation, AForcesTheCodeUntilTheReset) {
  QD517 device;
  EXPECT_EQ(Exchange(device, 'A', 0, 0x4E, 0x20, kT0), Request('A', 0, 0x4E, 0x20));
  EXPECT_TRUE(device.Simulating());
  EXPECT_EQ(device.ForcedCode(), 20000);
  device.SetInput(0.004);  // the real input no longer counts
  EXPECT_EQ(CodeOf(Exchange(device, 'r', 0x54, 0, 0, kT0 + 1s)), 20000);
  EXPECT_EQ(Exchange(device, 'r', 0x4C, 0, 0, kT0 + 2s)[3], 0x08);  // above GrEin 18088

  Exchange(device, 'A', 0, 0xF0, 0x60, kT0 + 3s);  // negative codes travel as two's complement
  EXPECT_EQ(device.ForcedCode(), -4000);
  EXPECT_EQ(CodeOf(Exchange(device, 'r', 0x54, 0, 0, kT0 + 4s)), -4000);

  Exchange(device, 'I', 0, 0, 0, kT0 + 5s);
  EXPECT_FALSE(device.Simulating());
  EXPECT_EQ(CodeOf(Exchange(device, 'r', 0x54, 0, 0, kT0 + 6s)), 3932);  // 4 mA measured
  EXPECT_EQ(Exchange(device, 'r', 0x4C, 0, 0, kT0 + 7s)[3], 0x00);
}

// ---- trip output ------------------------------------------------------------------

// Default QD517-1: GrEin 18088, GrAus 17930, delays 10 counts, high-limit
// trip at 50 Hz. The device clock starts at kT0, so its ticks fall on kT0 +
// k × tick; a code forced just after kT0 is first seen by tick 1.
class EmuTrip : public ::testing::Test {
 protected:
  // Starts the device at kT0 with word 30 in its memory.
  void Begin(uint16_t word30 = 0x0B03) {
    emulator::MemoryImage memory = emulator::DefaultMemory({});
    memory[30] = word30;
    device.SetMemory(memory);
    device.Tripped(kT0);
  }

  void Force(int16_t code, Clock::time_point when) {
    const auto value = static_cast<uint16_t>(code);
    ASSERT_EQ(Exchange(device, 'A', 0, value >> 8, value & 0xFF, when).size(), 5u);
  }

  // First moment, scanning from `from` in steps of 100 µs for 2 s, at which
  // the trip state is `state`; Clock::time_point::max() when it never is.
  Clock::time_point When(bool state, Clock::time_point from) {
    for (auto t = from; t < from + 2s; t += 100us)
      if (device.Tripped(t) == state) return t;
    return Clock::time_point::max();
  }

  // The tick at which the state changes when the change is first seen by
  // the tick after `seen` and the delay is `count` ticks.
  static Clock::time_point Expected(Clock::time_point seen, Clock::duration tick, int count) {
    const auto first = ((seen - kT0) / tick + 1) * tick;
    const auto exact = kT0 + first + count * tick;
    return kT0 + ((exact - kT0 + 100us - 1ns) / 100us) * 100us;  // on the scanning grid
  }

  QD517 device;
  const Clock::duration tick50 = 20ms;
  const Clock::duration tick60 = std::chrono::nanoseconds(16'666'667);
};

TEST_F(EmuTrip, HighLimitWithHysteresisAndDelaysAt50Hz) {
  Begin();
  Force(18088, kT0 + 1ms);  // at GrEin, not above it
  EXPECT_FALSE(device.Tripped(kT0 + 2s));

  const auto t1 = kT0 + 2s + 1ms;
  Force(18089, t1);
  EXPECT_EQ(When(true, t1), Expected(t1, tick50, 10));  // 0.2 s energize delay

  const auto t2 = kT0 + 5s + 1ms;
  Force(17930, t2);  // inside the band: stays tripped
  EXPECT_TRUE(device.Tripped(kT0 + 7s));
  const auto t3 = kT0 + 7s + 1ms;
  Force(17929, t3);
  EXPECT_EQ(When(false, t3), Expected(t3, tick50, 10));
}

TEST_F(EmuTrip, LowLimitTripsBelowGrAusAndReleasesAboveGrEin) {
  Begin();
  WriteWorking(device, 30, 0x0A03, kT0 + 1ms);  // bit 8 clear
  Force(17930, kT0 + 2ms);
  EXPECT_FALSE(device.Tripped(kT0 + 2s));
  const auto t1 = kT0 + 2s + 1ms;
  Force(17929, t1);
  EXPECT_EQ(When(true, t1), Expected(t1, tick50, 10));
  Force(18088, kT0 + 4s + 1ms);
  EXPECT_TRUE(device.Tripped(kT0 + 6s));
  const auto t2 = kT0 + 6s + 1ms;
  Force(18089, t2);
  EXPECT_EQ(When(false, t2), Expected(t2, tick50, 10));
}

TEST_F(EmuTrip, DelaysCountMainsPeriodsAt60HzAndFollowWorkingValues) {
  Begin(0x1B03);  // bit 12: 60 Hz
  WriteWorking(device, 28, 30, kT0 + 1ms);
  WriteWorking(device, 29, 3, kT0 + 1ms);
  const auto t1 = kT0 + 1ms;
  Force(20000, t1);
  EXPECT_EQ(When(true, t1), Expected(t1, tick60, 30));  // 0.5 s
  const auto t2 = kT0 + 3s + 1ms;
  Force(0, t2);
  EXPECT_EQ(When(false, t2), Expected(t2, tick60, 3));

  // After a reset the delays of the memory (10 counts) apply again.
  const auto t3 = kT0 + 5s + 1ms;
  Exchange(device, 'I', 0, 0, 0, t3);
  device.SetInput(0.02);  // 19661, above GrEin
  EXPECT_EQ(When(true, t3), Expected(t3, tick60, 10));
}

TEST_F(EmuTrip, AShortExcursionRestartsTheDelay) {
  Begin();
  Force(20000, kT0 + 1ms);
  Force(0, kT0 + 101ms);  // gone again before 0.2 s
  EXPECT_EQ(When(true, kT0 + 101ms), Clock::time_point::max());
}

TEST_F(EmuTrip, ThresholdsOf30000AndTheQD5170NeverTrip) {
  Begin();
  WriteWorking(device, 26, 30000, kT0 + 1ms);
  WriteWorking(device, 27, 30000, kT0 + 1ms);
  auto t = kT0 + 1ms;
  for (uint16_t word30 : {0x0B03, 0x0A03}) {
    WriteWorking(device, 30, word30, t);
    for (int16_t code : {int16_t{32767}, int16_t{-32768}, int16_t{0}}) {
      Force(code, t);
      t += 10s;
      EXPECT_FALSE(device.Tripped(t)) << word30 << " " << code;
    }
  }

  emulator::Options options;
  options.tripOutput = false;
  QD517 plain(options);
  t = kT0;
  for (int16_t code : {int16_t{32767}, int16_t{-32768}}) {
    const auto value = static_cast<uint16_t>(code);
    Exchange(plain, 'A', 0, value >> 8, value & 0xFF, t);
    t += 10s;
    EXPECT_EQ(Exchange(plain, 'r', 0x4C, 0, 0, t)[3], 0x00);
  }
}

TEST_F(EmuTrip, ALongPauseIsCaughtUpAtOnce) {
  Begin();
  device.SetInput(0.02);
  EXPECT_TRUE(device.Tripped(kT0 + std::chrono::hours(24 * 365)));
}

}  // namespace
