// The receive and send commands of the menu: the transfers of
// transfer_core.cpp with what the window shows afterwards.
#include "files/menumarks.h"
#include "runtime/ui.h"
#include "shell/qd517.h"
#include "shell/transfer.h"

namespace shell {

void CmRecFromDev(int, int, void*, int) {
  if (!ReceiveConfiguration()) return;
  files::DeviceTypeMenuMarker();
  ShowAll();
}

void CmSendConfig(int, int, void*, int) {
  // Without the port or the password nothing was read and nothing changed.
  if (SendConfiguration() == SendResult::NotStarted) return;
  // An accepted trip-variant warning has switched the trip function off in
  // Save and changed the trip option, even when a later check stopped the
  // send, so the marks and the panel are brought up to date on every way out.
  files::DeviceTypeMenuMarker();
  ShowAll();
}

void RegisterTransferCallbacks() {
  runtime::ui::RegisterMenuCallbacks({
      {"CmRecFromDev", &CmRecFromDev},
      {"CmSendConfig", &CmSendConfig},
  });
}

}  // namespace shell
