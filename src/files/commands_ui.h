#pragma once
// The file commands (new, open with the configuration list, save, append)
// and the option commands of the menu, on the panels.
#include <string>

#include "files/configfile.h"

namespace shell {
struct Window;
}

namespace files {

// Menu commands.
void CmFileNew(int menuBar, int menuItem, void* callbackData, int panel);
void CmFileOpen(int menuBar, int menuItem, void* callbackData, int panel);
void CmSaveToFile(int menuBar, int menuItem, void* callbackData, int panel);
void CmAppendToFile(int menuBar, int menuItem, void* callbackData, int panel);

// Opens path as File > Open opens the file the user chose: first the
// question about unsaved changes, then its configuration list. For a file
// from outside the program (its command line, a drop on the window).
void OpenConfigFileFromOutside(shell::Window& w, const std::string& path);

// Lists the configurations of path, lets the user pick one and loads it
// into Save. 1 loaded; 0 on a file or format error (shown) or when the user
// cancelled.
int OpenConfigFile(shell::Window& w, const std::string& path);

// Asks for a configuration file to read, as the open command does. 1 when
// one was chosen.
int AskConfigFile(const shell::Window& w, std::string& path, const std::string& title = {});
// Lists the configurations of path and loads the one the user picks,
// leaving Save alone. 1 loaded; 0 on an error (shown) or a cancel.
// The configuration list says what the choice is for: title and caption
// replace the form's own ("Open configuration") when given.
struct ListTexts {
  std::string title, caption;
};
int ChooseConfiguration(shell::Window& w, const std::string& path, LoadedConfig& loaded,
                        const ListTexts& texts = {});

// Asks for a file and saves Save into it, with a header as a new file
// (append 0) or as one more line (append 1). 1 saved; 0 when the user
// cancelled or the file could not be written (shown).
int StoreConfigFile(shell::Window& w, int append);

// Option commands: trip output present (items 25, 26), Ex variant (28,
// 29), 100 mA (31) or 1.5 mA (32) current input, serial port (35 to 50).
void CmTripSupport(int menuBar, int menuItem, void* callbackData, int panel);
void CmExSupport(int menuBar, int menuItem, void* callbackData, int panel);
void CmInp100mA(int menuBar, int menuItem, void* callbackData, int panel);
void CmInp1_5mA(int menuBar, int menuItem, void* callbackData, int panel);
void CmCom(int menuBar, int menuItem, void* callbackData, int panel);

// Registers the commands above with the menu bar.
void RegisterFileCommandCallbacks();

}  // namespace files
