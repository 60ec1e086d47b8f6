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
void AbandonMode() {
  kommun::CloseInterface(model::session().link);
  ShowMainPanel();
}

}  // namespace

void CmMeasDisplay(int /*menuBar*/, int /*menuItem*/, void* /*callbackData*/, int /*panel*/) {
  if (!transfer::LeseKonfig(model::session(), model::session().lastRead, 0)) return;
  ui::HidePanel(WindowInUse().shell.MainPanel);
  if (!LadePanel(MEASDISP, 1)) return AbandonMode();
  measure::InitMeasDisp(WindowInUse());
}

void CmSimulation(int /*menuBar*/, int /*menuItem*/, void* callbackData, int /*panel*/) {
  Window& w = WindowOf(callbackData);
  model::Konfig device;
  if (!transfer::LeseKonfig(w.session, device, 0)) return;
  if (!w.session.link.AdjustActive) ui::HidePanel(w.shell.MainPanel);
  if (!LadePanel(SIMDISP, 1)) return AbandonMode();
  simulate::InitSimulation(w, device);
}

void CmAdjust(int /*menuBar*/, int /*menuItem*/, void* callbackData, int /*panel*/) {
  Window& w = WindowOf(callbackData);
  // During a simulation the device has just been read: its record serves.
  model::Konfig device = w.simulation.running.config;
  if (!w.session.link.SimActive && !transfer::LeseKonfig(w.session, device, 0)) return;
  if (!w.session.link.SimActive) ui::HidePanel(w.shell.MainPanel);
  if (!LadePanel(ADJUST, 1)) return AbandonMode();
  adjust::InitAdjust(w, device);
}

void RegisterModeCallbacks() {
  ui::RegisterMenuCallbacks({{"CmMeasDisplay", &CmMeasDisplay},
                             {"CmSimulation", &CmSimulation},
                             {"CmAdjust", &CmAdjust}});
}

}  // namespace shell
