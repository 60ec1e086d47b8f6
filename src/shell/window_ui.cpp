#include "shell/window_ui.h"

#include "link/trace.h"
#include "runtime/status.h"

namespace shell {

Window::~Window() {
  runtime::ForgetStatusView(this);
  if (session.link.popups == &popups) session.link.popups = nullptr;
  if (session.link.trace == &lines) kommun::SetTraceSink(session.link, nullptr);
}

Window& WindowOf(void* callbackData) {
  return *static_cast<Window*>(callbackData);
}

}  // namespace shell
