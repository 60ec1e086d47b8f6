#pragma once
// The wiring between the parts of a session that a program installs when it
// starts: the model knows neither files nor the link, so qd517ctl's main,
// the window's start-up and the test fixtures connect them here.

namespace model {
struct Session;
}

namespace app {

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
