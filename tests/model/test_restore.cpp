// Restoring a record from the memory image, mostly as round trips through
// the calculation, which is how the device's words come about.
#include <gtest/gtest.h>

#include <cstring>

#include "model/calcpara.h"
#include "model/device_words.h"
#include "model/eeword.h"
#include "model/restore.h"
#include "model/session.h"
#include "support/session.h"

namespace model {
namespace {

// Sends records through BerechneParameter into the image EE and reads them back with
// RestoreConfig; where a special image is needed, the tests write words to EE themselves. The
// image, the option settings and SaveOptionsHook are global, so the fixture resets the device
// before and after each test. Tests that do both calculate first and then alter single words, so
// that the rest of the image stays as the calculation left it.
int hookCalls = 0;
void CountingHook() {
  ++hookCalls;
}

class RestoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetDevice();
    hookCalls = 0;
  }
  void TearDown() override { testing::ResetDevice(); }

  // A record whose every field differs from what an image restores, so that
  // a field the restore step forgets shows up.
  static Konfig Scribbled() {
    Konfig k;
    k.OutpType = k.MeasTask = k.InpUnit = 7;
    k.MinOutp = k.MaxOutp = k.MinInp = k.MaxInp = -99.0f;
    k.LinFunkt = k.Inversion = k.TripType = k.PowerOff = k.AlarmFunction = k.RippleSuppr = 7;
    k.EnergDel = k.DeenergDel = k.TripPoint = k.Hysteresis = k.TrimZero = k.TrimSpan = -99.0f;
    k.RespTime = 99;
    std::memset(k.Descr, 0x55, sizeof k.Descr);
    std::memset(k.Tag, 0x55, sizeof k.Tag);
    // The table is not part of the image, so this value has to be found untouched after a restore.
    for (float& v : k.LinTable) v = 12.5f;
    return k;
  }

  static Konfig RoundTrip(const Konfig& sent, int takeOptions = 0) {
    BerechneParameter(testsupport::TheSession(), sent, 0);
    Konfig back = Scribbled();
    EXPECT_EQ(RestoreConfig(testsupport::TheSession(), back, takeOptions), 1);
    return back;
  }

  // Floats are compared exactly. Trip point and hysteresis are left out because they come back
  // rounded through whole codes, and the table because the restore step does not fill it.
  static void ExpectSameExceptTrip(const Konfig& a, const Konfig& b) {
    EXPECT_EQ(a.OutpType, b.OutpType);
    EXPECT_EQ(a.MeasTask, b.MeasTask);
    EXPECT_EQ(a.InpUnit, b.InpUnit);
    EXPECT_EQ(a.MinOutp, b.MinOutp);
    EXPECT_EQ(a.MaxOutp, b.MaxOutp);
    EXPECT_EQ(a.MinInp, b.MinInp);
    EXPECT_EQ(a.MaxInp, b.MaxInp);
    EXPECT_EQ(a.LinFunkt, b.LinFunkt);
    EXPECT_EQ(a.Inversion, b.Inversion);
    EXPECT_EQ(a.EnergDel, b.EnergDel);
    EXPECT_EQ(a.DeenergDel, b.DeenergDel);
    EXPECT_EQ(a.TripType, b.TripType);
    EXPECT_EQ(a.PowerOff, b.PowerOff);
    EXPECT_EQ(a.AlarmFunction, b.AlarmFunction);
    EXPECT_EQ(a.RespTime, b.RespTime);
    EXPECT_EQ(a.RippleSuppr, b.RippleSuppr);
    EXPECT_EQ(0, std::memcmp(a.Descr, b.Descr, sizeof a.Descr));
    EXPECT_EQ(0, std::memcmp(a.Tag, b.Tag, sizeof a.Tag));
    EXPECT_EQ(a.TrimZero, b.TrimZero);
    EXPECT_EQ(a.TrimSpan, b.TrimSpan);
  }
};

TEST_F(RestoreTest, DefaultComesBackWithTripFromWholeCodes) {
  const Konfig sent = testing::DefaultRecord();
  const Konfig back = RoundTrip(sent);
  ExpectSameExceptTrip(back, sent);
  // The narrow tolerance pins the rounded result itself: a restore that gave back a clean 90 would
  // fail here.
  EXPECT_NEAR(back.TripPoint, 89.99937f, 0.000005f);
  EXPECT_NEAR(back.Hysteresis, 1.004514f, 0.0000005f);
  for (float v : back.LinTable) EXPECT_EQ(v, 12.5f);  // the table is the caller's
}

