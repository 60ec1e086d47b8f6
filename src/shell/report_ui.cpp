#include "shell/report_ui.h"

#include <cstdio>
#include <functional>
#include <string>

#include "files/compare.h"
#include "files/configfile.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/clock.h"
#include "shell/comparewin_ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

enum ReportText {
  kSubtitle = 0,
  kDateTime = 1,
  kFile = 2,
  kNoFile = 3,
  kField = 4,
  kValue = 5,
  kName = 6,
  kSignature = 7,
  kDate = 8,
  kDeviceType = 9,
  kFileChanged = 10,  // "%1" stands for the file
  kFromDevice = 11,   // "%1" stands for the port
};

// The file the report's values are in: a page with signature lines must
// not name a file that holds other values.
std::string FileFact(const model::Session& s, const std::function<std::string(int)>& text) {
  auto with = [&text](int item, const std::string& argument) {
    std::string t = text(item);
    if (const auto at = t.find("%1"); at != std::string::npos) t.replace(at, 2, argument);
    return t;
  };
  if (!s.fileName.empty()) return model::Unsaved(s) ? with(kFileChanged, s.fileName) : s.fileName;
  if (s.receivedFrom > 0) return with(kFromDevice, "COM" + std::to_string(s.receivedFrom));
  return text(kNoFile);
}

std::string Label(const Window& w, int control) {
  std::string text;
  ui::GetCtrlAttribute(w.shell.MainPanel, control, ui::ATTR_LABEL_TEXT, &text);
  return text;
}

// Three packed bytes unpack to four characters, so 6 bytes give 8. The buffer is sized for the
// descriptor, and nbytes must not exceed kDescrBytes.
std::string Unpacked(const unsigned char* packed, int nbytes) {
  char text[model::kDescrBytes / 3 * 4 + 1] = {};
  model::UnpackASCII(packed, text, nbytes, '\n');
  return text;
}

}  // namespace

ui::Report ConfigurationReport(Window& w) {
  const model::Session& s = w.session;
  const int texts =
      ui::LoadLocalizedPanel(w.shell.BkgndPanel, kResourceFile, REPORT, w.shell.LanguageFile, &w);
  auto text = [texts](int item) {
    std::string t;
    if (texts > 0) ui::GetLabelFromIndex(texts, REPORT_TEXTS, item, &t);
    return t;
  };
  const runtime::DateTime now = runtime::Now();
  char when[32];
  std::snprintf(when, sizeof when, "%02u.%02u.%04u %02u:%02u:%02u", now.day, now.month, now.year,
                now.hour, now.minute, now.second);

  ui::Report r;
  r.title = "QD500nova";
  r.subtitle = text(kSubtitle);
  r.facts = {
      {text(kDateTime), when},
      {Label(w, MAIN_TAG), Unpacked(s.edited.Tag, model::kTagBytes)},
      {Label(w, MAIN_DESCR), Unpacked(s.edited.Descr, model::kDescrBytes)},
      {text(kDeviceType), s.options.TripSupport ? "QD517-1" : "QD517-0"},
      {text(kFile), FileFact(s, text)},
  };
  r.tableHeads = {text(kField), text(kValue)};
  const files::CompareTexts names = PanelCompareTexts(w);
  for (files::Field field : model::kFields) {
    // Tag and descriptor head the page; the table's points are the graph;
    // the unit stands beside the range's values.
    if (field == files::Field::Tag || field == files::Field::Descr ||
        field == files::Field::InpUnit || field == files::Field::LinTable)
      continue;
    r.rows.push_back(
        {names.name[static_cast<size_t>(field)], files::ValueText(s.edited, field, -1, names)});
  }
  r.graphPanel = w.shell.MainPanel;
  r.graphControl = MAIN_GRAPH;
  r.graphTitle = Label(w, MAIN_LINEAR);
  r.signLines = {text(kName), text(kSignature), text(kDate)};
  if (texts > 0) ui::DiscardPanel(texts);
  return r;
}

void CmPrintReport(int, int, void* callbackData, int) {
  ui::SetPrintAttribute(ui::ATTR_PRINT_COLOR_MODE, 1);
  ui::PrintReport(ConfigurationReport(WindowOf(callbackData)), 1);
}

}  // namespace shell
