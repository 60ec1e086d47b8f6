#pragma once
// Control numbers of the password popups PASSWORD and NEWPASSWORD (panel
// numbers in shell/mainpan_panel.h). The forms are resources/panels/password.ui
// and newpassword.ui; the entries mask with * and take up to 12 characters.
#include "runtime/named_id.h"

inline constexpr int PASSWORD_ENTRY = 2;
inline constexpr int PASSWORD_OK = 3;
inline constexpr int PASSWORD_CANCEL = 4;

inline constexpr runtime::NamedId kPasswordIds[] = {
    {"PASSWORD_ENTRY", PASSWORD_ENTRY},
    {"PASSWORD_OK", PASSWORD_OK},
    {"PASSWORD_CANCEL", PASSWORD_CANCEL},
};

inline constexpr int NEWPASSWORD_ENTRY = 2;
inline constexpr int NEWPASSWORD_CONFIRM = 3;
inline constexpr int NEWPASSWORD_OK = 4;
inline constexpr int NEWPASSWORD_CANCEL = 5;

inline constexpr runtime::NamedId kNewpasswordIds[] = {
    {"NEWPASSWORD_ENTRY", NEWPASSWORD_ENTRY},
    {"NEWPASSWORD_CONFIRM", NEWPASSWORD_CONFIRM},
    {"NEWPASSWORD_OK", NEWPASSWORD_OK},
    {"NEWPASSWORD_CANCEL", NEWPASSWORD_CANCEL},
};
