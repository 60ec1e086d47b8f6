#pragma once
// The password commands of the windowed program's menu and the password
// panels as the prompts of password/passwort.h.
#include "shell/window_ui.h"

namespace password {

// Menu commands of the windowed program: switch the protection on, off,
// and change the password (SetProtection, ChangePassword) on the session
// of the window (callbackData) whose menu it is.
void ActivatePassword(int menuBar, int menuItem, void* callbackData, int panel);
void DeactivatePassword(int menuBar, int menuItem, void* callbackData, int panel);
void ModifyPassword(int menuBar, int menuItem, void* callbackData, int panel);

// Makes the PASSWORD and NEWPASSWORD popups, in the window's language, the
// prompts of the window's session for as long as the window lives.
void UsePasswordDialogs(shell::Window& w);

// Registers the three commands with the panels.
void RegisterPasswordCallbacks();

}  // namespace password
