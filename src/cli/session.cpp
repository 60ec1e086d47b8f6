#include "cli/session.h"

#include <cstdio>
#include <string>

#include "files/settings.h"
#include "link/kommun.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"

namespace cli {

int Usage(const char* message) {
  std::fprintf(stderr, "qd517ctl: %s\n", message);
  return kExitUsage;
}

bool ChoosePort(Args& args) {
  std::string device;
  std::string port;
  const bool byDevice = TakeOption(args, "--device", device);
  const bool byPort = TakeOption(args, "--port", port);
  if (byDevice && byPort) {
    Usage("--device and --port exclude each other");
    return false;
  }
  files::ReadINIFile();  // a missing file leaves the defaults: port 1
  if (byPort) {
    long n = 0;
    if (!ParseInt(port, n) || n < 1 || n > runtime::kPortCount) {
      Usage("--port takes a port number 1 to 16");
      return false;
    }
    kommun::CommPort = static_cast<int>(n);
  }
  if (byDevice) {
    if (device.empty()) {
      Usage("--device takes a device path or an emu: name");
      return false;
    }
    // A settings port outside the table would leave nothing to stand in for.
    if (kommun::CommPort < 1 || kommun::CommPort > runtime::kPortCount) kommun::CommPort = 1;
    runtime::SetSessionDevice(kommun::CommPort, device);
  }
  return true;
}

bool NoMoreArgs(const Args& args) {
  if (args.empty()) return true;
  std::fprintf(stderr, "qd517ctl: unexpected argument '%s'\n", args.front().c_str());
  return false;
}

bool OpenPort() {
  if (!kommun::InitInterface()) return false;
  runtime::rs232::FlushOutQ(kommun::CommPort);
  runtime::rs232::FlushInQ(kommun::CommPort);
  return true;
}

}  // namespace cli
