// The simulation's codes: values and trip states as the raw codes sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "model/calcpara.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "simulate/simcodes.h"

namespace {

namespace mem = model::mem;

// ---- the simulation's codes --------------------------------------------------

// The example limits: -10 % of 4..20 mA at code -1000, +110 % at 11000.
constexpr int16_t kLimUnten = -1000;
// This is the width of the band, not its upper end: 11000 - (-1000) = 12000.
constexpr float kLimBereich = 12000.0f;

// The measuring range maps onto 0 to 10000, so 12 mA gives (12 - 4) / 16 * 10000 = 5000.
TEST(SimulationCodes, AValueIsSentAsItsRawCode) {
  model::Konfig cfg;  // 4 to 20 mA
  struct Case {
    float value;
    bool clamp;
    int16_t code;
  };
  // The far values end at the 16-bit limits and not at the example's 11000 or -1000: 900000 mA
  // would be code 562497500. NaN, which has no place on the scale, must come out as 0.
  for (const Case& c : {Case{12.0f, true, 5000}, Case{4.0f, true, 0}, Case{20.0f, true, 10000},
                        Case{900000.0f, true, 32767}, Case{-900000.0f, true, -32768},
                        // Beyond 16 bits it is limited even without clamp.
                        Case{900000.0f, false, 32767}, Case{NAN, true, 0}})
    EXPECT_EQ(simulate::InputCode(cfg, kLimUnten, kLimBereich, c.value, c.clamp), c.code)
        << c.value;
  cfg.MinInp = cfg.MaxInp = 5.0f;  // an empty range simulates its begin
  // Begin and end are equal here, so scaling 7 would divide by zero; the expected code is that of
  // the begin.
  EXPECT_EQ(simulate::InputCode(cfg, kLimUnten, kLimBereich, 7.0f, true), 0);
}

// The upper threshold plus one or the lower minus one is sent, so the state is clear of the
// hysteresis. A high limit trips at 7000 + 1 and releases at 6900 - 1; a low limit swaps the two.
TEST(SimulationCodes, TheTripStateIsOneCodeBeyondTheBand) {
  model::Konfig cfg;
  struct Case {
    bool highLimit;
    bool trip;
    int16_t grEin, grAus, code;
  };
  const Case cases[] = {
      {true, true, 7000, 6900, 7001},     {true, false, 7000, 6900, 6899},
      {false, true, 7000, 6900, 6899},    {false, false, 7000, 6900, 7001},
      {true, true, 32767, -32768, 32767}, {true, false, 32767, -32768, -32768},
  };
  for (const Case& c : cases) {
    simulate::Thresholds t;
    t.highLimit = c.highLimit;
    t.grEin = c.grEin;
    t.grAus = c.grAus;
    t.limUnten = kLimUnten;
    t.limBereich = kLimBereich;
    // The last argument is false, so the thresholds decide and not the range ends.
    EXPECT_EQ(simulate::TripStateCode(cfg, t, c.trip, false), c.code)
        << c.highLimit << " " << c.trip;
  }
}

TEST(SimulationCodes, WhileALinearizedDeviceIsAdjustedOnlyTheRangeEndsServe) {
  model::Konfig cfg;  // 4 to 20 mA
  // The middle of the range belongs to the upper end: 12.0 gives 20, 11.99 gives 4.
  for (const auto& [value, end] : std::vector<std::pair<float, float>>{
           {11.99f, 4.0f}, {12.0f, 20.0f}, {-50.0f, 4.0f}, {19.0f, 20.0f}})
    EXPECT_EQ(simulate::RangeEnd(cfg, value), end) << value;
  // The two trip thresholds are left unset, because the codes expected below are only the range
  // ends, 0 and 10000.
  simulate::Thresholds t;
  t.limUnten = kLimUnten;
  t.limBereich = kLimBereich;
  t.highLimit = true;
  EXPECT_EQ(simulate::TripStateCode(cfg, t, true, true), 10000);  // the end trips
  EXPECT_EQ(simulate::TripStateCode(cfg, t, false, true), 0);
  t.highLimit = false;
  EXPECT_EQ(simulate::TripStateCode(cfg, t, true, true), 0);  // the begin trips
}

// The image holds unsigned words, so negative codes must survive the way back: -200 is stored as
// 65336 and read as -200. The width is worked out from the two limits.
TEST(SimulationCodes, ThresholdsComeFromTheMemoryImage) {
  uint16_t ee[128] = {};
  ee[mem::OptionFlags] = mem::kHighLimit | 0x0001;
  ee[mem::GrEin] = 7000;
  ee[mem::GrAus] = static_cast<uint16_t>(-200);
  ee[mem::LimUnten] = static_cast<uint16_t>(-1000);
  ee[mem::LimOben] = 11000;
  const simulate::Thresholds t = simulate::ThresholdsOf(ee);
  EXPECT_TRUE(t.highLimit);
  EXPECT_EQ(t.grEin, 7000);
  EXPECT_EQ(t.grAus, -200);
  EXPECT_EQ(t.limUnten, -1000);
  EXPECT_FLOAT_EQ(t.limBereich, 12000.0f);
  // The other option bit stays set, so the flag must be read through its mask and not from the
  // word being nonzero.
  ee[mem::OptionFlags] = 0x0001;
  EXPECT_FALSE(simulate::ThresholdsOf(ee).highLimit);
}

}  // namespace
