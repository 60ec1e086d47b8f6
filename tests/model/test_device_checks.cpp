// The checks before a send on a plain record and the words the device
// reports about itself: which conflict stops the send, and with which
// message.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "model/device_checks.h"
#include "model/konfig.h"
#include "model/memmap.h"

namespace {

namespace mem = model::mem;

// Words 16 to 19 of a device: its options, 10 V and 20 mA output full
// scales, and its current input.
struct Device {
  // The other words stay zero, so a check can find only the four device words set below.
  uint16_t ee[128] = {};
  Device(uint16_t options, uint16_t input) {
    ee[mem::DeviceOptions] = options;
    ee[mem::VoltFullScale] = 10000;
    ee[mem::CurrFullScale] = 20000;
    ee[mem::InpCurrFullScale] = input;
  }
};

// input is what the device reports and inp100mA what the program is set to; they are separate so
// that a row can let them disagree. kind, number and value are the expected conflict, and value
// holds the limit that was broken.
struct LimitCase {
  const char* name;
  uint16_t options, input;
  int inp100mA;
  int measTask, inpUnit;
  float minInp, maxInp;
  int outpType;
  float minOutp, maxOutp;
  int kind, number;
  float value;
};

class Limits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(Limits, TheFirstConflictNamesItsMessage) {
  const LimitCase& c = GetParam();
  const Device device(c.options, c.input);
  model::Konfig k;
  k.MeasTask = c.measTask;
  k.InpUnit = c.inpUnit;
  k.MinInp = c.minInp;
  k.MaxInp = c.maxInp;
  k.OutpType = c.outpType;
  k.MinOutp = c.minOutp;
  k.MaxOutp = c.maxOutp;

  const std::optional<model::LimitConflict> conflict =
      model::CheckDeviceLimits(k, device.ee, c.inp100mA);
  // Rows without a conflict expect kind, number and value 0.
  EXPECT_EQ(conflict.has_value(), c.number != 0) << "none is its own answer, not message 0";
  // Without a conflict a default LimitConflict is compared, so its three fields have to start at
  // 0.
  const model::LimitConflict got = conflict.value_or(model::LimitConflict{});

  EXPECT_EQ(got.kind, c.kind);
  EXPECT_EQ(got.number, c.number);
  EXPECT_FLOAT_EQ(got.value, c.value);
}

constexpr uint16_t kTrip = mem::kOptTripOutput;
constexpr uint16_t kTripEx = mem::kOptTripOutput | mem::kOptEx;
constexpr uint16_t k100 = mem::kInput100mA;
constexpr uint16_t k1_5 = mem::kInput1_5mA;

INSTANTIATE_TEST_SUITE_P(
    Cases, Limits,
    ::testing::Values(
        LimitCase{"ExBeyond30V", kTripEx, k100, 1, 1, 1, -40, 10, 0, 4, 20, 2, 7, 0},
        LimitCase{"Ex31V", kTripEx, k100, 1, 1, 1, 0, 31, 0, 4, 20, 2, 7, 0},
        LimitCase{"ExMillivolt", kTripEx, k100, 1, 1, 2, 0, 30001, 0, 4, 20, 2, 7, 0},
        LimitCase{"ExThirtyVoltsPass", kTripEx, k100, 1, 1, 1, -30, 30, 0, 4, 20, 0, 0, 0},
        LimitCase{"ExCurrentInputIsNoVoltage", kTripEx, k100, 1, 0, 0, 4, 20, 0, 4, 20, 0, 0, 0},
        LimitCase{"NoExDeviceTakes40V", kTrip, k100, 1, 1, 1, 0, 40, 0, 4, 20, 0, 0, 0},
        LimitCase{"Input1_5On100mAOption", kTrip, k1_5, 1, 0, 0, 0, 20, 0, 4, 20, 10, 16, 0},
        LimitCase{"Input100OnSmallOption", kTrip, k100, 0, 0, 0, 0.2f, 1, 0, 4, 20, 10, 17, 0},
        LimitCase{"CurrentInputLimit", kTrip, k1_5, 0, 0, 0, 0, 20, 0, 4, 20, 3, 8, 1.5f},
        LimitCase{"CurrentInputBeginCounts", kTrip, k1_5, 0, 0, 0, -2, 1, 0, 4, 20, 3, 8, 1.5f},
        LimitCase{"CurrentOutputLimit", kTrip, k100, 1, 0, 0, 4, 20, 0, 4, 21, 4, 9, 20},
        LimitCase{"VoltageOutputLimit", kTrip, k100, 1, 0, 0, 4, 20, 1, 0, 10.5f, 4, 9, 10},
        LimitCase{"OutputBeginCounts", kTrip, k100, 1, 0, 0, 4, 20, 0, -21, 20, 4, 9, 20},
        LimitCase{"Defaults", kTrip, k100, 1, 0, 0, 4, 20, 0, 4, 20, 0, 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Device and option must agree in both directions, and each kind of disagreement has its own
// answer, so a caller can tell a device that has the trip output from one that lacks it.
TEST(TripVariant, ConflictsOfTheDeviceWithTheOption) {
  const Device withTrip(kTrip, k100);
  const Device without(0, k100);
  EXPECT_EQ(model::CheckTripVariant(withTrip.ee, 1), model::TripVariantConflict::None);
  EXPECT_EQ(model::CheckTripVariant(without.ee, 0), model::TripVariantConflict::None);
  EXPECT_EQ(model::CheckTripVariant(withTrip.ee, 0), model::TripVariantConflict::DeviceHasTrip);
  EXPECT_EQ(model::CheckTripVariant(without.ee, 1), model::TripVariantConflict::DeviceLacksTrip);
}

}  // namespace
