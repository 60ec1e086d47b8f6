#pragma once
// Control numbers of the password popups PASSWORD and NEWPASSWORD (panel
// numbers in shell/mainpan_panel.h). The forms are resources/panels/password.ui
// and newpassword.ui; the entries mask with * and take up to 12 characters.
#include "runtime/panel_ids.h"

namespace ids {

#define QD_PASSWORD_IDS(X) \
  X(PASSWORD_ENTRY, 2)     \
  X(PASSWORD_OK, 3)        \
  X(PASSWORD_CANCEL, 4)
QD_PANEL_CONSTANTS(QD_PASSWORD_IDS)

#define QD_NEWPASSWORD_IDS(X) \
  X(NEWPASSWORD_ENTRY, 2)     \
  X(NEWPASSWORD_CONFIRM, 3)   \
  X(NEWPASSWORD_OK, 4)        \
  X(NEWPASSWORD_CANCEL, 5)
QD_PANEL_CONSTANTS(QD_NEWPASSWORD_IDS)

}  // namespace ids
