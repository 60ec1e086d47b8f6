// qd517ctl simulate and adjust: the device modes a technician scripts in a
// loop check, with the same device sequences as the simulation and
// adjustment panels. A simulation is held until Ctrl-C (or SIGTERM) or the
// end of --for, then the device is reset as the window's Done does.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "adjust/adjustment.h"
#include "cli/commands.h"
#include "cli/popups.h"
#include "link/kommun.h"
#include "measure/decimals.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/session.h"
#include "runtime/platform.h"
#include "runtime/texts_en.h"
#include "simulate/simulation.h"
#include "transfer/transfer.h"

namespace cli {

namespace {

namespace en = runtime::texts_en;
using Clock = std::chrono::steady_clock;

// A decimal number as typed; false when the text is not wholly one.
bool ParseNumber(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Waits `seconds` (a negative number: until a stop is asked for), in short
// steps so that Ctrl-C is seen soon.
void Hold(double seconds) {
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(seconds));
  while (!runtime::platform::StopRequests::Requested() && (seconds < 0 || Clock::now() < end))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

std::string Value(const model::Konfig& cfg, float v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f %s", measure::ValueDecimals(cfg), static_cast<double>(v),
                en::InputUnitText(cfg.InpUnit));
  return text;
}

const char* TripText(int tripped) {
  return tripped ? "tripped" : "released";
}

// What the device measures after a simulated change, as the panel shows it.
void PrintReadBack(const simulate::Simulation& s, const measure::Reading& r) {
  if (!r.ok) {
    std::printf("the device gave no measured value\n");
    return;
  }
  std::printf("the device measures %s", Value(s.config, r.value).c_str());
  if (s.readsTrip) std::printf(", trip output %s", TripText(r.trip));
  std::printf("\n");
}

struct SimulateOptions {
  std::string what;   // input or trip
  std::string value;  // VALUE, or on|off
  std::string hold;   // --for SECONDS, empty: until Ctrl-C
};

int Simulate(model::Session& session, const SimulateOptions& o) {
  const bool input = o.what == "input";
  float value = 0.0f;
  if (input && !ParseNumber(o.value, value))
    throw UsageError("simulate input takes a number in the unit of the measuring range");
  if (!input && o.value != "on" && o.value != "off")
    throw UsageError("simulate trip takes on or off");
  float hold = -1.0f;
  if (!o.hold.empty() && (!ParseNumber(o.hold, hold) || hold < 0.0f))
    throw UsageError("--for takes seconds from 0");

  UseStderrPopups popups(session);
  runtime::platform::StopRequests stops;
  model::Konfig device;
  // Reading the configuration opens the port and leaves it open.
  if (!transfer::LeseKonfig(session, device, 0)) return kExitLink;
  // The window offers the trip state only where the device reads it back.
  if (!input && session.link.ReqAlarmState == 0) {
    const bool hasOutput =
        (session.image[model::mem::DeviceOptions] & model::mem::kOptTripOutput) != 0;
    std::fprintf(stderr, "qd517ctl: simulate: %s\n",
                 hasOutput ? "the device's trip function is off" : "the device has no trip output");
    kommun::CloseInterface(session.link);
    return kExitLink;
  }
  const simulate::Simulation s = simulate::BeginSimulation(session, device, false);
  bool ok = true;
  if (input) {
    const float simulated = simulate::SimulatedValue(s, value);
    ok = simulate::SimulateInput(session, s, simulated);
    if (ok) std::printf("simulating %s: ", Value(device, simulated).c_str());
    if (ok && s.readsTrip) Hold(simulate::kTripSettleSeconds);
  } else {
    ok = simulate::SimulateTripState(session, s, o.value == "on");
    if (ok) std::printf("simulating trip output %s: ", TripText(o.value == "on"));
    if (ok) Hold(simulate::kInputSettleSeconds);
  }
  if (ok) {
    PrintReadBack(s, simulate::ReadBack(session, s));
    if (hold < 0.0f)
      std::fprintf(stderr, "qd517ctl: simulate: held until Ctrl-C, then the device is reset\n");
    std::fflush(stdout);
    Hold(hold);
  }
  // The reset ends the simulation on every way out, as the window's Done.
  const bool reset = simulate::EndSimulation(session);
  kommun::CloseInterface(session.link);
  if (reset) std::printf("simulation ended, the device restarted from its memory\n");
  return ok && reset ? kExitOk : kExitLink;
}

struct AdjustOptions {
  std::string zero, span;  // as typed; empty when not given
};

int Adjust(model::Session& session, const AdjustOptions& o) {
  float zero = 0.0f, span = 0.0f;
  if (o.zero.empty() && o.span.empty()) throw UsageError("adjust needs --zero or --span");
  if (!o.zero.empty() && !ParseNumber(o.zero, zero))
    throw UsageError("--zero takes a trim in % of the output span");
  if (!o.span.empty() && !ParseNumber(o.span, span))
    throw UsageError("--span takes a trim in % of the output span");

  UseStderrPopups popups(session);
  model::Konfig device;
  if (!transfer::LeseKonfig(session, device, 0)) return kExitLink;
  adjust::Adjustment a = adjust::BeginAdjustment(session, device);
  // Each trim goes to the device as the panel sends it, corrected into its range.
  if (!o.zero.empty()) adjust::SetZeroTrim(session, a, zero);
  if (!o.span.empty()) adjust::SetSpanTrim(session, a, span);
  const adjust::StoreResult r = adjust::StoreAdjustment(session, a);
  kommun::CloseInterface(session.link);
  std::printf("zero trim %.3f %%, span trim %.3f %%\n", static_cast<double>(a.config.TrimZero),
              static_cast<double>(a.config.TrimSpan));
  if (!r.stored) {
    std::fprintf(stderr, "qd517ctl: adjust: the device did not store %s\n",
                 r.trims ? "every calibration word" : "the trims");
    return kExitLink;
  }
  std::printf("stored in the device, which restarted from its memory\n");
  return kExitOk;
}

}  // namespace

void AddModeCommands(CommandLine& cl, model::Session& session) {
  {
    auto o = std::make_shared<SimulateOptions>();
    CLI::App& cmd = cl.Add(
        "simulate",
        "make the device act as if its input saw VALUE, or put its trip output on or off; held "
        "until Ctrl-C or --for, then the device is reset",
        Works::OnDevice, [o, &session] { return Simulate(session, *o); });
    cmd.add_option("WHAT", o->what, "input or trip")
        ->required()
        ->check(CLI::IsMember({"input", "trip"}));
    cmd.add_option("VALUE", o->value,
                   "for input, the value in the unit of the measuring range; for trip, on or off")
        ->required();
    cmd.add_option("--for", o->hold, "hold the simulation SECONDS, then reset (default: Ctrl-C)")
        ->type_name("SECONDS");
  }
  {
    auto o = std::make_shared<AdjustOptions>();
    CLI::App& cmd =
        cl.Add("adjust", "set the zero and span trims, store them in the device and restart it",
               Works::OnDevice, [o, &session] { return Adjust(session, *o); });
    cmd.add_option("--zero", o->zero, "the zero trim in % of the output span (default: as it is)")
        ->type_name("PERCENT");
    cmd.add_option("--span", o->span, "the span trim in % of the output span (default: as it is)")
        ->type_name("PERCENT");
  }
}

}  // namespace cli
