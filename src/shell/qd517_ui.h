#pragma once
// The main module: the panel handles, the child panels of the background
// panel with the locking of the menu, the main panel's view of the edited
// configuration Save, and the end of the program.
#include <string>

#include "shell/window_ui.h"

namespace shell {

// The resource file beside the program that holds every panel.
inline constexpr const char* kResourceFile = "MainPan.uir";

// Loads a child panel of the background panel (localized), records its
// handle, sets the menu state for it, fits MAIN, LINEAR and MEASDISP below
// the menu bar and shows it when display is nonzero. 1 loaded, 0 not
// loaded (then nothing has changed).
int LadePanel(Window& w, int panel, int display);

// Dims (1) or enables (0) the commands locked during device modes and shows
// (1) or hides (0) the menu bar.
void ActivateMenu(Window& w, int dimmed, int menuBarVisible);

// Back to the main panel, once neither simulation nor adjustment runs.
void ShowMainPanel(Window& w);

// Shows every field of Save on the main panel and redraws its characteristic.
void ShowAll(Window& w);
// Dims the trip group as the trip option and the trip type want it, and
// says in words whether a trip function is in force (part of ShowAll).
void ShowTripGroup(const Window& w);

// The window title: the file's name (or "untitled"), a mark while Save has
// unsaved changes, and the program's name. Brought up to date after every
// handler (installed at start-up), so that no change can miss it.
void ShowTitle(Window& w);
// What the title calls the edited configuration: its file's name, where it
// was received from, or "untitled".
std::string ConfigurationName(const Window& w);

// Redraws the characteristic of Save on the main panel and clears the
// editor's graph.
void DrawCharacteristic(Window& w);

// Panel callback of the background panel: the close box ends the program,
// resetting the device first when a simulation or adjustment is in front.
int PanelEvents(int panel, int event, void* callbackData, int eventData1, int eventData2);

// Menu command: ends the program.
void ExitProgram(int menuBar, int menuItem, void* callbackData, int panel);

// Registers the handlers of the main module with the panels.
void RegisterMainCallbacks();

}  // namespace shell
