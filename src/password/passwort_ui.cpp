// The password dialogs of the windowed program and the three password
// commands of the menu. The dialogs are the prompts of the password core:
// they hand the typed text over and keep no copy of it.
#include "password/passwort_ui.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "model/session.h"
#include "password/password_panel.h"
#include "password/passwort.h"
#include "runtime/status.h"
#include "runtime/ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/window_ui.h"

using namespace ids;

namespace password {

namespace ui = runtime::ui;

namespace {

// Loads a password popup in the window's language over the panel in front,
// turns its entries into masked ones of at most kMaxTyped characters before
// anybody can type into them, and shows it. The handle, or <= 0 when it
// could not be shown (it is then discarded again).
int OpenDialog(const shell::Window& w, int panelId, std::initializer_list<int> entries) {
  const int parent = ui::GetActivePanel();
  if (parent <= 0) return 0;
  const int panel =
      ui::LoadLocalizedPanel(parent, shell::kResourceFile, panelId, w.shell.LanguageFile);
  if (panel <= 0) return panel;
  for (const int entry : entries) {
    ui::PasswordCtrl_ConvertFromString(panel, entry);
    ui::PasswordCtrl_SetAttribute(panel, entry, ui::ATTR_PASSWORD_MASK_CHARACTER, '*');
    ui::PasswordCtrl_SetAttribute(panel, entry, ui::ATTR_PASSWORD_MAX_LENGTH, kMaxTyped);
  }
  if (ui::InstallPopup(panel) < 0) {
    ui::DiscardPanel(panel);
    return 0;
  }
  return panel;
}

// The discarded panel takes the typed text (and its undo history) with it.
void CloseDialog(int panel) {
  ui::RemovePopup(0);
  ui::DiscardPanel(panel);
}

// Waits until the dialog is ended: 1 by OK (clicked, or Enter in an entry,
// which presses OK as the dialog's default button), 0 by Cancel. Commits of
// other panels are not for this dialog and are ignored; so are commits of
// its entries, because leaving an entry commits it too, and a click on
// Cancel after typing would otherwise be taken as OK. The entries are read
// only once OK has ended the wait. A wait that ends without any commit (the
// program is being ended) counts as Cancel.
int AwaitAnswer(int panel, int ok, int cancel) {
  for (;;) {
    int eventPanel = 0, control = 0;
    if (ui::GetUserEvent(1, &eventPanel, &control) != ui::EVENT_COMMIT) return 0;
    if (eventPanel != panel) continue;
    if (control == ok) return 1;
    if (control == cancel) return 0;
  }
}

// Copies the typed text into out (size bytes with the terminator) and
// clears the layer's copy.
void ReadEntry(int panel, int entry, char* out, int size) {
  std::string typed;
  ui::PasswordCtrl_GetAttribute(panel, entry, ui::ATTR_PASSWORD_VAL, &typed);
  const auto n = std::min(typed.size(), static_cast<std::size_t>(size - 1));
  typed.copy(out, n);
  out[n] = '\0';
  Wipe(typed.data(), typed.size());
}

int AskPasswordDialog(const shell::Window& w, char* text, int size) {
  const int panel = OpenDialog(w, PASSWORD, {PASSWORD_ENTRY});
  if (panel <= 0) return 0;
  const int ok = AwaitAnswer(panel, PASSWORD_OK, PASSWORD_CANCEL);
  if (ok) ReadEntry(panel, PASSWORD_ENTRY, text, size);
  CloseDialog(panel);
  return ok;
}

int AskNewPasswordDialog(const shell::Window& w, char* first, char* second, int size) {
  const int panel = OpenDialog(w, NEWPASSWORD, {NEWPASSWORD_ENTRY, NEWPASSWORD_CONFIRM});
  if (panel <= 0) return 0;
  const int ok = AwaitAnswer(panel, NEWPASSWORD_OK, NEWPASSWORD_CANCEL);
  if (ok) {
    ReadEntry(panel, NEWPASSWORD_ENTRY, first, size);
    ReadEntry(panel, NEWPASSWORD_CONFIRM, second, size);
  }
  CloseDialog(panel);
  return ok;
}

}  // namespace

// The status bar names the protection the device holds once the flag word
// is written; a refused or failed command leaves it as it was.
void ActivatePassword(int, int, void* callbackData, int) {
  if (SetProtection(shell::WindowOf(callbackData).session, 1)) runtime::StatusProtection(1);
}

void DeactivatePassword(int, int, void* callbackData, int) {
  if (SetProtection(shell::WindowOf(callbackData).session, 0)) runtime::StatusProtection(0);
}

void ModifyPassword(int, int, void* callbackData, int) {
  ChangePassword(shell::WindowOf(callbackData).session);
}

void UsePasswordDialogs(shell::Window& w) {
  w.session.passwordPrompts = {
      [&w](char* text, int size) { return AskPasswordDialog(w, text, size); },
      [&w](char* first, char* second, int size) {
        return AskNewPasswordDialog(w, first, second, size);
      }};
}

void RegisterPasswordCallbacks() {
  ui::RegisterMenuCallbacks({
      {"ActivatePassword", &ActivatePassword},
      {"DeactivatePassword", &DeactivatePassword},
      {"ModifyPassword", &ModifyPassword},
  });
}

}  // namespace password
