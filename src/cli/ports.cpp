// qd517ctl ports: what each entry of the port table opens, then the serial
// ports present, one port a line, as the program's Port menu lists them.
#include "runtime/ports.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>
#include <memory>

#include "cli/commands.h"
#include "cli/json.h"
#include "files/settings.h"
#include "link/kommun.h"
#include "link/port_table.h"
#include "runtime/present_ports.h"

namespace cli {

namespace {

QString Text(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QJsonObject PortsJson(const runtime::PortEntries& devices,
                      const std::vector<runtime::PresentPort>& present) {
  QJsonArray table;
  for (int n = 1; n <= runtime::kPortCount; ++n) {
    const runtime::EntryTarget t = runtime::EntryOf(devices[static_cast<std::size_t>(n - 1)]);
    QJsonObject row{
        {"port", QStringLiteral("COM%1").arg(n)}, {"device", Text(t.device)}, {"demo", t.demo}};
    if (const auto e = runtime::ParseNetworkEntry(t.device)) {
      const bool raw = e->kind == runtime::NetworkEntry::Kind::Raw;
      row["network"] = QJsonObject{{"kind", raw ? "raw" : "rfc2217"},
                                   {"host", Text(e->host)},
                                   {"port", e->port},
                                   {"opens", Text(runtime::NetworkDetails(t.device))}};
    }
    table.append(row);
  }
  QJsonArray found;
  for (const auto& p : present)
    found.append(QJsonObject{{"path", Text(p.path)},
                             {"description", Text(p.description)},
                             {"manufacturer", Text(p.manufacturer)},
                             {"serialNumber", Text(p.serialNumber)},
                             {"byId", Text(p.byId)}});
  return QJsonObject{{"table", table}, {"present", found}};
}

int Ports(model::Session& session, bool json) {
  files::ReadINIFile(session);  // its [Ports] entries; a missing file leaves the defaults
  const auto present = runtime::PresentPorts();
  const runtime::PortEntries devices = kommun::PortDevices(session.link.ports);
  if (json) return PrintJson(PortsJson(devices, present)) ? kExitOk : kExitLink;
  for (const auto& line : runtime::PortListing(devices, present, "demo device"))
    std::printf("%s\n", line.c_str());
  return std::fflush(stdout) == 0 ? kExitOk : kExitLink;
}

}  // namespace

void AddPortsCommand(CommandLine& cl, model::Session& session) {
  auto json = std::make_shared<bool>(false);
  CLI::App& cmd = cl.Add("ports",
                         "list what COM1 to COM16 open (network ports with their server), then "
                         "the serial ports present",
                         Works::OnFiles, [&session, json] { return Ports(session, *json); });
  cmd.add_flag("--json", *json, "print one JSON document instead");
}

}  // namespace cli
