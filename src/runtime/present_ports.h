#pragma once
// The serial ports present on this machine, as the system lists them, and
// what each entry of the port table opens. The Port menu and qd517ctl ports
// show the same.
#include <string>
#include <vector>

#include "runtime/ports.h"

namespace runtime {

struct PresentPort {
  std::string path;         // /dev/ttyUSB0, COM5
  std::string description;  // as the adapter names itself
  std::string manufacturer;
  std::string serialNumber;
  std::string byId;  // /dev/serial/by-id/... where the system has one
};

// The ports present now (pseudo-terminals are not among them).
std::vector<PresentPort> PresentPorts();

// The name to put into the port table for a present port: its by-id name
// where it has one, since that stays the same when the adapter is plugged
// into another socket or comes up as ttyUSB1 instead of ttyUSB0.
const std::string& StableName(const PresentPort& port);

// What a port entry opens: the device, and whether it is a demo device (an
// emu: entry) or a port on a serial device server (tcp://, rfc2217://).
struct EntryTarget {
  std::string device;
  bool demo = false;
  bool network = false;
};
EntryTarget EntryOf(const std::string& device);

// What an entry opens in words: the device, or "demo device (emu:...)" with
// demoText for the words.
std::string EntryText(const EntryTarget& target, const std::string& demoText);

// "description, maker, serial number, by-id name", leaving out what the
// system does not know.
std::string PortDetails(const PresentPort& port);

// What a network port entry opens, in words: "raw TCP to HOST, TCP port N"
// or "Telnet with RFC 2217 to HOST, TCP port N, line set to 1200 baud 8N1";
// empty for any other entry.
std::string NetworkDetails(const std::string& entry);

// The port table's devices (PortEntries) and the present ports, one port a
// line: "COM1  /dev/ttyS0"
// (or "demo device (emu:...)", or a network entry followed by what it opens),
// then "present  PATH  description, maker,
// serial number, by-id name" for each present port; demoText is the words
// for a demo device.
std::vector<std::string> PortListing(const PortEntries& devices,
                                     const std::vector<PresentPort>& present,
                                     const std::string& demoText);

}  // namespace runtime
