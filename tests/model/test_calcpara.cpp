// Parameter calculation: the worked examples word for word, the roundings,
// and the faults a record from an unchecked file could provoke.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "linear/linear.h"
#include "model/calcpara.h"
#include "model/device_words.h"
#include "model/eeword.h"
#include "model/memmap.h"
#include "model/restore.h"
#include "model/session.h"
#include "support/session.h"

namespace model {
namespace {

using testing::WordCase;

class CalcParaTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetDevice(); }
  static int Word(int w) { return mem::Signed(testsupport::TheSession().image[w]); }
  static int SftN() { return mem::HighByte(testsupport::TheSession().image[mem::SftN]); }
  static int Shift() { return mem::HighByte(testsupport::TheSession().image[mem::RespShift]); }
  static void ExpectWords(const std::vector<WordCase>& words) {
    for (const WordCase& w : words) {
      EXPECT_EQ(testsupport::TheSession().image[w.word] & w.mask,
                static_cast<uint16_t>(w.value) & w.mask)
          << "word " << w.word;
    }
  }
};

TEST(Ftoint, RoundsHalvesAwayFromZero) {
  const struct {
    float x;
    int expected;
  } cases[] = {
      {2.5f, 3}, {-2.5f, -3},   {0.0f, 0},   {-0.4f, 0},
      {0.4f, 0}, {1.49999f, 1}, {-1.5f, -2}, {32767.4f, 32767},
  };
  for (const auto& c : cases) EXPECT_EQ(ftoint(c.x), c.expected) << c.x;
}

