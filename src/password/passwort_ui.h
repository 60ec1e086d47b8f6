#pragma once
// The password commands of the windowed program's menu and the password
// panels as the prompts of password/passwort.h.
#include "model/session.h"

namespace password {

// Menu commands of the windowed program: switch the protection on, off,
// and change the password (SetProtection, ChangePassword).
void ActivatePassword(int menuBar, int menuItem, void* callbackData, int panel);
void DeactivatePassword(int menuBar, int menuItem, void* callbackData, int panel);
void ModifyPassword(int menuBar, int menuItem, void* callbackData, int panel);

// Makes the PASSWORD and NEWPASSWORD popups the session's prompts.
void UsePasswordDialogs(model::Session& s);

// Registers the three commands with the panels.
void RegisterPasswordCallbacks();

}  // namespace password
