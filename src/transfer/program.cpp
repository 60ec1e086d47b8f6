#include "transfer/program.h"

#include "files/settings.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/session.h"

namespace app {

void ResetCoreState() {
  model::session().Reset();
}

void InstallSettingsHook() {
  model::SetOptionsListener(&SaveSettings);
}

void SaveSettings() {
  files::NewINIFile(model::session(), model::session().link.CommPort);
}

}  // namespace app
