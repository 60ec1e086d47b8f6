/*
 * Compares the options in force and a configuration record with the words the device reported,
 * which must already be in ee. Nothing is changed here: each check returns the first conflict it
 * meets, so the order of the tests decides which one the user sees.
 */
#include "model/device_checks.h"

#include <cmath>

#include "model/memmap.h"

namespace model {

// A tripSupport other than 0 or 1 matches neither test and gives no conflict.
TripVariantConflict CheckTripVariant(const uint16_t (&ee)[128], int tripSupport) {
  const bool deviceHasTrip = ee[mem::DeviceOptions] & mem::kOptTripOutput;
  if (deviceHasTrip && tripSupport == 0) return TripVariantConflict::DeviceHasTrip;
  if (!deviceHasTrip && tripSupport == 1) return TripVariantConflict::DeviceLacksTrip;
  return TripVariantConflict::None;
}

std::optional<LimitConflict> CheckDeviceLimits(const Konfig& k, const uint16_t (&ee)[128],
                                               int inp100mA) {
  const uint16_t w19 = ee[mem::InpCurrFullScale];
  if ((ee[mem::DeviceOptions] & mem::kOptEx) && k.MeasTask == kMeasTaskVoltage) {
    // The 30 V limit in the record's own unit, hence 30000 for millivolts.
    const float L = k.InpUnit == kInpUnitVolt ? 30.0f : 30000.0f;
    if (k.MaxInp > L || std::fabs(k.MinInp) > L)
      return LimitConflict{kErrorKindExLimit, kMsgExVoltageLimit, 0.0f};
  }
  // Tested before the range limit, so a wrong input variant is reported as such.
  if (w19 == mem::kInput100mA && inp100mA == 0)
    return LimitConflict{kErrorKindInputVariant, kMsgDeviceHas100mA, 0.0f};
  if (w19 == mem::kInput1_5mA && inp100mA == 1)
    return LimitConflict{kErrorKindInputVariant, kMsgDeviceHas1_5mA, 0.0f};
  if (k.MeasTask == kMeasTaskCurrent) {
    // Word 19 counts hundredths of a milliampere: 150 gives 1.5 mA.
    const float I = static_cast<float>(w19 / 100.0);
    if (std::fabs(k.MinInp) > I || std::fabs(k.MaxInp) > I)
      return LimitConflict{kErrorKindInputLimit, kMsgInputLimit, I};
  }
  // Both words are thousandths of the record's output unit: 20000 gives 20 mA, 10000 gives 10 V.
  const float limit = k.OutpType == kOutpTypeCurrent
                          ? static_cast<float>(ee[mem::CurrFullScale] / 1000.0)
                          : static_cast<float>(ee[mem::VoltFullScale] / 1000.0);
  if (std::fabs(k.MinOutp) > limit || std::fabs(k.MaxOutp) > limit)
    return LimitConflict{kErrorKindOutputLimit, kMsgOutputLimit, limit};
  return std::nullopt;
}

}  // namespace model
