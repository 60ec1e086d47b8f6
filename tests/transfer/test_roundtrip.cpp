// A configuration sent to the virtual device and received again comes back
// as it went out: every field exactly, the trip point and hysteresis within
// the rounding of the device's whole-code thresholds, a characteristic table
// within the rounding of its output codes. One row per kind of configuration.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "emulator/qd517.h"
#include "files/configfile.h"
#include "linear/linear.h"
#include "link/kommun.h"
#include "link/port_table.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "password/passwort.h"
#include "runtime/paths.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "support/program.h"
#include "support/session.h"
#include "transfer/transfer.h"

namespace {

// Any popup during a round trip is a failure of the row.
class NoPopups final : public runtime::Popups {
 public:
  int Error(int kind, int number, float) override {
    ADD_FAILURE() << "error popup " << kind << "/" << number;
    return 1;
  }
  int Warning(int kind, int number) override {
    ADD_FAILURE() << "warning popup " << kind << "/" << number;
    return 0;
  }
  void TransferWindow(int, int, double) override {}
};

template <int N>
void PutText(unsigned char (&field)[N], const char* text) {
  char work[N / 3 * 4 + 1] = {};
  std::snprintf(work, sizeof work, "%s", text);
  model::PackASCII(field, work, N, 10);
}

struct RoundTrip {
  const char* name;
  const char* variant;  // the device
  int inp100mA;
  void (*make)(model::Konfig&);  // changes the default configuration
  int backUnit;                  // InpUnit as it comes back
  float backScale;               // MinInp, MaxInp come back multiplied by this
};

void PrintTo(const RoundTrip& r, std::ostream* os) {
  *os << r.name;
}

void Function(model::Konfig& k, int function, int inversion) {
  k.LinFunkt = function;
  k.Inversion = inversion;
  linear::BerechneFunktion(function, k.LinTable, k);
}

const RoundTrip kRows[] = {
    {"Default", "QD517-1", 1, [](model::Konfig&) {}, 0, 1.0f},
    {"CurrentToVoltageLowLimit", "QD517-1", 1,
     [](model::Konfig& k) {
       k.MinInp = 0.0f;
       k.MaxInp = 20.0f;
       k.OutpType = 1;
       k.MinOutp = 0.0f;
       k.MaxOutp = 10.0f;
       k.TripType = 1;
       k.TripPoint = 25.0f;
       k.Hysteresis = 2.5f;
     },
     0, 1.0f},
    {"VoltageSixtyHertzTrimsDelays", "QD517-1", 1,
     [](model::Konfig& k) {
       k.MeasTask = 1;
       k.InpUnit = 1;
       k.MinInp = 0.0f;
       k.MaxInp = 10.0f;
       k.RippleSuppr = 1;
       k.TrimZero = 1.25f;
       k.TrimSpan = -2.5f;
       k.EnergDel = 2.5f;
       k.DeenergDel = 0.5f;
       k.RespTime = 7;
       k.PowerOff = 0;
       k.AlarmFunction = 1;
     },
     1, 1.0f},
    {"BipolarVoltageInverted", "QD517-1", 1,
     [](model::Konfig& k) {
       k.MeasTask = 1;
       k.InpUnit = 1;
       k.MinInp = -10.0f;
       k.MaxInp = 10.0f;
       k.OutpType = 1;
       k.MinOutp = -5.0f;
       k.MaxOutp = 5.0f;
       k.TripPoint = 60.0f;
       Function(k, 0, 1);
     },
     1, 1.0f},
    {"MillivoltsTripOff", "QD517-1", 1,
     [](model::Konfig& k) {
       k.MeasTask = 1;
       k.InpUnit = 2;
       k.MinInp = 0.0f;
       k.MaxInp = 500.0f;
       k.TripType = 0;
     },
     2, 1.0f},
    {"OneThousandMillivoltsComeBackAsOneVolt", "QD517-1", 1,
     [](model::Konfig& k) {
       k.MeasTask = 1;
       k.InpUnit = 2;
       k.MinInp = 0.0f;
       k.MaxInp = 1000.0f;
     },
     1, 0.001f},
    {"OneAndAHalfMilliampInput", "QD517-1,1.5mA", 0,
     [](model::Konfig& k) {
       k.MinInp = 0.2f;
       k.MaxInp = 1.0f;
     },
     0, 1.0f},
    {"ExThirtyVolts", "QD517-1,ex", 1,
     [](model::Konfig& k) {
       k.MeasTask = 1;
       k.InpUnit = 1;
       k.MinInp = 0.0f;
       k.MaxInp = 30.0f;
     },
     1, 1.0f},
    {"UserTable", "QD517-1", 1,
     [](model::Konfig& k) {
       k.LinFunkt = 1;
       for (int i = 0; i < model::kTablePoints; ++i) {
         const float x = static_cast<float>(2 * i - 6);
         k.LinTable[i] = x * x / 100.0f;
       }
     },
     0, 1.0f},
    {"UserTableInverted", "QD517-1", 1,
     [](model::Konfig& k) {
       k.LinFunkt = 1;
       k.Inversion = 1;
       for (int i = 0; i < model::kTablePoints; ++i) k.LinTable[i] = static_cast<float>(2 * i - 6);
       k.LinTable[30] = 40.0f;
     },
     0, 1.0f},
    {"SquareRoot", "QD517-1", 1, [](model::Konfig& k) { Function(k, 2, 0); }, 0, 1.0f},
    {"SquareRootInverted", "QD517-1", 1, [](model::Konfig& k) { Function(k, 2, 1); }, 0, 1.0f},
    {"PowerOneAndAHalf", "QD517-1", 1, [](model::Konfig& k) { Function(k, 3, 0); }, 0, 1.0f},
    {"PowerOneAndAHalfInverted", "QD517-1", 1, [](model::Konfig& k) { Function(k, 3, 1); }, 0,
     1.0f},
    {"PowerTwoAndAHalf", "QD517-1", 1, [](model::Konfig& k) { Function(k, 4, 0); }, 0, 1.0f},
    {"PowerTwoAndAHalfInvertedVoltageOut", "QD517-1", 1,
     [](model::Konfig& k) {
       k.OutpType = 1;
       k.MinOutp = 0.0f;
       k.MaxOutp = 10.0f;
       Function(k, 4, 1);
     },
     0, 1.0f},
    {"TagAndDescriptor", "QD517-1", 1,
     [](model::Konfig& k) {
       PutText(k.Tag, "FT-4711");
       PutText(k.Descr, "FLOW LINE 3, TANK FARM NORTH (100%=40 M3/H)");
     },
     0, 1.0f},
    {"NoTripOutputDevice", "QD517-0", 1, [](model::Konfig& k) { k.TripType = 0; }, 0, 1.0f},
};

class RoundTripTest : public ::testing::TestWithParam<RoundTrip> {
 protected:
  void SetUp() override {
    testsupport::ResetProgram();
    dir_ = std::filesystem::temp_directory_path() /
           ("qd-roundtrip-" + std::to_string(::getpid()) + "-" + GetParam().name);
    std::filesystem::create_directories(dir_);
    runtime::SetProgramDir(dir_.string());
    testsupport::TheSession().link.popups = &popups_;
    testsupport::TheSession().passwordPrompts = {};
    testsupport::TheSession().link.ports.SetOverride(1, std::string("emu:QD517-1,fast"));
    emulator::Options options;
    ASSERT_TRUE(emulator::ParseVariant(GetParam().variant, options));
    emulator::QD517* dev = runtime::rs232::VirtualDevice(
        1, kommun::PortDevice(testsupport::TheSession().link.ports, 1));
    ASSERT_NE(dev, nullptr);
    dev->SetMemory(emulator::DefaultMemory(options));
    testsupport::TheSession().options.TripSupport = options.tripOutput ? 1 : 0;
    testsupport::TheSession().options.Inp100mA = GetParam().inp100mA;
    testsupport::TheSession().options.EXSupport = options.ex ? 1 : 0;
    files::InitNeueDatei(testsupport::TheSession());
  }
  void TearDown() override {
    kommun::CloseInterface(testsupport::TheSession().link);
    testsupport::TheSession().link.popups = nullptr;
    testsupport::TheSession().link.ports = {};
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path dir_;
  NoPopups popups_;
};

TEST_P(RoundTripTest, ComesBackAsSent) {
  const RoundTrip& row = GetParam();
  row.make(testsupport::TheSession().edited);
  const model::Konfig sent = testsupport::TheSession().edited;
  ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
  testsupport::TheSession().edited = model::Konfig{};
  testsupport::TheSession().edited.RespTime = 14;  // nothing of the old record may survive
  ASSERT_EQ(transfer::ReceiveConfiguration(testsupport::TheSession()), 1);
  const model::Konfig& got = testsupport::TheSession().edited;

  EXPECT_EQ(got.OutpType, sent.OutpType);
  EXPECT_EQ(got.MeasTask, sent.MeasTask);
  EXPECT_EQ(got.InpUnit, row.backUnit);
  EXPECT_FLOAT_EQ(got.MinInp, sent.MinInp * row.backScale);
  EXPECT_FLOAT_EQ(got.MaxInp, sent.MaxInp * row.backScale);
  EXPECT_FLOAT_EQ(got.MinOutp, sent.MinOutp);
  EXPECT_FLOAT_EQ(got.MaxOutp, sent.MaxOutp);
  EXPECT_EQ(got.LinFunkt, sent.LinFunkt);
  EXPECT_EQ(got.Inversion, sent.Inversion);
  EXPECT_EQ(got.TripType, sent.TripType);
  if (sent.TripType == 0) {
    // Without a trip function the device holds one mains period as each
    // delay and no thresholds.
    const float period = sent.RippleSuppr ? 1.0f / 60.0f : 1.0f / 50.0f;
    EXPECT_EQ(got.EnergDel, period);
    EXPECT_EQ(got.DeenergDel, period);
    EXPECT_EQ(got.TripPoint, 50.0f);
    EXPECT_EQ(got.Hysteresis, 0.5f);
  } else {
    EXPECT_EQ(got.EnergDel, sent.EnergDel);
    EXPECT_EQ(got.DeenergDel, sent.DeenergDel);
    EXPECT_NEAR(got.TripPoint, sent.TripPoint, 0.01);
    EXPECT_NEAR(got.Hysteresis, sent.Hysteresis, 0.01);
  }
  EXPECT_EQ(got.PowerOff, sent.PowerOff);
  EXPECT_EQ(got.AlarmFunction, sent.AlarmFunction);
  EXPECT_EQ(got.RespTime, sent.RespTime);
  EXPECT_EQ(got.RippleSuppr, sent.RippleSuppr);
  EXPECT_EQ(0, std::memcmp(got.Tag, sent.Tag, sizeof got.Tag));
  EXPECT_EQ(0, std::memcmp(got.Descr, sent.Descr, sizeof got.Descr));
  EXPECT_EQ(got.TrimZero, sent.TrimZero);
  EXPECT_EQ(got.TrimSpan, sent.TrimSpan);
  for (int i = 0; i < model::kTablePoints; ++i)
    EXPECT_NEAR(got.LinTable[i], sent.LinTable[i], 0.01) << "point " << i;
  EXPECT_EQ(testsupport::TheSession().link.CommPortOpen, 0);
}

// Noise ahead of one reply leaves bytes of it in the input queue. The words
// read after it must still be the device's own (or the read must fail with
// its message): a whole stale reply has the right command byte and CRC, and
// is told apart only by its address byte.
// Disabled: the link neither drops stale bytes before it tries a request
// again nor compares the reply's address byte, so every word after the
// noise is taken one word late.
// Noise ahead of a reply must cost a retry, never a word: before each retry
// the link drains what the failed attempt left on the line.
class NoisyLine : public ::testing::TestWithParam<int> {};

TEST_P(NoisyLine, WordsAfterANoiseBurstAreTheDevicesOwn) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("qd-noise-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
  std::filesystem::create_directories(dir);
  runtime::SetProgramDir(dir.string());
  struct Count final : runtime::Popups {
    int Error(int, int, float) override { return ++errors; }
    int Warning(int, int) override { return 0; }
    void TransferWindow(int, int, double) override {}
    int errors = 0;
  } popups;
  testsupport::TheSession().link.popups = &popups;
  testsupport::TheSession().link.ports.SetOverride(1, std::string("emu:QD517-1,fast"));
  testsupport::TheSession().link.CommPort = 1;
  emulator::QD517* dev =
      runtime::rs232::VirtualDevice(1, kommun::PortDevice(testsupport::TheSession().link.ports, 1));
  ASSERT_NE(dev, nullptr);
  dev->SetMemory(emulator::DefaultMemory(emulator::Options{}));
  int frames = 0;
  dev->onFrame = [&](const emulator::QD517::Frame&) {
    if (++frames == 2 || frames == 10) dev->NoiseBeforeNext(1, GetParam());
  };
  const int ok =
      transfer::LeseKonfig(testsupport::TheSession(), testsupport::TheSession().lastRead, 0);
  dev->onFrame = nullptr;
  kommun::CloseInterface(testsupport::TheSession().link);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(popups.errors, 0);
  for (int w : {16, 17, 18, 19, 30, 121, 122, 123, 124, 125, 126, 127})
    EXPECT_EQ(testsupport::TheSession().image[w], dev->Word(w)) << "word " << w;
  for (int w = 24; w <= 63; ++w)
    EXPECT_EQ(testsupport::TheSession().image[w], dev->Word(w)) << "word " << w;
  testsupport::TheSession().link.popups = nullptr;
  testsupport::TheSession().link.ports = {};
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(NoiseBytes, NoisyLine, ::testing::Values(1, 3, 5, 7, 12));

INSTANTIATE_TEST_SUITE_P(Configurations, RoundTripTest, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