TEST_F(RestoreTest, RoundTripsKeepEveryField) {
  const struct {
    const char* name;
    Konfig sent;
  } cases[] = {
      {"voltage, low-limit trip, 60 Hz", testing::VoltageRecord()},
      {"inverted",
       [] {
         // Each lambda starts from the default record, so a case shows only the fields it is
         // about.
         Konfig k;
         k.Inversion = 1;
         return k;
       }()},
      {"square root inverted, voltage output",
       [] {
         Konfig k;
         k.LinFunkt = 2;
         k.Inversion = 1;
         k.OutpType = 1;
         k.MinOutp = -2.0f;
         k.MaxOutp = 8.0f;
         return k;
       }()},
      {"flags and response time",
       [] {
         Konfig k;
         k.PowerOff = 0;
         k.AlarmFunction = 1;
         k.RespTime = 14;
         return k;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once per test and not once per case, so words from the case before have to be
    // cleared here.
    testing::ResetDevice();
    const Konfig back = RoundTrip(c.sent);
    ExpectSameExceptTrip(back, c.sent);
    EXPECT_NEAR(back.TripPoint, c.sent.TripPoint, 0.01f);
    EXPECT_NEAR(back.Hysteresis, c.sent.Hysteresis, 0.01f);
  }
}

TEST_F(RestoreTest, InvertedOutputComesBackInRisingOrder) {
  Konfig sent;
  sent.Inversion = 1;
  BerechneParameter(testsupport::TheSession(), sent, 0);
  EXPECT_EQ(mem::GetFloat(testsupport::TheSession().image, mem::OutBegin),
            0.02f);  // exchanged in the image
  Konfig back = Scribbled();
  RestoreConfig(testsupport::TheSession(), back, 0);
  EXPECT_EQ(back.MinOutp, 4.0f);
  EXPECT_EQ(back.MaxOutp, 20.0f);
  EXPECT_EQ(back.Inversion, 1);
}

TEST_F(RestoreTest, MilliVoltsComeBackBelowOneVolt) {
  // The unit is not sent back as such but chosen by the size of the range end: 999 mV stays in
  // millivolts, 1000 mV returns as 1 in volts.
  const struct {
    float sentEnd;  // mV
    int unit;
    float end;
  } cases[] = {{500.0f, 2, 500.0f}, {1000.0f, 1, 1.0f}, {999.0f, 2, 999.0f}};
  for (const auto& c : cases) {
    testing::ResetDevice();
    const Konfig back = RoundTrip(testing::MilliVoltRecord(c.sentEnd));
    EXPECT_EQ(back.MeasTask, 1) << c.sentEnd;
    EXPECT_EQ(back.InpUnit, c.unit) << c.sentEnd;
    EXPECT_EQ(back.MinInp, 0.0f) << c.sentEnd;
    // Scaling to volts and back may round in the last place, so this one comparison allows for it.
    EXPECT_FLOAT_EQ(back.MaxInp, c.end) << c.sentEnd;
  }
}

TEST_F(RestoreTest, TrimsComeBackExactlyAndRangeUntrimmed) {
  Konfig sent;
  sent.TrimZero = 1.0f;
  sent.TrimSpan = 2.0f;
  const Konfig back = RoundTrip(sent);
  EXPECT_EQ(back.TrimZero, 1.0f);
  EXPECT_EQ(back.TrimSpan, 2.0f);
  // The sent range must return without the trims worked into it; otherwise each read and send
  // would shift it further.
  EXPECT_EQ(back.MinInp, 4.0f);
  EXPECT_EQ(back.MaxInp, 20.0f);
}

TEST_F(RestoreTest, DelayCountsByRippleFrequency) {
  const struct {
    uint16_t flags;
    float delay;
  } cases[] = {{mem::kRipple60Hz, 2.5f}, {0, 3.0f}};
  for (const auto& c : cases) {
    testsupport::TheSession().image[mem::OptionFlags] = c.flags;
    testsupport::TheSession().image[mem::EnergCount] = 150;
    testsupport::TheSession().image[mem::DeenergCount] = 150;
    Konfig back;
    RestoreConfig(testsupport::TheSession(), back, 0);
    EXPECT_EQ(back.EnergDel, c.delay);
    EXPECT_EQ(back.DeenergDel, c.delay);
    EXPECT_EQ(back.RippleSuppr, c.flags ? 1 : 0);
  }
}

TEST_F(RestoreTest, TakingOptionsFromADeviceWithoutTripOutput) {
  BerechneParameter(testsupport::TheSession(), testing::DefaultRecord(),
                    0);  // thresholds in 26, 27
  testsupport::TheSession().image[mem::DeviceOptions] = 0;
  testsupport::TheSession().listeners.optionsChanged = CountingHook;
  Konfig back;
  RestoreConfig(testsupport::TheSession(), back, 1);
  EXPECT_EQ(back.TripType, 0);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 0);
  EXPECT_EQ(hookCalls, 1);
  EXPECT_EQ(back.TripPoint, 50.0f);
  EXPECT_EQ(back.Hysteresis, 0.5f);
}

TEST_F(RestoreTest, OptionsAreWrittenEvenWhenUnchanged) {
  BerechneParameter(testsupport::TheSession(), testing::DefaultRecord(), 0);
  testsupport::TheSession().listeners.optionsChanged = CountingHook;
  Konfig back;
  RestoreConfig(testsupport::TheSession(), back, 1);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 1);
  EXPECT_EQ(hookCalls, 1);
  EXPECT_EQ(back.TripType, 2);
}

