#pragma once
// Printing panels with the program's print setting.

namespace shell {

// Prints the panel as every print command of the program does: in colour,
// fitted to the page, after the print dialog. The layer's result: 0, or
// negative when cancelled or refused (printing errors are the print
// system's to show).
int PrintWithDialog(int panel);

// Menu command: prints the active panel with today's date and time, which
// are shown on the main panel only while it is printed.
void CmPrint(int menuBar, int menuItem, void* callbackData, int panel);

}  // namespace shell
