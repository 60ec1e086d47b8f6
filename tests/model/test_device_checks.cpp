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
#include "support/limit_cases.h"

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

using testsupport::LimitCase;

constexpr uint16_t kTrip = mem::kOptTripOutput;
constexpr uint16_t k100 = mem::kInput100mA;

// The words a device of a variant reports, as qd517-emu names it.
Device DeviceOf(const std::string& variant) {
  uint16_t options = variant.rfind("QD517-1", 0) == 0 ? kTrip : 0;
  if (variant.find(",ex") != std::string::npos) options |= mem::kOptEx;
  const uint16_t input = variant.find(",1.5mA") != std::string::npos ? mem::kInput1_5mA : k100;
  return Device(options, input);
}

class Limits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(Limits, TheFirstConflictNamesItsMessage) {
  const LimitCase& c = GetParam();
  const Device device = DeviceOf(c.variant);
  const model::Konfig k = testsupport::Configured(c);

  const std::optional<model::LimitConflict> conflict =
      model::CheckDeviceLimits(k, device.ee, c.inp100mA);
  // Rows without a conflict expect kind, number and value 0.
  EXPECT_EQ(conflict.has_value(), !c.passes) << "none is its own answer, not message 0";
  const model::LimitConflict got = conflict.value_or(model::LimitConflict{});

  EXPECT_EQ(got.kind, c.kind);
  EXPECT_EQ(got.number, c.number);
  EXPECT_FLOAT_EQ(got.value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, Limits, ::testing::ValuesIn(testsupport::kLimitCases),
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
