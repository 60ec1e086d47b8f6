#pragma once
// The about panel, which is also the splash of the start-up. Its texts are
// the resource file's own, in no user language.

namespace shell {

// Menu command: shows the about panel again.
void ShowAboutDialog(int menuBar, int menuItem, void* callbackData, int panel);

// Panel callback of the about panel: a left click (or its close box) hides it.
int CloseAboutDialog(int panel, int event, void* callbackData, int eventData1, int eventData2);

void RegisterAboutCallbacks();

}  // namespace shell
