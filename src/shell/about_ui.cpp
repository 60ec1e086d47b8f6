#include "shell/about_ui.h"

#include "runtime/ui.h"
#include "shell/qd517_ui.h"

namespace shell {

namespace ui = runtime::ui;

void ShowAboutDialog(int /*menuBar*/, int /*menuItem*/, void* callbackData, int /*panel*/) {
  ui::DisplayPanel(WindowOf(callbackData).shell.AboutHandle);
}

int CloseAboutDialog(int panel, int event, void* /*callbackData*/, int /*eventData1*/,
                     int /*eventData2*/) {
  // The panel stays loaded for the next time; the close box only hides it
  // too, since a window that refuses its close box looks hung.
  if (event == ui::EVENT_LEFT_CLICK || event == ui::EVENT_CLOSE) ui::HidePanel(panel);
  return 0;
}

void RegisterAboutCallbacks() {
  ui::RegisterMenuCallbacks({{"ShowAboutDialog", &ShowAboutDialog}});
  ui::RegisterPanelCallbacks({{"CloseAboutDialog", &CloseAboutDialog}});
}

}  // namespace shell
