/*
 * The static local is built during the first call, so the references in the headers can bind to
 * it.
 */
#include "linear/linear_ui.h"

namespace linear {

EditorState& editorState() {
  static EditorState s;
  return s;
}

}  // namespace linear
