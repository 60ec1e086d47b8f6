#include "cli/session.h"

#include <string>

#include "files/settings.h"
#include "link/kommun.h"
#include "runtime/rs232.h"

namespace cli {

void ChoosePort(model::Session& session, const PortOptions& options) {
  if (options.deviceGiven && options.device.empty())
    throw UsageError("--device takes a device path, an emu: name or a network port");
  files::ReadINIFile(session);  // a missing file leaves the defaults: port 1
  if (options.port != 0) session.link.CommPort = static_cast<int>(options.port);
  if (options.deviceGiven) {
    // A settings port outside the table would leave nothing to stand in for.
    if (session.link.CommPort < 1 || session.link.CommPort > kommun::kPortCount)
      session.link.CommPort = 1;
    session.link.ports.SetRunDevice(session.link.CommPort, options.device);
  }
}

bool OpenPort(model::Session& session) {
  if (!kommun::InitInterface(session.link)) return false;
  runtime::rs232::FlushOutQ(session.link.CommPort);
  runtime::rs232::FlushInQ(session.link.CommPort);
  return true;
}

}  // namespace cli
