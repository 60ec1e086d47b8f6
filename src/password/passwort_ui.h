#pragma once
// The password commands of the windowed program's menu and the password
// panels as the prompts of password/passwort.h.

namespace password {

// Menu commands of the windowed program: switch the protection on, off,
// and change the password (SetProtection, ChangePassword).
void ActivatePassword(int menuBar, int menuItem, void* callbackData, int panel);
void DeactivatePassword(int menuBar, int menuItem, void* callbackData, int panel);
void ModifyPassword(int menuBar, int menuItem, void* callbackData, int panel);

// Makes the PASSWORD and NEWPASSWORD popups the prompts and registers the
// three commands with the panels.
void RegisterPasswordCallbacks();

}  // namespace password
