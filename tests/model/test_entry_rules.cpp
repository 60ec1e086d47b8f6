// The main panel's correction rules on a plain record: what an entry
// becomes, whatever panel or tool it came from.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "linear/linear.h"
#include "model/calcpara.h"
#include "model/entry_rules.h"
#include "model/konfig.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "support/entry_cases.h"
#include "support/param_names.h"

namespace {

using model::Konfig;

using testsupport::NameOf;

// ---- coded fields of a loaded record ---------------------------------------------

// The words a record gives on a QD517-1 with 10 V and 20 mA output full scale.
std::vector<uint16_t> WordsOf(const Konfig& k) {
  uint16_t ee[model::kEEWords] = {};
  ee[16] = 0x8000;
  ee[17] = 10000;
  ee[18] = 20000;
  ee[19] = 10000;
  float maxInput[4] = {model::kMaxInputAtStart[0], model::kMaxInputAtStart[1],
                       model::kMaxInputAtStart[2], model::kMaxInputAtStart[3]};
  model::Calculate(k, 0, ee, maxInput);
  return {std::begin(ee), std::end(ee)};
}

// Mended: a coded field with a number no setting has went to the device as
// that number (a response time 99 into word 31 as 0x63). It is held to a
// setting. A switch or a trip type is held to what the calculation already
// made of it, so the device gets the same words as before.
TEST(CodedFields, ANumberNoSettingHasIsHeldToASetting) {
  struct Case {
    const char* name;
    std::function<void(Konfig&, int)> set;
    std::function<int(const Konfig&)> get;
    int stored;
    int held;
    bool sameWords;  // the device gets what the unheld number gave it
  };
  const auto respTime = [](Konfig& k, int v) { k.RespTime = static_cast<unsigned char>(v); };
  const auto getRespTime = [](const Konfig& k) { return int{k.RespTime}; };
  const auto tripType = [](Konfig& k, int v) { k.TripType = v; };
  const auto getTripType = [](const Konfig& k) { return k.TripType; };
  const auto linFunkt = [](Konfig& k, int v) { k.LinFunkt = v; };
  const auto getLinFunkt = [](const Konfig& k) { return k.LinFunkt; };
  const Case cases[] = {
      {.name = "response time 99",
       .set = respTime,
       .get = getRespTime,
       .stored = 99,
       .held = 14,
       .sameWords = false},
      {.name = "response time 15",
       .set = respTime,
       .get = getRespTime,
       .stored = 15,
       .held = 14,
       .sameWords = false},
      {.name = "response time 14",
       .set = respTime,
       .get = getRespTime,
       .stored = 14,
       .held = 14,
       .sameWords = true},
      {.name = "trip type 3",
       .set = tripType,
       .get = getTripType,
       .stored = 3,
       .held = model::kTripTypeNone,
       .sameWords = true},
      {.name = "trip type -1",
       .set = tripType,
       .get = getTripType,
       .stored = -1,
       .held = model::kTripTypeNone,
       .sameWords = true},
      {.name = "trip type low limit",
       .set = tripType,
       .get = getTripType,
       .stored = model::kTripTypeLowLimit,
       .held = model::kTripTypeLowLimit,
       .sameWords = true},
      {.name = "alarm function 5",
       .set = [](Konfig& k, int v) { k.AlarmFunction = v; },
       .get = [](const Konfig& k) { return k.AlarmFunction; },
       .stored = 5,
       .held = model::kAlarmFunctionOn,
       .sameWords = true},
      {.name = "power-off -2",
       .set = [](Konfig& k, int v) { k.PowerOff = v; },
       .get = [](const Konfig& k) { return k.PowerOff; },
       .stored = -2,
       .held = model::kPowerOffTripped,
       .sameWords = true},
      {.name = "inversion 2",
       .set = [](Konfig& k, int v) { k.Inversion = v; },
       .get = [](const Konfig& k) { return k.Inversion; },
       .stored = 2,
       .held = model::kInversionOn,
       .sameWords = true},
      // Three bits of 9 are 1: the user's table, as before.
      {.name = "function 9",
       .set = linFunkt,
       .get = getLinFunkt,
       .stored = 9,
       .held = model::kLinFunktUser,
       .sameWords = true},
      // The panel showed these as the user's table; now the device gets it
      // too (function 8 went as a straight line without the file's table).
      {.name = "function 8",
       .set = linFunkt,
       .get = getLinFunkt,
       .stored = 8,
       .held = model::kLinFunktUser,
       .sameWords = false},
      {.name = "function 5",
       .set = linFunkt,
       .get = getLinFunkt,
       .stored = 5,
       .held = model::kLinFunktUser,
       .sameWords = false},
      {.name = "function -1",
       .set = linFunkt,
       .get = getLinFunkt,
       .stored = -1,
       .held = model::kLinFunktUser,
       .sameWords = false},
      {.name = "function power 2.5",
       .set = linFunkt,
       .get = getLinFunkt,
       .stored = model::kLinFunktPow25,
       .held = model::kLinFunktPow25,
       .sameWords = true},
  };
  for (const Case& c : cases) {
    Konfig k;
    c.set(k, c.stored);
    const Konfig before = k;
    EXPECT_EQ(model::HoldCodedFields(k), c.stored != c.held) << c.name;
    EXPECT_EQ(c.get(k), c.held) << c.name;
    Konfig others = before;
    c.set(others, c.held);
    EXPECT_TRUE(model::SameConfiguration(k, others)) << c.name << ": no other field changes";
    EXPECT_EQ(WordsOf(k) == WordsOf(before), c.sameWords) << c.name;
  }
  Konfig k;
  k.RespTime = 99;
  ASSERT_TRUE(model::HoldCodedFields(k));
  EXPECT_EQ(WordsOf(k)[31] & 0xFF, 14) << "word 31 gets the slowest response time";
}

// ---- measuring range ------------------------------------------------------------

struct RangeCase {
  // Also names the generated test, which is why decimals are written with an underscore: a test
  // name takes letters, digits and underscores only.
  const char* name;
  int measTask, inpUnit;
  bool inp100mA, ex;
  float minInp, maxInp;  // stored before the entry
  int which;             // 0 begin, 1 end edited
  float typed;
  float wantMin, wantMax;
  // The picture number: 3 for the current input; for voltage 0 up to 1.7 V, 1 up to 100 V and 2
  // above.
  int wantSchema;
};

class MeasRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(MeasRange, IsCorrectedAndNamesItsPicture) {
  const RangeCase& c = GetParam();
  Konfig k;
  k.MeasTask = c.measTask;
  k.InpUnit = c.inpUnit;
  k.MinInp = c.minInp;
  k.MaxInp = c.maxInp;
  // Only the edited end takes the typed value; the other comes from the record. Any which other
  // than 0 puts it at the end, so the row with 2 hands over 4 and 300.
  const float begin = c.which == 0 ? c.typed : k.MinInp;
  const float end = c.which == 0 ? k.MaxInp : c.typed;

