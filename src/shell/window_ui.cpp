#include "shell/window_ui.h"

namespace shell {

namespace {

Window* inUse = nullptr;

}  // namespace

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
