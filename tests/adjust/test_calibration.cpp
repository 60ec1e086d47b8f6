// The adjustment's calibration words: how they come and go with the trims.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "adjust/calibration.h"
#include "model/calcpara.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/session.h"

namespace {

namespace mem = model::mem;

// ---- the adjustment's words --------------------------------------------------

TEST(AdjustmentWords, CalibrationWordsComeAndGoKeepingTheLowByteOfWord33) {
  // The index of each word comes from the memory map; the image has 128 words, the rest staying
  // zero.
  uint16_t ee[128] = {};
  ee[mem::MulA] = 0x7FFF;
  // Negative values are kept as two's complement: -4915 is stored as 0xECCD, and CalibrationOf has
  // to give the sign back.
  ee[mem::AddB] = static_cast<uint16_t>(-4915);
  ee[mem::AddC] = 1234;
  ee[mem::SftN] = 0x0305;
  const adjust::Calibration c = adjust::CalibrationOf(ee);
  EXPECT_EQ(c.mulA, 32767);
  EXPECT_EQ(c.addB, -4915);
  EXPECT_EQ(c.addC, 1234);
  EXPECT_EQ(c.sftN, 3);
  uint16_t other[128] = {};
  // Only the high byte is the shift. Putting 3 into 0x0A77 must give 0x0377: 0x0A is replaced and
  // 0x77 stays.
  other[mem::SftN] = 0x0A77;
  adjust::PutCalibration(other, c);
  EXPECT_EQ(other[mem::MulA], 0x7FFF);
  EXPECT_EQ(other[mem::AddB], static_cast<uint16_t>(-4915));
  EXPECT_EQ(other[mem::AddC], 1234);
  EXPECT_EQ(other[mem::SftN], 0x0377);
}

TEST(AdjustmentWords, TheDeviceRunsLinearWhileTrimmed) {
  struct Case {
    uint16_t flags;
    unsigned char high;
  };
  // The result is the high byte alone with bit 0x20 cleared: 0x2D03 gives 0x2D, then 0x0D. A word
  // without the bit passes through, and 0xFFFF shows that no other bit is lost.
  for (const Case& c :
       {Case{0x2D03, 0x0D}, Case{0x0D03, 0x0D}, Case{0xFFFF, 0xDF}, Case{0x2000, 0x00}})
    EXPECT_EQ(adjust::FlagsWithoutLinearization(c.flags), c.high) << std::hex << c.flags;
}

TEST(AdjustmentWords, TrimsChangeTheCalibrationAsTheAdjustmentCalculationDoes) {
  model::Session s;                     // its image all zero
  s.image[mem::CurrFullScale] = 24576;  // uA at full-scale code
  s.image[mem::InpCurrFullScale] = mem::kInput100mA;
  model::Konfig cfg;
  const adjust::Calibration plain = adjust::TrimmedCalibration(s, cfg);
  cfg.TrimZero = 1.0f;
  const adjust::Calibration trimmed = adjust::TrimmedCalibration(s, cfg);
  EXPECT_EQ(trimmed.mulA, plain.mulA);  // the zero trim only moves the offset
  EXPECT_NE(trimmed.addC, plain.addC);
  model::Calculate(cfg, 1, s.image, s.maxInput);
  const adjust::Calibration again = adjust::CalibrationOf(s.image);
  EXPECT_EQ(trimmed.mulA, again.mulA);
  EXPECT_EQ(trimmed.addB, again.addB);
  EXPECT_EQ(trimmed.addC, again.addC);
  EXPECT_EQ(trimmed.sftN, again.sftN);
}

}  // namespace
