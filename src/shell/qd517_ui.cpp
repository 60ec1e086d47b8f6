#include "shell/qd517_ui.h"

#include <filesystem>
#include <string>

#include "editing/texts.h"
#include "files/configfile.h"
#include "files/menumarks_ui.h"
#include "linear/linear.h"
#include "linear/linear_panel.h"
#include "link/kommun.h"
#include "model/entry_rules.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/status.h"
#include "runtime/ui.h"
#include "shell/desktop_ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/portmenu_ui.h"
#include "shell/statusbar_ui.h"
#include "shell/unsaved_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

// Of the file's name in the title; the rest of the title names the program.
constexpr std::size_t kShownNameBytes = 64;

// Fits a child panel, title bar and frame included, into the background
// panel's area between its menu bar and its status bar.
void FitIntoBackground(const Window& w, int child) {
  int top = 0, width = 0, height = 0, menuVisible = 0, menuHeight = 0, statusHeight = 0;
  ui::GetPanelAttribute(w.shell.BkgndPanel, ui::ATTR_TOP, &top);
  ui::GetPanelAttribute(w.shell.BkgndPanel, ui::ATTR_WIDTH, &width);
  ui::GetPanelAttribute(w.shell.BkgndPanel, ui::ATTR_HEIGHT, &height);
  ui::GetPanelAttribute(w.shell.BkgndPanel, ui::ATTR_MENU_BAR_VISIBLE, &menuVisible);
  if (menuVisible) ui::GetPanelAttribute(w.shell.BkgndPanel, ui::ATTR_MENU_HEIGHT, &menuHeight);
  ui::GetPanelAttribute(w.shell.BkgndPanel, ui::ATTR_STATUS_BAR_HEIGHT, &statusHeight);
  height -= menuHeight + statusHeight;
  top += menuHeight + 1;
  ui::SetPanelSize(child, height, width);
  int titleBar = 0, frame = 0;
  ui::GetPanelAttribute(child, ui::ATTR_TITLEBAR_THICKNESS, &titleBar);
  ui::GetPanelAttribute(child, ui::ATTR_FRAME_THICKNESS, &frame);
  ui::SetPanelSize(child, height - titleBar - 2 * frame, width - 2 * frame);
  ui::SetPanelPos(child, top, frame);
}

void ShowValue(const Window& w, int control, float value) {
  ui::SetCtrlVal(w.shell.MainPanel, control, static_cast<double>(value));
}

}  // namespace

// The trip group follows the trip option; MAIN_TRIPOFF says in words
// whether a trip function is in force.
void ShowTripGroup(const Window& w) {
  int off = 1;
  if (w.session.options.TripSupport) {
    files::TripPointSupport(w, 0);
    off = w.session.edited.TripType == model::kTripTypeNone ? 1 : 0;
  } else {
    files::TripPointSupport(w, 1);
  }
  ui::SetCtrlIndex(w.shell.MainPanel, MAIN_TRIPOFF, off);
}

namespace {

void ShowTexts(const Window& w) {
  char descr[model::kDescrBytes / 3 * 4 + 1];
  char tag[model::kTagBytes / 3 * 4 + 1];
  model::UnpackASCII(w.session.edited.Descr, descr, model::kDescrBytes, '\n');
  model::UnpackASCII(w.session.edited.Tag, tag, model::kTagBytes, '\n');
  ui::ResetTextBox(w.shell.MainPanel, MAIN_DESCR, descr);
  ui::SetCtrlVal(w.shell.MainPanel, MAIN_TAG, tag);
}

// A record read from a file is taken without range checks, so an index
// beyond the table shows no function name rather than reading past it.
const char* FunctionName(const Window& w, int linFunkt) {
  return linFunkt >= 0 && linFunkt < kLinearFunctions ? w.shell.LinearText[linFunkt] : "";
}

void SetItemDimmed(const Window& w, int item, int dimmed) {
  ui::SetMenuBarAttribute(w.shell.menuHandle, item, ui::ATTR_DIMMED, dimmed);
}

// Simulation and adjustment may run together: while one runs the other may
// be opened beside it, but never a second one of the same (a second
// adjustment of a linearized device would take the table and the gain the
// first one left in the device as its starting point).
void LockMenuForModes(Window& w) {
  ActivateMenu(w, 1, 1);
  SetItemDimmed(w, MENUBAR_SIMULATION, w.shell.simdisp > 0 ? 1 : 0);
  SetItemDimmed(w, MENUBAR_ADJUST, w.shell.adjdisp > 0 ? 1 : 0);
}

}  // namespace

