// Zero and span adjustment on the running device.
#include "adjust/adjust_ui.h"

#include "adjust/adjust_panel.h"
#include "adjust/adjustment.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/modes_ui.h"
#include "shell/qd517_ui.h"
#include "shell/window_ui.h"
#include "simulate/simdisp_panel.h"
#include "simulate/simulat_ui.h"

using namespace ids;

namespace adjust {

namespace ui = runtime::ui;

namespace {

void ShowTrims(int panel, const Adjustment& a) {
  ui::SetCtrlVal(panel, ADJUST_ZERO, static_cast<double>(a.config.TrimZero));
  ui::SetCtrlVal(panel, ADJUST_SPAN, static_cast<double>(a.config.TrimSpan));
}

// Drives the device's input to the begin of the range through the
// window's simulation, opening it when it is not open yet.
void SimulateRangeBegin(shell::Window& w) {
  const Adjustment& a = w.adjustment.running;
  if (!w.session.link.SimActive) {
    if (!shell::LadePanel(w, SIMDISP, 1)) return;  // nothing to drive without the panel
    simulate::InitSimulation(w, a.config);
  }
  const int simdisp = w.shell.simdisp;
  ui::SetCtrlVal(simdisp, SIMDISP_VALUE, static_cast<double>(a.config.MinInp));
  simulate::CmSimMeas(simdisp, SIMDISP_VALUE, ui::EVENT_COMMIT, &w, 0, 0);
  ui::SetCtrlAttribute(simdisp, SIMDISP_ADJUSTNOTE, ui::ATTR_VISIBLE, 1);
}

// Changes one trim from its control and sends the result.
int ChangeTrim(shell::Window& w, int panel, int control,
               float (*set)(model::Session&, Adjustment&, float)) {
  ui::SetCtrlVal(panel, ADJUST_BUSY, 1);
  double value = 0.0;
  ui::GetCtrlVal(panel, control, &value);
  const float taken = set(w.session, w.adjustment.running, static_cast<float>(value));
  ui::SetCtrlVal(panel, control, static_cast<double>(taken));
  ui::SetCtrlVal(panel, ADJUST_BUSY, 0);
  return 0;
}

void LeaveAdjustment(shell::Window& w) {
  ui::DiscardPanel(w.shell.adjdisp);
  w.shell.adjdisp = 0;
  shell::ShowMainPanel(w);
  kommun::CloseInterface(w.session.link);
}

}  // namespace

void InitAdjust(shell::Window& w, const model::Konfig& device) {
  Adjustment& a = w.adjustment.running = BeginAdjustment(w.session, device);
  ShowTrims(w.shell.adjdisp, a);
  if (!a.linearized) return;
  ui::SetCtrlAttribute(w.shell.adjdisp, ADJUST_LINNOTE, ui::ATTR_VISIBLE, 1);
  SimulateRangeBegin(w);
}

int CmZeroAdjust(int panel, int control, int event, void* callbackData, int /*eventData1*/,
                 int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  return ChangeTrim(shell::WindowOf(callbackData), panel, control, &SetZeroTrim);
}

int CmSpanAdjust(int panel, int control, int event, void* callbackData, int /*eventData1*/,
                 int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  return ChangeTrim(shell::WindowOf(callbackData), panel, control, &SetSpanTrim);
}

int CmAdjReset(int panel, int /*control*/, int event, void* callbackData, int /*eventData1*/,
               int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  Adjustment& a = w.adjustment.running;
  ui::SetCtrlVal(panel, ADJUST_BUSY, 1);
  a.config.TrimZero = 0.0f;
  a.config.TrimSpan = 0.0f;
  SendTrims(w.session, a);
  ShowTrims(panel, a);
  ui::SetCtrlVal(panel, ADJUST_BUSY, 0);
  return 0;
}

int CmAdjDone(int panel, int /*control*/, int event, void* callbackData, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  ui::SetCtrlVal(panel, ADJUST_BUSY, 1);
  StoreAdjustment(w.session, w.adjustment.running);
  ui::SetCtrlVal(panel, ADJUST_BUSY, 0);
  LeaveAdjustment(w);  // the main panel shows the trims the configuration took
  return 0;
}

int CmAdjEsc(int /*panel*/, int /*control*/, int event, void* callbackData, int /*eventData1*/,
             int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  DropAdjustment(w.session);  // the device forgets every working change
  LeaveAdjustment(w);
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
