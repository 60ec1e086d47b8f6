#include "shell/unsaved.h"

#include "files/commands_ui.h"
#include "model/konfig.h"
#include "runtime/ui.h"
#include "shell/mainpan.h"
#include "shell/messages.h"

namespace shell {

namespace ui = runtime::ui;

namespace {

// The button the user chose; Cancel when the question could not be shown
// or nobody answered it, because going on would lose the changes.
int Ask() {
  const int panel = LoadPopup(UNSAVED);
  if (panel < 0) return UNSAVED_CANCEL;
  int answer = UNSAVED_CANCEL;
  for (;;) {
    int eventPanel = 0, control = 0;
    if (ui::GetUserEvent(1, &eventPanel, &control) != ui::EVENT_COMMIT) break;
    if (eventPanel != panel) continue;
    if (control == UNSAVED_SAVE || control == UNSAVED_DISCARD || control == UNSAVED_CANCEL) {
      answer = control;
      break;
    }
  }
  ClosePopup(panel);
  return answer;
}

}  // namespace

int MayDropChanges() {
  if (!model::Unsaved()) return 1;
  switch (Ask()) {
    case UNSAVED_DISCARD:
      return 1;
    case UNSAVED_SAVE:
      // Saved as File > Save does; a save the user cancelled or that failed
      // keeps the changes, so the way out is not taken either.
      return files::StoreConfigFile(0);
    default:
      return 0;
  }
}

}  // namespace shell
