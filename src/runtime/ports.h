#pragma once
// Port numbers and port entries. Port number n is the platform's name for
// COMn (/dev/ttyS(n-1) on Linux, \\.\COMn on Windows) unless the session's
// port table sets another entry ("COM1 = /dev/ttyUSB0", "COM1 =
// emu:QD517-1", "COM1 = tcp://box:4001"); the link looks a number up in its
// table (link/port_table.h) and hands the devices to the serial port.
#include <array>
#include <optional>
#include <string>

namespace runtime {

constexpr int kPortCount = 16;

// The device behind each port number, entry n at index n - 1.
using PortEntries = std::array<std::string, kPortCount>;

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
