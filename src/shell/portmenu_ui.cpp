#include "shell/portmenu_ui.h"

#include <string>
#include <utility>

#include "link/kommun.h"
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

PresentPortSource& Source() {
  static PresentPortSource source = &runtime::PresentPorts;
  return source;
}

// The ports the menu shows, item MENUBAR_PRESENT_PORT1 + i for port i.
std::vector<runtime::PresentPort>& Shown() {
  static std::vector<runtime::PresentPort> ports;
  return ports;
}

// Paths and adapter names are shown as they are, not as mnemonics.
std::string Literal(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += '&';
    out += c;
  }
  return out;
}

// The COM items' own texts ("COM&1"), as the form gives them.
std::string& Label(int n) {
  static std::string labels[runtime::kPortCount];
  return labels[n - 1];
}

bool InTable(int port) {
  return port >= 1 && port <= runtime::kPortCount;
}

void CmPresentPort(int, int item, void*, int) {
  const std::size_t index = static_cast<std::size_t>(item - MENUBAR_PRESENT_PORT1);
  if (index >= Shown().size() || !InTable(model::session().link.CommPort)) return;
  const std::string before = runtime::PortOverride(model::session().link.CommPort);
  const std::string chosen = runtime::StableName(Shown()[index]);
  runtime::SetPortOverride(model::session().link.CommPort, chosen);
  model::PortChanged(model::session());
  // The settings' entry for the port is replaced: the user hears what it was.
  if (!before.empty() && before != chosen)
    ReportDone(kTextPortReplaced, {PortName(), chosen, before});
}

}  // namespace

void SetPresentPortSource(PresentPortSource source) {
  Source() = source ? std::move(source) : PresentPortSource(&runtime::PresentPorts);
}

void FillPortMenu() {
  std::vector<runtime::PresentPort> present = Source()();
  if (present.size() > static_cast<std::size_t>(kPresentPortItems))
    present.resize(kPresentPortItems);
  for (int n = 1; n <= runtime::kPortCount; ++n)
    ui::GetMenuItemText(WindowInUse().shell.menuHandle, MENUBAR_COM1 - 1 + n, &Label(n));
  Shown().clear();
  for (const runtime::PresentPort& p : present) {
    const int item = MENUBAR_PRESENT_PORT1 + static_cast<int>(Shown().size());
    const std::string details = runtime::PortDetails(p);
    const std::string text = Literal(details.empty() ? p.path : p.path + " - " + details);
    if (ui::AppendMenuItem(WindowInUse().shell.menuHandle, MENUBAR_PORT, item, text, &CmPresentPort,
                           Shown().empty()) < 0)
      break;
    Shown().push_back(p);
  }
  MarkPortMenu();
}

void MarkPortMenu() {
  // A port number from the file outside the table marks no port, rather
  // than some other item that happens to carry that number.
  for (int n = 1; n <= runtime::kPortCount; ++n)
    ui::SetMenuBarAttribute(WindowInUse().shell.menuHandle, MENUBAR_COM1 - 1 + n, ui::ATTR_CHECKED,
                            n == model::session().link.CommPort ? 1 : 0);
  const std::string demo = WindowText(kTextDemoDevice);
  for (int n = 1; n <= runtime::kPortCount; ++n) {
    const std::string entry = runtime::EntryText(runtime::EntryOf(n), demo);
    ui::SetMenuItemText(WindowInUse().shell.menuHandle, MENUBAR_COM1 - 1 + n,
                        Label(n) + " - " + Literal(entry));
  }
  const std::string inUse = InTable(model::session().link.CommPort)
                                ? runtime::PortDevice(model::session().link.CommPort)
                                : std::string();
  for (std::size_t i = 0; i < Shown().size(); ++i) {
    const runtime::PresentPort& p = Shown()[i];
    const bool opens = !inUse.empty() && (inUse == p.path || inUse == runtime::StableName(p));
    ui::SetMenuBarAttribute(WindowInUse().shell.menuHandle,
                            MENUBAR_PRESENT_PORT1 + static_cast<int>(i), ui::ATTR_CHECKED,
                            opens ? 1 : 0);
  }
}

void DimPresentPorts(int dimmed) {
  ui::SetMenuBarAttribute(WindowInUse().shell.menuHandle, MENUBAR_NETWORK_PORT, ui::ATTR_DIMMED,
                          dimmed);
  for (std::size_t i = 0; i < Shown().size(); ++i)
    ui::SetMenuBarAttribute(WindowInUse().shell.menuHandle,
                            MENUBAR_PRESENT_PORT1 + static_cast<int>(i), ui::ATTR_DIMMED, dimmed);
}

}  // namespace shell
