// The status fields and the view that shows them. No panel here: the
// transfers and qd517ctl link this part and report into it all the same.
#include "runtime/status.h"

namespace runtime {

namespace {

StatusFields fields;
StatusView view = nullptr;
void* viewData = nullptr;

void Show() {
  if (view) view(fields, viewData);
}

}  // namespace

void StatusMessage(const std::string& text) {
  fields.message = text;
  Show();
}

void StatusPort(const std::string& text) {
  fields.port = text;
  Show();
}

void StatusLink(const std::string& text) {
  fields.link = text;
  Show();
}

void StatusProtection(int state) {
  fields.protection = state < 0 ? -1 : state > 0 ? 1 : 0;
  Show();
}

void StatusDevice(int state) {
  const int shown = state < 0 ? -1 : state > 0 ? 1 : 0;
  if (shown == fields.device) return;  // asked after every user action
  fields.device = shown;
  Show();
}

void StatusMode(int modes) {
  if (modes == fields.modes) return;  // asked after every user action
  fields.modes = modes;
  Show();
}

const StatusFields& CurrentStatus() {
  return fields;
}

void ResetStatus() {
  fields = StatusFields{};
  Show();
}

void SetStatusView(StatusView v, void* data) {
  view = v;
  viewData = data;
  Show();
}

void ForgetStatusView(const void* data) {
  if (viewData != data) return;
  view = nullptr;
  viewData = nullptr;
}

}  // namespace runtime
