#include "files/commands_ui.h"

#include <filesystem>
#include <initializer_list>
#include <vector>

#include "editing/eingabe_ui.h"
#include "files/configfile.h"
#include "linear/linear_panel.h"
#include "link/kommun.h"
#include "model/entry_rules.h"
#include "model/konfig.h"
#include "model/message_ids.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/clock.h"
#include "runtime/popup.h"
#include "runtime/ui.h"
#include "shell/desktop_ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/statusbar_ui.h"
#include "shell/unsaved_ui.h"
#include "shell/window_ui.h"

using namespace ids;

namespace files {

namespace ui = runtime::ui;

namespace {

// Also stands in for the file name when a save dialog opens while there is no current file.
constexpr const char* kFileSpec = "*.qd5";
// Items of the hidden text ring of the main panel.
constexpr int kTextSaveTitle = 0;
constexpr int kTextOpenTitle = 1;
constexpr int kTextVariantTitle = 2;
constexpr int kTextAppendTitle = 3;
constexpr int kTextAppendButton = 4;

std::string MainText(const shell::Window& w, int item) {
  std::string text;
  ui::GetLabelFromIndex(w.shell.MainPanel, MAIN_TEXTS, item, &text);
  return text;
}

// Takes the panel as an argument because one column title, that of the linearization function,
// sits on the linear panel and not on the main one.
std::string Label(int panel, int control) {
  std::string text;
  ui::GetCtrlAttribute(panel, control, ui::ATTR_LABEL_TEXT, &text);
  return text;
}

// The column titles as the main panel names the fields now, in the user's
// language.
Titles HeaderTitles(const shell::Window& w) {
  const int m = w.shell.MainPanel;
  std::string inversionOn;
  ui::GetCtrlAttribute(m, MAIN_INVERSION, ui::ATTR_ON_TEXT, &inversionOn);
  return Titles{
      Label(m, MAIN_TAG),
      Label(m, MAIN_PRINTDATE),
      Label(m, MAIN_PRINTTIME),
      MainText(w, kTextVariantTitle),
      Label(m, MAIN_DESCR),
      Label(m, MAIN_MEASTASK),
      Label(m, MAIN_MININP),
      Label(m, MAIN_MAXINP),
      Label(m, MAIN_RIPPLESUPPR),
      Label(m, MAIN_RESPTIME),
      Label(m, MAIN_OUTPTYPE),
      Label(m, MAIN_MINOUTP),
      Label(m, MAIN_MAXOUTP),
      Label(m, MAIN_TRIMZERO),
      Label(m, MAIN_TRIMSPAN),
      Label(m, MAIN_TRIPTYPE),
      Label(m, MAIN_TRIPPOINT),
      Label(m, MAIN_HYSTERESIS),
      Label(m, MAIN_ENERGDEL),
      Label(m, MAIN_DEENERGDEL),
      Label(m, MAIN_ALARMFUNCTION),
      Label(m, MAIN_POWEROFF),
      Label(w.shell.linearHandle, LINEAR_FUNCTION),
      inversionOn,
      Label(m, MAIN_LINEAR),
  };
}

// The text of the ripple item the main panel shows; the reader recognises
// 50 Hz by it.
std::string RippleText(const shell::Window& w) {
  int index = 0;
  std::string text;
  ui::GetCtrlIndex(w.shell.MainPanel, MAIN_RIPPLESUPPR, &index);
  ui::GetLabelFromIndex(w.shell.MainPanel, MAIN_RIPPLESUPPR, index, &text);
  return text;
}

// Shows the configuration list as a modal popup over the active panel and
// returns the index the user picked, or -1 when the user cancelled (or the
// wait gave up).
int PickConfiguration(shell::Window& w, const std::vector<std::string>& items,
                      const ListTexts& texts) {
  const int popup = ui::LoadLocalizedPanel(ui::GetActivePanel(), shell::kResourceFile, CONFIGLIST,
                                           w.shell.LanguageFile, &w);
  if (popup < 0) return -1;
  if (!texts.title.empty()) ui::SetPanelAttribute(popup, ui::ATTR_TITLE, texts.title);
  if (!texts.caption.empty()) ui::SetCtrlVal(popup, CONFIGLIST_CAPTION, texts.caption);
  ui::ClearListCtrl(popup, CONFIGLIST_LIST);
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    ui::InsertListItem(popup, CONFIGLIST_LIST, -1, items[static_cast<size_t>(i)], i);
  ui::InstallPopup(popup);
  int picked = -1;
  for (;;) {
    int panel = 0, control = 0;
    if (ui::GetUserEvent(1, &panel, &control) != ui::EVENT_COMMIT) break;
    if (panel != popup) continue;
    if (control == CONFIGLIST_LIST) {
      ui::GetCtrlIndex(popup, CONFIGLIST_LIST, &picked);
      break;
    }
    if (control == CONFIGLIST_CANCEL) break;
  }
  ui::RemovePopup(0);
  ui::DiscardPanel(popup);
  return picked;
}

}  // namespace

// ---- file commands -------------------------------------------------------------

void CmFileNew(int, int, void* callbackData, int) {
  shell::Window& w = shell::WindowOf(callbackData);
  if (!shell::MayDropChanges(w)) return;
  model::Session& s = w.session;
  InitNeueDatei(s);
  model::KeepSave(s);
  Untitled(s);  // Save must not propose the file it came from
  model::ConfigurationChanged(s);
  shell::ReportDone(w, kTextNew);
}

int AskConfigFile(const shell::Window& w, std::string& path, const std::string& title) {
  return ui::FileSelectPopup(w.session.lastFolder, kFileSpec, kFileSpec,
                             title.empty() ? MainText(w, kTextOpenTitle) : title,
                             ui::VAL_LOAD_BUTTON, 0, 0, 1, 0, &path) > 0
             ? 1
             : 0;
}

namespace {

// What follows the choice of a file, whoever chose it.
void OpenChosenConfigFile(shell::Window& w, const std::string& path) {
  // A file refused or a list cancelled leaves the title as it was.
  if (!OpenConfigFile(w, path)) return;
  shell::ReportDone(w, kTextLoaded, w.session.fileName);
}

}  // namespace

void CmFileOpen(int, int, void* callbackData, int) {
  shell::Window& w = shell::WindowOf(callbackData);
  if (!shell::MayDropChanges(w)) return;
  std::string path;
  if (!AskConfigFile(w, path)) return;
  OpenChosenConfigFile(w, path);
}

void OpenConfigFileFromOutside(shell::Window& w, const std::string& path) {
  if (!shell::MayDropChanges(w)) return;
  OpenChosenConfigFile(w, path);
}

int ChooseConfiguration(shell::Window& w, const std::string& path, LoadedConfig& loaded,
                        const ListTexts& texts) {
  std::vector<std::string> items;
  FileResult result = ListConfigs(path, items);
  if (result != FileResult::Ok) {
    ReportFailure(w.session.link.popups, result);
    return 0;
  }
  const int picked = PickConfiguration(w, items, texts);
  if (picked < 0) return 0;
  result = LoadConfig(path, picked, loaded);
  if (result != FileResult::Ok) {
    ReportFailure(w.session.link.popups,
                  result);  // the file changed or vanished since it was listed
    return 0;
  }
  return 1;
}

int OpenConfigFile(shell::Window& w, const std::string& path) {
  LoadedConfig loaded;
  if (!ChooseConfiguration(w, path, loaded)) return 0;
  model::Session& s = w.session;
  s.edited = loaded.record;
  model::KeepSave(s);
  FromFile(s, path);
  shell::RememberFile(w, path);
  // The variant of the file is the program's variant now (the menu marks
  // and the settings file follow it).
  UseLoadedVariant(s, loaded.tripSupport);
  model::ConfigurationChanged(s);
  if (loaded.held)
    runtime::Error(w.session.link.popups, model::kErrorKindFileFormat, model::kMsgSettingsHeld,
                   0.0f);
  return 1;
}

void CmSaveToFile(int, int, void* callbackData, int) {
  StoreConfigFile(shell::WindowOf(callbackData), 0);
}

void CmAppendToFile(int, int, void* callbackData, int) {
  StoreConfigFile(shell::WindowOf(callbackData), 1);
}

int StoreConfigFile(shell::Window& w, int append) {
  std::string path;
  const std::string title = MainText(w, append ? kTextAppendTitle : kTextSaveTitle);
  const std::string button = append ? MainText(w, kTextAppendButton) : std::string();
  model::Session& s = w.session;
  if (ui::FileSelectPopup(s.lastFolder, s.fileName.empty() ? kFileSpec : s.fileName, kFileSpec,
                          title, append ? ui::VAL_SELECT_BUTTON : ui::VAL_SAVE_BUTTON, 0, 0, 1, 1,
                          &path, button) <= 0)
    return 0;
  path = WithConfigExtension(path);
  const FileResult result = StoreConfig(path, append != 0, s.edited, s.options.TripSupport,
                                        HeaderTitles(w), RippleText(w), runtime::Now());
  ReportFailure(w.session.link.popups, result);
  // A failed save names no file: what the panel holds is in none.
  if (result != FileResult::Ok) return 0;
  model::KeepSave(s);
  FromFile(s, path);
  shell::RememberFile(w, path);
  shell::ReportDone(w, append ? kTextAppended : kTextSaved, s.fileName);
  return 1;
}

// ---- option commands ---------------------------------------------------------------

// The menu marks, the trip group, the settings file and the panel follow
// each option and the port (the session's listeners).
void CmTripSupport(int, int menuItem, void* callbackData, int) {
  model::SetTripSupport(shell::WindowOf(callbackData).session, menuItem == MENUBAR_TRIP_YES);
}

void CmExSupport(int, int menuItem, void* callbackData, int) {
  shell::Window& w = shell::WindowOf(callbackData);
  model::SetExSupport(w.session, menuItem == MENUBAR_EX_YES);
  // The stored range under the new limit; the range check shows it.
  editing::RecheckMeasRange(w);
}

void CmInp100mA(int, int, void* callbackData, int) {
  model::ChooseCurrentInput(shell::WindowOf(callbackData).session, true);
}

void CmInp1_5mA(int, int, void* callbackData, int) {
  model::ChooseCurrentInput(shell::WindowOf(callbackData).session, false);
}

void CmCom(int, int menuItem, void* callbackData, int) {
  if (menuItem < MENUBAR_COM1 || menuItem > MENUBAR_COM16) return;
  // The port is opened anew by the next device operation.
  model::SetPort(shell::WindowOf(callbackData).session, menuItem - (MENUBAR_COM1 - 1));
}

void RegisterFileCommandCallbacks() {
  // The strings are the names the callbacks are registered under. The compiler does not tie them
  // to the functions, so a renamed function needs its string looked at too.
  ui::RegisterMenuCallbacks({
      {"CmFileNew", &CmFileNew},
      {"CmFileOpen", &CmFileOpen},
      {"CmSaveToFile", &CmSaveToFile},
      {"CmAppendToFile", &CmAppendToFile},
      {"CmTripSupport", &CmTripSupport},
      {"CmExSupport", &CmExSupport},
      {"CmInp100mA", &CmInp100mA},
      {"CmInp1_5mA", &CmInp1_5mA},
      {"CmCom", &CmCom},
  });
}

}  // namespace files
