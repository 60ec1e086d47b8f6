#include "shell/unsaved_ui.h"

#include "files/commands_ui.h"
#include "linear/editor_ui.h"
#include "model/konfig.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/qd517_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

constexpr int kUnsavedConfiguration = 0;  // items of UNSAVED_MESSAGE
constexpr int kEditedPoints = 1;

// The button the user chose; Cancel when the question could not be shown
// or nobody answered it, because going on would lose the changes.
int Ask(int message, bool offerSave) {
  const int panel = LoadPopup(UNSAVED);
  if (panel < 0) return UNSAVED_CANCEL;
  ui::SetCtrlIndex(panel, UNSAVED_MESSAGE, message);
  if (!offerSave) ui::SetCtrlAttribute(panel, UNSAVED_SAVE, ui::ATTR_VISIBLE, 0);
  int answer = UNSAVED_CANCEL;
  for (;;) {
    int eventPanel = 0, control = 0;
    if (ui::GetUserEvent(1, &eventPanel, &control) != ui::EVENT_COMMIT) break;
    if (eventPanel != panel) continue;
    if ((control == UNSAVED_SAVE && offerSave) || control == UNSAVED_DISCARD ||
        control == UNSAVED_CANCEL) {
      answer = control;
      break;
    }
  }
  ClosePopup(panel);
  return answer;
}

}  // namespace

int MayDropChanges() {
  // Points changed in the open editor are not in Save yet: they are asked
  // about on their own.
  int editorShown = 0;
  ui::GetPanelAttribute(linearHandle, ui::ATTR_VISIBLE, &editorShown);
  if (editorShown && linear::PointsChanged() && !MayDropEditedPoints()) return 0;
  if (!model::Unsaved()) return 1;
  switch (Ask(kUnsavedConfiguration, true)) {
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

int MayDropEditedPoints() {
  return Ask(kEditedPoints, false) == UNSAVED_DISCARD ? 1 : 0;
}

}  // namespace shell
