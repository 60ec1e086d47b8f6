#pragma once
// The question before unsaved changes to the edited configuration would be
// lost: by New, Open, Receive, Exit and the window's close box.

namespace shell {

// 1: go on (nothing unsaved, saved now, or discarded by the user); 0: stay
// where the program is (cancelled, or the save did not happen).
int MayDropChanges();

}  // namespace shell
