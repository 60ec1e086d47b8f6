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
void FitIntoBackground(int child) {
  int top = 0, width = 0, height = 0, menuVisible = 0, menuHeight = 0, statusHeight = 0;
  ui::GetPanelAttribute(WindowInUse().shell.BkgndPanel, ui::ATTR_TOP, &top);
  ui::GetPanelAttribute(WindowInUse().shell.BkgndPanel, ui::ATTR_WIDTH, &width);
  ui::GetPanelAttribute(WindowInUse().shell.BkgndPanel, ui::ATTR_HEIGHT, &height);
  ui::GetPanelAttribute(WindowInUse().shell.BkgndPanel, ui::ATTR_MENU_BAR_VISIBLE, &menuVisible);
  if (menuVisible)
    ui::GetPanelAttribute(WindowInUse().shell.BkgndPanel, ui::ATTR_MENU_HEIGHT, &menuHeight);
  ui::GetPanelAttribute(WindowInUse().shell.BkgndPanel, ui::ATTR_STATUS_BAR_HEIGHT, &statusHeight);
  height -= menuHeight + statusHeight;
  top += menuHeight + 1;
  ui::SetPanelSize(child, height, width);
  int titleBar = 0, frame = 0;
  ui::GetPanelAttribute(child, ui::ATTR_TITLEBAR_THICKNESS, &titleBar);
  ui::GetPanelAttribute(child, ui::ATTR_FRAME_THICKNESS, &frame);
  ui::SetPanelSize(child, height - titleBar - 2 * frame, width - 2 * frame);
  ui::SetPanelPos(child, top, frame);
}

void ShowValue(int control, float value) {
  ui::SetCtrlVal(WindowInUse().shell.MainPanel, control, static_cast<double>(value));
}

}  // namespace

// The trip group follows the trip option; MAIN_TRIPOFF says in words
// whether a trip function is in force.
void ShowTripGroup() {
  int off = 1;
  if (model::session().options.TripSupport) {
    files::TripPointSupport(WindowInUse(), 0);
    off = model::session().edited.TripType == model::kTripTypeNone ? 1 : 0;
  } else {
    files::TripPointSupport(WindowInUse(), 1);
  }
  ui::SetCtrlIndex(WindowInUse().shell.MainPanel, MAIN_TRIPOFF, off);
}

namespace {

void ShowTexts() {
  char descr[model::kDescrBytes / 3 * 4 + 1];
  char tag[model::kTagBytes / 3 * 4 + 1];
  model::UnpackASCII(model::session().edited.Descr, descr, model::kDescrBytes, '\n');
  model::UnpackASCII(model::session().edited.Tag, tag, model::kTagBytes, '\n');
  ui::ResetTextBox(WindowInUse().shell.MainPanel, MAIN_DESCR, descr);
  ui::SetCtrlVal(WindowInUse().shell.MainPanel, MAIN_TAG, tag);
}

// A record read from a file is taken without range checks, so an index
// beyond the table shows no function name rather than reading past it.
const char* FunctionName(int linFunkt) {
  return linFunkt >= 0 && linFunkt < kLinearFunctions ? WindowInUse().shell.LinearText[linFunkt]
                                                      : "";
}

void SetItemDimmed(int item, int dimmed) {
  ui::SetMenuBarAttribute(WindowInUse().shell.menuHandle, item, ui::ATTR_DIMMED, dimmed);
}

// Simulation and adjustment may run together: while one runs the other may
// be opened beside it, but never a second one of the same (a second
// adjustment of a linearized device would take the table and the gain the
// first one left in the device as its starting point).
void LockMenuForModes() {
  ActivateMenu(1, 1);
  SetItemDimmed(MENUBAR_SIMULATION, WindowInUse().shell.simdisp > 0 ? 1 : 0);
  SetItemDimmed(MENUBAR_ADJUST, WindowInUse().shell.adjdisp > 0 ? 1 : 0);
}

}  // namespace

int LadePanel(int panel, int display) {
  const int handle = ui::LoadLocalizedPanel(WindowInUse().shell.BkgndPanel, kResourceFile, panel,
                                            WindowInUse().shell.LanguageFile);
  if (handle < 0) return 0;
  switch (panel) {
    case MAIN:
      WindowInUse().shell.MainPanel = handle;
      ActivateMenu(0, 1);
      break;
    case LINEAR:
      WindowInUse().shell.linearHandle = handle;
      ActivateMenu(0, 0);
      break;
    case MEASDISP:
      WindowInUse().shell.measdisp = handle;
      ActivateMenu(0, 0);
      break;
    case SIMDISP:
      WindowInUse().shell.simdisp = handle;
      LockMenuForModes();
      break;
    case ADJUST:
      WindowInUse().shell.adjdisp = handle;
      LockMenuForModes();
      break;
    default:
      break;
  }
  if (panel == MAIN || panel == LINEAR || panel == MEASDISP) FitIntoBackground(handle);
  if (display) ui::DisplayPanel(handle);
  return 1;
}

