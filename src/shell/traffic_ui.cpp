#include "shell/traffic_ui.h"

#include <string>
#include <vector>

#include "link/trace.h"
#include "model/message_ids.h"
#include "runtime/popup.h"
#include "runtime/textfile.h"
#include "runtime/ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/statusbar_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

void Append(int panel, const std::string& line) {
  ui::InsertListItem(panel, TRAFFIC_LINES, -1, line, 0);
  int count = 0;
  ui::GetNumListItems(panel, TRAFFIC_LINES, &count);
  if (count > kTrafficLinesKept) {
    ui::DeleteListItem(panel, TRAFFIC_LINES, 0, count - kTrafficLinesKept);
    count = kTrafficLinesKept;
  }
  ui::SetCtrlIndex(panel, TRAFFIC_LINES, count - 1);  // the newest frame in view
}

std::vector<std::string> Listed(int panel) {
  int count = 0;
  ui::GetNumListItems(panel, TRAFFIC_LINES, &count);
  std::vector<std::string> lines(static_cast<size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i)
    ui::GetLabelFromIndex(panel, TRAFFIC_LINES, i, &lines[static_cast<size_t>(i)]);
  return lines;
}

std::string ListedText(int panel) {
  std::string text;
  for (const auto& line : Listed(panel)) text += line + "\n";  // the line ends of qd517ctl --trace
  return text;
}

// Loads the window in the current language; a window of another language
// gives its place and its lines to the new one.
bool LoadTrafficWindow(Window& w) {
  if (w.shell.trafficPanel > 0 && w.shell.trafficLanguage == w.shell.LanguageFile) return true;
  const int loaded = ui::LoadLocalizedPanel(0, kResourceFile, TRAFFIC, w.shell.LanguageFile, &w);
  if (loaded < 0) return false;
  if (w.shell.trafficPanel > 0) {
    for (const auto& line : Listed(w.shell.trafficPanel)) Append(loaded, line);
    ui::DiscardPanel(w.shell.trafficPanel);
  } else {
    w.traffic.Restart();
  }
  w.shell.trafficPanel = loaded;
  w.shell.trafficLanguage = w.shell.LanguageFile;
  SetTrafficSink(w, &w.traffic);
  return true;
}

int CmTrafficClear(int panel, int, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  ui::ClearListCtrl(panel, TRAFFIC_LINES);
  WindowOf(callbackData).traffic.Restart();
  return 0;
}

int CmTrafficSave(int panel, int, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  std::string title, path;
  ui::GetPanelAttribute(panel, ui::ATTR_TITLE, &title);
  if (ui::FileSelectPopup("", "*.txt", "*.txt", title, ui::VAL_SAVE_BUTTON, 0, 0, 1, 1, &path) <= 0)
    return 0;
  if (!runtime::WriteFileAtomic(path, ListedText(panel)))
    runtime::Error(WindowOf(callbackData).session.link.popups, model::kErrorKindFile,
                   model::kMsgCannotOpenFile, 0.0f);
  return 0;
}

int CmTrafficClose(int panel, int, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT) ui::HidePanel(panel);
  return 0;
}

int CmTrafficPanel(int panel, int event, void*, int, int) {
  if (event == ui::EVENT_CLOSE) ui::HidePanel(panel);
  return 0;
}

}  // namespace

void TrafficLines::Frame(const kommun::TraceEntry& entry) {
  if (w_.shell.trafficPanel > 0) Append(w_.shell.trafficPanel, text_.Line(entry));
}

void CmLineTraffic(int, int, void* callbackData, int) {
  Window& w = WindowOf(callbackData);
  const int active = ui::GetActivePanel();
  if (!LoadTrafficWindow(w)) return;
  ui::DisplayPanel(w.shell.trafficPanel);
  // The window stands beside the program: its popups keep opening over the
  // window the user works in.
  if (active > 0) ui::SetActivePanel(active);
}

void RegisterTrafficCallbacks() {
  ui::RegisterMenuCallbacks({{"CmLineTraffic", &CmLineTraffic}});
  ui::RegisterCtrlCallbacks({{"CmTrafficClear", &CmTrafficClear},
                             {"CmTrafficSave", &CmTrafficSave},
                             {"CmTrafficClose", &CmTrafficClose}});
  ui::RegisterPanelCallbacks({{"CmTrafficPanel", &CmTrafficPanel}});
}

}  // namespace shell
