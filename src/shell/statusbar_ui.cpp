#include "shell/statusbar_ui.h"

#include <utility>

#include "link/kommun.h"
#include "link/trace.h"
#include "model/konfig.h"
#include "runtime/present_ports.h"
#include "runtime/status.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

enum Field {
  kMessageField = 0,
  kPortField = 1,
  kLinkField = 2,
  kProtectionField = 3,
  kDeviceField = 4
};

void ShowFields(const runtime::StatusFields& f) {
  if (WindowInUse().shell.BkgndPanel <= 0) return;
  ui::SetStatusBarText(WindowInUse().shell.BkgndPanel, kMessageField, f.message);
  ui::SetStatusBarText(WindowInUse().shell.BkgndPanel, kPortField, f.port);
  ui::SetStatusBarText(WindowInUse().shell.BkgndPanel, kLinkField, f.link);
  const std::string protection =
      f.protection < 0 ? std::string()
                       : WindowText(f.protection ? kTextProtectionOn : kTextProtectionOff);
  ui::SetStatusBarText(WindowInUse().shell.BkgndPanel, kProtectionField, protection);
  // While a mode drives the output, the device's working values are not its
  // configuration: that is what the field says then.
  constexpr int kModeText[4] = {-1, kTextSimulationDrives, kTextAdjustmentDrives, kTextBothDrive};
  const int item = f.modes > 0 && f.modes < 4 ? kModeText[f.modes]
                   : f.device < 0             ? -1
                   : f.device                 ? kTextDeviceHolds
                                              : kTextDeviceDiffers;
  const std::string device = item < 0 ? std::string() : WindowText(item);
  ui::SetStatusBarText(WindowInUse().shell.BkgndPanel, kDeviceField, device);
}

// The result of the last exchange: what the link made of the last reply.
class LinkStatus final : public kommun::TraceSink {
 public:
  void Frame(const kommun::TraceEntry& e) override {
    if (e.kind != kommun::TraceEntry::Kind::Received) return;
    using V = kommun::TraceEntry::Verdict;
    int item = kTextReplyPortFailed;
    switch (e.verdict) {
      case V::Ok:
        item = kTextReplyOk;
        break;
      case V::Late:
        item = kTextReplyLate;
        break;
      case V::Stale:
        return;  // an earlier request's reply says nothing of this one yet
      case V::BadCrc:
        item = kTextReplyBadCrc;
        break;
      case V::WrongEcho:
        item = kTextReplyWrongEcho;
        break;
      case V::Short:
        item = kTextReplyShort;
        break;
      case V::NoReply:
        item = kTextReplyNone;
        break;
      case V::PortError:
        item = kTextReplyPortFailed;
        break;
    }
    if (item != WindowInUse().shell.linkItem)
      runtime::StatusLink(WindowText(item));  // 128 replies a receive
    WindowInUse().shell.linkItem = item;
  }
  void Forget() { WindowInUse().shell.linkItem = -1; }
  // The last reply's verdict in the current language.
  void SayAgain() {
    if (WindowInUse().shell.linkItem >= 0)
      runtime::StatusLink(WindowText(WindowInUse().shell.linkItem));
  }
};
LinkStatus linkStatus;

// The link reports to one sink: this one hands every entry to the status
// bar and to the traffic window, when there is one.
class LineSinks final : public kommun::TraceSink {
 public:
  void Frame(const kommun::TraceEntry& e) override {
    linkStatus.Frame(e);
    if (traffic) traffic->Frame(e);
  }
  kommun::TraceSink* traffic = nullptr;
};
LineSinks lineSinks;

}  // namespace

std::string WindowText(int item, const std::string& argument) {
  return WindowTextOf(item, {argument});
}

std::string WindowTextOf(int item, const std::vector<std::string>& arguments) {
  std::string text;
  ui::GetLabelFromIndex(WindowInUse().shell.BkgndPanel, BKGND_TEXTS, item, &text);
  // Each mark once, from the last so that "%1" does not take "%10"; an
  // argument's own "%2" stays as it is.
  for (std::size_t i = arguments.size(); i-- > 0;) {
    // Appended, not joined with +: GCC 12 at -O3 warns falsely (-Wrestrict)
    // about a literal joined to a temporary string.
    std::string mark = "%";
    mark += std::to_string(i + 1);
    if (const auto at = text.find(mark); at != std::string::npos)
      text.replace(at, mark.size(), arguments[i]);
  }
  return text;
}

std::string PortName() {
  return "COM" + std::to_string(model::session().link.CommPort);
}

void ReportDone(int item, const std::string& argument) {
  ReportDone(item, std::vector<std::string>{argument});
}

void ReportDone(int item, const std::vector<std::string>& arguments) {
  ReportDoneIn(item, [arguments] { return arguments; });
}

void ReportDoneIn(int item, std::function<std::vector<std::string>()> arguments) {
  WindowInUse().shell.reportItem = item;
  WindowInUse().shell.reportArguments = std::move(arguments);
  runtime::StatusMessage(WindowTextOf(item, WindowInUse().shell.reportArguments()));
}

void ShowPort() {
  const runtime::EntryTarget target = runtime::EntryOf(model::session().link.CommPort);
  WindowInUse().shell.portShown =
      target.demo ? WindowText(kTextPortDemo, PortName()) : PortName() + ": " + target.device;
  runtime::StatusPort(WindowInUse().shell.portShown);
}

void PortChanged() {
  model::ForgetDevice();
  linkStatus.Forget();
  runtime::StatusLink(std::string());
  ShowPort();
}

void RetellStatus() {
  if (WindowInUse().shell.reportItem >= 0 && WindowInUse().shell.reportArguments)
    runtime::StatusMessage(
        WindowTextOf(WindowInUse().shell.reportItem, WindowInUse().shell.reportArguments()));
}

void InstallStatusBar() {
  runtime::SetStatusView(&ShowFields);
  // At start-up, and again at a language change: every field in the words
  // of the new language.
  const std::string& port = runtime::CurrentStatus().port;
  if (port.empty() || port == WindowInUse().shell.portShown) ShowPort();
  linkStatus.SayAgain();
  kommun::SetTraceSink(model::session().link, &lineSinks);
}

void SetTrafficSink(kommun::TraceSink* sink) {
  lineSinks.traffic = sink;
}

}  // namespace shell
