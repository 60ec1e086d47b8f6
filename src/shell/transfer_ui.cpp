// The receive and send commands of the menu: the transfers of
// transfer/transfer.cpp with what the window shows afterwards.
#include "shell/transfer_ui.h"

#include "files/configfile.h"
#include "files/menumarks_ui.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/session.h"
#include "runtime/status.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/qd517_ui.h"
#include "shell/statusbar_ui.h"
#include "shell/unsaved_ui.h"

using namespace ids;

namespace shell {

namespace {

int SentText(const Window& w, transfer::SendResult result) {
  switch (result) {
    case transfer::SendResult::Sent:
      return kTextSent;
    case transfer::SendResult::WriteFailed:
      return TransferCancelled(w) ? kTextSendCancelled : kTextSentInPart;
    case transfer::SendResult::NotStarted:
    case transfer::SendResult::Aborted:
      break;
  }
  return kTextNotSent;
}

}  // namespace

void CmRecFromDev(int, int, void* callbackData, int) {
  Window& w = WindowOf(callbackData);
  if (!MayDropChanges(w)) return;
  if (!transfer::ReceiveConfiguration(w.session)) {
    ReportDone(w, kTextNotReceived, PortName(w));
    return;
  }
  files::FromDevice(w.session, w.session.link.CommPort);  // in no file now
  model::ConfigurationChanged(w.session);
  ReportDone(w, kTextReceived, PortName(w));
  // Word 125 came with the configuration.
  runtime::StatusProtection(
      (w.session.image[model::mem::FunctionFlags] & model::mem::kPasswordOn) ? 1 : 0);
}

void CmSendConfig(int, int, void* callbackData, int) {
  SendAndShow(WindowOf(callbackData));
}

transfer::SendResult SendAndShow(Window& w) {
  const transfer::SendResult result = transfer::SendConfiguration(w.session);
  ReportDone(w, SentText(w, result), PortName(w));
  // Without the port or the password nothing was read and nothing changed.
  if (result == transfer::SendResult::NotStarted) return result;
  // An accepted trip-variant warning has switched the trip function off in
  // Save and changed the trip option (the marks follow the option), even
  // when a later check stopped the send, so the panel is brought up to date
  // on every way out.
  model::ConfigurationChanged(w.session);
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
