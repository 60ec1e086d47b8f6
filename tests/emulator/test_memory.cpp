// The memory a new device of each variant holds, and the variant names of
// the emu: ports.
#include <gtest/gtest.h>

#include <map>

#include "emulator/frames.h"

namespace {

using namespace emutest;
using emulator::DefaultMemory;
using emulator::MemoryImage;
using emulator::Options;

using Words = std::map<int, uint16_t>;

void ExpectWords(const MemoryImage& m, const Words& expected) {
  for (const auto& [index, value] : expected) EXPECT_EQ(m[index], value) << "word " << index;
}

// The words every variant shares: output 4 to 20 mA as floats, blank texts,
// no characteristic function, no trims.
void ExpectCommonWords(const MemoryImage& m) {
  ExpectWords(m, {{17, 10000},
                  {18, 20000},
                  {25, 14745},
                  {121, 0x126F},
                  {122, 0x3B83},
                  {123, 0xD70A},
                  {124, 0x3CA3},
                  {125, 0},
                  {126, 0},
                  {127, 0}});
  // Packed blanks 0x82 0x08 0x20, byte 2j low and 2j+1 high: the words
  // 0x0882 0x8220 0x2008 over and over, in descriptor, tag and password.
  const uint16_t blanks[3] = {0x0882, 0x8220, 0x2008};
  for (int w = 40; w <= 63; ++w) EXPECT_EQ(m[w], blanks[(w - 40) % 3]) << "word " << w;
  for (int w : {0, 15, 20, 23, 64, 120}) EXPECT_EQ(m[w], 0) << "word " << w;
}

TEST(EmuDefaultMemory, QD5171With100mAInput) {
  const MemoryImage m = DefaultMemory({});
  ExpectCommonWords(m);
  ExpectWords(m, {{16, 0x8000},
                  {19, 10000},
                  {24, 20479},
                  {26, 18088},
                  {27, 17930},
                  {28, 10},
                  {29, 10},
                  {30, 0x0B03},
                  {31, 0x0200},
                  {32, static_cast<uint16_t>(-11796)},
                  {34, 21234},
                  {35, 2359},
                  {36, 0x126F},
                  {37, 0x3B83},
                  {38, 0xD70A},
                  {39, 0x3CA3}});
  EXPECT_EQ(m[33] >> 8, 1);
}

TEST(EmuDefaultMemory, QD5170HasTheTripWordsOff) {
  Options options;
  options.tripOutput = false;
  const MemoryImage m = DefaultMemory(options);
  ExpectCommonWords(m);
  ExpectWords(m, {{16, 0x0000},
                  {24, 20479},
                  {26, 30000},
                  {27, 30000},
                  {28, 1},
                  {29, 1},
                  {30, 0x0B03},
                  {34, 21234},
                  {35, 2359}});
  EXPECT_TRUE(m[30] & 0x0100);
}

TEST(EmuDefaultMemory, ExVariantAndOtherOutputFullScales) {
  Options options;
  options.ex = true;
  options.voltFullScale = 10500;
  EXPECT_EQ(DefaultMemory(options)[16], 0xA000);
  EXPECT_EQ(DefaultMemory(options)[17], 10500);
  options.tripOutput = false;
  EXPECT_EQ(DefaultMemory(options)[16], 0x2000);
}

// Worked by hand for 0.2 to 1.0 mA on the 1.5 mA input (word 19 = 150):
//   full scale 1.5 mA; 0.75 mA would not reach 1.0 mA, so shift 0.
//   begin code 24576 × 0.2 / 1.5 = 3276.8 -> 3277; end code 16384;
//   span 13107.2 codes, output span 24576 × 16 / 20 = 19660.8 codes;
//   gain 1.5 -> exponent 1, mantissa 0.75 × 32767 = 24575.25 -> 24575;
//   AddC = -(3276.8 + 16384) / 2 = -9830.4 -> -9830;
//   limits 16384 + 1311 = 17695 and 3277 - 1311 = 1966 (1310.72 -> 1311);
//   trip 3277 + 0.9 × 13107.2 = 15073.48 -> 15073, less 1 % (131.072):
//   14942.408 -> 14942; floats 0.0002 = 0x3951B717, 0.001 = 0x3A83126F.
TEST(EmuDefaultMemory, QD5171With1_5mAInput) {
  Options options;
  options.input100mA = false;
  const MemoryImage m = DefaultMemory(options);
  ExpectCommonWords(m);
  ExpectWords(m, {{16, 0x8000},
                  {19, 150},
                  {24, 24575},
                  {26, 15073},
                  {27, 14942},
                  {28, 10},
                  {29, 10},
                  {30, 0x0B03},
                  {31, 0x0000},
                  {32, static_cast<uint16_t>(-9830)},
                  {33, 0x0100},
                  {34, 17695},
                  {35, 1966},
                  {36, 0xB717},
                  {37, 0x3951},
                  {38, 0x126F},
                  {39, 0x3A83}});
}

TEST(EmuDefaultMemory, IsWhatANewDeviceHoldsAndRuns) {
  Options options;
  options.input100mA = false;
  emulator::QD517 device(options);
  EXPECT_EQ(device.Memory(), DefaultMemory(options));
  for (int i = 0; i < emulator::kWords; ++i) EXPECT_EQ(device.WorkingWord(i), device.Word(i));
  EXPECT_NEAR(device.Input(), 0.0006, 1e-9);  // mid-range
}

struct VariantCase {
  const char* text;
  bool ok, trip, ex, input100mA;
};

TEST(EmuParseVariant, Names) {
  const VariantCase cases[] = {
      {"QD517-1", true, true, false, true},
      {"QD517-0", true, false, false, true},
      {"QD517-1,ex", true, true, true, true},
      {"QD517-0,1.5mA", true, false, false, false},
      {"qd517-1, EX ,1.5ma", true, true, true, false},
      {"QD517-1,1.5mA,100mA", true, true, false, true},
      {"QD517-2", false, false, false, false},
      {"QD517-1,fast", false, false, false, false},
      {"ex,QD517-1", false, false, false, false},
      {"", false, false, false, false},
  };
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(c.text);
    Options out;
    out.tripOutput = false;  // shows whether a failed parse left it alone
    out.ex = true;
    out.lineTiming = true;
    EXPECT_EQ(emulator::ParseVariant(c.text, out), c.ok);
    if (c.ok) {
      EXPECT_EQ(out.tripOutput, c.trip);
      EXPECT_EQ(out.ex, c.ex);
      EXPECT_EQ(out.input100mA, c.input100mA);
    } else {
      EXPECT_FALSE(out.tripOutput);
      EXPECT_TRUE(out.ex);
    }
    EXPECT_TRUE(out.lineTiming);  // not a variant field
  }
}

}  // namespace