int LadePanel(Window& w, int panel, int display) {
  const int handle =
      ui::LoadLocalizedPanel(w.shell.BkgndPanel, kResourceFile, panel, w.shell.LanguageFile, &w);
  if (handle < 0) return 0;
  switch (panel) {
    case MAIN:
      w.shell.MainPanel = handle;
      ActivateMenu(w, 0, 1);
      break;
    case LINEAR:
      w.shell.linearHandle = handle;
      ActivateMenu(w, 0, 0);
      break;
    case MEASDISP:
      w.shell.measdisp = handle;
      ActivateMenu(w, 0, 0);
      break;
    case SIMDISP:
      w.shell.simdisp = handle;
      LockMenuForModes(w);
      break;
    case ADJUST:
      w.shell.adjdisp = handle;
      LockMenuForModes(w);
      break;
    default:
      break;
  }
  if (panel == MAIN || panel == LINEAR || panel == MEASDISP) FitIntoBackground(w, handle);
  if (display) ui::DisplayPanel(handle);
  return 1;
}

void ActivateMenu(Window& w, int dimmed, int menuBarVisible) {
  for (int item : kLockedCommandItems) SetItemDimmed(w, item, dimmed);
  for (int item : kDeviceCommandItems) SetItemDimmed(w, item, dimmed);
  SetItemDimmed(w, MENUBAR_SIMULATION, dimmed);
  SetItemDimmed(w, MENUBAR_ADJUST, dimmed);
  for (int item = MENUBAR_COM1; item <= MENUBAR_COM16; ++item) SetItemDimmed(w, item, dimmed);
  DimPresentPorts(w, dimmed);
  for (int item = MENUBAR_GERMAN; item <= MENUBAR_DUTCH; ++item) SetItemDimmed(w, item, dimmed);
  ShowRecentMenu(w);  // the recent files are locked with Open
  ui::SetPanelAttribute(w.shell.BkgndPanel, ui::ATTR_MENU_BAR_VISIBLE, menuBarVisible);
}

void ShowMainPanel(Window& w) {
  // Ending one mode while the other still runs stays in that mode, and
  // offers the ended one again.
  if (w.session.link.SimActive || w.session.link.AdjustActive) {
    LockMenuForModes(w);
    return;
  }
  ActivateMenu(w, 0, 1);
  ui::DisplayPanel(w.shell.MainPanel);
  ui::SetActivePanel(w.shell.MainPanel);
  ShowAll(w);
}

void ShowAll(Window& w) {
  using model::Field;
  ui::SetActivePanel(w.shell.MainPanel);
  for (Field f : model::kFields) {
    switch (f) {
      case Field::Tag:
      case Field::Descr:
        break;  // with the texts below
      case Field::MeasTask:
        ui::SetCtrlIndex(w.shell.MainPanel, MAIN_MEASTASK, w.session.edited.MeasTask);
        break;
      case Field::InpUnit:
        ui::SetCtrlIndex(w.shell.MainPanel, MAIN_INPUNIT, w.session.edited.InpUnit);
        ui::SetCtrlIndex(w.shell.MainPanel, MAIN_SCHEMA,
                         model::ConnectionPicture(w.session.edited));
        break;
      case Field::MinInp:
        ShowValue(w, MAIN_MININP, w.session.edited.MinInp);
        break;
      case Field::MaxInp:
        ShowValue(w, MAIN_MAXINP, w.session.edited.MaxInp);
        break;
      case Field::RippleSuppr:
        ui::SetCtrlIndex(w.shell.MainPanel, MAIN_RIPPLESUPPR,
                         model::SentRipple(w.session.edited.RippleSuppr));
        break;
      case Field::RespTime:
        ui::SetCtrlIndex(w.shell.MainPanel, MAIN_RESPTIME, w.session.edited.RespTime);
        break;
      case Field::OutpType:
        ui::SetCtrlIndex(w.shell.MainPanel, MAIN_OUTPTYPE, w.session.edited.OutpType);
        ui::SetCtrlVal(
            w.shell.MainPanel, MAIN_OUTPUNIT,
            editing::Ausgeinh[w.session.edited.OutpType == model::kOutpTypeCurrent ? 0 : 1]);
        break;
      case Field::MinOutp:
        ShowValue(w, MAIN_MINOUTP, w.session.edited.MinOutp);
        break;
      case Field::MaxOutp:
        ShowValue(w, MAIN_MAXOUTP, w.session.edited.MaxOutp);
        break;
      case Field::TrimZero:
        ShowValue(w, MAIN_TRIMZERO, w.session.edited.TrimZero);
        break;
      case Field::TrimSpan:
        ShowValue(w, MAIN_TRIMSPAN, w.session.edited.TrimSpan);
        break;
      case Field::TripType:
        ui::SetCtrlIndex(w.shell.MainPanel, MAIN_TRIPTYPE, w.session.edited.TripType);
        break;
      case Field::TripPoint:
        ShowValue(w, MAIN_TRIPPOINT, w.session.edited.TripPoint);
        break;
      case Field::Hysteresis:
        ShowValue(w, MAIN_HYSTERESIS, w.session.edited.Hysteresis);
        break;
      case Field::EnergDel:
        ShowValue(w, MAIN_ENERGDEL, w.session.edited.EnergDel);
        break;
      case Field::DeenergDel:
        ShowValue(w, MAIN_DEENERGDEL, w.session.edited.DeenergDel);
        break;
      case Field::AlarmFunction:
        ui::SetCtrlIndex(w.shell.MainPanel, MAIN_ALARMFUNCTION, w.session.edited.AlarmFunction);
        break;
      case Field::PowerOff:
        ui::SetCtrlIndex(w.shell.MainPanel, MAIN_POWEROFF, w.session.edited.PowerOff);
        break;
      case Field::LinFunkt:
        ui::SetCtrlVal(w.shell.MainPanel, MAIN_LINEAR, FunctionName(w, w.session.edited.LinFunkt));
        break;
      case Field::Inversion:
        ui::SetCtrlIndex(w.shell.MainPanel, MAIN_INVERSION, w.session.edited.Inversion);
        break;
      case Field::LinTable:
        DrawCharacteristic(w);
        break;
    }
  }
  ShowTripGroup(w);
  ShowTexts(w);
}

