#include "shell/startup_ui.h"

#include <cstdio>

#include "adjust/adjust_ui.h"
#include "editing/eingabe_ui.h"
#include "files/commands_ui.h"
#include "files/configfile.h"
#include "files/menumarks_ui.h"
#include "files/settings.h"
#include "linear/editor_ui.h"
#include "link/kommun.h"
#include "measure/measdisp_ui.h"
#include "measure/recview_ui.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/session.h"
#include "password/passwort_ui.h"
#include "runtime/rs232.h"
#include "runtime/status.h"
#include "runtime/ui.h"
#include "shell/about_ui.h"
#include "shell/comparewin_ui.h"
#include "shell/desktop_ui.h"
#include "shell/help_ui.h"
#include "shell/history_ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/modes_ui.h"
#include "shell/netport_ui.h"
#include "shell/portmenu_ui.h"
#include "shell/qd517_ui.h"
#include "shell/statusbar_ui.h"
#include "shell/traffic_ui.h"
#include "shell/transfer_ui.h"
#include "simulate/simulat_ui.h"
#include "transfer/program.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

// Every change of the session reaches what shows or keeps it, once,
// whichever command or device sequence made it: the configuration the main
// panel; the options the menu marks, the trip group and the settings file;
// the port its menu marks, the status bar and the settings file.
void ConnectSession(Window& window) {
  model::Session& s = window.session;
  s.listeners.configurationChanged = [&window] { ShowAll(window); };
  s.listeners.optionsChanged = [&window] {
    app::SaveSettings(window.session);
    files::DeviceTypeMenuMarker(window);
    ShowTripGroup(window);
  };
  s.listeners.portChanged = [&window] {
    app::SaveSettings(window.session);
    MarkPortMenu(window);
    PortChanged(window);
  };
}

void ShowStartUpError(int r) {
  char text[128];
  std::snprintf(text, sizeof text,
                "Error during panel loading, error %i\n\nRepeat installation please...", r);
  ui::GenericMessagePopup("Error", text, "OK");
}

}  // namespace

void RegisterCallbacks() {
  RegisterMainCallbacks();
  RegisterAboutCallbacks();
  RegisterLanguageCallbacks();
  RegisterHelpPrintCallbacks();
  editing::RegisterEingabeCallbacks();
  files::RegisterFileCommandCallbacks();
  linear::RegisterEditorCallbacks();
  RegisterTransferCallbacks();
  RegisterCompareCallbacks();
  RegisterHistoryCallbacks();
  RegisterTrafficCallbacks();
  RegisterNetworkPortCallbacks();
  measure::RegisterRecordingViewerCallbacks();
  password::RegisterPasswordCallbacks();
  RegisterModeCallbacks();
  measure::RegisterMeasDispCallbacks();
  simulate::RegisterSimulatCallbacks();
  adjust::RegisterAdjustCallbacks();
}

int StartUp(Window& window, double splashSeconds) {
  // The session and the window from their defaults, once; the settings
  // file then sets the options over them.
  window.session.Reset();
  window.shell.Reset();
  window.editor.Reset();
  RegisterCallbacks();
  password::UsePasswordDialogs(window);
  InstallPopups(window);
  ConnectSession(window);
  runtime::rs232::SetWaitHook(&ui::ProcessDrawEvents);
  // A panel loaded without a window (a module's own top-level panel) has
  // no title to bring up to date.
  ui::SetAfterCallbackHook([](void* w) {
    if (w != nullptr) ShowTitle(WindowOf(w));
  });

  // The settings are read before the splash shows, so that it speaks the
  // user's language; a missing settings file is written with the defaults
  // while the splash is up.
  const bool settingsRead = files::ReadINIFile(window.session) != 0;
  window.shell.LanguageFile = LanguageFileOf(window.session.language);
  LoadAboutPanel(window);
  ui::DisplayPanel(window.shell.AboutHandle);
  ui::ProcessDrawEvents();
  if (!settingsRead) app::SaveSettings(window.session);
  TakeRememberedFolder(window.session);
  files::InitNeueDatei(window.session);
  model::KeepSave(window.session);
  runtime::ResetStatus();
  WaitPainted(splashSeconds);
  ui::HidePanel(window.shell.AboutHandle);

  const int r = ChangeLanguage(window, window.session.language);
  if (r != 0) ShowStartUpError(r);
  return r;
}

bool WindowUsable(int startResult) {
  // Other nonzero codes still count as usable: after -3 the loop could run, after -1 or -2 not.
  return startResult != -1 && startResult != -2;
}

int RunAndShutDown(Window& window) {
  ui::RunUserInterface();
  ui::DiscardPanel(window.shell.MainPanel);
  ui::DiscardPanel(window.shell.BkgndPanel);
  window.shell.MainPanel = window.shell.linearHandle = window.shell.menuHandle =
      window.shell.BkgndPanel = 0;
  return 0;
}

}  // namespace shell
