#pragma once
// The simulation as a device sequence: the device is made to act as if its
// input saw a chosen value, or its trip output is put into a chosen state,
// through the simulation command "A", until a device reset ends it. The
// simulation panel and qd517ctl simulate both run these steps; they show
// what the device reads back.
#include <cstdint>

#include "measure/run.h"
#include "model/konfig.h"
#include "model/session.h"
#include "simulate/simcodes.h"

namespace simulate {

// What the device needs after a change before it is read back: the trip
// output switches after its (short) delays, the input after its filter.
constexpr double kTripSettleSeconds = 0.5;
constexpr double kInputSettleSeconds = 1.0;

// A simulation running on a device, taken when it began.
struct Simulation {
  model::Konfig config;        // the device's configuration: its range and unit
  Thresholds thresholds;       // the codes of its range and trip band
  bool readsTrip = false;      // the device has a trip output, read with each value
  bool rangeEndsOnly = false;  // a linearized device under adjustment
};

// Starts a simulation of the device on the session's link whose memory the
// session's image holds and whose configuration is `config`: the trip
// delays of its working values are made short, so that the trip output
// follows a simulated value almost at once, and the port is held open until
// EndSimulation. rangeEndsOnly: the device is adjusted without its curve
// (see RangeEnd).
Simulation BeginSimulation(model::Session& s, const model::Konfig& config, bool rangeEndsOnly);

// A linearized device is adjusted without its curve while the adjustment
// runs on the session's link, whichever of simulation and adjustment began
// first: the simulation then drives the range ends only.
bool RangeEndsOnly(const model::Session& s);

// The value a typed one is simulated as: itself, or the nearer range end
// while a linearized device is adjusted.
float SimulatedValue(const Simulation& sim, float typed);
// The raw input code that simulates `value` (in the unit of the range).
int16_t InputCodeOf(const Simulation& sim, float value);

// The steps below run on the session's link.
// Makes the device act as if its input saw `value` (SimulatedValue first).
// true when the device took it.
bool SimulateInput(model::Session& s, const Simulation& sim, float value);
// Puts the trip output into the tripped (true) or released state.
bool SimulateTripState(model::Session& s, const Simulation& sim, bool tripped);
// What the device measures now, in the unit of the range, with its trip
// state when it has a trip output.
measure::Reading ReadBack(model::Session& s, const Simulation& sim);

// Ends the simulation with a device reset: the device forgets the simulated
// value and the short delays. true when the reset was answered.
bool EndSimulation(model::Session& s);

}  // namespace simulate