std::string ConfigurationName(const Window& w) {
  if (!w.session.fileName.empty())
    return std::filesystem::path(w.session.fileName).filename().string();
  const int port = w.session.receivedFrom;
  if (port > 0) return WindowText(w, kTextFromDevice, "COM" + std::to_string(port));
  return WindowText(w, kTextUntitled);
}

void ShowTitle(Window& w) {
  const std::string title = std::string(Utf8Prefix(ConfigurationName(w), kShownNameBytes)) +
                            (model::Unsaved(w.session) ? "*" : "") + " \u2013 " +
                            w.shell.WindowTitleBase;
  ui::SetPanelAttribute(w.shell.BkgndPanel, ui::ATTR_TITLE, title);
  // Beside the file's mark: whether the device holds what the panel shows.
  runtime::StatusDevice(model::DeviceHoldsSave(w.session, w.session.link.CommPort));
  runtime::StatusMode((w.session.link.SimActive ? 1 : 0) | (w.session.link.AdjustActive ? 2 : 0));
}

void DrawCharacteristic(Window& w) {
  ui::DeleteGraphPlot(w.shell.MainPanel, MAIN_GRAPH, -1, ui::VAL_IMMEDIATE_DRAW);
  ui::DeleteGraphPlot(w.shell.linearHandle, LINEAR_GRAPH, -1, ui::VAL_IMMEDIATE_DRAW);
  // The table is drawn in index order whatever the inversion: it already
  // holds the mirrored curve.
  ui::PlotXY(w.shell.MainPanel, MAIN_GRAPH, linear::kGrid.data(), w.session.edited.LinTable,
             model::kTablePoints, ui::VAL_RED, ui::VAL_THIN_LINE, ui::VAL_SOLID, 1);
}

int PanelEvents(int /*panel*/, int event, void* callbackData, int /*eventData1*/,
                int /*eventData2*/) {
  Window& w = WindowOf(callbackData);
  if (event == ui::EVENT_PANEL_SIZE) {
    // Dragged smaller or placed by the window manager: the panels fitted to
    // the window follow, and scroll where they no longer fit.
    for (const int child : {w.shell.MainPanel, w.shell.linearHandle, w.shell.measdisp})
      if (child > 0) FitIntoBackground(w, child);
    return 0;
  }
  if (event != ui::EVENT_CLOSE) return 0;
  if (!MayDropChanges(w)) return 0;
  // A device left in simulation or with test trims would go on running on
  // its working values; the reset brings back its stored configuration.
  // The mode flags decide, not the panel in front: commands usable during a
  // mode (New, the device-type options) re-show the hidden main panel.
  if (w.session.link.SimActive || w.session.link.AdjustActive) kommun::ResetQD(w.session.link);
  SaveWindowPlace(w);
  ui::QuitUserInterface(0);
  return 0;
}

void ExitProgram(int /*menuBar*/, int /*menuItem*/, void* callbackData, int /*panel*/) {
  Window& w = WindowOf(callbackData);
  if (!MayDropChanges(w)) return;
  SaveWindowPlace(w);
  ui::QuitUserInterface(0);
}

void RegisterMainCallbacks() {
  ui::RegisterPanelCallbacks({{"PanelEvents", &PanelEvents}});
  ui::RegisterMenuCallbacks({{"ExitProgram", &ExitProgram}});
}

}  // namespace shell
