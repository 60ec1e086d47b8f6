#include "files/menumarks_ui.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"

using namespace ids;

namespace files {

namespace ui = runtime::ui;

void DeviceTypeMenuMarker() {
  for (int item : {MENUBAR_TRIP_YES, MENUBAR_TRIP_NO, MENUBAR_EX_YES, MENUBAR_EX_NO,
                   MENUBAR_INP100MA, MENUBAR_INP1_5MA})
    ui::SetMenuBarAttribute(shell::WindowInUse().shell.menuHandle, item, ui::ATTR_CHECKED, 0);
  // A set option marks the first item of its pair, a clear one the second.
  // The file's values are taken as they stand, so any nonzero value counts
  // as set, as everywhere else, and never marks an item outside the pair.
  ui::SetMenuBarAttribute(shell::WindowInUse().shell.menuHandle,
                          model::session().options.TripSupport ? MENUBAR_TRIP_YES : MENUBAR_TRIP_NO,
                          ui::ATTR_CHECKED, 1);
  ui::SetMenuBarAttribute(shell::WindowInUse().shell.menuHandle,
                          model::session().options.Inp100mA ? MENUBAR_INP100MA : MENUBAR_INP1_5MA,
                          ui::ATTR_CHECKED, 1);
  ui::SetMenuBarAttribute(shell::WindowInUse().shell.menuHandle,
                          model::session().options.EXSupport ? MENUBAR_EX_YES : MENUBAR_EX_NO,
                          ui::ATTR_CHECKED, 1);
}

void TripPointSupport(int dim) {
  ui::SetCtrlAttribute(shell::WindowInUse().shell.MainPanel, MAIN_TRIPTYPE, ui::ATTR_DIMMED, dim);
  // Without a trip function the values that describe it mean nothing.
  if (dim == 0 && model::session().edited.TripType == model::kTripTypeNone) dim = 1;
  for (int control : {MAIN_TRIPPOINT, MAIN_HYSTERESIS, MAIN_TRIPLABEL2, MAIN_ALARMFUNCTION,
                      MAIN_POWEROFF, MAIN_ENERGDEL, MAIN_DEENERGDEL, MAIN_TRIPLABEL1,
                      MAIN_TRIPLABEL5, MAIN_TRIPLABEL3, MAIN_TRIPLABEL4})
    ui::SetCtrlAttribute(shell::WindowInUse().shell.MainPanel, control, ui::ATTR_DIMMED, dim);
}

}  // namespace files
