#include "shell/window_ui.h"

#include "link/trace.h"
#include "runtime/status.h"

namespace shell {

namespace {

Window* inUse = nullptr;

}  // namespace

Window::~Window() {
  runtime::ForgetStatusView(this);
  if (session.link.popups == &popups) session.link.popups = nullptr;
  if (session.link.trace == &lines) kommun::SetTraceSink(session.link, nullptr);
}

Window& WindowOf(void* callbackData) {
  return *static_cast<Window*>(callbackData);
}

Window& WindowInUse() {
  if (inUse != nullptr) return *inUse;
  static Window beforeMain(model::session());
  return beforeMain;
}

UsingWindow::UsingWindow(Window& w) : previous_(inUse) {
  inUse = &w;
}

UsingWindow::~UsingWindow() {
  inUse = previous_;
}

}  // namespace shell
