#include "files/menumarks_ui.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/window_ui.h"

using namespace ids;

namespace files {

namespace ui = runtime::ui;

void DeviceTypeMenuMarker(const shell::Window& w) {
  const int menu = w.shell.menuHandle;
  const model::Options& o = w.session.options;
  for (int item : {MENUBAR_TRIP_YES, MENUBAR_TRIP_NO, MENUBAR_EX_YES, MENUBAR_EX_NO,
                   MENUBAR_INP100MA, MENUBAR_INP1_5MA})
    ui::SetMenuBarAttribute(menu, item, ui::ATTR_CHECKED, 0);
  // A set option marks the first item of its pair, a clear one the second.
  // The file's values are taken as they stand, so any nonzero value counts
  // as set, as everywhere else, and never marks an item outside the pair.
  ui::SetMenuBarAttribute(menu, o.TripSupport ? MENUBAR_TRIP_YES : MENUBAR_TRIP_NO,
                          ui::ATTR_CHECKED, 1);
  ui::SetMenuBarAttribute(menu, o.Inp100mA ? MENUBAR_INP100MA : MENUBAR_INP1_5MA, ui::ATTR_CHECKED,
                          1);
  ui::SetMenuBarAttribute(menu, o.EXSupport ? MENUBAR_EX_YES : MENUBAR_EX_NO, ui::ATTR_CHECKED, 1);
}

void TripPointSupport(const shell::Window& w, int dim) {
  const int main = w.shell.MainPanel;
  ui::SetCtrlAttribute(main, MAIN_TRIPTYPE, ui::ATTR_DIMMED, dim);
  // Without a trip function the values that describe it mean nothing.
  if (dim == 0 && w.session.edited.TripType == model::kTripTypeNone) dim = 1;
  for (int control : {MAIN_TRIPPOINT, MAIN_HYSTERESIS, MAIN_TRIPLABEL2, MAIN_ALARMFUNCTION,
                      MAIN_POWEROFF, MAIN_ENERGDEL, MAIN_DEENERGDEL, MAIN_TRIPLABEL1,
                      MAIN_TRIPLABEL5, MAIN_TRIPLABEL3, MAIN_TRIPLABEL4})
    ui::SetCtrlAttribute(main, control, ui::ATTR_DIMMED, dim);
}

}  // namespace files