  // The record still holds the old range at this call. The new pair goes in beside it, and the
  // corrected pair is read back from the record.
  const int schema = model::CorrectMeasRange(k, {c.inp100mA, c.ex}, c.which, begin, end);

  EXPECT_FLOAT_EQ(k.MinInp, c.wantMin);
  EXPECT_FLOAT_EQ(k.MaxInp, c.wantMax);
  EXPECT_EQ(schema, c.wantSchema);
}

// A sixtieth of the input. The same rule gives 1.5 / 60 = 0.025 mA for the small input, as in the
// row End0_01Becomes0_025.
constexpr float kThird100 = 100.0f / 60.0f;  // smallest end magnitude of the 100 mA input

INSTANTIATE_TEST_SUITE_P(
    Cases, MeasRange,
    ::testing::Values(
        RangeCase{"End200Becomes100", 0, 0, true, false, 4, 20, 1, 200, 4, 100, 3},
        RangeCase{"End0_01Becomes0_025", 0, 0, false, false, 0, 1, 1, 0.01f, 0, 0.025f, 3},
        RangeCase{"EqualMagnitudesMoveTheEnd", 0, 0, true, false, -1, 5, 1, 1, -1, kThird100, 3},
        RangeCase{"EqualMagnitudesMoveTheBegin", 0, 0, true, false, -5, 1, 0, -1, -kThird100, 1, 3},
        RangeCase{"Begin19_5Becomes18", 0, 0, true, false, 4, 20, 0, 19.5f, 18, 20, 3},
        RangeCase{"BeginAboveEnd", 0, 0, true, false, 4, 20, 0, 25, 17.5f, 20, 3},
        RangeCase{"MilliVolt500Schema0", 1, 2, true, false, 0, 1000, 1, 500, 0, 500, 0},
        RangeCase{"MilliVoltBeginBelowTheLimit", 1, 2, true, false, 0, 1000, 0, -2000000, -1000000,
                  1000, 2},
        RangeCase{"End2000VBecomes1000", 1, 1, true, false, 0, 10, 1, 2000, 0, 1000, 2},
        RangeCase{"End1_7VIsTheSensitiveRange", 1, 1, true, false, 0, 10, 1, 1.7f, 0, 1.7f, 0},
        RangeCase{"End1_71VIsThe100VRange", 1, 1, true, false, 0, 10, 1, 1.71f, 0, 1.71f, 1},
        RangeCase{"End100VIsThe100VRange", 1, 1, true, false, 0, 10, 1, 100, 0, 100, 1},
        RangeCase{"Ex50Becomes30", 1, 1, true, true, 0, 20, 1, 50, 0, 30, 1},
        // A freshly typed negative begin keeps its sign on an Ex device.
        RangeCase{"ExTypedNegativeBeginKeepsItsSign", 1, 1, true, true, 0, 20, 0, -50, -30, 20, 1},
        // The picture is that of the range as stored: typed into the 1000 V
        // range, the value the Ex limit leaves is wired to the 100 V input.
        RangeCase{"Ex200IsStoredAs30OnThe100VInput", 1, 1, true, true, 0, 20, 1, 200, 0, 30, 1},
        RangeCase{"ExBeginMinus500IsStoredAsMinus30", 1, 1, true, true, 0, 20, 0, -500, -30, 20, 1},
        // The span rule brings an end typed beyond 1.7 V back into the
        // sensitive input: the stored range is wired there.
        RangeCase{"SpanRuleKeepsTheSensitiveInput", 1, 1, true, false, -1.7f, 1, 1, -5, -1.7f,
                  -1.2f, 0},
        // The Ex limit holds the voltage input only.
        RangeCase{"ExLeavesTheCurrentInput", 0, 0, true, true, 4, 20, 1, 50, 4, 50, 3},
        RangeCase{"CurrentBeginBelowLimit", 0, 0, false, false, 0.2f, 1, 0, -3, -1.5f, 1, 3},
        // Neither end edited: the pair is stored as it came.
        RangeCase{"NoEndEditedStoresThePair", 0, 0, true, false, 4, 20, 2, 300, 4, 300, 3}),
    NameOf());

// The begin goes from -50 to -30 while the end is still 50, then the end goes to 30. The returned
// picture is that of the final range, 30 V on the 100 V input.
TEST(MeasRangeRecheck, TheBeginFirstThenTheEndOnWhatTheBeginStored) {
  Konfig k;
  k.MeasTask = 1;
  k.InpUnit = 1;
  k.MinInp = -50;
  k.MaxInp = 50;
  EXPECT_EQ(model::RecheckMeasRange(k, {true, true}), 1);  // the Ex option switched on
  EXPECT_FLOAT_EQ(k.MinInp, -30.0f);
  EXPECT_FLOAT_EQ(k.MaxInp, 30.0f);
}

struct PictureCase {
  const char* name;
  int measTask, inpUnit;
  float minInp, maxInp;
  int want;
};

class Picture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Picture, OfTheStoredRange) {
  const PictureCase& c = GetParam();
  Konfig k;
  k.MeasTask = c.measTask;
  k.InpUnit = c.inpUnit;
  k.MinInp = c.minInp;
  k.MaxInp = c.maxInp;
  EXPECT_EQ(model::ConnectionPicture(k), c.want);
}

