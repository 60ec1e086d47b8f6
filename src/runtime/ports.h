#pragma once
// The port table: which device each serial port number 1 to 16 stands for.
// Entry n is the platform's name for COMn (/dev/ttyS(n-1) on Linux,
// \\.\COMn on Windows) unless the settings file overrides it
// ("COM1 = /dev/ttyUSB0", "COM1 = emu:QD517-1", "COM1 = tcp://box:4001").
#include <optional>
#include <string>

namespace runtime {

constexpr int kPortCount = 16;

// Device behind entry n (1..16); empty for a number outside the table.
std::string PortDevice(int n);
// Sets or, with an empty device, removes the override of entry n.
void SetPortOverride(int n, const std::string& device);
// The override of entry n, empty when there is none.
const std::string& PortOverride(int n);
void ClearPortOverrides();

// A device for this run only (qd517ctl --device): it stands in for entry n
// before any override and is never written to the settings file, so a
// command-line choice does not change the program's own port table.
void SetSessionDevice(int n, const std::string& device);

// A port on a serial device server: "tcp://HOST:PORT" passes the bytes as
// they are to a server whose serial side is set up already,
// "rfc2217://HOST:PORT" speaks Telnet with the COM port option and sets the
// server's line itself. HOST may be a name, an IPv4 address or an IPv6
// address in brackets.
struct NetworkEntry {
  enum class Kind { Raw, Rfc2217 };
  Kind kind = Kind::Raw;
  std::string host;  // without brackets
  int port = 0;      // 1 to 65535
};
// Whether the entry names a network port at all (by its scheme).
bool IsNetworkEntry(const std::string& entry);
// The parts of a network entry; nothing when it is none or malformed.
std::optional<NetworkEntry> ParseNetworkEntry(const std::string& entry);
// The entry text of a network port, as ParseNetworkEntry reads it back.
std::string NetworkEntryText(const NetworkEntry& entry);
// "HOST:PORT" ("[::1]:4001"), the way messages name the server.
std::string NetworkServerText(const NetworkEntry& entry);

}  // namespace runtime
