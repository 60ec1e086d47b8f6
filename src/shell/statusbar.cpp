/*
 * Shows the program's status in the main window's status bar and supplies its texts in the
 * window's language. InstallStatusBar hands ShowFields to the status module as its view;
 * ReportDone sends a finished message the other way, through StatusMessage.
 */
#include "shell/statusbar.h"

#include "link/kommun.h"
#include "runtime/ui.h"
#include "shell/mainpan.h"
#include "shell/qd517.h"
#include "shell/status.h"

namespace shell {

namespace ui = runtime::ui;

namespace {

enum Field { kMessageField = 0, kPortField = 1, kLinkField = 2, kProtectionField = 3 };

void ShowFields(const StatusFields& f) {
  // Without a window there is no bar to write to, and WindowText below needs that panel too.
  if (BkgndPanel <= 0) return;
  ui::SetStatusBarText(BkgndPanel, kMessageField, f.message);
  ui::SetStatusBarText(BkgndPanel, kPortField, f.port);
  ui::SetStatusBarText(BkgndPanel, kLinkField, f.link);
  // A negative value leaves the field blank, 0 shows the off text, and other values the on text.
  const std::string protection =
      f.protection < 0 ? std::string()
                       : WindowText(f.protection ? kTextProtectionOn : kTextProtectionOff);
  ui::SetStatusBarText(BkgndPanel, kProtectionField, protection);
}

}  // namespace

std::string WindowText(int item, const std::string& argument) {
  std::string text;
  ui::GetLabelFromIndex(BkgndPanel, BKGND_TEXTS, item, &text);
  // Only the first "%1" is replaced: "Saved %1" with "a" gives "Saved a".
  if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, argument);
  return text;
}

std::string PortName() { return "COM" + std::to_string(kommun::CommPort); }

void ReportDone(int item, const std::string& argument) {
  StatusMessage(WindowText(item, argument));
}

void InstallStatusBar() { SetStatusView(&ShowFields); }

}  // namespace shell