// The larger magnitude of the two ends decides, after millivolts are turned into volts: 20000 mV
// is 20 V and gets picture 1, 500 mV gets 0. The current input gets 3 before any magnitude is
// looked at.
INSTANTIATE_TEST_SUITE_P(
    Cases, Picture,
    ::testing::Values(PictureCase{"CurrentInput", 0, 0, 4, 20, 3},
                      PictureCase{"CurrentInputOfAnyMagnitude", 0, 0, 0, 500, 3},
                      PictureCase{"SmallSignalUpTo1_7V", 1, 1, 0, 1.7f, 0},
                      PictureCase{"TheBeginCountsToo", 1, 1, -1.7f, 1, 0},
                      PictureCase{"Above1_70001VThe100VRange", 1, 1, 0, 1.70005f, 1},
                      PictureCase{"MilliVoltsAsVolts", 1, 2, 4000, 20000, 1},
                      PictureCase{"MilliVoltSmallSignal", 1, 2, 0, 500, 0},
                      PictureCase{"Up100V", 1, 1, -100, 0, 1},
                      PictureCase{"Above100V", 1, 1, 0, 100.5f, 2}),
    NameOf());

// The picture an entry selects goes by the ends as entered; the stored
// range's picture by what was stored. Between 1.70001 and 1.7001 V they
// differ, and each is kept as it is.
TEST(Picture, AnEntryBetweenTheTwoThresholdsSelectsTheSmallSignalPicture) {
  Konfig k;
  k.MeasTask = 1;
  k.InpUnit = 1;
  k.MinInp = -1.70005f;
  k.MaxInp = 1.0f;
  // The end is the edited one here and the begin is passed on unchanged. 1.70005 is still below
  // the entry's threshold of 1.7001, hence 0, but above the 1.70001 used for the stored range,
  // hence 1 further down.
  EXPECT_EQ(model::CorrectMeasRange(k, {true, false}, 1, k.MinInp, 1.0f), 0);
  EXPECT_FLOAT_EQ(k.MinInp, -1.70005f);  // only the edited end is held to 1.7 V
  EXPECT_EQ(model::ConnectionPicture(k), 1);
}

