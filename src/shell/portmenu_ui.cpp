#include "shell/portmenu_ui.h"

#include <string>
#include <utility>

#include "link/kommun.h"
#include "link/port_table.h"
#include "model/session.h"
#include "runtime/ports.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/statusbar_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

bool InTable(int port) {
  return port >= 1 && port <= runtime::kPortCount;
}

void CmPresentPort(int, int item, void* callbackData, int) {
  Window& w = WindowOf(callbackData);
  const std::size_t index = static_cast<std::size_t>(item - MENUBAR_PRESENT_PORT1);
  if (index >= w.shell.portsShown.size() || !InTable(w.session.link.CommPort)) return;
  const std::string before = w.session.link.ports.Override(w.session.link.CommPort);
  const std::string chosen = runtime::StableName(w.shell.portsShown[index]);
  w.session.link.ports.SetOverride(w.session.link.CommPort, chosen);
  model::PortChanged(w.session);
  // The settings' entry for the port is replaced: the user hears what it was.
  if (!before.empty() && before != chosen)
    ReportDone(w, kTextPortReplaced, {PortName(w), chosen, before});
}

}  // namespace

void SetPresentPortSource(Window& w, PresentPortSource source) {
  w.presentPorts = source ? std::move(source) : PresentPortSource(&runtime::PresentPorts);
}

void FillPortMenu(Window& w) {
  std::vector<runtime::PresentPort> present = w.presentPorts();
  if (present.size() > static_cast<std::size_t>(kPresentPortItems))
    present.resize(kPresentPortItems);
  for (int n = 1; n <= runtime::kPortCount; ++n)
    ui::GetMenuItemText(w.shell.menuHandle, MENUBAR_COM1 - 1 + n, &w.shell.portLabels[n - 1]);
  w.shell.portsShown.clear();
  for (const runtime::PresentPort& p : present) {
    const int item = MENUBAR_PRESENT_PORT1 + static_cast<int>(w.shell.portsShown.size());
    const std::string details = runtime::PortDetails(p);
    const std::string text =
        ui::LiteralMenuText(details.empty() ? p.path : p.path + " - " + details);
    if (ui::AppendMenuItem(w.shell.menuHandle, MENUBAR_PORT, item, text, &CmPresentPort,
                           w.shell.portsShown.empty()) < 0)
      break;
    w.shell.portsShown.push_back(p);
  }
  MarkPortMenu(w);
}

void MarkPortMenu(Window& w) {
  // A port number from the file outside the table marks no port, rather
  // than some other item that happens to carry that number.
  for (int n = 1; n <= runtime::kPortCount; ++n)
    ui::SetMenuBarAttribute(w.shell.menuHandle, MENUBAR_COM1 - 1 + n, ui::ATTR_CHECKED,
                            n == w.session.link.CommPort ? 1 : 0);
  const std::string demo = WindowText(w, kTextDemoDevice);
  for (int n = 1; n <= runtime::kPortCount; ++n) {
    const std::string entry =
        runtime::EntryText(runtime::EntryOf(kommun::PortDevice(w.session.link.ports, n)), demo);
    ui::SetMenuItemText(w.shell.menuHandle, MENUBAR_COM1 - 1 + n,
                        w.shell.portLabels[n - 1] + " - " + ui::LiteralMenuText(entry));
  }
  const std::string inUse =
      InTable(w.session.link.CommPort) ? kommun::PortDevice(w.session.link) : std::string();
  for (std::size_t i = 0; i < w.shell.portsShown.size(); ++i) {
    const runtime::PresentPort& p = w.shell.portsShown[i];
    const bool opens = !inUse.empty() && (inUse == p.path || inUse == runtime::StableName(p));
    ui::SetMenuBarAttribute(w.shell.menuHandle, MENUBAR_PRESENT_PORT1 + static_cast<int>(i),
                            ui::ATTR_CHECKED, opens ? 1 : 0);
  }
}

void DimPresentPorts(const Window& w, int dimmed) {
  ui::SetMenuBarAttribute(w.shell.menuHandle, MENUBAR_NETWORK_PORT, ui::ATTR_DIMMED, dimmed);
  for (std::size_t i = 0; i < w.shell.portsShown.size(); ++i)
    ui::SetMenuBarAttribute(w.shell.menuHandle, MENUBAR_PRESENT_PORT1 + static_cast<int>(i),
                            ui::ATTR_DIMMED, dimmed);
}

}  // namespace shell
