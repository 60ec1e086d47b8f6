#include "runtime/popup.h"

namespace runtime {

namespace {
class SilentPopups final : public Popups {
 public:
  int Error(int, int, float) override { return 1; }
  int Warning(int, int) override { return 0; }
  void TransferWindow(int, int, double) override {}
};
}  // namespace

Popups& PopupsOr(Popups* installed) {
  // Holds nothing: every session without popups of its own may share it.
  static SilentPopups silent;
  return installed ? *installed : silent;
}

// Out of line: seen inline, the compiler takes the installed object for a
// local left behind in the session, not knowing that the destructor takes
// it out again.
PopupsInstalled::PopupsInstalled(Popups*& place, Popups* popups) : place_(place), previous_(place) {
  place_ = popups;
}

PopupsInstalled::~PopupsInstalled() {
  place_ = previous_;
}

}  // namespace runtime