// The numbers are carried over without conversion, so 0 to 10 V is read as 0 to 10 mA and then
// held to the 1.5 mA of the small input.
TEST(MeasTask, SwitchFromVoltageLimitsTheRangeToTheCurrentInput) {
  Konfig k;
  k.MeasTask = 1;
  k.InpUnit = 1;
  k.MinInp = 0;
  k.MaxInp = 10;
  model::ChooseMeasTask(k, {false, false}, 0);
  EXPECT_EQ(k.MeasTask, 0);
  EXPECT_EQ(k.InpUnit, 0);
  EXPECT_FLOAT_EQ(k.MinInp, 0.0f);
  EXPECT_FLOAT_EQ(k.MaxInp, 1.5f);
}

// Choosing the task sets the unit to V and leaves the numbers alone, so 50 mV turns into 50 V.
// Choosing the unit, in the next test, does rescale.
TEST(MeasTask, VoltageKeepsTheNumbersEvenWhenTheyWereMilliVolts) {
  Konfig k;
  k.MeasTask = 1;
  k.InpUnit = 2;
  k.MinInp = 0;
  k.MaxInp = 50;
  model::ChooseMeasTask(k, {true, false}, 1);
  EXPECT_EQ(k.InpUnit, 1);
  EXPECT_FLOAT_EQ(k.MaxInp, 50.0f);
}

// Choosing mV multiplies the numbers by 1000 even when they were milliamperes, and also moves the
// record to the voltage task. The second step works on the record that the first one left, so both
// directions are checked in one pass.
TEST(InputUnit, MilliVoltRescalesAndSelectsVoltageAndBack) {
  Konfig k;  // current, mA, 4 to 20
  model::ChooseInputUnit(k, {true, false}, 2);
  EXPECT_EQ(k.MeasTask, 1);
  EXPECT_EQ(k.InpUnit, 2);
  EXPECT_FLOAT_EQ(k.MinInp, 4000.0f);
  EXPECT_FLOAT_EQ(k.MaxInp, 20000.0f);

  model::ChooseInputUnit(k, {true, false}, 1);  // back to V divides again
  EXPECT_EQ(k.MeasTask, 1);
  EXPECT_EQ(k.InpUnit, 1);
  EXPECT_FLOAT_EQ(k.MinInp, 4.0f);
  EXPECT_FLOAT_EQ(k.MaxInp, 20.0f);
}

