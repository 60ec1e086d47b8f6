#include "shell/statusbar_ui.h"

#include <utility>

#include "link/kommun.h"
#include "link/port_table.h"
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

void ShowFields(const runtime::StatusFields& f, void* data) {
  const Window& w = WindowOf(data);
  const int bkgnd = w.shell.BkgndPanel;
  if (bkgnd <= 0) return;
  ui::SetStatusBarText(bkgnd, kMessageField, f.message);
  ui::SetStatusBarText(bkgnd, kPortField, f.port);
  ui::SetStatusBarText(bkgnd, kLinkField, f.link);
  const std::string protection =
      f.protection < 0 ? std::string()
                       : WindowText(w, f.protection ? kTextProtectionOn : kTextProtectionOff);
  ui::SetStatusBarText(bkgnd, kProtectionField, protection);
  // While a mode drives the output, the device's working values are not its
  // configuration: that is what the field says then.
  constexpr int kModeText[4] = {-1, kTextSimulationDrives, kTextAdjustmentDrives, kTextBothDrive};
  const int item = f.modes > 0 && f.modes < 4 ? kModeText[f.modes]
                   : f.device < 0             ? -1
                   : f.device                 ? kTextDeviceHolds
                                              : kTextDeviceDiffers;
  const std::string device = item < 0 ? std::string() : WindowText(w, item);
  ui::SetStatusBarText(bkgnd, kDeviceField, device);
}

// The status bar's item for what the link made of a reply; -1 for a reply
// that says nothing of the request in hand.
int ReplyItem(kommun::TraceEntry::Verdict verdict) {
  using V = kommun::TraceEntry::Verdict;
  switch (verdict) {
    case V::Ok:
      return kTextReplyOk;
    case V::Late:
      return kTextReplyLate;
    case V::Stale:
      return -1;  // an earlier request's reply says nothing of this one yet
    case V::BadCrc:
      return kTextReplyBadCrc;
    case V::WrongEcho:
      return kTextReplyWrongEcho;
    case V::Short:
      return kTextReplyShort;
    case V::NoReply:
      return kTextReplyNone;
    case V::PortError:
      return kTextReplyPortFailed;
  }
  return kTextReplyPortFailed;
}

// The last reply's verdict in the current language.
void SayLinkAgain(const Window& w) {
  if (w.shell.linkItem >= 0) runtime::StatusLink(WindowText(w, w.shell.linkItem));
}

}  // namespace

// The result of the last exchange: what the link made of the last reply,
// and the lines of the traffic window.
void LineSinks::Frame(const kommun::TraceEntry& e) {
  const int item = e.kind == kommun::TraceEntry::Kind::Received ? ReplyItem(e.verdict) : -1;
  if (item >= 0) {
    if (item != w_.shell.linkItem)
      runtime::StatusLink(WindowText(w_, item));  // 128 replies a receive
    w_.shell.linkItem = item;
  }
  if (traffic) traffic->Frame(e);
}

std::string WindowText(const Window& w, int item, const std::string& argument) {
  return WindowTextOf(w, item, {argument});
}

std::string WindowTextOf(const Window& w, int item, const std::vector<std::string>& arguments) {
  std::string text;
  ui::GetLabelFromIndex(w.shell.BkgndPanel, BKGND_TEXTS, item, &text);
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

std::string PortName(const Window& w) {
  return "COM" + std::to_string(w.session.link.CommPort);
}

void ReportDone(Window& w, int item, const std::string& argument) {
  ReportDone(w, item, std::vector<std::string>{argument});
}

void ReportDone(Window& w, int item, const std::vector<std::string>& arguments) {
  ReportDoneIn(w, item, [arguments] { return arguments; });
}

void ReportDoneIn(Window& w, int item, std::function<std::vector<std::string>()> arguments) {
  w.shell.reportItem = item;
  w.shell.reportArguments = std::move(arguments);
  runtime::StatusMessage(WindowTextOf(w, item, w.shell.reportArguments()));
}

void ShowPort(Window& w) {
  const runtime::EntryTarget target = runtime::EntryOf(kommun::PortDevice(w.session.link));
  w.shell.portShown =
      target.demo ? WindowText(w, kTextPortDemo, PortName(w)) : PortName(w) + ": " + target.device;
  runtime::StatusPort(w.shell.portShown);
}

void PortChanged(Window& w) {
  model::ForgetDevice(w.session);
  w.shell.linkItem = -1;
  runtime::StatusLink(std::string());
  ShowPort(w);
}

void RetellStatus(const Window& w) {
  if (w.shell.reportItem >= 0 && w.shell.reportArguments)
    runtime::StatusMessage(WindowTextOf(w, w.shell.reportItem, w.shell.reportArguments()));
}

void InstallStatusBar(Window& w) {
  runtime::SetStatusView(&ShowFields, &w);
  // At start-up, and again at a language change: every field in the words
  // of the new language.
  const std::string& port = runtime::CurrentStatus().port;
  if (port.empty() || port == w.shell.portShown) ShowPort(w);
  SayLinkAgain(w);
  kommun::SetTraceSink(w.session.link, &w.lines);
}

void SetTrafficSink(Window& w, kommun::TraceSink* sink) {
  w.lines.traffic = sink;
}

}  // namespace shell
