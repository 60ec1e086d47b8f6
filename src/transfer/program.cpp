#include "transfer/program.h"

#include "files/settings.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/session.h"

namespace app {

void InstallSettingsHook(model::Session& s) {
  s.listeners.optionsChanged = [&s] { SaveOptions(s); };
}

void SaveOptions(model::Session& s) {
  // What the file holds, as start-up would take it, with the session's
  // options over it.
  model::Session kept;
  files::ReadINIFile(kept);
  // A file that cannot be written is told where this session shows its
  // messages; the read above has told its own already, at the run's start.
  kept.link.popups = s.link.popups;
  kept.options = s.options;
  kept.settingsUnsavedTold = s.settingsUnsavedTold;
  files::NewINIFile(kept);
  s.settingsUnsavedTold = kept.settingsUnsavedTold;
}

void SaveSettings(model::Session& s) {
  files::NewINIFile(s);
}

}  // namespace app
