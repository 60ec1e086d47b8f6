// The measurement run without any panel: the decimals of a range, the run's
// samples and buffers, and reading the device with its scaling and recovery.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "emulator/qd517.h"
#include "link/kommun.h"
#include "link/trace.h"
#include "measure/decimals.h"
#include "measure/run.h"
#include "model/calcpara.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/session.h"
#include "model/units.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "support/fresh_device.h"
#include "support/popups.h"

namespace {

namespace mem = model::mem;

// ---- the decimals of a range ------------------------------------------------

TEST(ValueDecimals, OfARangeByItsLargerEnd) {
  struct Case {
    int inpUnit;
    float min, max;
    int decimals;
  };
  model::Konfig cfg;
  // The larger end is the one of greater magnitude: -100 to 10 gets 2 decimals, the count the
  // display test expects for 100 in unit 1. The unit counts too, since 1000 in unit 1 leaves 1
  // decimal while 5000 in unit 2 still has 3.
  for (const Case& c :
       {Case{0, 4.0f, 20.0f, 3}, Case{1, -5.0f, 1.0f, 4}, Case{1, -100.0f, 10.0f, 2},
        Case{1, 0.0f, 1000.0f, 1}, Case{2, -5000.0f, 0.0f, 3}, Case{2, 0.0f, 7.9f, 4}}) {
    cfg.InpUnit = c.inpUnit;
    cfg.MinInp = c.min;
    cfg.MaxInp = c.max;
    EXPECT_EQ(measure::ValueDecimals(cfg), c.decimals) << c.min << ".." << c.max;
  }
}

// ---- the measurement run's samples -------------------------------------------

class RunSamples : public ::testing::Test {
 protected:
  void SetUp() override {
    std::fill(std::begin(run_.meas), std::end(run_.meas), -1.0f);
    std::fill(std::begin(run_.alarm), std::end(run_.alarm), -1.0f);
    std::fill(std::begin(run_.err), std::end(run_.err), 0);
    run_.MeasStarted = 1;
    run_.measIX = 0;
    cfg_.MinInp = 4.0f;
    cfg_.MaxInp = 20.0f;
  }
  static measure::Reading Good(float value, int trip) {
    measure::Reading r;
    r.ok = true;
    r.value = value;
    r.trip = trip;
    return r;
  }
  static measure::Reading Failed() { return measure::Reading{}; }
  model::Konfig cfg_;
  measure::Run run_;
};

TEST_F(RunSamples, ARunOfTwoIntervalsTakesThreeSamplesAndEndsOnTheFourth) {
  struct Tick {
    measure::Reading r;
    float percent;  // what the buffer holds for it
    float trip;
    bool failed;
    bool draw;
    int nextIndex;
  };
  const std::vector<Tick> ticks = {
      {Good(12.0f, 0), 50.0f, 0.0f, false, true, 1},
      // A failed read repeats the sample before it.
      {Failed(), 50.0f, 0.0f, true, true, 2},
      {Good(20.0f, 1), 100.0f, 1.0f, false, true, 3},
  };
  for (size_t k = 0; k < ticks.size(); ++k) {
    const Tick& t = ticks[k];
    const measure::Step s = measure::TakeSample(run_, run_.measIX, 2, t.r, cfg_);
    EXPECT_EQ(s.sample, static_cast<int>(k));
    EXPECT_FLOAT_EQ(run_.meas[k], t.percent) << k;
    EXPECT_FLOAT_EQ(run_.alarm[k], t.trip) << k;
    EXPECT_EQ(run_.err[k], t.failed ? 1 : 0) << k;
    EXPECT_STREQ(s.status, t.failed ? measure::kSampleFailed : measure::kSampleOk) << k;
    EXPECT_EQ(s.draw, t.draw) << k;
    EXPECT_FALSE(s.ended) << k;
    EXPECT_EQ(run_.measIX, t.nextIndex) << k;
    EXPECT_EQ(run_.MeasStarted, 1) << k;
  }
  // Sample N + 1 only ends the run.
  const measure::Step end = measure::TakeSample(run_, run_.measIX, 2, Good(4.0f, 0), cfg_);
  EXPECT_TRUE(end.ended);
  EXPECT_FALSE(end.draw);
  EXPECT_EQ(end.sample, 3);
  EXPECT_EQ(run_.measIX, 5);
  EXPECT_EQ(run_.MeasStarted, 0);
}

TEST_F(RunSamples, AFailedFirstSampleKeepsWhatTheBufferHeld) {
  run_.meas[0] = 33.0f;
  run_.alarm[0] = 1.0f;
  const measure::Step s = measure::TakeSample(run_, 0, 500, Failed(), cfg_);
  EXPECT_FLOAT_EQ(run_.meas[0], 33.0f);
  EXPECT_FLOAT_EQ(run_.alarm[0], 1.0f);
  EXPECT_EQ(run_.err[0], 1);
  EXPECT_STREQ(s.status, measure::kSampleFailed);
}

// Each run is its own object: a window with two displays, or a display
// beside qd517ctl, must not see the other's samples, index or end.
TEST_F(RunSamples, TwoRunsSideBySideKeepTheirOwnSamplesAndEnds) {
  measure::Run other;
  other.MeasStarted = 1;
  struct Tick {
    measure::Reading r;  // taken into run_ (1 interval) and, as 20 - value, into other (5)
    bool runEnded, otherEnded;
  };
  const std::vector<Tick> ticks = {
      {Good(8.0f, 1), false, false},
      {Good(12.0f, 0), false, false},
      {Failed(), true, false},
  };
  for (size_t k = 0; k < ticks.size(); ++k) {
    const Tick& t = ticks[k];
    measure::Reading mirrored = t.r;
    mirrored.value = 24.0f - t.r.value;
    mirrored.trip = 1 - t.r.trip;
    EXPECT_EQ(measure::TakeSample(run_, run_.measIX, 1, t.r, cfg_).ended, t.runEnded) << k;
    EXPECT_EQ(measure::TakeSample(other, other.measIX, 5, mirrored, cfg_).ended, t.otherEnded) << k;
  }
  EXPECT_FLOAT_EQ(run_.meas[0], 25.0f);
  EXPECT_FLOAT_EQ(run_.meas[1], 50.0f);
  EXPECT_FLOAT_EQ(run_.alarm[0], 1.0f);
  EXPECT_FLOAT_EQ(other.meas[0], 75.0f);
  EXPECT_FLOAT_EQ(other.meas[1], 50.0f);
  EXPECT_FLOAT_EQ(other.alarm[0], 0.0f);
  EXPECT_EQ(run_.err[2], 1);
  EXPECT_EQ(other.err[2], 1);
  EXPECT_EQ(run_.MeasStarted, 0);
  EXPECT_EQ(run_.measIX, 1 + 3);
  EXPECT_EQ(other.MeasStarted, 1);
  EXPECT_EQ(other.measIX, 3);

  // Starting one afresh leaves the other as it stands.
  run_.anzsamples = 7;
  other.Reset();
  EXPECT_EQ(other.measIX, 0);
  EXPECT_EQ(other.MeasStarted, 0);
  EXPECT_EQ(other.anzsamples, 500);
  EXPECT_FLOAT_EQ(other.meas[1], 0.0f);
  EXPECT_EQ(other.err[2], 0);
  EXPECT_FLOAT_EQ(run_.meas[1], 50.0f);
  EXPECT_EQ(run_.anzsamples, 7);
}

TEST(PercentOfRange, OfTheRangeAndZeroForAnEmptyOne) {
  model::Konfig cfg;
  struct Case {
    float min, max, value, percent;
  };
  // Values outside the range are not clamped: 2 in 4 to 20 gives (2 - 4) / 16 = -12.5 %. A range
  // of no width gives 0 instead of a division by zero, and does so even when the value is NAN.
  for (const Case& c : {Case{4.0f, 20.0f, 12.0f, 50.0f}, Case{4.0f, 20.0f, 2.0f, -12.5f},
                        Case{-10.0f, 10.0f, 10.0f, 100.0f}, Case{5.0f, 5.0f, 7.0f, 0.0f},
                        Case{0.0f, 0.0f, NAN, 0.0f}}) {
    cfg.MinInp = c.min;
    cfg.MaxInp = c.max;
    EXPECT_FLOAT_EQ(measure::PercentOfRange(cfg, c.value), c.percent) << c.min << ".." << c.max;
  }
}

// ---- reading the device ------------------------------------------------------

class ReadSample : public ::testing::Test {
 protected:
  void SetUp() override {
    session_.link.popups = &popups_;
    session_.link.CommPort = 1;
    session_.link.SimActive = session_.link.AdjustActive = 0;
    session_.link.ReqAlarmState = 1;
    dev_ = testsupport::FreshDevice(session_.link.ports, "emu:QD517-1,fast");
  }
  void TearDown() override {
    session_.link.SimActive = session_.link.AdjustActive = 0;
    kommun::CloseInterface(session_.link);
    session_.link.ReqAlarmState = 0;
    session_.link.popups = nullptr;
    session_.link.ports = {};
  }
  // The device set up for cfg, as a send leaves it, and the port open.
  void Configure(const model::Konfig& cfg) {
    emulator::MemoryImage m = dev_->Memory();
    std::copy(m.begin(), m.end(), std::begin(session_.image));
    model::BerechneParameter(session_, cfg, 0);
    std::copy(std::begin(session_.image), std::end(session_.image), m.begin());
    dev_->SetMemory(m);
    ASSERT_EQ(kommun::InitInterface(session_.link), 1);
  }
  // A voltage input of 0 to 100 mV.
  static model::Konfig Millivolts100() {
    model::Konfig mV;
    mV.MeasTask = 1;
    mV.InpUnit = 2;
    mV.MinInp = 0.0f;
    mV.MaxInp = 100.0f;
    return mV;
  }
  // The fixture's own session: its link carries the reads, its image the words.
  model::Session session_;
  testsupport::RecordingPopups popups_;
  emulator::QD517* dev_ = nullptr;
};

TEST_F(ReadSample, AMillivoltRangeShowsTheVoltsAThousandTimes) {
  const model::Konfig mV = Millivolts100();
  Configure(mV);
  dev_->SetInput(0.05);
  const measure::Reading inMillivolts = measure::ReadSample(session_, mV);
  ASSERT_TRUE(inMillivolts.ok);
  EXPECT_NEAR(inMillivolts.value, 50.0, 0.05);
  EXPECT_EQ(session_.link.Measurand, inMillivolts.value);
  EXPECT_FALSE(inMillivolts.reopened);

  model::Konfig volts = mV;  // the same device words
  volts.InpUnit = 1;
  volts.MinInp = 0.0f;
  volts.MaxInp = 0.1f;
  const measure::Reading inVolts = measure::ReadSample(session_, volts);
  ASSERT_TRUE(inVolts.ok);
  EXPECT_NEAR(inVolts.value * 1000.0f, inMillivolts.value, 0.01);
}

TEST_F(ReadSample, ACurrentRangeReadsInMilliampereWithTheTripState) {
  model::Konfig mA;  // 4 to 20 mA in, the device's own trip at 90 %
  Configure(mA);
  dev_->SetInput(0.012);
  const measure::Reading r = measure::ReadSample(session_, mA);
  ASSERT_TRUE(r.ok);
  EXPECT_NEAR(r.value, 12.0, 0.01);
  EXPECT_EQ(r.trip, session_.link.AlarmState);
}

TEST_F(ReadSample, AFailedReadOpensThePortAfreshAndKeepsTheLastValue) {
  model::Konfig mA;
  Configure(mA);
  dev_->SetInput(0.016);
  const measure::Reading good = measure::ReadSample(session_, mA);
  ASSERT_TRUE(good.ok);
  dev_->DropNext(2);
  const measure::Reading failed = measure::ReadSample(session_, mA);
  EXPECT_FALSE(failed.ok);
  EXPECT_TRUE(failed.reopened);
  EXPECT_EQ(failed.value, good.value);
  EXPECT_EQ(session_.link.CommPortOpen, 1);
  EXPECT_EQ(popups_.errors.size(), 0u);
  // The fresh port brings the device back.
  const measure::Reading again = measure::ReadSample(session_, mA);
  EXPECT_TRUE(again.ok);
  EXPECT_FALSE(again.reopened);
}

// Drops the replies to the two tries of the request after the first reply
// that comes in whole: the value of a sample arrives, its trip state not.
class FailAfterFirstReply : public kommun::TraceSink {
 public:
  explicit FailAfterFirstReply(emulator::QD517* dev) : dev_(dev) {}
  void Frame(const kommun::TraceEntry& e) override {
    // Frame runs while the value's reply is being traced, before the trip state is asked for, so
    // the drops hit the two tries of that next request. Disarming first makes this happen once.
    if (armed_ && e.kind == kommun::TraceEntry::Kind::Received &&
        e.verdict == kommun::TraceEntry::Verdict::Ok) {
      armed_ = false;
      dev_->DropNext(2);
    }
  }

