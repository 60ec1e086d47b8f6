#include "shell/modes_ui.h"

#include "link/kommun.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/window_ui.h"
#include "transfer/transfer.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

// A mode whose panel cannot be built is not entered: the port is closed
// again (unless the other mode holds it) and the main panel comes back
// (unless the other mode is in front).
void AbandonMode(Window& w) {
  kommun::CloseInterface(w.session.link);
  ShowMainPanel(w);
}

}  // namespace

void CmMeasDisplay(int /*menuBar*/, int /*menuItem*/, void* callbackData, int /*panel*/) {
  Window& w = WindowOf(callbackData);
  if (!transfer::LeseKonfig(w.session, w.session.lastRead, 0)) return;
  ui::HidePanel(w.shell.MainPanel);
  if (!LadePanel(w, MEASDISP, 1)) return AbandonMode(w);
  measure::InitMeasDisp(w);
}

void CmSimulation(int /*menuBar*/, int /*menuItem*/, void* callbackData, int /*panel*/) {
  Window& w = WindowOf(callbackData);
  model::Konfig device;
  if (!transfer::LeseKonfig(w.session, device, 0)) return;
  if (!w.session.link.AdjustActive) ui::HidePanel(w.shell.MainPanel);
  if (!LadePanel(w, SIMDISP, 1)) return AbandonMode(w);
  simulate::InitSimulation(w, device);
}

void CmAdjust(int /*menuBar*/, int /*menuItem*/, void* callbackData, int /*panel*/) {
  Window& w = WindowOf(callbackData);
  // During a simulation the device has just been read: its record serves.
  model::Konfig device = w.simulation.running.config;
  if (!w.session.link.SimActive && !transfer::LeseKonfig(w.session, device, 0)) return;
  if (!w.session.link.SimActive) ui::HidePanel(w.shell.MainPanel);
  if (!LadePanel(w, ADJUST, 1)) return AbandonMode(w);
  adjust::InitAdjust(w, device);
}

void RegisterModeCallbacks() {
  ui::RegisterMenuCallbacks({{"CmMeasDisplay", &CmMeasDisplay},
                             {"CmSimulation", &CmSimulation},
                             {"CmAdjust", &CmAdjust}});
}

}  // namespace shell
