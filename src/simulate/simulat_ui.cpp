// Simulation of input values and trip states on the running device.
#include "simulate/simulat_ui.h"

#include "link/kommun.h"
#include "measure/decimals.h"
#include "model/konfig.h"
#include "model/message_ids.h"
#include "model/session.h"
#include "model/units.h"
#include "runtime/popup.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/modes_ui.h"
#include "shell/qd517_ui.h"
#include "shell/window_ui.h"
#include "simulate/simdisp_panel.h"

using namespace ids;

namespace simulate {

namespace ui = runtime::ui;

namespace {

const Simulation& Running(shell::Window& w) {
  w.simulation.running.rangeEndsOnly = RangeEndsOnly(w.session);
  return w.simulation.running;
}

void Show(int panel, const Simulation& s, const measure::Reading& r) {
  ui::SetCtrlVal(panel, SIMDISP_VALUE, static_cast<double>(r.value));
  if (s.readsTrip) ui::SetCtrlIndex(panel, SIMDISP_TRIPSTATE, r.trip);
}

}  // namespace

void InitSimulation(shell::Window& w, const model::Konfig& device) {
  const int p = w.shell.simdisp;
  const Simulation& s = w.simulation.running =
      BeginSimulation(w.session, device, RangeEndsOnly(w.session));
  const int dimmed = s.readsTrip ? 0 : 1;
  ui::SetCtrlAttribute(p, SIMDISP_TRIPLABEL, ui::ATTR_DIMMED, dimmed);
  ui::SetCtrlAttribute(p, SIMDISP_TRIPSTATE, ui::ATTR_DIMMED, dimmed);
  char unitText[32];
  ui::GetLabelFromIndex(w.shell.MainPanel, MAIN_INPUNIT, device.InpUnit, unitText);
  ui::SetCtrlVal(p, SIMDISP_UNIT, unitText);
  Show(p, s, ReadBack(w.session, s));
  ui::SetCtrlAttribute(p, SIMDISP_VALUE, ui::ATTR_PRECISION, measure::ValueDecimals(device));
  const float m = measure::RangeMagnitude(device);
  if (m > 0.0f) ui::SetCtrlAttribute(p, SIMDISP_VALUE, ui::ATTR_INCR_VALUE, m / 100.0);
}

int CmSimMeas(int panel, int control, int event, void* callbackData, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  const Simulation& s = Running(w);
  ui::SetCtrlVal(panel, SIMDISP_BUSY, 1);
  double entered = 0.0;
  ui::GetCtrlVal(panel, control, &entered);
  const float value = SimulatedValue(s, static_cast<float>(entered));
  if (s.rangeEndsOnly) ui::SetCtrlVal(panel, control, static_cast<double>(value));
  SimulateInput(w.session, s, value);
  ui::SetCtrlVal(panel, SIMDISP_BUSY, 0);
  if (!s.readsTrip) return 0;
  shell::WaitPainted(kTripSettleSeconds);
  ui::SetCtrlIndex(panel, SIMDISP_TRIPSTATE, ReadBack(w.session, s).trip);
  return 0;
}

int CmTripState(int panel, int control, int event, void* callbackData, int /*eventData1*/,
                int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  const Simulation& s = Running(w);
  ui::SetCtrlVal(panel, SIMDISP_BUSY, 1);
  int tripped = 0;
  ui::GetCtrlIndex(panel, control, &tripped);
  SimulateTripState(w.session, s, tripped == 1);
  ui::SetCtrlVal(panel, SIMDISP_BUSY, 0);
  shell::WaitPainted(kInputSettleSeconds);
  ui::SetCtrlVal(panel, SIMDISP_VALUE, static_cast<double>(ReadBack(w.session, s).value));
  return 0;
}

int CmSimDone(int /*panel*/, int /*control*/, int event, void* callbackData, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  // The adjustment of a linearized device drives its range ends through
  // this simulation: the simulation ends with it.
  if (RangeEndsOnly(w.session)) {
    runtime::Error(w.session.link.popups, model::kErrorKindSimulation, model::kMsgAdjustmentRuns,
                   0.0f);
    return 1;
  }
  EndSimulation(w.session);
  ui::DiscardPanel(w.shell.simdisp);
  w.shell.simdisp = 0;
  shell::ShowMainPanel(w);
  kommun::CloseInterface(w.session.link);
  return 0;
}

void RegisterSimulatCallbacks() {
  ui::RegisterCtrlCallbacks({
      {"CmSimMeas", &CmSimMeas},
      {"CmTripState", &CmTripState},
      {"CmSimDone", &CmSimDone},
  });
}

}  // namespace simulate
