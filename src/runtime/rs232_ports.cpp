#include <QSerialPortInfo>
#include <filesystem>
#include <map>
#include <system_error>

#include "runtime/ports.h"
#include "runtime/present_ports.h"

namespace runtime {

namespace {

// Each by-id link by the device it leads to.
std::map<std::string, std::string> ByIdNames() {
  std::map<std::string, std::string> names;
  std::error_code ec;
  const std::filesystem::path dir("/dev/serial/by-id");
  // With ec given, a folder that cannot be opened yields an empty range instead of an exception,
  // so the map stays empty.
  for (const auto& link : std::filesystem::directory_iterator(dir, ec)) {
    std::error_code bad;
    const auto target = std::filesystem::canonical(link.path(), bad);
    // A link whose target is gone is skipped; of two links to one device, the one visited last
    // stays.
    if (!bad) names[target.string()] = link.path().string();
  }
  return names;
}

std::string Utf8(const QString& text) {
  return text.toUtf8().toStdString();
}

void Add(std::string& line, const std::string& part) {
  // Skipping empty parts avoids stray commas: "A", "", "B" gives "A, B".
  if (part.empty()) return;
  if (!line.empty()) line += ", ";
  line += part;
}

}  // namespace

std::vector<PresentPort> PresentPorts() {
  const auto byId = ByIdNames();
  std::vector<PresentPort> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    PresentPort p;
    p.path = Utf8(info.systemLocation());
    p.description = Utf8(info.description());
    p.manufacturer = Utf8(info.manufacturer());
    p.serialNumber = Utf8(info.serialNumber());
    // The keys are resolved paths, so this matches only where systemLocation is spelled the same,
    // such as /dev/ttyUSB0.
    if (const auto it = byId.find(p.path); it != byId.end()) p.byId = it->second;
    ports.push_back(std::move(p));
  }
  return ports;
}

// The result refers into port and is valid only while port lives.
const std::string& StableName(const PresentPort& port) {
  return port.byId.empty() ? port.path : port.byId;
}

EntryTarget EntryOf(const std::string& device) {
  EntryTarget t;
  t.device = device;
  t.demo = t.device.rfind("emu:", 0) == 0;
  t.network = IsNetworkEntry(t.device);
  return t;
}

std::string NetworkDetails(const std::string& entry) {
  const auto e = ParseNetworkEntry(entry);
  if (!e) return IsNetworkEntry(entry) ? "not a network port entry (tcp://HOST:PORT)" : "";
  const std::string where = " to " + e->host + ", TCP port " + std::to_string(e->port);
  return e->kind == NetworkEntry::Kind::Raw
             ? "raw TCP" + where
             : "Telnet with RFC 2217" + where + ", line set to 1200 baud 8N1";
}

std::string EntryText(const EntryTarget& target, const std::string& demoText) {
  return target.demo ? demoText + " (" + target.device + ")" : target.device;
}

std::string PortDetails(const PresentPort& port) {
  std::string details;
  Add(details, port.description);
  Add(details, port.manufacturer);
  Add(details, port.serialNumber);
  Add(details, port.byId);
  return details;
}

std::vector<std::string> PortListing(const PortEntries& devices,
                                     const std::vector<PresentPort>& present,
                                     const std::string& demoText) {
  std::vector<std::string> lines;
  for (int n = 1; n <= kPortCount; ++n) {
    std::string line = "COM" + std::to_string(n);
    line.append(n < 10 ? 4 : 3, ' ');
    const EntryTarget target = EntryOf(devices[static_cast<size_t>(n - 1)]);
    line += EntryText(target, demoText);
    if (target.network) line += "  network port: " + NetworkDetails(target.device);
    lines.push_back(line);
  }
  for (const PresentPort& p : present) {
    const std::string details = PortDetails(p);
    lines.push_back("present  " + p.path + (details.empty() ? "" : "  " + details));
  }
  return lines;
}

}  // namespace runtime
