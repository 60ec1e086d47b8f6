// The receive and send commands of the menu: the transfers of
// transfer_core.cpp with what the window shows afterwards.
#include "shell/transfer.h"

#include "files/menumarks.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "runtime/ui.h"
#include "shell/mainpan.h"
#include "shell/messages.h"
#include "shell/qd517.h"
#include "shell/status.h"
#include "shell/statusbar.h"
#include "shell/unsaved.h"

namespace shell {

namespace {

int SentText(SendResult result) {
  switch (result) {
    case SendResult::Sent:
      return kTextSent;
    case SendResult::WriteFailed:
      return TransferCancelled() ? kTextSendCancelled : kTextSentInPart;
    case SendResult::NotStarted:
    case SendResult::Aborted:
      break;
  }
  return kTextNotSent;
}

}  // namespace

void CmRecFromDev(int, int, void*, int) {
  if (!MayDropChanges()) return;
  if (!ReceiveConfiguration()) {
    ReportDone(kTextNotReceived, PortName());
    return;
  }
  files::DeviceTypeMenuMarker();
  ShowAll();
  ReportDone(kTextReceived, PortName());
  // Word 125 came with the configuration.
  StatusProtection((model::EE[model::mem::FunctionFlags] & model::mem::kPasswordOn) ? 1 : 0);
}

void CmSendConfig(int, int, void*, int) {
  SendAndShow();
}

SendResult SendAndShow() {
  const SendResult result = SendConfiguration();
  ReportDone(SentText(result), PortName());
  // Without the port or the password nothing was read and nothing changed.
  if (result == SendResult::NotStarted) return result;
  // An accepted trip-variant warning has switched the trip function off in
  // Save and changed the trip option, even when a later check stopped the
  // send, so the marks and the panel are brought up to date on every way out.
  files::DeviceTypeMenuMarker();
  ShowAll();
  return result;
}

void RegisterTransferCallbacks() {
  runtime::ui::RegisterMenuCallbacks({
      {"CmRecFromDev", &CmRecFromDev},
      {"CmSendConfig", &CmSendConfig},
  });
  runtime::ui::RegisterCtrlCallbacks({{"CmTransferCancel", &CmTransferCancel}});
}

}  // namespace shell
