#pragma once
// What the program remembers of the user's desktop between runs, in the
// user's own settings (never in qd500.ini, whose form is fixed): the main
// window's size and place, the folder used last and the configuration
// files opened or saved last, offered again in File > Recent files.
#include <string>
#include <vector>

#include "shell/window_ui.h"

namespace shell {

inline constexpr int kRecentFiles = 8;

// The recent files, newest first, as the settings hold them.
std::vector<std::string> RecentFiles();

// A configuration file was opened or saved: it heads the recent files and
// its folder is the one the next file dialog starts in.
void RememberFile(Window& w, const std::string& path);

// Takes the folder used last from the user's settings (at start-up).
void TakeRememberedFolder(model::Session& s);

// The main window's size and place: kept for the window a language switch
// builds next, and in the user's settings when the program ends. Restore
// gives the new window what was kept, else what the settings hold; false
// when there is neither (the window is then maximized).
void KeepWindowPlace(Window& w);
void SaveWindowPlace(const Window& w);
bool RestoreWindowPlace(Window& w);

// Appends the recent-file items to the File menu of the menu bar just
// built, and shows the list: a file that is gone is dimmed.
void FillRecentMenu(Window& w);
void ShowRecentMenu(const Window& w);

}  // namespace shell
