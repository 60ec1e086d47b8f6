#include "link/port_table.h"

#include "runtime/platform.h"

namespace kommun {

// One table of port numbers on both sides of the serial port's interface.
static_assert(kPortCount == runtime::kPortCount);

std::string PortDevice(const PortTable& table, int n) {
  if (!PortTable::InTable(n)) return {};
  std::string chosen = table.Chosen(n);
  return chosen.empty() ? runtime::platform::SerialPortName(n) : chosen;
}

std::string PortDevice(const LinkState& link) {
  return PortDevice(link.ports, link.CommPort);
}

runtime::PortEntries PortDevices(const PortTable& table) {
  runtime::PortEntries devices;
  for (int n = 1; n <= kPortCount; ++n)
    devices[static_cast<std::size_t>(n - 1)] = PortDevice(table, n);
  return devices;
}

}  // namespace kommun
