#include "shell/unsaved_ui.h"

#include <string>
#include <vector>

#include "files/commands_ui.h"
#include "linear/editor_ui.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/qd517_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

constexpr int kUnsavedConfiguration = 0;  // items of UNSAVED_MESSAGE
constexpr int kEditedPoints = 1;
constexpr int kChangedFunction = 2;  // "%1" the function before, "%2" after

// The button the user chose; Cancel when the question could not be shown
// or nobody answered it, because going on would lose the changes.
int Ask(Window& w, int message, bool offerSave, const std::vector<std::string>& arguments = {}) {
  const int panel = LoadPopup(w, UNSAVED);
  if (panel < 0) return UNSAVED_CANCEL;
  if (!arguments.empty()) {
    std::string text;
    ui::GetLabelFromIndex(panel, UNSAVED_MESSAGE, message, &text);
    for (std::size_t i = arguments.size(); i-- > 0;) {
      std::string mark = "%";
      mark += std::to_string(i + 1);
      if (const auto at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), arguments[i]);
    }
    ui::ReplaceListItem(panel, UNSAVED_MESSAGE, message, text, message);
  }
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

int MayDropChanges(Window& w) {
  // Points changed in the open editor are not in Save yet: they are asked
  // about on their own.
  int editorShown = 0;
  ui::GetPanelAttribute(w.shell.linearHandle, ui::ATTR_VISIBLE, &editorShown);
  if (editorShown && linear::PointsChanged(w) && !MayDropEditedPoints(w)) return 0;
  if (!model::Unsaved(w.session)) return 1;
  switch (Ask(w, kUnsavedConfiguration, true)) {
    case UNSAVED_DISCARD:
      return 1;
    case UNSAVED_SAVE:
      // Saved as File > Save does; a save the user cancelled or that failed
      // keeps the changes, so the way out is not taken either.
      return files::StoreConfigFile(w, 0);
    default:
      return 0;
  }
}

int MayDropEditedPoints(Window& w) {
  // A new function replaces every point: the question names both.
  int before = 0, after = 0;
  auto name = [&w](int item) {
    std::string quoted;
    if (item < 0 || item >= kLinearFunctions) return quoted;
    quoted = "\u201C";
    quoted += w.shell.LinearText[item];
    quoted += "\u201D";
    return quoted;
  };
  const int answer = linear::FunctionChanged(w, &before, &after)
                         ? Ask(w, kChangedFunction, false, {name(before), name(after)})
                         : Ask(w, kEditedPoints, false);
  return answer == UNSAVED_DISCARD ? 1 : 0;
}

}  // namespace shell
