#pragma once
// The message popups of the windowed program: the numbered error and
// yes/no warning popups and the progress popup of device transfers. The
// texts are the items of the popups' rings in the current language.
#include "shell/window_ui.h"

namespace shell {

// Error message number of kind kind; a value > 0 is appended with its unit
// (" mA" for kind 3, else " mA" or " V" by the output type of Save).
// Waits for the user; always 1.
int Error(Window& w, int kind, int number, float value);

// Warning number of kind kind. 1 when the user answered yes, else 0.
int Warning(Window& w, int kind, int number);

// Progress popup after waiting delay seconds: operation 0 opens it, 1
// closes it, 2 sets it to percent. Its Cancel stops the memory runs of the
// link after the word on the line (while the line waits, that button is the
// only input the program takes).
void TransferWindow(Window& w, int operation, int percent, double delay);
// True when the user pressed Cancel in the last progress popup opened.
bool TransferCancelled(const Window& w);
// The Cancel button's handler.
int CmTransferCancel(int panel, int control, int event, void* callbackData, int eventData1,
                     int eventData2);

// A panel of the resource file in the window's language as a modal popup
// over whatever panel is in front, its handlers handed the window; negative when it cannot be
// loaded or there is no panel to lie over. ClosePopup removes and discards it.
int LoadPopup(Window& w, int panelId);
void ClosePopup(int panel);

// Makes the window's popups the ones the link, the files and the transfers
// raise.
void InstallPopups(Window& w);

// Waits, keeping the windows painted without taking user input.
void WaitPainted(double seconds);

}  // namespace shell
