#pragma once
// The receive and send commands of the windowed program's menu: the
// transfers of transfer/transfer.h with what the window shows afterwards.
#include "shell/window_ui.h"
#include "transfer/transfer.h"

namespace shell {

// Menu commands of the windowed program: receive from and send to the
// device, each ending with the menu marks and the main panel up to date.
void CmRecFromDev(int menuBar, int menuItem, void* callbackData, int panel);
void CmSendConfig(int menuBar, int menuItem, void* callbackData, int panel);

// The send command's work: the send, then the status bar, the menu marks
// and the main panel as the outcome leaves them.
transfer::SendResult SendAndShow(Window& w);

// Registers the two commands with the panels.
void RegisterTransferCallbacks();

}  // namespace shell
