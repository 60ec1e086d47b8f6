#include "shell/modes_ui.h"

#include "link/kommun.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "simulate/simulat_ui.h"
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

void CmSimulation(int /*menuBar*/, int /*menuItem*/, void* /*callbackData*/, int /*panel*/) {
  model::Konfig device;
  if (!transfer::LeseKonfig(model::session(), device, 0)) return;
  if (!model::session().link.AdjustActive) ui::HidePanel(WindowInUse().shell.MainPanel);
  if (!LadePanel(SIMDISP, 1)) return AbandonMode();
  simulate::InitSimulation(device);
}

void CmAdjust(int /*menuBar*/, int /*menuItem*/, void* /*callbackData*/, int /*panel*/) {
  // During a simulation the device has just been read: its record serves.
  model::Konfig device = simulate::state().running.config;
  if (!model::session().link.SimActive && !transfer::LeseKonfig(model::session(), device, 0))
    return;
  if (!model::session().link.SimActive) ui::HidePanel(WindowInUse().shell.MainPanel);
  if (!LadePanel(ADJUST, 1)) return AbandonMode();
  adjust::InitAdjust(device);
}

void RegisterModeCallbacks() {
  ui::RegisterMenuCallbacks({{"CmMeasDisplay", &CmMeasDisplay},
                             {"CmSimulation", &CmSimulation},
                             {"CmAdjust", &CmAdjust}});
}

}  // namespace shell
