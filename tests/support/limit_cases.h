#pragma once
// The checks of a configuration against the device's own limits before a
// send, as one case table: the model's test applies the check to the
// device's words, the transfer tests send to a device of that variant and
// the window's tests read the message a person sees.
#include <ostream>
#include <vector>

#include "model/konfig.h"
#include "model/message_ids.h"

namespace testsupport {

struct LimitCase {
  const char* name;
  const char* variant = "QD517-1";  // as qd517-emu names it: ",ex", ",1.5mA"
  int inp100mA = 1;                 // the program's current input option
  int measTask = model::kMeasTaskCurrent;
  int inpUnit = model::kInpUnitMilliampere;
  float minInp = 4.0f, maxInp = 20.0f;
  int outpType = model::kOutpTypeCurrent;
  float minOutp = 4.0f, maxOutp = 20.0f;
  bool passes = false;  // no conflict: the send goes ahead
  int kind = 0, number = 0;
  float value = 0.0f;         // the limit the message states
  const char* appended = "";  // the limit as the window appends it to the message
};

// The configuration a case checks or sends: its ranges and output over k.
inline model::Konfig Configured(const LimitCase& c, model::Konfig k = {}) {
  k.MeasTask = c.measTask;
  k.InpUnit = c.inpUnit;
  k.MinInp = c.minInp;
  k.MaxInp = c.maxInp;
  k.OutpType = c.outpType;
  k.MinOutp = c.minOutp;
  k.MaxOutp = c.maxOutp;
  return k;
}

// A case is named by its name in the test's output.
inline void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.name;
}

inline constexpr LimitCase kLimitCases[] = {
    // ---- the Ex device measures voltages up to 30 V
    {.name = "ExBeyond30V",
     .variant = "QD517-1,ex",
     .measTask = model::kMeasTaskVoltage,
     .inpUnit = model::kInpUnitVolt,
     .minInp = -40.0f,
     .maxInp = 10.0f,
     .kind = model::kErrorKindExLimit,
     .number = model::kMsgExVoltageLimit},
    {.name = "Ex31V",
     .variant = "QD517-1,ex",
     .measTask = model::kMeasTaskVoltage,
     .inpUnit = model::kInpUnitVolt,
     .minInp = 0.0f,
     .maxInp = 31.0f,
     .kind = model::kErrorKindExLimit,
     .number = model::kMsgExVoltageLimit},
    {.name = "ExMillivolt",
     .variant = "QD517-1,ex",
     .measTask = model::kMeasTaskVoltage,
     .inpUnit = model::kInpUnitMillivolt,
     .minInp = 0.0f,
     .maxInp = 30001.0f,
     .kind = model::kErrorKindExLimit,
     .number = model::kMsgExVoltageLimit},
    {.name = "Ex31000mV",
     .variant = "QD517-1,ex",
     .measTask = model::kMeasTaskVoltage,
     .inpUnit = model::kInpUnitMillivolt,
     .minInp = 0.0f,
     .maxInp = 31000.0f,
     .kind = model::kErrorKindExLimit,
     .number = model::kMsgExVoltageLimit},
    {.name = "ExThirtyVoltsPass",
     .variant = "QD517-1,ex",
     .measTask = model::kMeasTaskVoltage,
     .inpUnit = model::kInpUnitVolt,
     .minInp = -30.0f,
     .maxInp = 30.0f,
     .passes = true},
    {.name = "ExCurrentInputIsNoVoltage", .variant = "QD517-1,ex", .passes = true},
    {.name = "NoExDeviceTakes40V",
     .measTask = model::kMeasTaskVoltage,
     .inpUnit = model::kInpUnitVolt,
     .minInp = 0.0f,
     .maxInp = 40.0f,
     .passes = true},
    // ---- the current input the device has against the option
    {.name = "Input1_5On100mAOption",
     .variant = "QD517-1,1.5mA",
     .minInp = 0.0f,
     .kind = model::kErrorKindInputVariant,
     .number = model::kMsgDeviceHas1_5mA},
    {.name = "Input100OnSmallOption",
     .inp100mA = 0,
     .minInp = 0.2f,
     .maxInp = 1.0f,
     .kind = model::kErrorKindInputVariant,
     .number = model::kMsgDeviceHas100mA},
    // ---- the current input's limit
    {.name = "CurrentInputLimit",
     .variant = "QD517-1,1.5mA",
     .inp100mA = 0,
     .minInp = 0.0f,
     .kind = model::kErrorKindInputLimit,
     .number = model::kMsgInputLimit,
     .value = 1.5f,
     .appended = "   1.50 mA"},
    {.name = "CurrentInputBeginCounts",
     .variant = "QD517-1,1.5mA",
     .inp100mA = 0,
     .minInp = -2.0f,
     .maxInp = 1.0f,
     .kind = model::kErrorKindInputLimit,
     .number = model::kMsgInputLimit,
     .value = 1.5f,
     .appended = "   1.50 mA"},
    // ---- the output's limit
    {.name = "CurrentOutputLimit",
     .maxOutp = 21.0f,
     .kind = model::kErrorKindOutputLimit,
     .number = model::kMsgOutputLimit,
     .value = 20.0f,
     .appended = "  20.00 mA"},
    {.name = "CurrentOutput25mA",
     .minOutp = 0.0f,
     .maxOutp = 25.0f,
     .kind = model::kErrorKindOutputLimit,
     .number = model::kMsgOutputLimit,
     .value = 20.0f,
     .appended = "  20.00 mA"},
    {.name = "VoltageOutputLimit",
     .outpType = model::kOutpTypeVoltage,
     .minOutp = 0.0f,
     .maxOutp = 10.5f,
     .kind = model::kErrorKindOutputLimit,
     .number = model::kMsgOutputLimit,
     .value = 10.0f,
     .appended = "  10.00 V"},
    {.name = "VoltageOutput12V",
     .outpType = model::kOutpTypeVoltage,
     .minOutp = 0.0f,
     .maxOutp = 12.0f,
     .kind = model::kErrorKindOutputLimit,
     .number = model::kMsgOutputLimit,
     .value = 10.0f,
     .appended = "  10.00 V"},
    {.name = "OutputBeginCounts",
     .minOutp = -21.0f,
     .kind = model::kErrorKindOutputLimit,
     .number = model::kMsgOutputLimit,
     .value = 20.0f,
     .appended = "  20.00 mA"},
    {.name = "Defaults", .passes = true},
};

// The cases the device's limits refuse.
inline std::vector<LimitCase> Conflicts() {
  std::vector<LimitCase> cases;
  for (const LimitCase& c : kLimitCases)
    if (!c.passes) cases.push_back(c);
  return cases;
}

}  // namespace testsupport
