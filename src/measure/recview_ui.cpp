#include "measure/recview_ui.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "measure/measdisp_panel.h"
#include "measure/recording.h"
#include "model/message_ids.h"
#include "runtime/popup.h"
#include "runtime/textfile.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/window_ui.h"

using namespace ids;

namespace measure {

namespace ui = runtime::ui;

namespace {

enum ViewerText {
  kTimeAxis = 0,
  kValueAxis = 1,
  kTripAxis = 2,
  kCsvTitle = 3,
  kPictureTitle = 4,
  kOpenTitle = 5,
  kNotARecording = 6,
  kViewerTitle = 7,
  kRunInfo = 8,
  kCutAtLimit = 9,
  kLinesSkipped = 10,
  kPictureCaption = 11,
  kBeyondScale = 12,
};

// Fills %1, %2 and so on with the arguments in order. Only the first occurrence of each mark is
// replaced, and an argument whose mark is absent from the label is dropped silently.
std::string Text(int panel, int item, std::initializer_list<std::string> arguments = {}) {
  std::string text;
  ui::GetLabelFromIndex(panel, RECVIEW_TEXTS, item, &text);
  int n = 1;
  for (const auto& a : arguments) {
    // Built piece by piece: GCC 12 at -O3 warns falsely on "%" + std::to_string.
    std::string mark = "%";
    mark.append(std::to_string(n++));
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), a);
  }
  return text;
}

ui::TimeSeries Series(const Recording& r, const ValueScale& scale, int panel) {
  ui::TimeSeries s;
  for (const Sample& sample : r.samples) {
    s.seconds.push_back(sample.seconds);
    s.values.push_back(sample.ok ? sample.value : std::nan(""));
    s.labels.push_back(sample.time);
    if (r.hasTrip) s.state.push_back(sample.trip < 0 ? std::nan("") : sample.trip);
  }
  s.timeAxis = Text(panel, kTimeAxis);
  s.valueAxis = Text(panel, kValueAxis, {r.unit});
  s.stateAxis = Text(panel, kTripAxis);
  if (scale.fitted) s.valueLow = scale.low, s.valueHigh = scale.high;
  return s;
}

void ExportCsv(runtime::Popups* popups, int panel, const Recording& r) {
  std::string path;
  if (ui::FileSelectPopup("", "*.csv", "*.csv", Text(panel, kCsvTitle), ui::VAL_SAVE_BUTTON, 0, 1,
                          1, 1, &path) <= 0)
    return;
  if (!runtime::WriteFileAtomic(path, RecordingCsv(r)))
    runtime::Error(popups, model::kErrorKindFile, model::kMsgCannotOpenFile, 0.0f);
}

void ExportPicture(runtime::Popups* popups, int panel, const Recording& r,
                   const std::string& recordingPath) {
  std::string path;
  if (ui::FileSelectPopup("", "*.png", "*.png;*.pdf", Text(panel, kPictureTitle),
                          ui::VAL_SAVE_BUTTON, 0, 0, 1, 1, &path) <= 0)
    return;
  const std::string when = r.date + (r.samples.empty() ? "" : " " + r.samples[0].time);
  const std::string caption =
      Text(panel, kPictureCaption,
           {r.tag, std::filesystem::path(recordingPath).filename().string(), when});
  if (ui::SaveGraphPicture(panel, RECVIEW_GRAPH, path, caption) != 0)
    runtime::Error(popups, model::kErrorKindFile, model::kMsgCannotOpenFile, 0.0f);
}

}  // namespace

void ShowRecording(shell::Window& w, const std::string& path) {
  const int popup = ui::LoadLocalizedPanel(ui::GetActivePanel(), shell::kResourceFile, RECVIEW,
                                           w.shell.LanguageFile, &w);
  if (popup < 0) return;
  Recording r;
  if (LoadRecording(path, r) != RecordingResult::Ok) {
    ui::GenericMessagePopup(Text(popup, kViewerTitle), Text(popup, kNotARecording), "OK");
    ui::DiscardPanel(popup);
    return;
  }
  int failed = 0;
  for (const Sample& s : r.samples) failed += s.ok ? 0 : 1;
  char interval[32];
  std::snprintf(interval, sizeof interval, "%.2f", r.interval);
  ui::SetPanelAttribute(popup, ui::ATTR_TITLE, Text(popup, kViewerTitle) + " - " + path);
  // Appended piece by piece: GCC 12 at -O2 warns falsely on "\n" + a returned string.
  std::string info = r.descriptor;
  info.append("\n").append(
      Text(popup, kRunInfo,
           {r.tag, r.date + " " + (r.samples.empty() ? "" : r.samples[0].time), interval,
            std::to_string(r.samples.size()), std::to_string(failed)}));
  // A chart of part of a file, or without some of its lines, would pass for
  // the whole run unless the viewer says what it left out.
  if (r.truncated)
    info.append("\n").append(Text(popup, kCutAtLimit, {std::to_string(kMaxRecordingLines)}));
  if (r.skippedLines > 0)
    info.append("\n").append(Text(popup, kLinesSkipped, {std::to_string(r.skippedLines)}));
  const ValueScale scale = ChartScale(r);
  if (scale.beyond > 0)
    info.append("\n").append(Text(popup, kBeyondScale, {std::to_string(scale.beyond)}));
  ui::SetCtrlVal(popup, RECVIEW_INFO, info);
  ui::PlotTimeSeries(popup, RECVIEW_GRAPH, Series(r, scale, popup), r.unit);
  ui::InstallPopup(popup);
  for (;;) {
    int panel = 0, control = 0;
    if (ui::GetUserEvent(1, &panel, &control) != ui::EVENT_COMMIT) break;
    if (panel != popup) continue;
    if (control == RECVIEW_CLOSE) break;
    if (control == RECVIEW_CSV) ExportCsv(w.session.link.popups, popup, r);
    if (control == RECVIEW_PICTURE) ExportPicture(w.session.link.popups, popup, r, path);
  }
  ui::RemovePopup(0);
  ui::DiscardPanel(popup);
}

namespace {

void AskAndShow(shell::Window& w) {
  const int texts = ui::LoadLocalizedPanel(0, shell::kResourceFile, RECVIEW, w.shell.LanguageFile);
  const std::string title = texts > 0 ? Text(texts, kOpenTitle) : std::string();
  if (texts > 0) ui::DiscardPanel(texts);
  std::string path;
  if (ui::FileSelectPopup("", "*.dat", "*.dat", title, ui::VAL_LOAD_BUTTON, 0, 0, 1, 0, &path) > 0)
    ShowRecording(w, path);
}

}  // namespace

void CmOpenRecording(int, int, void* callbackData, int) {
  AskAndShow(shell::WindowOf(callbackData));
}

int CmViewRecording(int, int, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  AskAndShow(shell::WindowOf(callbackData));
  return 0;
}

void RegisterRecordingViewerCallbacks() {
  ui::RegisterMenuCallbacks({{"CmOpenRecording", &CmOpenRecording}});
  ui::RegisterCtrlCallbacks({{"CmViewRecording", &CmViewRecording}});
}

}  // namespace measure