// The flag is true for the 100 mA input. The second call replaces what the first one stored, so
// the defaults do not depend on the range found in the record.
TEST(InputUnit, DefaultCurrentRangeFollowsTheCurrentInput) {
  Konfig k;
  model::DefaultCurrentRange(k, false);
  EXPECT_FLOAT_EQ(k.MinInp, 0.2f);
  EXPECT_FLOAT_EQ(k.MaxInp, 1.0f);
  model::DefaultCurrentRange(k, true);
  EXPECT_FLOAT_EQ(k.MinInp, 4.0f);
  EXPECT_FLOAT_EQ(k.MaxInp, 20.0f);
}

// Choosing the current input sets the option, tells the listener once, and
// gives a current measurement the new input's range; a voltage range stays.
int optionChanges = 0;
void CountOptionChange() {
  ++optionChanges;
}

TEST(InputUnit, ChoosingTheCurrentInputSetsTheOptionAndACurrentRange) {
  struct Case {
    int task;
    bool inp100mA;
    float minInp, maxInp;
  };
  const Case cases[] = {
      {.task = model::kMeasTaskCurrent, .inp100mA = false, .minInp = 0.2f, .maxInp = 1.0f},
      {.task = model::kMeasTaskCurrent, .inp100mA = true, .minInp = 4.0f, .maxInp = 20.0f},
      {.task = model::kMeasTaskVoltage, .inp100mA = false, .minInp = 2.0f, .maxInp = 8.0f},
  };
  for (const Case& c : cases) {
    model::Session s;
    s.listeners.optionsChanged = &CountOptionChange;
    int configurationChanges = 0;
    s.listeners.configurationChanged = [&configurationChanges] { ++configurationChanges; };
    Konfig& k = s.edited;
    k.MeasTask = c.task;
    k.InpUnit = c.task;
    k.MinInp = 2.0f;
    k.MaxInp = 8.0f;
    s.options.Inp100mA = c.inp100mA ? 0 : 1;
    optionChanges = 0;
    model::ChooseCurrentInput(s, c.inp100mA);
    EXPECT_EQ(s.options.Inp100mA, c.inp100mA ? 1 : 0);
    EXPECT_EQ(optionChanges, 1);
    // Only a configuration measuring current gets another range.
    EXPECT_EQ(configurationChanges, c.task == model::kMeasTaskCurrent ? 1 : 0);
    EXPECT_FLOAT_EQ(k.MinInp, c.minInp);
    EXPECT_FLOAT_EQ(k.MaxInp, c.maxInp);
  }
}

// ---- output -----------------------------------------------------------------------

TEST(OutputType, ConvertsTheRangeBothWays) {
  // 20 mA corresponds to 10 V, so the numbers are halved on the way to voltage and doubled on the
  // way back.
  Konfig k;  // 4 to 20 mA
  model::ChooseOutputType(k, 1);
  EXPECT_EQ(k.OutpType, 1);
  EXPECT_FLOAT_EQ(k.MinOutp, 2.0f);
  EXPECT_FLOAT_EQ(k.MaxOutp, 10.0f);
  model::ChooseOutputType(k, 0);
  EXPECT_EQ(k.OutpType, 0);
  EXPECT_FLOAT_EQ(k.MinOutp, 4.0f);
  EXPECT_FLOAT_EQ(k.MaxOutp, 20.0f);
}

// Halving leaves a span of 0.5 V, below the smallest span of 1 V. There is room above, so the end
// moves and the begin stays.
TEST(OutputType, ToVoltageWidensASpanBelowTheMinimum) {
  Konfig k;
  k.MinOutp = 0.0f;
  k.MaxOutp = 1.0f;
  model::ChooseOutputType(k, 1);  // 0 to 0.5 V
  EXPECT_FLOAT_EQ(k.MinOutp, 0.0f);
  EXPECT_FLOAT_EQ(k.MaxOutp, 1.0f);
}

