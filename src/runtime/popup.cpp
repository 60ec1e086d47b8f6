/*
 * Keeps one pointer to the popups in use; it starts at a silent object and is never null, so
 * callers need no check.
 */
#include "runtime/popup.h"

namespace runtime {

namespace {
class SilentPopups final : public Popups {
 public:
  int Error(int, int, float) override { return 1; }
  int Warning(int, int) override { return 0; }
  void TransferWindow(int, int, double) override {}
};

SilentPopups silent;
Popups* current = &silent;
}  // namespace

void SetPopups(Popups* popups) {
  current = popups ? popups : &silent;
}

Popups& CurrentPopups() {
  return *current;
}

}  // namespace runtime
