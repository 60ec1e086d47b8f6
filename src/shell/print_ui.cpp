#include "shell/print_ui.h"

#include <cstdio>

#include "runtime/clock.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

void ShowStamps(const Window& w, int visible) {
  ui::SetCtrlAttribute(w.shell.MainPanel, MAIN_PRINTDATE, ui::ATTR_VISIBLE, visible);
  ui::SetCtrlAttribute(w.shell.MainPanel, MAIN_PRINTTIME, ui::ATTR_VISIBLE, visible);
}

}  // namespace

int PrintWithDialog(int panel) {
  ui::SetPrintAttribute(ui::ATTR_PRINT_COLOR_MODE, 1);
  return ui::PrintPanel(panel, "", 1, ui::VAL_PANEL_CLIENT_AREA, 1);
}

void CmPrint(int, int, void* callbackData, int) {
  const Window& w = WindowOf(callbackData);
  const runtime::DateTime now = runtime::Now();
  char date[16];
  char time[16];
  std::snprintf(date, sizeof date, "%02u.%02u.%04u", now.day, now.month, now.year);
  std::snprintf(time, sizeof time, "%02u:%02u:%02u", now.hour, now.minute, now.second);
  ui::SetCtrlVal(w.shell.MainPanel, MAIN_PRINTDATE, date);
  ui::SetCtrlVal(w.shell.MainPanel, MAIN_PRINTTIME, time);
  // The stamps belong on paper only: hidden again whatever the print
  // dialog or the printer answered.
  ShowStamps(w, 1);
  PrintWithDialog(ui::GetActivePanel());
  ShowStamps(w, 0);
}

}  // namespace shell
