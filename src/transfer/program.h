#pragma once
// The program without its panels as a whole: every ground-storey module's
// program-wide state back to the values it starts with, and the wiring
// between modules that start-up installs. qd517ctl's main, the windowed
// program's start (shell/state_ui.h) and every test fixture go through
// here, so that they all begin from the same program.

namespace model {
struct Session;
}

namespace app {

// The modules without panels (model, linear tables, link, files), storey by
// storey from the ground up. All a program without panels has.
void ResetCoreState();

// Lets the session persist the device-type options whenever they change:
// the settings file is written with the link's port number. The model knows
// neither files nor the link, so the program connects them; the window
// connects a listener of its own that also calls SaveSettings.
void InstallSettingsHook(model::Session& s);
// Writes the settings file: the options, the language and the link's port.
void SaveSettings(model::Session& s);

}  // namespace app
