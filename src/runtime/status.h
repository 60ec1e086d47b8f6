#pragma once
// The main window's status bar as every part of the program reaches it:
// what just happened, the port in use, the result of the last exchange with
// the device and the device's password protection. The values are kept
// here; the windowed program installs a view that shows them. Without a
// window (qd517ctl, display-free tests) nothing is shown.
#include <string>

namespace runtime {

void StatusMessage(const std::string& text);  // what just happened
void StatusPort(const std::string& text);     // the port in use
void StatusLink(const std::string& text);     // result of the last exchange
void StatusProtection(int state);             // -1 unknown, 0 off, 1 on
// Whether the device holds the edited configuration: -1 unknown, 0 it
// differs, 1 it holds it.
void StatusDevice(int state);
// Which device mode drives the device's output: 0 none, 1 the simulation,
// 2 the adjustment, 3 both.
void StatusMode(int modes);

struct StatusFields {
  std::string message, port, link;
  int protection = -1;
  int device = -1;
  int modes = 0;
};
const StatusFields& CurrentStatus();
// Forgets everything shown (start-up).
void ResetStatus();

// Called with the fields and data after every change; nullptr: none.
using StatusView = void (*)(const StatusFields&, void* data);
void SetStatusView(StatusView view, void* data);
// Removes the view when it was installed with data (whose owner goes).
void ForgetStatusView(const void* data);

}  // namespace runtime
