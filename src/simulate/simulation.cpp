#include "simulate/simulation.h"

#include "link/kommun.h"
#include "link/operation_entry.h"
#include "model/memmap.h"
#include "model/operation_log.h"

namespace simulate {

namespace mem = model::mem;

namespace {

// Working values of the trip delays while simulating, in device counts.
constexpr unsigned char kFastDelay = 5;

}  // namespace

Simulation BeginSimulation(const model::Konfig& config, const uint16_t* image, bool rangeEndsOnly) {
  Simulation s;
  s.config = config;
  s.thresholds = ThresholdsOf(image);
  s.readsTrip = kommun::ReqAlarmState != 0;
  s.rangeEndsOnly = rangeEndsOnly;
  kommun::OperationEntry op(model::OperationKind::SimulationStart);
  model::DeviceState& found = op.entry().asFound;
  found.hasConfig = true;
  found.config = config;
  found.tripSupport = (image[mem::DeviceOptions] & mem::kOptTripOutput) ? 1 : 0;
  for (int w :
       {mem::DeviceOptions, mem::VoltFullScale, mem::CurrFullScale, mem::InpCurrFullScale}) {
    found.memory.words[static_cast<std::size_t>(w)] = image[w];
    found.memory.known.set(static_cast<std::size_t>(w));
  }
  op.entry().asLeft = found;
  kommun::SimActive = 1;
  const bool fast = kommun::TxRxCom(kommun::kCmdWriteWorking, mem::ByteAddress(mem::EnergCount), 0,
                                    kFastDelay) == 0 &&
                    kommun::TxRxCom(kommun::kCmdWriteWorking, mem::ByteAddress(mem::DeenergCount),
                                    0, kFastDelay) == 0;
  op.End(fast ? model::OperationOutcome::Done : model::OperationOutcome::Failed);
  return s;
}

float SimulatedValue(const Simulation& s, float typed) {
  return s.rangeEndsOnly ? RangeEnd(s.config, typed) : typed;
}

int16_t InputCodeOf(const Simulation& s, float value) {
  return InputCode(s.config, s.thresholds.limUnten, s.thresholds.limBereich, value, true);
}

bool SimulateInput(const Simulation& s, float value) {
  return kommun::SetSimulation(InputCodeOf(s, SimulatedValue(s, value))) == 0;
}

bool SimulateTripState(const Simulation& s, bool tripped) {
  return kommun::SetSimulation(TripStateCode(s.config, s.thresholds, tripped, s.rangeEndsOnly)) ==
         0;
}

measure::Reading ReadBack(const Simulation& s) {
  return measure::ReadSample(s.config);
}

bool EndSimulation() {
  kommun::OperationEntry op(model::OperationKind::SimulationEnd);
  kommun::SimActive = 0;
  const bool reset = kommun::ResetQD() == 0;
  op.End(reset ? model::OperationOutcome::Done : model::OperationOutcome::Failed);
  return reset;
}

}  // namespace simulate
