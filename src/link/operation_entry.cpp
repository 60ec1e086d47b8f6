#include "link/operation_entry.h"

#include <chrono>
#include <cstdio>

#include "link/port_table.h"
#include "model/message_ids.h"
#include "runtime/present_ports.h"
#include "runtime/texts_en.h"

namespace kommun {

namespace en = runtime::texts_en;

namespace {

// The port as the history names it: an adapter's stable by-id name where
// the system has one (ttyUSB0 today may be ttyUSB1 tomorrow), with the
// device it opened; a network address or demo device as it is.
std::string StablePortName(const std::string& device) {
  if (device.rfind("/dev/", 0) != 0 || device.rfind("/dev/serial/", 0) == 0) return device;
  for (const runtime::PresentPort& p : runtime::PresentPorts())
    if (p.path == device && !p.byId.empty()) return p.byId + " (" + device + ")";
  return device;
}

}  // namespace

OperationEntry::OperationEntry(model::Session& s, model::OperationKind kind)
    : session_(s), listener_(s.link.popups, said_, linkFailed_) {
  entry_.kind = kind;
  entry_.started = std::chrono::system_clock::now();
  entry_.port = StablePortName(kommun::PortDevice(s.link));
  s.link.popups = &listener_;
}

OperationEntry::~OperationEntry() {
  // A way out that forgot its outcome is recorded as failed rather than lost.
  End(model::OperationOutcome::Failed);
}

void OperationEntry::End(model::OperationOutcome outcome, const std::string& message) {
  if (ended_) return;
  ended_ = true;
  session_.link.popups = listener_.next();
  entry_.outcome = outcome;
  entry_.ended = std::chrono::system_clock::now();
  entry_.message = said_;
  if (!message.empty()) entry_.message += (said_.empty() ? "" : " ") + message;
  // A port that would not open is named in the message as "%1".
  for (auto at = entry_.message.find("%1"); at != std::string::npos;
       at = entry_.message.find("%1", at + entry_.port.size()))
    entry_.message.replace(at, 2, entry_.port);
  // The log in use when the operation ends: the history may have been
  // switched on or moved meanwhile.
  model::RecordOperation(session_.operationLog, entry_);
}

void OperationEntry::Listener::Add(const std::string& text) {
  if (text.empty()) return;
  if (!said_.empty()) said_ += ' ';
  said_ += text;
}

int OperationEntry::Listener::Error(int kind, int number, float value) {
  std::string text = number >= 0 && number < static_cast<int>(std::size(en::kErrorMessage))
                         ? en::kErrorMessage[number]
                         : "";
  if (value > 0.0f) {
    char v[32];
    std::snprintf(v, sizeof v, " %g", static_cast<double>(value));
    text += v;
  }
  Add(text);
  if (kind == model::kErrorKindLink || kind == model::kErrorKindTimeout) linkFailed_ = true;
  return runtime::Error(next_, kind, number, value);
}

int OperationEntry::Listener::Warning(int kind, int number) {
  const int yes = runtime::Warning(next_, kind, number);
  const char* text = number >= 0 && number < static_cast<int>(std::size(en::kWarningMessage))
                         ? en::kWarningMessage[number]
                         : "";
  Add(std::string(text) + (yes ? " (yes)" : " (no)"));
  return yes;
}

}  // namespace kommun
