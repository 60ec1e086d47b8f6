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

Simulation BeginSimulation(model::Session& s, const model::Konfig& config, bool rangeEndsOnly) {
  Simulation sim;
  sim.config = config;
  sim.thresholds = ThresholdsOf(s.image);
  sim.readsTrip = s.link.ReqAlarmState != 0;
  sim.rangeEndsOnly = rangeEndsOnly;
  kommun::OperationEntry op(s, model::OperationKind::SimulationStart);
  model::DeviceState& found = op.entry().asFound;
  found.hasConfig = true;
  found.config = config;
  found.tripSupport = (s.image[mem::DeviceOptions] & mem::kOptTripOutput) ? 1 : 0;
  for (int w :
       {mem::DeviceOptions, mem::VoltFullScale, mem::CurrFullScale, mem::InpCurrFullScale}) {
    found.memory.words[static_cast<std::size_t>(w)] = s.image[w];
    found.memory.known.set(static_cast<std::size_t>(w));
  }
  op.entry().asLeft = found;
  s.link.SimActive = 1;
  const bool fast = kommun::TxRxCom(s.link, kommun::kCmdWriteWorking,
                                    mem::ByteAddress(mem::EnergCount), 0, kFastDelay) == 0 &&
                    kommun::TxRxCom(s.link, kommun::kCmdWriteWorking,
                                    mem::ByteAddress(mem::DeenergCount), 0, kFastDelay) == 0;
  op.End(fast ? model::OperationOutcome::Done : model::OperationOutcome::Failed);
  return sim;
}

bool RangeEndsOnly(const model::Session& s) {
  return (s.image[mem::OptionFlags] & mem::kLinearization) && s.link.AdjustActive;
}

float SimulatedValue(const Simulation& sim, float typed) {
  return sim.rangeEndsOnly ? RangeEnd(sim.config, typed) : typed;
}

int16_t InputCodeOf(const Simulation& sim, float value) {
  return InputCode(sim.config, sim.thresholds.limUnten, sim.thresholds.limBereich, value, true);
}

bool SimulateInput(model::Session& s, const Simulation& sim, float value) {
  return kommun::SetSimulation(s.link, InputCodeOf(sim, SimulatedValue(sim, value))) == 0;
}

bool SimulateTripState(model::Session& s, const Simulation& sim, bool tripped) {
  return kommun::SetSimulation(
             s.link, TripStateCode(sim.config, sim.thresholds, tripped, sim.rangeEndsOnly)) == 0;
}

measure::Reading ReadBack(model::Session& s, const Simulation& sim) {
  return measure::ReadSample(s, sim.config);
}

bool EndSimulation(model::Session& s) {
  kommun::OperationEntry op(s, model::OperationKind::SimulationEnd);
  s.link.SimActive = 0;
  const bool reset = kommun::ResetQD(s.link) == 0;
  op.End(reset ? model::OperationOutcome::Done : model::OperationOutcome::Failed);
  return reset;
}

}  // namespace simulate