// Converting NaN or a number beyond int is undefined in C++, so the functions have to decide these
// cases before the cast. SatTrunc cuts towards zero: -7.9 gives -7, not -8.
TEST(Ftoint, SaturatesWhatNoIntHolds) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(ftoint(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(ftoint(inf), INT_MAX);
  EXPECT_EQ(ftoint(-inf), INT_MIN);
  EXPECT_EQ(ftoint(3e9f), INT_MAX);
  EXPECT_EQ(ftoint(-3e9f), INT_MIN);
  EXPECT_EQ(SatTrunc(-2147483648.9), INT_MIN);
  EXPECT_EQ(SatTrunc(2147483647.9), INT_MAX);
  EXPECT_EQ(SatTrunc(-7.9), -7);
}

// A figure a worked example does not state.
constexpr int kUnchecked = -1;

struct Example {
  const char* name;
  std::function<Konfig()> record;
  std::vector<WordCase> words;
  int sftN = kUnchecked;
  int shift = kUnchecked;
};

// The worked examples, on words 16..19 = 0x8000, 10000, 20000, 10000.
const std::vector<Example>& Examples() {
  static const std::vector<Example> examples = {
      {.name = "default",
       .record = testing::DefaultRecord,
       .words = {{.word = mem::MulA, .value = 20479},
                 {.word = mem::AddB, .value = 14745},
                 {.word = mem::GrEin, .value = 18088},
                 {.word = mem::GrAus, .value = 17930},
                 {.word = mem::EnergCount, .value = 10},
                 {.word = mem::DeenergCount, .value = 10},
                 {.word = mem::OptionFlags, .value = 0x0B03},
                 {.word = mem::RespShift, .value = 0x0200},
                 {.word = mem::AddC, .value = -11796},
                 {.word = mem::LimOben, .value = 21234},
                 {.word = mem::LimUnten, .value = 2359},
                 {.word = mem::InpBegin, .value = 0x126F},
                 {.word = mem::InpBegin + 1, .value = 0x3B83},
                 {.word = mem::InpEnd, .value = 0xD70A},
                 {.word = mem::InpEnd + 1, .value = 0x3CA3},
                 {.word = mem::OutBegin, .value = 0x126F},
                 {.word = mem::OutBegin + 1, .value = 0x3B83},
                 {.word = mem::OutEnd, .value = 0xD70A},
                 {.word = mem::OutEnd + 1, .value = 0x3CA3},
                 {.word = mem::FunctionFlags, .value = 0x0000, .mask = 0xFF00},
                 {.word = mem::TrimZeroCode, .value = 0},
                 {.word = mem::TrimSpanCode, .value = 0}},
       .sftN = 1,
       .shift = 2},
      {.name = "voltage 0..10 V, low-limit trip, 60 Hz",
       .record = testing::VoltageRecord,
       .words = {{.word = mem::MulA, .value = 20479},
                 {.word = mem::AddB, .value = 12288},
                 {.word = mem::AddC, .value = -9830},
                 {.word = mem::GrAus, .value = 1966},
                 {.word = mem::GrEin, .value = 2163},
                 {.word = mem::EnergCount, .value = 60},
                 {.word = mem::DeenergCount, .value = 150},
                 {.word = mem::LimOben, .value = 21627},
                 {.word = mem::LimUnten, .value = -1966},
                 {.word = mem::OptionFlags, .value = 0x1201},
                 {.word = mem::RespShift, .value = 0x0300}},
       .sftN = 1,
       .shift = 3},
      {.name = "0..500 mV",
       .record = [] { return testing::MilliVoltRecord(500.0f); },
       .words = {{.word = mem::OptionFlags, .value = 0, .mask = 0x00FF}},
       .shift = 1},
      {.name = "user table",
       .record =
           [] {
             Konfig k;
             k.LinFunkt = kLinFunktUser;
             return k;
           },
       .words = {{.word = mem::AddB, .value = 0},
                 {.word = mem::MulA, .value = 26665},
                 {.word = mem::OptionFlags, .value = 0x2B03},
                 {.word = mem::LinCodes, .value = 3736},
                 {.word = mem::LinCodes + 1, .value = 4129},
                 {.word = mem::LinCodes + 28, .value = 14746},
                 {.word = mem::LinCodes + 56, .value = 25756},
                 {.word = mem::FunctionFlags, .value = 0x0100, .mask = 0xFF00}},
       .sftN = 2},
      {.name = "user table inverted",
       .record =
           [] {
             Konfig k;
             k.LinFunkt = kLinFunktUser;
             k.Inversion = kInversionOn;
             return k;
           },
       .words = {{.word = mem::MulA, .value = -26665},
                 {.word = mem::LinCodes, .value = 25756},
                 {.word = mem::LinCodes + 55, .value = 4129},
                 {.word = mem::LinCodes + 28, .value = 14746},
                 {.word = mem::LinCodes + 56, .value = 3736},
                 {.word = mem::FunctionFlags, .value = 0x0900, .mask = 0xFF00},
                 {.word = mem::OutBegin, .value = 0xD70A},
                 {.word = mem::OutBegin + 1, .value = 0x3CA3},
                 {.word = mem::OutEnd, .value = 0x126F},
                 {.word = mem::OutEnd + 1, .value = 0x3B83}},
       .sftN = 2},
      {.name = "trims 1 % and 2 %",
       .record =
           [] {
             Konfig k;
             k.TrimZero = 1.0f;
             k.TrimSpan = 2.0f;
             return k;
           },
       .words = {{.word = mem::TrimZeroCode, .value = 1000},
                 {.word = mem::TrimSpanCode, .value = 2000},
                 {.word = mem::MulA, .value = 20897},
                 {.word = mem::AddC, .value = -11481},
                 {.word = mem::LimOben, .value = 20730},
                 {.word = mem::LimUnten, .value = 2234},
                 {.word = mem::AddB, .value = 14745}},
       .sftN = 1},
  };
  return examples;
}

TEST_F(CalcParaTest, WorkedExamples) {
  for (const Example& e : Examples()) {
    SCOPED_TRACE(e.name);
    testing::ResetDevice();
    EXPECT_EQ(BerechneParameter(testsupport::TheSession(), e.record(), 0), 1);
    ExpectWords(e.words);
    if (e.sftN >= 0) {
      EXPECT_EQ(SftN(), e.sftN);
    }
    if (e.shift >= 0) {
      EXPECT_EQ(Shift(), e.shift);
    }
  }
}

TEST_F(CalcParaTest, LeavesFactoryPasswordAndUnusedWordsAlone) {
  for (int i = 0; i < 128; ++i)
    testsupport::TheSession().image[i] = static_cast<uint16_t>(0xA500 + i);
  testsupport::TheSession().image[mem::DeviceOptions] = mem::kOptTripOutput;
  testsupport::TheSession().image[mem::VoltFullScale] = 10000;
  testsupport::TheSession().image[mem::CurrFullScale] = 20000;
  testsupport::TheSession().image[mem::InpCurrFullScale] = 10000;
  uint16_t before[128];
  std::copy(std::begin(testsupport::TheSession().image), std::end(testsupport::TheSession().image),
            before);

  BerechneParameter(testsupport::TheSession(), testing::DefaultRecord(), 0);

  for (int w = 0; w <= 23; ++w)
    EXPECT_EQ(testsupport::TheSession().image[w], before[w]) << "word " << w;
  for (int w = mem::PasswordWords; w < mem::PasswordWords + 3; ++w)
    EXPECT_EQ(testsupport::TheSession().image[w], before[w]);
  for (int w = mem::LinCodes; w < mem::LinCodes + kTablePoints; ++w)
    EXPECT_EQ(testsupport::TheSession().image[w], before[w]);
  EXPECT_EQ(testsupport::TheSession().image[mem::SftN] & 0xFF, before[mem::SftN] & 0xFF);
  EXPECT_EQ(testsupport::TheSession().image[mem::FunctionFlags] & 0xFF,
            before[mem::FunctionFlags] & 0xFF);
  EXPECT_EQ(testsupport::TheSession().image[mem::FunctionFlags] & mem::kPasswordFlags,
            0);  // the send puts them back
}

TEST_F(CalcParaTest, TextsGoLowByteFirst) {
  Konfig k;
  for (int i = 0; i < kDescrBytes; ++i) k.Descr[i] = static_cast<unsigned char>(i + 1);
  for (int i = 0; i < kTagBytes; ++i) k.Tag[i] = static_cast<unsigned char>(0xF0 + i);
  BerechneParameter(testsupport::TheSession(), k, 0);
  EXPECT_EQ(testsupport::TheSession().image[mem::DescrWords], 0x0201);
  EXPECT_EQ(testsupport::TheSession().image[mem::DescrWords + 17], 0x2423);
  EXPECT_EQ(testsupport::TheSession().image[mem::TagWords], 0xF1F0);
  EXPECT_EQ(testsupport::TheSession().image[mem::TagWords + 2], 0xF5F4);
}

TEST_F(CalcParaTest, AdjustmentKeepsFlagBitsFullCalculationClearsThem) {
  testsupport::TheSession().image[mem::OptionFlags] = 0xC000;
  BerechneParameter(testsupport::TheSession(), testing::DefaultRecord(), 1);
  EXPECT_EQ(testsupport::TheSession().image[mem::OptionFlags], 0xCB03);
  // Zero trims applied to the input change nothing.
  EXPECT_EQ(Word(mem::LimOben), 21234);
  EXPECT_EQ(Word(mem::MulA), 20479);

  BerechneParameter(testsupport::TheSession(), testing::DefaultRecord(), 0);
  EXPECT_EQ(testsupport::TheSession().image[mem::OptionFlags], 0x0B03);
}

TEST_F(CalcParaTest, CurrentInputTakesTheDevicesFullScale) {
  testsupport::TheSession().image[mem::InpCurrFullScale] = mem::kInput1_5mA;
  Konfig k;
  k.MinInp = 0.2f;
  k.MaxInp = 1.0f;
  BerechneParameter(testsupport::TheSession(), k, 0);
  EXPECT_FLOAT_EQ(testsupport::TheSession().maxInput[3], 0.0015f);
  EXPECT_EQ(testsupport::TheSession().image[mem::OptionFlags] & 0xFF, 3);
  EXPECT_EQ(Shift(), 0);  // 1.5 / 1.0 = 1.5
}

TEST_F(CalcParaTest, InputRangeIsTheSmallestThatHoldsTheRange) {
  const struct {
    float end;  // V
    int range;
    int shift;
  } cases[] = {{1.7f, 0, 0}, {1.71f, 1, 5}, {100.0f, 1, 0}, {100.5f, 2, 3}, {1000.0f, 2, 0}};
  for (const auto& c : cases) {
    Konfig k = testing::VoltageRecord();
    k.MaxInp = c.end;
    BerechneParameter(testsupport::TheSession(), k, 0);
    EXPECT_EQ(testsupport::TheSession().image[mem::OptionFlags] & 0xFF, c.range) << c.end;
    EXPECT_EQ(Shift(), c.shift) << c.end;
  }
}

// Mended: just above a power of two the exponent rule alone gives a
// mantissa word beyond 32767.
TEST_F(CalcParaTest, GainJustAboveAPowerOfTwoTakesTheLargerExponent) {
  Konfig k = testing::VoltageRecord();
  k.MaxOutp = 8.004f;
  BerechneParameter(testsupport::TheSession(), k, 0);
  EXPECT_EQ(SftN(), 1);
  EXPECT_EQ(Word(mem::MulA), 16391);
}

TEST_F(CalcParaTest, MantissaStaysInRangeAndKeepsItsResolution) {
  for (float out : {3.99f, 4.0f, 8.0f, 16.0f}) {
    for (int step = 0; step < 100; ++step) {
      Konfig k = testing::VoltageRecord();
      k.OutpType = 1;
      k.MaxOutp = out + 0.0005f * static_cast<float>(step);
      k.MinOutp = 0.0f;
      k.MaxInp = 40.0f;  // q = 2.5: shift 1, fs 50, so g = out / 8
      BerechneParameter(testsupport::TheSession(), k, 0);
      const int mulA = Word(mem::MulA);
      EXPECT_LE(mulA, 32767) << k.MaxOutp;
      if (SftN() > 0) {  // never an exponent larger than needed
        EXPECT_GE(mulA, 16383) << k.MaxOutp;
      }
      const double gain = mulA / 32767.0 * std::ldexp(1.0, SftN());
      EXPECT_NEAR(gain, k.MaxOutp / 8.0, 2.0 * std::ldexp(1.0, SftN()) / 32767.0) << k.MaxOutp;
    }
  }
}

// Mended: a voltage range beyond 1000 V (loaded from a file) would give a
// negative shift wrapped into the byte.
TEST_F(CalcParaTest, RangeBeyondTheInputGetsNoShift) {
  Konfig k = testing::VoltageRecord();
  k.MaxInp = 2000.0f;
  BerechneParameter(testsupport::TheSession(), k, 0);
  EXPECT_EQ(testsupport::TheSession().image[mem::OptionFlags] & 0xFF, 2);
  EXPECT_EQ(Shift(), 0);
}

// Mended: the shift field holds 0..7; a 1 mV range would ask for 10.
TEST_F(CalcParaTest, ShiftIsLimitedToTheDevicesField) {
  Konfig k = testing::MilliVoltRecord(1.0f);
  BerechneParameter(testsupport::TheSession(), k, 0);
  EXPECT_EQ(Shift(), 7);
  // The other words are computed for the shift actually stored:
  // fs = 1.7 V / 128, so the range end is code 1850.
  EXPECT_EQ(Word(mem::LimOben), 1850 + 185);
  EXPECT_EQ(Word(mem::LimUnten), -185);
}

// Mended: a function number beyond three bits must not reach the
// inversion and password bits of word 125.
TEST_F(CalcParaTest, FunctionNumberKeepsToThreeBits) {
  Konfig k;
  k.LinFunkt = 9;
  BerechneParameter(testsupport::TheSession(), k, 0);
  EXPECT_EQ(testsupport::TheSession().image[mem::FunctionFlags] & 0xFF00, 0x0100);
  EXPECT_NE(testsupport::TheSession().image[mem::OptionFlags] & mem::kLinearization, 0);

  testing::ResetDevice();
  k.LinFunkt = 8;  // three bits of 8 are function 0: no table
  BerechneParameter(testsupport::TheSession(), k, 0);
  EXPECT_EQ(testsupport::TheSession().image[mem::FunctionFlags] & 0xFF00, 0);
  EXPECT_EQ(testsupport::TheSession().image[mem::OptionFlags] & mem::kLinearization, 0);
  EXPECT_EQ(testsupport::TheSession().image[mem::LinCodes], 0);
}

// Mended: an unknown trip type leaves the trip function fully off, like
// type 0, instead of thresholds off with the low-limit sense.
TEST_F(CalcParaTest, UnknownTripTypeIsTripOff) {
  for (int type : {0, 3, -1}) {
    testing::ResetDevice();
    Konfig k;
    k.TripType = type;
    BerechneParameter(testsupport::TheSession(), k, 0);
    EXPECT_EQ(Word(mem::GrEin), 30000) << type;
    EXPECT_EQ(Word(mem::GrAus), 30000) << type;
    EXPECT_NE(testsupport::TheSession().image[mem::OptionFlags] & mem::kHighLimit, 0) << type;
    EXPECT_EQ(testsupport::TheSession().image[mem::EnergCount], 1) << type;
  }
}

TEST_F(CalcParaTest, DeviceWithoutTripOutputGetsTripOff) {
  testsupport::TheSession().image[mem::DeviceOptions] = 0;
  BerechneParameter(testsupport::TheSession(), testing::VoltageRecord(), 0);
  EXPECT_EQ(Word(mem::GrEin), 30000);
  EXPECT_EQ(Word(mem::GrAus), 30000);
  EXPECT_EQ(testsupport::TheSession().image[mem::OptionFlags] & 0xFF00,
            0x1300);  // high-limit bit, power-off, 60 Hz
  EXPECT_EQ(testsupport::TheSession().image[mem::EnergCount], 1);
  EXPECT_EQ(testsupport::TheSession().image[mem::DeenergCount], 1);
}

// Mended: values out of a word's range end at its limit instead of
// wrapping round to the opposite sign.
TEST_F(CalcParaTest, OutOfRangeValuesSaturateInTheirWord) {
  const struct {
    const char* name;
    std::function<void(Konfig&)> change;
    int word;
    int expected;
  } cases[] = {
      {"trim zero 40 %", [](Konfig& k) { k.TrimZero = 40.0f; }, mem::TrimZeroCode, 32767},
      {"trim span -40 %", [](Konfig& k) { k.TrimSpan = -40.0f; }, mem::TrimSpanCode, -32768},
      {"negative delay", [](Konfig& k) { k.EnergDel = -1.0f; }, mem::EnergCount, 0},
      {"delay 2000 s at 60 Hz",
       [](Konfig& k) {
         k.DeenergDel = 2000.0f;
         k.RippleSuppr = 1;
       },
       mem::DeenergCount, 0xFFFF},
      {"trip point 1e6 %", [](Konfig& k) { k.TripPoint = 1e6f; }, mem::GrEin, 32767},
  };
  for (const auto& c : cases) {
    testing::ResetDevice();
    Konfig k;
    c.change(k);
    BerechneParameter(testsupport::TheSession(), k, 0);
    EXPECT_EQ(testsupport::TheSession().image[c.word], static_cast<uint16_t>(c.expected)) << c.name;
  }
}

// Mended: the words a trim enters were computed from the trim as the file
// held it while the trim words were held to what they carry, so the device
// stored trims its gain and offset did not follow. A record with the held
// trims gives the very same image, with and without a table, in the full
// and in the adjustment calculation.
TEST_F(CalcParaTest, TrimsAreHeldToTheirWordsBeforeTheyEnterAnyWord) {
  const struct {
    const char* name;
    float zero, span;          // as a file holds them
    float heldZero, heldSpan;  // as their words carry them
  } cases[] = {
      {"50 % and -40 %", 50.0f, -40.0f, 32.767f, -32.768f},
      {"-1000 % and 1e30 %", -1000.0f, 1e30f, -32.768f, 32.767f},
      {"not a number", std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f, 1.0f},
  };
  for (const auto& c : cases) {
    for (int function : {kLinFunktLinear, kLinFunktSqrt}) {
      for (int adjust : {0, 1}) {
        Konfig file;
        file.LinFunkt = function;
        linear::BerechneFunktion(function, file.LinTable, file);
        file.TrimZero = c.zero;
        file.TrimSpan = c.span;
        Konfig held = file;
        held.TrimZero = c.heldZero;
        held.TrimSpan = c.heldSpan;
        testing::ResetDevice();
        BerechneParameter(testsupport::TheSession(), held, adjust);
        uint16_t want[kEEWords];
        std::copy(std::begin(testsupport::TheSession().image),
                  std::end(testsupport::TheSession().image), want);
        testing::ResetDevice();
        BerechneParameter(testsupport::TheSession(), file, adjust);
        for (int w = 0; w < kEEWords; ++w)
          EXPECT_EQ(testsupport::TheSession().image[w], want[w])
              << c.name << ", function " << function << ", adjust " << adjust << ", word " << w;
      }
    }
  }
}

// The default configuration with a zero trim of 50 % and a span trim of
// -40 %: the device gets the gain and offset of 32.767 % and -32.768 %, and
// a receive of what it then holds sends the same words again.
TEST_F(CalcParaTest, HeldTrimsSurviveAReceiveAndASend) {
  Konfig k;
  k.TrimZero = 50.0f;
  k.TrimSpan = -40.0f;
  BerechneParameter(testsupport::TheSession(), k, 0);
  EXPECT_EQ(Word(mem::MulA), 30849);
  EXPECT_EQ(Word(mem::AddC), -9219);
  EXPECT_EQ(Word(mem::TrimZeroCode), 32767);
  EXPECT_EQ(Word(mem::TrimSpanCode), -32768);
  uint16_t sent[kEEWords];
  std::copy(std::begin(testsupport::TheSession().image), std::end(testsupport::TheSession().image),
            sent);

  const Konfig received = Restore(testsupport::TheSession().image, Konfig{}, 1);
  EXPECT_FLOAT_EQ(received.TrimZero, 32.767f);
  EXPECT_FLOAT_EQ(received.TrimSpan, -32.768f);
  BerechneParameter(testsupport::TheSession(), received, 0);
  for (int w = 0; w < kEEWords; ++w)
    EXPECT_EQ(testsupport::TheSession().image[w], sent[w]) << "word " << w;
}

// Mended: where a computed word lies beyond 16 bits the word saturates at
// its limit; its low 16 bits would turn the output to the opposite sign.
TEST_F(CalcParaTest, WordsBeyondSixteenBitsSaturateAtTheNearLimit) {
  // A table point of 150 % on 4..20 mA: code 4915 + 1.5 x 19661 = 34406.
  Konfig table;
  table.LinFunkt = kLinFunktUser;
  for (float& v : table.LinTable) v = 150.0f;
  BerechneParameter(testsupport::TheSession(), table, 0);
  for (int i = 0; i < kTablePoints; ++i) EXPECT_EQ(Word(mem::LinCodes + i), 32767) << i;

  // An inverted square root on -10..10 V: the first segment continued
  // below 0 % reaches -42 %, code -24576 - 0.42 x 49152 = -45430.
  testing::ResetDevice();
  Konfig root = testing::VoltageRecord();
  root.MinOutp = -10.0f;
  root.LinFunkt = kLinFunktSqrt;
  root.Inversion = kInversionOn;
  linear::BerechneFunktion(kLinFunktSqrt, root.LinTable, root);
  BerechneParameter(testsupport::TheSession(), root, 0);
  int lowest = 0;
  for (int i = 0; i < kTablePoints; ++i) {
    const int code = Word(mem::LinCodes + i);
    lowest = std::min(lowest, code);
    const double unheld = -24576.0 + root.LinTable[kTablePoints - 1 - i] / 100.0 * 49152.0;
    if (unheld < -32768.0) {
      EXPECT_EQ(code, -32768) << "point " << i;
    }
  }
  EXPECT_EQ(lowest, -32768);
  EXPECT_EQ(Word(mem::LinCodes), -32768) << "-42.4 %, mirrored into the first word";

  // Trims of -30 % on -1.7..1.7 V: the trimmed range ends at 2.72 V on the
  // 1.7 V input, far beyond the codes.
  testing::ResetDevice();
  Konfig trimmed = testing::VoltageRecord();
  trimmed.MinInp = -1.7f;
  trimmed.MaxInp = 1.7f;
  trimmed.TrimZero = -30.0f;
  trimmed.TrimSpan = -30.0f;
  trimmed.TripPoint = 90.0f;
  BerechneParameter(testsupport::TheSession(), trimmed, 0);
  // -0.68..3.74 V on 1.7 V: -(-0.4 + 2.2) / 2 x 24576.
  EXPECT_EQ(Word(mem::AddC), -22118);
  EXPECT_EQ(Word(mem::LimOben), 32767) << "2.2 x 24576 and 10 % more";
  EXPECT_EQ(Word(mem::LimUnten), -16220);
  EXPECT_EQ(Word(mem::GrAus), 32767) << "the trip point at 90 % is beyond the codes too";
  EXPECT_EQ(Word(mem::GrEin), 32767);
}

TEST_F(CalcParaTest, LongestDelayFitsItsCount) {
  Konfig k = testing::VoltageRecord();
  k.EnergDel = 1000.0f;
  BerechneParameter(testsupport::TheSession(), k, 0);
  EXPECT_EQ(testsupport::TheSession().image[mem::EnergCount], 60000);
}

// ---- the trimmed output span --------------------------------------------------

TEST(TrimmedOutputCodes, TrimsMoveAndStretchTheSpan) {
  struct Case {
    float c, d, trimZero, trimSpan, fullScale;
    float lo, hi;
  };
  // The full scale is code 24576, so 4 of 20 mA is 4915.2. In the third row -5 % of 10 V moves
  // both ends by -0.5 V, to -1228.8 and 23347.2. In the fourth a full scale of 0.024576 makes one
  // code 0.000001: the begin is 4000 and the span 16000 less 10 %, which ends at 18400.
  const Case cases[] = {
      {4.0f, 20.0f, 0.0f, 0.0f, 20.0f, 4915.2f, 24576.0f},
      // 1 % of 16 mA moves the begin to 4.16 mA; 2 % more span ends at 20.48 mA.
      {4.0f, 20.0f, 1.0f, 2.0f, 20.0f, 5111.808f, 25165.824f},
      {0.0f, 10.0f, -5.0f, 0.0f, 10.0f, -1228.8f, 23347.2f},
      {0.004f, 0.02f, 0.0f, -10.0f, 0.024576f, 4000.0f, 18400.0f},
      // A device without an output full scale: no codes.
      {4.0f, 20.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    const model::CodeSpan s =
        model::TrimmedOutputCodes(c.c, c.d, c.trimZero, c.trimSpan, c.fullScale);
    EXPECT_FLOAT_EQ(s.lo, c.lo) << c.c << ".." << c.d << " trims " << c.trimZero;
    EXPECT_FLOAT_EQ(s.hi, c.hi) << c.c << ".." << c.d << " trims " << c.trimZero;
  }
}

}  // namespace
}  // namespace model
