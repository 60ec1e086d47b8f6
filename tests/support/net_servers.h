#pragma once
// Serial device servers in front of a pseudo-terminal, on loopback ports of
// the test's choosing: Debian's ser2net, raw or with Telnet's COM port
// option, and a small RFC 2217 server on Python's serial package. Both are
// real programs run as processes; every wait on them is bounded, and a
// server that cannot be started says why in Error().
#include <sys/types.h>

#include <string>

#include "support/emu_tool.h"

namespace linktest {

class ServerProcess {
 public:
  ServerProcess() = default;
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Empty once the server listens; else why it does not.
  const std::string& Error() const { return error_; }
  int Port() const { return port_; }
  // The port table entry that reaches it: "tcp://127.0.0.1:PORT" or
  // "rfc2217://127.0.0.1:PORT".
  std::string Entry() const;
  // Ends the server at once (SIGKILL), as a crashing or unplugged one ends.
  void Kill();
  // What the server wrote to its standard output and error so far.
  std::string Log() const;

 protected:
  // Starts argv and waits until something listens on port.
  void Spawn(const std::vector<std::string>& argv, int port, bool rfc2217);
  TempDir dir_;

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  bool rfc2217_ = false;
  std::string error_;
};

class Ser2net : public ServerProcess {
 public:
  enum class Mode { Raw, Rfc2217 };
  // On `port`, or on a free one the system gives when it is 0. Without
  // chardelay, ser2net sends what the device sent at once instead of
  // waiting two character times (17 ms at 1200 baud) for more.
  Ser2net(const std::string& pty, Mode mode, int port = 0, bool chardelay = true);
};

// serial.rfc2217.PortManager between one connection at a time and the pty.
class PySerialServer : public ServerProcess {
 public:
  explicit PySerialServer(const std::string& pty);
};

// A loopback port nothing listens on now (the next free one the system gives).
int FreeLoopbackPort();

}  // namespace linktest
