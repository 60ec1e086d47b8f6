#pragma once
// One main window over one technician's work: the session it shows and
// edits, and the window's own state (its panels, its language). Every panel
// the window loads is handed the window as callbackData, so that each
// handler finds the window it serves (WindowOf) instead of a program-wide
// name; functions of the shell take the window, or the part they need.
#include "adjust/adjust_state_ui.h"
#include "linear/editor_state_ui.h"
#include "measure/display_state_ui.h"
#include "model/session.h"
#include "shell/shell_state_ui.h"
#include "shell/window_parts_ui.h"
#include "simulate/simulat_state_ui.h"

namespace shell {

class WindowRecording;

struct Window {
  explicit Window(model::Session& s) : session(s) {}
  // Takes back what points at the window from outside it: the status view,
  // the popups and the session's trace sink, where they are this window's.
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  model::Session& session;
  ShellState shell;
  linear::EditorState editor;
  measure::DisplayState measurement;  // the measured-value display and its recording runs
  simulate::SimulateState simulation;
  adjust::AdjustState adjustment;
  LineSinks lines{*this};
  TrafficLines traffic{*this};
  WindowPopups popups{*this};
  // The device history's recorder while one runs (shell/history_ui.h).
  WindowRecording* recording = nullptr;
  // Kept over a start-up, which resets the rest (shell/portmenu_ui.h).
  PresentPortSource presentPorts = &runtime::PresentPorts;
};

// The window a handler was handed by the panel it serves. callbackData is
// the pointer the panel was loaded with; it must be a Window.
Window& WindowOf(void* callbackData);

}  // namespace shell
