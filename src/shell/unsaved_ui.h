#pragma once
// The question before changes would be lost: unsaved changes to the edited
// configuration (New, Open, Receive, Exit, the window's close box) and the
// changed points of the characteristic editor (its Cancel).
#include "shell/window_ui.h"

namespace shell {

// 1: go on (nothing unsaved, saved now, or discarded by the user); 0: stay
// where the program is (cancelled, or the save did not happen).
int MayDropChanges(Window& w);

// The same question in the characteristic editor, whose Cancel would drop
// changed points: 1 when the user discards them, 0 to go on editing.
int MayDropEditedPoints(Window& w);

}  // namespace shell
