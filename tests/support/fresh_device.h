#pragma once
// The in-process virtual device behind port 1, built anew. The device of
// an emu: port entry lives for the whole run of a suite, its memory, faults
// and request counts included, so a test that wants the device as it leaves
// the factory asks for a fresh one instead of taking the port's.
#include <string>

#include "emulator/qd517.h"
#include "link/port_table.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"

namespace testsupport {

// Points entry 1 of the port table at `entry` ("emu:QD517-1,fast") with a
// factory-fresh device and returns it. Port 1 must be closed: an open port
// keeps its device.
inline emulator::QD517* FreshDevice(kommun::PortTable& ports, const std::string& entry) {
  // Naming another entry first makes the next look-up build a new device.
  ports.SetOverride(1, entry == "emu:QD517-0,ex,fast" ? "emu:QD517-1,fast" : "emu:QD517-0,ex,fast");
  runtime::rs232::VirtualDevice(1, kommun::PortDevice(ports, 1));
  ports.SetOverride(1, entry);
  return runtime::rs232::VirtualDevice(1, kommun::PortDevice(ports, 1));
}

}  // namespace testsupport
