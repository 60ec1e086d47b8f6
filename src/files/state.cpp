/*
 * The static local is built during the first call, so references in headers can bind to it at any
 * time.
 */
#include "files/state.h"

namespace files {

FilesState& state() {
  static FilesState s;
  return s;
}

}  // namespace files
