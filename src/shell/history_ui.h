#pragma once
// The device history in the window: the recorder that keeps every device
// operation of the run (told in the status bar), the History window of
// the Device menu, and the option that turns the history off.
#include <memory>

#include "shell/window_ui.h"

namespace history {
class Recorder;
}

namespace shell {

// Keeps the window's device operations in the history for its lifetime;
// main makes one once the window is built. The first start says in the
// status bar where the history is kept; a database that cannot be written
// is told there once, and again once it can.
class WindowRecording {
 public:
  // Into the window's session's operation log.
  explicit WindowRecording(Window& w);
  ~WindowRecording();
  WindowRecording(const WindowRecording&) = delete;
  WindowRecording& operator=(const WindowRecording&) = delete;

  // Follows the user's settings again (the option was switched).
  void Restart();
  // Waits up to timeoutMs for what is queued to be written (tests, the end).
  bool Drain(int timeoutMs);

 private:
  Window& w_;
  std::unique_ptr<history::Recorder> recorder_;
};

// The check mark of Options, Keep device history, from the user's settings.
void MarkHistoryOption(const Window& w);

// Menu commands.
void CmHistory(int menuBar, int menuItem, void* callbackData, int panel);
void CmHistoryOnOff(int menuBar, int menuItem, void* callbackData, int panel);
void CmHistorySettings(int menuBar, int menuItem, void* callbackData, int panel);

void RegisterHistoryCallbacks();

}  // namespace shell
