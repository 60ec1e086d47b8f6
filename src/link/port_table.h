#pragma once
// Looking a port number up in a session's port table: the device the link
// opens for it, and what the Port menu and qd517ctl ports list.
#include <string>

#include "model/link_state.h"
#include "runtime/ports.h"

namespace kommun {

// The device behind entry n (1..16): the run's device, else the override,
// else the platform's name for COMn; empty for a number outside the table.
std::string PortDevice(const PortTable& table, int n);
// The device behind the link's own port.
std::string PortDevice(const LinkState& link);
// The device behind every entry, as the serial port and the listings take
// them.
runtime::PortEntries PortDevices(const PortTable& table);

}  // namespace kommun
