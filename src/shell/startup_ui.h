#pragma once
// Start-up and shut-down of the windowed program, apart from the creation
// of the application object, so that tests can start it without the
// splash's wait.
#include "shell/window_ui.h"

namespace shell {

// How long the splash stays up at a normal start.
constexpr double kSplashSeconds = 2.0;

// Registers the handlers of every module with the panels.
void RegisterCallbacks();

// Resets the window's session and state, shows the
// splash, takes the options from the settings file, builds the default
// configuration, waits splashSeconds, and builds the window in the stored
// language. A failed build is shown in a popup naming its code. Returns the
// result of ChangeLanguage (0: built).
int StartUp(Window& window, double splashSeconds);

// Whether the window exists and can end the program: not when even the
// background panel or its menu bar failed (the window is then never shown).
bool WindowUsable(int startResult);

// Runs the event loop until the program is ended and discards the window.
// Returns the program's exit code, 0.
int RunAndShutDown(Window& window);

}  // namespace shell
