#include "transfer/program.h"

#include "files/settings.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/session.h"

namespace app {

void ResetCoreState() {
  model::session().Reset();
}

void InstallSettingsHook(model::Session& s) {
  s.listeners.optionsChanged = [&s] { SaveSettings(s); };
}

void SaveSettings(model::Session& s) {
  files::NewINIFile(s);
}

}  // namespace app
