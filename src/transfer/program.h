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

// Lets the session persist the device-type options whenever they change
// (SaveOptions). The model knows neither files nor the link, so the
// program connects them; the window connects a listener of its own that
// calls SaveSettings.
void InstallSettingsHook(model::Session& s);
// Writes the settings file: the session's options, language and port, as
// the window keeps what its user chose.
void SaveSettings(model::Session& s);
// Writes the session's options into the settings file and leaves the port
// and the language as the file holds them: qd517ctl chooses neither, and a
// port given for one run is not the port the window opens next.
void SaveOptions(model::Session& s);

}  // namespace app
