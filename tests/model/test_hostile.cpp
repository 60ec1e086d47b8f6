// A sweep of damaged records and images through the calculation and the
// restore step. Files are not range-checked and devices answer what they
// answer; neither may lead to undefined behaviour (the sanitizer build
// runs this) or to words the device cannot take.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "model/calcpara.h"
#include "model/device_words.h"
#include "model/eeword.h"
#include "model/pacascii.h"
#include "model/restore.h"
#include "model/session.h"
#include "support/session.h"

namespace model {
namespace {

// Feeds repeatable pseudo-random damage into the calculation, the restore step and the text
// packing. One generator, seeded in the constructor, backs all the draws, so the seed and the
// order of calls fix each value and a failing round can be run again. Adding or moving a draw
// therefore changes every later one. The tests place the values in a record, the memory image or a
// text buffer, run the code and check the limits of what comes out.
class Hostile {
 public:
  explicit Hostile(unsigned seed) : rng_(seed) {}

  float Float() {
    static const float special[] = {std::numeric_limits<float>::quiet_NaN(),
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::max(),
                                    -std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::denorm_min(),
                                    0.0f,
                                    -0.0f,
                                    1e-30f,
                                    1e30f,
                                    -1e30f,
                                    1000.0f,
                                    2000.0f,
                                    1e6f,
                                    -1e6f,
                                    32.768f,
                                    4.0f,
                                    20.0f};
    // A quarter of the draws take a listed edge value, a quarter any bit pattern, and the
    // remaining half an ordinary number from -2000 up to 2000.
    switch (Pick(4)) {
      case 0:
        return special[Pick(sizeof special / sizeof special[0])];
      case 1: {
        const uint32_t bits = static_cast<uint32_t>(rng_());
        float f;
        // Copying the bytes gives the float this exact bit pattern, NaNs and denormals included,
        // without breaking the aliasing rules as a pointer cast would.
        std::memcpy(&f, &bits, sizeof f);
        return f;
      }
      default:
        return std::uniform_real_distribution<float>(-2000.0f, 2000.0f)(rng_);
    }
  }
  int Int() {
    static const int special[] = {INT_MIN, INT_MIN + 1, -1, 0, 1,   2,   3,
                                  4,       7,           8,  9, 255, 256, INT_MAX};
    return Pick(2) ? special[Pick(sizeof special / sizeof special[0])] : static_cast<int>(rng_());
  }
  uint16_t Word() {
    static const uint16_t special[] = {0, 1, 150, 10000, 20000, 0x7FFF, 0x8000, 0xFFFF};
    return Pick(2) ? special[Pick(sizeof special / sizeof special[0])]
                   : static_cast<uint16_t>(rng_());
  }
  unsigned char Byte() { return static_cast<unsigned char>(rng_()); }

  Konfig Record() {
    Konfig k;
    k.OutpType = Int();
    k.MeasTask = Int();
    k.InpUnit = Int();
    k.MinOutp = Float();
    k.MaxOutp = Float();
    k.MinInp = Float();
    k.MaxInp = Float();
    k.LinFunkt = Int();
    k.Inversion = Int();
    k.EnergDel = Float();
    k.DeenergDel = Float();
    k.TripPoint = Float();
    k.Hysteresis = Float();
    k.TripType = Int();
    k.PowerOff = Int();
    k.AlarmFunction = Int();
    k.RespTime = Byte();
    k.RippleSuppr = Int();
    for (unsigned char& b : k.Descr) b = Byte();
    for (unsigned char& b : k.Tag) b = Byte();
    k.TrimZero = Float();
    k.TrimSpan = Float();
    // Seven entries in eight are whole numbers from -50 to 149; the eighth may be anything Float()
    // gives, so bad values sit between ordinary neighbours.
    for (float& v : k.LinTable) v = Pick(8) ? static_cast<float>(Pick(200)) - 50.0f : Float();
    return k;
  }

  // Gives 0 to n - 1. n must not be 0, since the remainder would divide by zero.
  int Pick(size_t n) { return static_cast<int>(rng_() % n); }