void ActivateMenu(int dimmed, int menuBarVisible) {
  for (int item : kLockedCommandItems) SetItemDimmed(item, dimmed);
  for (int item : kDeviceCommandItems) SetItemDimmed(item, dimmed);
  SetItemDimmed(MENUBAR_SIMULATION, dimmed);
  SetItemDimmed(MENUBAR_ADJUST, dimmed);
  for (int item = MENUBAR_COM1; item <= MENUBAR_COM16; ++item) SetItemDimmed(item, dimmed);
  DimPresentPorts(dimmed);
  for (int item = MENUBAR_GERMAN; item <= MENUBAR_DUTCH; ++item) SetItemDimmed(item, dimmed);
  ShowRecentMenu();  // the recent files are locked with Open
  ui::SetPanelAttribute(WindowInUse().shell.BkgndPanel, ui::ATTR_MENU_BAR_VISIBLE, menuBarVisible);
}

void ShowMainPanel() {
  // Ending one mode while the other still runs stays in that mode, and
  // offers the ended one again.
  if (model::session().link.SimActive || model::session().link.AdjustActive) {
    LockMenuForModes();
    return;
  }
  ActivateMenu(0, 1);
  ui::DisplayPanel(WindowInUse().shell.MainPanel);
  ui::SetActivePanel(WindowInUse().shell.MainPanel);
  ShowAll();
}

void ShowAll() {
  using model::Field;
  ui::SetActivePanel(WindowInUse().shell.MainPanel);
  for (Field f : model::kFields) {
    switch (f) {
      case Field::Tag:
      case Field::Descr:
        break;  // with the texts below
      case Field::MeasTask:
        ui::SetCtrlIndex(WindowInUse().shell.MainPanel, MAIN_MEASTASK,
                         model::session().edited.MeasTask);
        break;
      case Field::InpUnit:
        ui::SetCtrlIndex(WindowInUse().shell.MainPanel, MAIN_INPUNIT,
                         model::session().edited.InpUnit);
        ui::SetCtrlIndex(WindowInUse().shell.MainPanel, MAIN_SCHEMA,
                         model::ConnectionPicture(model::session().edited));
        break;
      case Field::MinInp:
        ShowValue(MAIN_MININP, model::session().edited.MinInp);
        break;
      case Field::MaxInp:
        ShowValue(MAIN_MAXINP, model::session().edited.MaxInp);
        break;
      case Field::RippleSuppr:
        ui::SetCtrlIndex(WindowInUse().shell.MainPanel, MAIN_RIPPLESUPPR,
                         model::SentRipple(model::session().edited.RippleSuppr));
        break;
      case Field::RespTime:
        ui::SetCtrlIndex(WindowInUse().shell.MainPanel, MAIN_RESPTIME,
                         model::session().edited.RespTime);
        break;
      case Field::OutpType:
        ui::SetCtrlIndex(WindowInUse().shell.MainPanel, MAIN_OUTPTYPE,
                         model::session().edited.OutpType);
        ui::SetCtrlVal(
            WindowInUse().shell.MainPanel, MAIN_OUTPUNIT,
            editing::Ausgeinh[model::session().edited.OutpType == model::kOutpTypeCurrent ? 0 : 1]);
        break;
      case Field::MinOutp:
        ShowValue(MAIN_MINOUTP, model::session().edited.MinOutp);
        break;
      case Field::MaxOutp:
        ShowValue(MAIN_MAXOUTP, model::session().edited.MaxOutp);
        break;
      case Field::TrimZero:
        ShowValue(MAIN_TRIMZERO, model::session().edited.TrimZero);
        break;
      case Field::TrimSpan:
        ShowValue(MAIN_TRIMSPAN, model::session().edited.TrimSpan);
        break;
      case Field::TripType:
        ui::SetCtrlIndex(WindowInUse().shell.MainPanel, MAIN_TRIPTYPE,
                         model::session().edited.TripType);
        break;
      case Field::TripPoint:
        ShowValue(MAIN_TRIPPOINT, model::session().edited.TripPoint);
        break;
      case Field::Hysteresis:
        ShowValue(MAIN_HYSTERESIS, model::session().edited.Hysteresis);
        break;
      case Field::EnergDel:
        ShowValue(MAIN_ENERGDEL, model::session().edited.EnergDel);
        break;
      case Field::DeenergDel:
        ShowValue(MAIN_DEENERGDEL, model::session().edited.DeenergDel);
        break;
      case Field::AlarmFunction:
        ui::SetCtrlIndex(WindowInUse().shell.MainPanel, MAIN_ALARMFUNCTION,
                         model::session().edited.AlarmFunction);
        break;
      case Field::PowerOff:
        ui::SetCtrlIndex(WindowInUse().shell.MainPanel, MAIN_POWEROFF,
                         model::session().edited.PowerOff);
        break;
      case Field::LinFunkt:
        ui::SetCtrlVal(WindowInUse().shell.MainPanel, MAIN_LINEAR,
                       FunctionName(model::session().edited.LinFunkt));
        break;
      case Field::Inversion:
        ui::SetCtrlIndex(WindowInUse().shell.MainPanel, MAIN_INVERSION,
                         model::session().edited.Inversion);
        break;
      case Field::LinTable:
        DrawCharacteristic();
        break;
    }
  }
  ShowTripGroup();
  ShowTexts();
}