// The end already lies on the 10 V limit, so the missing span can only be gained by lowering the
// begin to 9 V.
TEST(OutputType, ANarrowSpanAtTheTopMovesItsBeginDown) {
  Konfig k;
  k.MinOutp = 19.5f;
  k.MaxOutp = 20.0f;
  model::ChooseOutputType(k, 1);  // 9.75 to 10 V: no room above
  EXPECT_FLOAT_EQ(k.MinOutp, 9.0f);
  EXPECT_FLOAT_EQ(k.MaxOutp, 10.0f);
}

// The same limits and smallest span decide the output rows of the entry table below.
TEST(OutputLimits, OfEachType) {
  const model::OutputLimits current = model::OutputLimitsOf(0);
  EXPECT_FLOAT_EQ(current.lowest, -20.0f);
  EXPECT_FLOAT_EQ(current.highest, 20.0f);
  EXPECT_FLOAT_EQ(current.minSpan, 1.0f);
  const model::OutputLimits voltage = model::OutputLimitsOf(1);
  EXPECT_FLOAT_EQ(voltage.lowest, -10.0f);
  EXPECT_FLOAT_EQ(voltage.highest, 10.0f);
  EXPECT_FLOAT_EQ(voltage.minSpan, 1.0f);
}

// A numeric entry of the output, trim or trip group and what it becomes;
// the window's tests type the same cases into the real controls.
using testsupport::EntryCase;
using testsupport::EntryField;