 private:
  std::mt19937 rng_;
};

TEST(HostileInput, CalculationGivesDeviceWordsForAnyRecord) {
  Hostile h(517);
  for (int round = 0; round < 20000; ++round) {
    testing::ResetDevice();
    testsupport::TheSession().image[mem::VoltFullScale] = h.Word();
    testsupport::TheSession().image[mem::CurrFullScale] = h.Word();
    testsupport::TheSession().image[mem::InpCurrFullScale] = h.Word();
    testsupport::TheSession().image[mem::DeviceOptions] = h.Word();
    const Konfig k = h.Record();
    ASSERT_EQ(BerechneParameter(testsupport::TheSession(), k, h.Pick(2)), 1);

    SCOPED_TRACE(round);
    const int mulA = mem::Signed(testsupport::TheSession().image[mem::MulA]);
    ASSERT_GE(mulA, -32767);
    ASSERT_LE(mulA, 32767);
    ASSERT_LE(mem::HighByte(testsupport::TheSession().image[mem::RespShift]), 7);
    ASSERT_LE(mem::LowByte(testsupport::TheSession().image[mem::OptionFlags]), 3);
    ASSERT_EQ(mem::HighByte(testsupport::TheSession().image[mem::FunctionFlags]) & 7,
              k.LinFunkt & 7);
    ASSERT_EQ(testsupport::TheSession().image[mem::FunctionFlags] & 0xF000, 0);
    Konfig back;
    ASSERT_EQ(RestoreConfig(testsupport::TheSession(), back, 0), 1);
  }
}

TEST(HostileInput, RestoreTakesAnyImage) {
  Hostile h(1200);
  for (int round = 0; round < 20000; ++round) {
    testing::ResetDevice();
    for (uint16_t& w : testsupport::TheSession().image) w = h.Word();
    Konfig k;
    ASSERT_EQ(RestoreConfig(testsupport::TheSession(), k, h.Pick(2)), 1);
    ASSERT_LE(k.LinFunkt, 7);
    ASSERT_GE(k.LinFunkt, 0);
    // What came back can be sent again.
    ASSERT_EQ(BerechneParameter(testsupport::TheSession(), k, 0), 1);
  }
  testing::ResetDevice();
}

// Range words holding NaN, infinity or a float too large to scale to mA or
// mV restore as 0, so that the panel shows a number and a send calculates
// from finite values.
TEST(HostileInput, RestoredRangesAreFinite) {
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(), 3e38f, -3e38f};
  const uint16_t ranges[] = {0x0003, 0x0001};  // current input, voltage input
  for (const float v : bad) {
    for (const uint16_t range : ranges) {
      testing::ResetDevice();
      testsupport::TheSession().image[mem::OptionFlags] = range;
      for (const int word : {mem::InpBegin, mem::InpEnd, mem::OutBegin, mem::OutEnd})
        mem::PutFloat(testsupport::TheSession().image, word, v);
      Konfig k;
      ASSERT_EQ(RestoreConfig(testsupport::TheSession(), k, 0), 1);
      for (const float f : {k.MinInp, k.MaxInp, k.MinOutp, k.MaxOutp})
        EXPECT_TRUE(std::isfinite(f)) << v << " on range " << range;
    }
  }
  testing::ResetDevice();
}

TEST(HostileInput, PackedTextTakesAnyBytes) {
  Hostile h(36);
  for (int round = 0; round < 5000; ++round) {
    char text[kPackedMaxBytes / 3 * 4 + 1];
    for (char& c : text) c = static_cast<char>(h.Byte());
    text[sizeof text - 1] = 0;
    unsigned char packed[kPackedMaxBytes];
    // Sizes run from -5 to 64, which takes in negative ones, zero, broken groups of three and more
    // than the largest field.
    const int nbytes = h.Pick(70) - 5;
    PackASCII(packed, text, nbytes, 10);
    char back[sizeof text];
    UnpackASCII(packed, back, nbytes, 10);
    // Packing the unpacked text again gives the same bytes.
    unsigned char again[kPackedMaxBytes];
    PackASCII(again, back, nbytes, 10);
    // Only whole groups of three within the limit count: 64 gives 60, 7 gives 6 and -5 gives 0.
    // Neither array is initialised, so bytes beyond that cannot be compared.
    const int used = std::max(0, std::min(nbytes, kPackedMaxBytes)) / 3 * 3;
    ASSERT_EQ(0, std::memcmp(packed, again, static_cast<size_t>(used))) << round;
  }
}

}  // namespace
}  // namespace model
