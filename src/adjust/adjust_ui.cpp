// Zero and span adjustment on the running device.
#include "adjust/adjust_ui.h"

#include "adjust/adjust_panel.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/modes_ui.h"
#include "shell/qd517_ui.h"
#include "simulate/simdisp_panel.h"
#include "simulate/simulat_ui.h"

using namespace ids;

namespace adjust {

namespace ui = runtime::ui;

AdjustState& state() {
  static AdjustState s;
  return s;
}

namespace {

Adjustment& Running() {
  return state().running;
}

void ShowTrims(int panel) {
  ui::SetCtrlVal(panel, ADJUST_ZERO, static_cast<double>(Running().config.TrimZero));
  ui::SetCtrlVal(panel, ADJUST_SPAN, static_cast<double>(Running().config.TrimSpan));
}

// Drives the device's input to the begin of the range through the
// simulation, opening it when it is not open yet.
void SimulateRangeBegin() {
  if (!model::session().link.SimActive) {
    if (!shell::LadePanel(SIMDISP, 1)) return;  // nothing to drive without the panel
    simulate::InitSimulation(Running().config);
  }
  ui::SetCtrlVal(shell::WindowInUse().shell.simdisp, SIMDISP_VALUE,
                 static_cast<double>(Running().config.MinInp));
  simulate::CmSimMeas(shell::WindowInUse().shell.simdisp, SIMDISP_VALUE, ui::EVENT_COMMIT, nullptr,
                      0, 0);
  ui::SetCtrlAttribute(shell::WindowInUse().shell.simdisp, SIMDISP_ADJUSTNOTE, ui::ATTR_VISIBLE, 1);
}

// Changes one trim from its control and sends the result.
int ChangeTrim(int panel, int control, float (*set)(model::Session&, Adjustment&, float)) {
  ui::SetCtrlVal(panel, ADJUST_BUSY, 1);
  double value = 0.0;
  ui::GetCtrlVal(panel, control, &value);
  ui::SetCtrlVal(panel, control,
                 static_cast<double>(set(model::session(), Running(), static_cast<float>(value))));
  ui::SetCtrlVal(panel, ADJUST_BUSY, 0);
  return 0;
}

void LeaveAdjustment() {
  ui::DiscardPanel(shell::WindowInUse().shell.adjdisp);
  shell::WindowInUse().shell.adjdisp = 0;
  shell::ShowMainPanel();
  kommun::CloseInterface(model::session().link);
}

}  // namespace

void InitAdjust(const model::Konfig& device) {
  Running() = BeginAdjustment(model::session(), device);
  ShowTrims(shell::WindowInUse().shell.adjdisp);
  if (!Running().linearized) return;
  ui::SetCtrlAttribute(shell::WindowInUse().shell.adjdisp, ADJUST_LINNOTE, ui::ATTR_VISIBLE, 1);
  SimulateRangeBegin();
}

int CmZeroAdjust(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
                 int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  return ChangeTrim(panel, control, &SetZeroTrim);
}

int CmSpanAdjust(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
                 int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  return ChangeTrim(panel, control, &SetSpanTrim);
}

int CmAdjReset(int panel, int /*control*/, int event, void* /*callbackData*/, int /*eventData1*/,
               int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  ui::SetCtrlVal(panel, ADJUST_BUSY, 1);
  Running().config.TrimZero = 0.0f;
  Running().config.TrimSpan = 0.0f;
  SendTrims(model::session(), Running());
  ShowTrims(panel);
  ui::SetCtrlVal(panel, ADJUST_BUSY, 0);
  return 0;
}

int CmAdjDone(int panel, int /*control*/, int event, void* /*callbackData*/, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  ui::SetCtrlVal(panel, ADJUST_BUSY, 1);
  const StoreResult r = StoreAdjustment(model::session(), Running());
  ui::SetCtrlVal(panel, ADJUST_BUSY, 0);
  // The device's calibration words were written outside a send: what the
  // program knew of its configuration no longer says what it holds.
  model::ForgetDevice();
  // The edited configuration takes the trims the device now holds, so that
  // the next send does not write the old ones back.
  if (r.trims) {
    model::session().edited.TrimZero = Running().config.TrimZero;
    model::session().edited.TrimSpan = Running().config.TrimSpan;
  }
  LeaveAdjustment();
  return 0;
}

int CmAdjEsc(int /*panel*/, int /*control*/, int event, void* /*callbackData*/, int /*eventData1*/,
             int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  DropAdjustment(model::session());  // the device forgets every working change
  LeaveAdjustment();
  return 0;
}

void RegisterAdjustCallbacks() {
  ui::RegisterCtrlCallbacks({
      {"CmZeroAdjust", &CmZeroAdjust},
      {"CmSpanAdjust", &CmSpanAdjust},
      {"CmAdjReset", &CmAdjReset},
      {"CmAdjDone", &CmAdjDone},
      {"CmAdjEsc", &CmAdjEsc},
  });
}

}  // namespace adjust