TEST_F(RestoreTest, DeviceModesLeaveTheOptionsAlone) {
  BerechneParameter(testsupport::TheSession(), testing::DefaultRecord(), 0);
  testsupport::TheSession().image[mem::DeviceOptions] = 0;
  testsupport::TheSession().listeners.optionsChanged = CountingHook;
  Konfig back;
  RestoreConfig(testsupport::TheSession(), back, 0);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 1);
  EXPECT_EQ(hookCalls, 0);
  EXPECT_EQ(back.TripType, 2);  // trip possible: the thresholds decide
}

// The hook persists the options, so it must see all three already taken.
int hookTrip = -1, hookEx = -1, hookInp100mA = -1;
void RecordingHook() {
  hookTrip = testsupport::TheSession().options.TripSupport;
  hookEx = testsupport::TheSession().options.EXSupport;
  hookInp100mA = testsupport::TheSession().options.Inp100mA;
}

TEST_F(RestoreTest, TakingOptionsTakesAllThreeBeforePersistingThem) {
  BerechneParameter(testsupport::TheSession(), testing::DefaultRecord(), 0);
  struct Case {
    uint16_t options, inputFullScale;
    int trip, ex, inp100mA;
  } cases[] = {
      {mem::kOptTripOutput, mem::kInput100mA, 1, 0, 1},
      {mem::kOptEx, mem::kInput1_5mA, 0, 1, 0},
      {mem::kOptTripOutput | mem::kOptEx, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    testsupport::TheSession().options.TripSupport = 1 - c.trip;
    testsupport::TheSession().options.EXSupport = 1 - c.ex;
    testsupport::TheSession().options.Inp100mA = 1 - c.inp100mA;
    hookTrip = hookEx = hookInp100mA = -1;
    testsupport::TheSession().image[mem::DeviceOptions] = c.options;
    testsupport::TheSession().image[mem::InpCurrFullScale] = c.inputFullScale;
    testsupport::TheSession().listeners.optionsChanged = RecordingHook;
    Konfig back;
    RestoreConfig(testsupport::TheSession(), back, 1);
    EXPECT_EQ(testsupport::TheSession().options.TripSupport, c.trip) << c.options;
    EXPECT_EQ(testsupport::TheSession().options.EXSupport, c.ex) << c.options;
    EXPECT_EQ(testsupport::TheSession().options.Inp100mA, c.inp100mA) << c.options;
    EXPECT_EQ(hookTrip, c.trip) << c.options;
    EXPECT_EQ(hookEx, c.ex) << c.options;
    EXPECT_EQ(hookInp100mA, c.inp100mA) << c.options;
  }
}

TEST_F(RestoreTest, MissingHookIsNoFailure) {
  testsupport::TheSession().image[mem::DeviceOptions] = 0;
  Konfig back;
  EXPECT_EQ(RestoreConfig(testsupport::TheSession(), back, 1), 1);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 0);
}

TEST_F(RestoreTest, ThresholdsOffGiveNoTrip) {
  Konfig sent;
  sent.TripType = 0;
  const Konfig back = RoundTrip(sent);
  EXPECT_EQ(back.TripType, 0);
  // The sent record held 90 and 1, but switched-off thresholds cannot carry them, so the neutral
  // pair comes back.
  EXPECT_EQ(back.TripPoint, 50.0f);
  EXPECT_EQ(back.Hysteresis, 0.5f);
}

TEST_F(RestoreTest, FunctionNumberOnlyWithLinearizationBit) {
  testsupport::TheSession().image[mem::FunctionFlags] = 0x0300;
  Konfig back;
  RestoreConfig(testsupport::TheSession(), back, 0);
  EXPECT_EQ(back.LinFunkt, 0);
  testsupport::TheSession().image[mem::OptionFlags] = mem::kLinearization;
  RestoreConfig(testsupport::TheSession(), back, 0);
  EXPECT_EQ(back.LinFunkt, 3);
}

// Mended: an image without a measuring span (never one the calculation
// writes, but any device can answer with one) would divide by zero.
TEST_F(RestoreTest, ImageWithoutSpanGivesNeutralTrip) {
  Konfig back;
  EXPECT_EQ(RestoreConfig(testsupport::TheSession(), back, 0), 1);  // all zero: thresholds 0 and 0
  EXPECT_EQ(back.TripType, 1);
  EXPECT_EQ(back.TripPoint, 50.0f);
  EXPECT_EQ(back.Hysteresis, 0.5f);
  EXPECT_EQ(back.MeasTask, 1);
  EXPECT_EQ(back.InpUnit, 2);
  EXPECT_EQ(back.OutpType, 1);
}

}  // namespace
}  // namespace model