std::string ConfigurationName() {
  if (!model::session().fileName.empty())
    return std::filesystem::path(model::session().fileName).filename().string();
  const int port = model::session().receivedFrom;
  if (port > 0) return WindowText(kTextFromDevice, "COM" + std::to_string(port));
  return WindowText(kTextUntitled);
}

void ShowTitle() {
  const std::string title = std::string(Utf8Prefix(ConfigurationName(), kShownNameBytes)) +
                            (model::Unsaved() ? "*" : "") + " \u2013 " +
                            WindowInUse().shell.WindowTitleBase;
  ui::SetPanelAttribute(WindowInUse().shell.BkgndPanel, ui::ATTR_TITLE, title);
  // Beside the file's mark: whether the device holds what the panel shows.
  runtime::StatusDevice(model::DeviceHoldsSave(model::session().link.CommPort));
  runtime::StatusMode((model::session().link.SimActive ? 1 : 0) |
                      (model::session().link.AdjustActive ? 2 : 0));
}

void DrawCharacteristic() {
  ui::DeleteGraphPlot(WindowInUse().shell.MainPanel, MAIN_GRAPH, -1, ui::VAL_IMMEDIATE_DRAW);
  ui::DeleteGraphPlot(WindowInUse().shell.linearHandle, LINEAR_GRAPH, -1, ui::VAL_IMMEDIATE_DRAW);
  // The table is drawn in index order whatever the inversion: it already
  // holds the mirrored curve.
  ui::PlotXY(WindowInUse().shell.MainPanel, MAIN_GRAPH, linear::kGrid.data(),
             model::session().edited.LinTable, model::kTablePoints, ui::VAL_RED, ui::VAL_THIN_LINE,
             ui::VAL_SOLID, 1);
}

int PanelEvents(int /*panel*/, int event, void* /*callbackData*/, int /*eventData1*/,
                int /*eventData2*/) {
  if (event == ui::EVENT_PANEL_SIZE) {
    // Dragged smaller or placed by the window manager: the panels fitted to
    // the window follow, and scroll where they no longer fit.
    for (const int child : {WindowInUse().shell.MainPanel, WindowInUse().shell.linearHandle,
                            WindowInUse().shell.measdisp})
      if (child > 0) FitIntoBackground(child);
    return 0;
  }
  if (event != ui::EVENT_CLOSE) return 0;
  if (!MayDropChanges()) return 0;
  // A device left in simulation or with test trims would go on running on
  // its working values; the reset brings back its stored configuration.
  // The mode flags decide, not the panel in front: commands usable during a
  // mode (New, the device-type options) re-show the hidden main panel.
  if (model::session().link.SimActive || model::session().link.AdjustActive)
    kommun::ResetQD(model::session().link);
  SaveWindowPlace();
  ui::QuitUserInterface(0);
  return 0;
}

void ExitProgram(int /*menuBar*/, int /*menuItem*/, void* /*callbackData*/, int /*panel*/) {
  if (!MayDropChanges()) return;
  SaveWindowPlace();
  ui::QuitUserInterface(0);
}

void RegisterMainCallbacks() {
  ui::RegisterPanelCallbacks({{"PanelEvents", &PanelEvents}});
  ui::RegisterMenuCallbacks({{"ExitProgram", &ExitProgram}});
}

}  // namespace shell
