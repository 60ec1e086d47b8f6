/*
 * Holds the single ShellState, built on the first call.
 */
#include "shell/shell_state_ui.h"

namespace shell {

ShellState& state() {
  static ShellState s;
  return s;
}

}  // namespace shell
