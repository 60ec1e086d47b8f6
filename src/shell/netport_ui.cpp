#include "shell/netport_ui.h"

#include <optional>
#include <string>
#include <vector>

#include "link/kommun.h"
#include "link/port_table.h"
#include "model/session.h"
#include "runtime/ports.h"
#include "runtime/ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/portmenu_ui.h"
#include "shell/qd517_ui.h"
#include "shell/statusbar_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

using Kind = runtime::NetworkEntry::Kind;

constexpr int kKindRaw = 0;
constexpr int kKindRfc2217 = 1;

// The network ports of the port table, by COM number.
struct Mapped {
  int port;
  runtime::NetworkEntry entry;
};
std::vector<Mapped> MappedPorts(const kommun::PortTable& table) {
  std::vector<Mapped> mapped;
  for (int n = 1; n <= runtime::kPortCount; ++n)
    if (const auto e = runtime::ParseNetworkEntry(kommun::PortDevice(table, n)))
      mapped.push_back({n, *e});
  return mapped;
}

void Show(int popup, const runtime::NetworkEntry& e) {
  ui::SetCtrlIndex(popup, NETPORT_KIND, e.kind == Kind::Rfc2217 ? kKindRfc2217 : kKindRaw);
  ui::SetCtrlVal(popup, NETPORT_HOST, e.host);
  ui::SetCtrlVal(popup, NETPORT_TCPPORT, e.port);
}

// What the fields say as a port table entry; nothing while the host cannot
// be one. Blanks around the host are a slip of the keyboard, not part of it.
std::optional<runtime::NetworkEntry> Entered(int popup) {
  runtime::NetworkEntry e;
  int kind = kKindRaw;
  ui::GetCtrlIndex(popup, NETPORT_KIND, &kind);
  e.kind = kind == kKindRfc2217 ? Kind::Rfc2217 : Kind::Raw;
  ui::GetCtrlVal(popup, NETPORT_HOST, &e.host);
  const auto first = e.host.find_first_not_of(" \t");
  const auto last = e.host.find_last_not_of(" \t");
  e.host = first == std::string::npos ? std::string() : e.host.substr(first, last - first + 1);
  ui::GetCtrlVal(popup, NETPORT_TCPPORT, &e.port);
  return runtime::ParseNetworkEntry(runtime::NetworkEntryText(e));
}

// Runs the popup; the entry the user accepted, or nothing.
std::optional<runtime::NetworkEntry> AskNetworkPort(const Window& w, int popup) {
  const std::vector<Mapped> mapped = MappedPorts(w.session.link.ports);
  ui::SetCtrlVal(popup, NETPORT_COM, "COM" + std::to_string(w.session.link.CommPort));
  ui::ClearListCtrl(popup, NETPORT_MAPPED);
  for (std::size_t i = 0; i < mapped.size(); ++i) {
    const std::string line =
        "COM" + std::to_string(mapped[i].port) + "  " + runtime::NetworkEntryText(mapped[i].entry);
    ui::InsertListItem(popup, NETPORT_MAPPED, -1, line, static_cast<int>(i));
  }
  ui::SetCtrlAttribute(popup, NETPORT_PROBLEM, ui::ATTR_VISIBLE, 0);
  if (const auto current = runtime::ParseNetworkEntry(kommun::PortDevice(w.session.link)))
    Show(popup, *current);
  for (;;) {
    int panel = 0, control = 0;
    if (ui::GetUserEvent(1, &panel, &control) != ui::EVENT_COMMIT) return std::nullopt;
    if (panel != popup) continue;
    if (control == NETPORT_CANCEL) return std::nullopt;
    if (control == NETPORT_MAPPED) {
      int index = -1;
      ui::GetCtrlIndex(popup, NETPORT_MAPPED, &index);
      if (index >= 0 && static_cast<std::size_t>(index) < mapped.size())
        Show(popup, mapped[static_cast<std::size_t>(index)].entry);
    } else if (control == NETPORT_OK) {
      const auto entry = Entered(popup);
      ui::SetCtrlAttribute(popup, NETPORT_PROBLEM, ui::ATTR_VISIBLE, entry ? 0 : 1);
      if (entry) return entry;
    }
  }
}

}  // namespace

void CmNetworkPort(int, int, void* callbackData, int) {
  Window& w = WindowOf(callbackData);
  if (w.session.link.CommPort < 1 || w.session.link.CommPort > runtime::kPortCount) return;
  const int popup = ui::LoadLocalizedPanel(ui::GetActivePanel(), kResourceFile, NETPORT,
                                           w.shell.LanguageFile, &w);
  if (popup < 0) return;
  ui::InstallPopup(popup);
  const auto entry = AskNetworkPort(w, popup);
  ui::RemovePopup(0);
  ui::DiscardPanel(popup);
  if (!entry) return;
  // The port is connected anew by the next device operation.
  w.session.link.ports.SetOverride(w.session.link.CommPort, runtime::NetworkEntryText(*entry));
  model::PortChanged(w.session);
}

void RegisterNetworkPortCallbacks() {
  ui::RegisterMenuCallbacks({{"CmNetworkPort", &CmNetworkPort}});
}

}  // namespace shell
