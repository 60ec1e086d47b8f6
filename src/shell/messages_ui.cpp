#include "shell/messages_ui.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "link/kommun.h"
#include "model/konfig.h"
#include "model/message_ids.h"
#include "model/session.h"
#include "runtime/popup.h"
#include "runtime/rs232.h"
#include "runtime/ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

constexpr std::size_t kMessageChars = 99;  // the slot's text without its terminator

const char* Unit(const Window& w, int kind) {
  if (kind == model::kErrorKindInputLimit) return " mA";  // the device's current input limit
  return w.session.edited.OutpType == model::kOutpTypeCurrent ? " mA" : " V";
}

// Puts message number with the value and its unit into the composition
// slot, cut to the slot's 99 characters.
void ComposeMessage(const Window& w, int panel, int kind, int number, float value) {
  std::string text;
  ui::GetLabelFromIndex(panel, ERRORBOX_MESSAGE, number, &text);
  char formatted[64];  // the widest float "%7.2f" gives has 42 characters
  std::snprintf(formatted, sizeof formatted, "%7.2f", static_cast<double>(value));
  const std::string composed =
      std::string(Utf8Prefix(text, kMessageChars)) + formatted + Unit(w, kind);
  ui::ReplaceListItem(panel, ERRORBOX_MESSAGE, model::kMsgComposed,
                      Utf8Prefix(composed, kMessageChars), model::kMsgComposed);
}

// The messages of a port that would not open name the device and the group
// to join. They are not cut to the slot's length: the advice is at the end.

void ComposePortMessage(int panel, int number) {
  std::string text;
  ui::GetLabelFromIndex(panel, ERRORBOX_MESSAGE, number, &text);
  ui::ReplaceListItem(panel, ERRORBOX_MESSAGE, model::kMsgComposed,
                      runtime::rs232::FillOpenFailure(text), model::kMsgComposed);
}

}  // namespace

int WindowPopups::Error(int kind, int number, float value) {
  return shell::Error(w_, kind, number, value);
}
int WindowPopups::Warning(int kind, int number) {
  return shell::Warning(w_, kind, number);
}
void WindowPopups::TransferWindow(int operation, int percent, double delay) {
  shell::TransferWindow(w_, operation, percent, delay);
}

int LoadPopup(Window& w, int panelId) {
  const int panel = ui::LoadLocalizedPanel(ui::GetActivePanel(), kResourceFile, panelId,
                                           w.shell.LanguageFile, &w);
  if (panel < 0) return panel;
  if (ui::InstallPopup(panel) < 0) {
    ui::DiscardPanel(panel);
    return -1;
  }
  return panel;
}

void ClosePopup(int panel) {
  ui::RemovePopup(0);
  ui::DiscardPanel(panel);
}

int Error(Window& w, int kind, int number, float value) {
  // Without its panel there is nothing to answer; waiting would take the
  // next commit of some other panel instead.
  const int panel = LoadPopup(w, ERRORBOX);
  if (panel < 0) return 1;
  ui::SetCtrlIndex(panel, ERRORBOX_KIND, kind);
  if (value > 0.0f) {
    ComposeMessage(w, panel, kind, number, value);
    number = model::kMsgComposed;
  } else if (model::IsPortOpenMessage(number)) {
    ComposePortMessage(panel, number);
    number = model::kMsgComposed;
  }
  ui::SetCtrlIndex(panel, ERRORBOX_MESSAGE, number);
  int eventPanel = 0, control = 0;
  ui::GetUserEvent(1, &eventPanel, &control);
  ClosePopup(panel);
  return 1;
}

int Warning(Window& w, int kind, int number) {
  // A warning that cannot be shown is not agreed to.
  const int panel = LoadPopup(w, WARNINGBOX);
  if (panel < 0) return 0;
  ui::SetCtrlIndex(panel, WARNINGBOX_KIND, kind);
  ui::SetCtrlIndex(panel, WARNINGBOX_MESSAGE, number);
  int eventPanel = 0, control = 0;
  const int event = ui::GetUserEvent(1, &eventPanel, &control);
  ClosePopup(panel);
  return event == ui::EVENT_COMMIT && eventPanel == panel && control == WARNINGBOX_YES ? 1 : 0;
}

void TransferWindow(Window& w, int operation, int percent, double delay) {
  WaitPainted(delay);
  switch (operation) {
    case 0:
      // One progress popup at a time: a second open goes on with the first.
      if (w.shell.pHandle <= 0) {
        w.shell.pHandle = std::max(LoadPopup(w, TRANSFER), 0);
        w.shell.transferCancelled = false;
        kommun::ClearStopRequest(w.session.link);
        ui::SetInputDuringWaits(w.shell.pHandle, TRANSFER_CANCEL);
      }
      ui::ProcessDrawEvents();
      break;
    case 1:
      // Only our own popup is removed: without one, the top-most popup is
      // someone else's. A stop asked for ends with its window, so that the
      // exchanges after the transfer (a restart, the next reading) go out.
      ui::SetInputDuringWaits(0, 0);
      kommun::ClearStopRequest(w.session.link);
      if (w.shell.pHandle > 0) ClosePopup(w.shell.pHandle);
      w.shell.pHandle = 0;
      break;
    case 2:
      ui::SetCtrlVal(w.shell.pHandle, TRANSFER_PROGRESS, percent);
      ui::ProcessDrawEvents();  // the bar moves while the line is busy
      break;
    default:
      break;
  }
}

void InstallPopups(Window& w) {
  w.session.link.popups = &w.popups;
}

void WaitPainted(double seconds) {
  if (!(seconds > 0.0)) return;
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(std::min(seconds, 3600.0)));
  while (Clock::now() < end) {
    ui::ProcessDrawEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool TransferCancelled(const Window& w) {
  return w.shell.transferCancelled;
}

int CmTransferCancel(int panel, int control, int event, void* callbackData, int, int) {
  Window& w = WindowOf(callbackData);
  if (event != ui::EVENT_COMMIT || panel != w.shell.pHandle) return 0;
  w.shell.transferCancelled = true;
  kommun::RequestStop(w.session.link);
  ui::SetCtrlAttribute(panel, control, ui::ATTR_DIMMED, 1);  // taken; the word on the line ends
  return 1;
}

}  // namespace shell