class Entry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entry, IsCorrected) {
  const EntryCase& c = GetParam();
  Konfig k = testsupport::Configured(c);
  const float typed = std::strtof(c.typed, nullptr);
  float got = -12345.0f;
  switch (c.field) {
    case EntryField::MinOutp:
      got = model::CorrectOutputBegin(k, typed);
      break;
    case EntryField::MaxOutp:
      got = model::CorrectOutputEnd(k, typed);
      break;
    case EntryField::TrimZero:
    case EntryField::TrimSpan:
      got = model::TrimInRange(typed);
      break;
    case EntryField::TripPoint:
      got = model::CorrectTripPoint(k, typed);
      break;
    case EntryField::Hysteresis:
      got = model::CorrectHysteresis(k, typed);
      break;
    case EntryField::EnergDel:
    case EntryField::DeenergDel:
      got = model::DelayInRange(typed);
      break;
  }
  EXPECT_FLOAT_EQ(got, c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, Entry, ::testing::ValuesIn(testsupport::kEntryCases), NameOf());

// ---- trip output --------------------------------------------------------------------

using testsupport::TripTypeCase;

class TripType : public ::testing::TestWithParam<TripTypeCase> {};

TEST_P(TripType, SetsDefaultsOnlyWhenSwitchedOn) {
  const TripTypeCase& c = GetParam();
  Konfig k;
  k.TripType = c.from;
  // None of these start values equals a default, so a value that was kept can be told from one
  // that was set.
  k.TripPoint = 50.0f;
  k.Hysteresis = 3.0f;
  k.EnergDel = 5.0f;
  k.DeenergDel = 5.0f;
  model::ChooseTripType(k, c.to);
  EXPECT_EQ(k.TripType, c.to);
  EXPECT_FLOAT_EQ(k.TripPoint, c.wantTripPoint);
  EXPECT_FLOAT_EQ(k.Hysteresis, c.wantHysteresis);
  EXPECT_FLOAT_EQ(k.EnergDel, c.wantDelay);
  EXPECT_FLOAT_EQ(k.DeenergDel, c.wantDelay);
}

INSTANTIATE_TEST_SUITE_P(Cases, TripType, ::testing::ValuesIn(testsupport::kTripTypeCases),
                         NameOf());

// ---- characteristic and texts ---------------------------------------------------------

TEST(Inversion, MirrorsTheTableAndTwiceRestoresIt) {
  Konfig k;
  // The table is filled first, because a mirrored table of equal entries would look unchanged.
  linear::BerechneFunktion(model::kLinFunktSqrt, k.LinTable, k);
  // A copy is needed since the inversion changes the table in place, and both the mirrored and the
  // restored table are compared with it.
  const Konfig before = k;
  model::ChooseInversion(k, 1);
  EXPECT_EQ(k.Inversion, 1);
  for (int i = 0; i < model::kTablePoints; ++i)
    EXPECT_EQ(k.LinTable[i], before.LinTable[model::kTablePoints - 1 - i]) << i;
  model::ChooseInversion(k, 0);
  EXPECT_EQ(k.Inversion, 0);
  // Compared byte for byte: mirroring only moves entries, so two turns must not leave even a
  // rounding difference.
  EXPECT_EQ(std::memcmp(k.LinTable, before.LinTable, sizeof k.LinTable), 0);
}

std::string Unpacked(const unsigned char* packed, int bytes) {
  // Three packed bytes hold four characters of six bits, so the 36 descriptor bytes give 48
  // characters and the last place is for the closing zero. A tag of 6 bytes gives 8 characters and
  // fits as well.
  char text[model::kDescrBytes / 3 * 4 + 1];
  model::UnpackASCII(packed, text, bytes, '\n');
  return text;
}

// bytes is the packed size, so the number of characters that fit is a third more: 6 bytes hold 8.
struct TextCase {
  const char* name;
  int bytes;
  const char* typed;  // UTF-8
  const char* want;
};

class PackedText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PackedText, HoldsWhatTheDeviceWillHold) {
  const TextCase& c = GetParam();
  unsigned char field[model::kDescrBytes] = {};
  // The returned text must equal what unpacking the stored bytes gives, so that a panel can show
  // it at once without reading the field back.
  EXPECT_EQ(model::StorePackedText(field, c.bytes, c.typed), c.want);
  EXPECT_EQ(Unpacked(field, c.bytes), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackedText,
    ::testing::Values(
        TextCase{"TagInCapitals", model::kTagBytes, "ab-12", "AB-12"},
        TextCase{"TagCutAfterEight", model::kTagBytes, "abcdefghij", "ABCDEFGH"},
        // What the device cannot hold is spelled as is usual without
        // the letter, never folded into an unrelated sign; the field
        // then takes what fits.
        TextCase{"UmlautIsWrittenOut", model::kTagBytes, "M\xC3\xBCller", "MUELLER"},
        TextCase{"FourUmlautsAndFourLetters", model::kTagBytes,
                 "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"
                 "abcd",
                 "AEOEUESS"},
        TextCase{"AccentsGo", model::kDescrBytes,
                 "Caf\xC3\xA9 cr\xC3\xA8me \xC3\xA0 Gen\xC3\xA8ve, \xC3\x85re",
                 "CAFE CREME A GENEVE, ARE"},
        TextCase{"SignsGetTheirSpelling", model::kDescrBytes,
                 "0\xE2\x80\x93"
                 "100 \xC2\xB0"
                 "C, 4\xE2\x80\xA6"
                 "20 \xC2\xB5"
                 "A, 5 \xE2\x82\xAC",
                 "0-100 DEGC, 4...20 UA, 5 EUR"},
        TextCase{"AsciiSignsBeyondTheDevicesSet", model::kDescrBytes, "a{b}|c~`d\te",
                 "A(B)!C-?D E"},
        // Beyond every spelling: a question mark, one per character.
        TextCase{"OtherScriptsAreQuestionMarks", model::kTagBytes, "\xCE\xA9\xF0\x9F\x98\x80x",
                 "??X"},
        // A Latin-1 byte from a terminal that is not UTF-8.
        TextCase{"Latin1ByteKeepsItsLetter", model::kTagBytes, "M\xFCller", "MUELLER"},
        TextCase{"DescriptorKeepsItsFirst48", model::kDescrBytes,
                 "pressure line 7, tank bxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
                 "PRESSURE LINE 7, TANK BXXXXXXXXXXXXXXXXXXXXXXXXX"},
        // A line feed travels as the apostrophe code, so an apostrophe
        // comes back as a line feed.
        TextCase{"ApostropheComesBackAsALineFeed", model::kDescrBytes, "o'clock", "O\nCLOCK"},
        TextCase{"EmptyIsBlank", model::kTagBytes, "", ""}),
    NameOf());

}  // namespace