 private:
  emulator::QD517* dev_;
  bool armed_ = true;
};

TEST_F(ReadSample, AValueWhoseTripStateFailedIsNotShownUnscaled) {
  const model::Konfig mV = Millivolts100();
  Configure(mV);
  dev_->SetInput(0.05);
  const measure::Reading good = measure::ReadSample(session_, mV);
  ASSERT_TRUE(good.ok);
  ASSERT_NEAR(good.value, 50.0, 0.05);

  dev_->SetInput(0.08);
  FailAfterFirstReply cut(dev_);
  kommun::TraceSink* before = kommun::SetTraceSink(session_.link, &cut);
  const measure::Reading failed = measure::ReadSample(session_, mV);
  kommun::SetTraceSink(session_.link, before);
  EXPECT_FALSE(failed.ok);
  // Not the raw reading in volts under a millivolt unit, from a sample
  // that failed.
  EXPECT_EQ(failed.value, good.value);
  EXPECT_EQ(session_.link.Measurand, good.value);
}

TEST_F(ReadSample, NoPortToOpenAgainIsReportedAndTheReadFails) {
  model::Konfig mA;
  Configure(mA);
  dev_->DropNext(2);
  session_.link.ports.SetOverride(1, "/nonexistent/qd517-port");
  const measure::Reading r = measure::ReadSample(session_, mA);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.reopened);
  EXPECT_EQ(session_.link.CommPortOpen, 0);
  EXPECT_EQ(popups_.errors.size(), 1u);
}

}  // namespace
