#include "cli/session.h"

#include <string>

#include "files/settings.h"
#include "link/kommun.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"

namespace cli {

void ChoosePort(const PortOptions& options) {
  if (options.deviceGiven && options.device.empty())
    throw UsageError("--device takes a device path, an emu: name or a network port");
  files::ReadINIFile(model::session(),
                     kommun::CommPort);  // a missing file leaves the defaults: port 1
  if (options.port != 0) kommun::CommPort = static_cast<int>(options.port);
  if (options.deviceGiven) {
    // A settings port outside the table would leave nothing to stand in for.
    if (kommun::CommPort < 1 || kommun::CommPort > runtime::kPortCount) kommun::CommPort = 1;
    runtime::SetSessionDevice(kommun::CommPort, options.device);
  }
}

bool OpenPort() {
  if (!kommun::InitInterface()) return false;
  runtime::rs232::FlushOutQ(kommun::CommPort);
  runtime::rs232::FlushInQ(kommun::CommPort);
  return true;
}

}  // namespace cli
