#pragma once
// Files opened from outside the program: named on its command line (as the
// file manager's desktop entry passes them) or dropped on the window. A
// configuration file opens as File > Open opens the one the user chose:
// the question about unsaved changes first, then its configuration list
// when it holds several. A recording (*.dat) opens in the recording viewer.
#include <string>
#include <vector>

#include "shell/window_ui.h"

namespace shell {

// The file among the program's arguments as Qt leaves them (the program's
// own name first, Qt's options taken out): the first that is no option
// ("-..."; after "--" every argument is a file). Empty: none.
std::string FileArgument(const std::vector<std::string>& arguments);

// The window takes dropped files; called whenever the window is built.
void AcceptFilesFromOutside(const Window& w);

// Opens path once the event loop runs, as a drop does.
void OpenFromOutside(const Window& w, const std::string& path);

}  // namespace shell
