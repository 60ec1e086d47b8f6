#pragma once
// The Port menu: what COM1 to COM16 open, then the serial ports present on
// the machine; choosing a present port maps the COM number in use to it.
#include <functional>
#include <vector>

#include "runtime/present_ports.h"
#include "shell/window_ui.h"

namespace shell {

// Where the window's present ports come from (nullptr: the system's list).
void SetPresentPortSource(Window& w, PresentPortSource source);

// Writes what each COM item opens into its text and appends the present
// ports; for a menu bar just built.
void FillPortMenu(Window& w);

// After the port in use or its mapping changed: the check mark of the COM
// item in use, the COM items' texts and the check mark of the present port
// the COM number in use opens.
void MarkPortMenu(Window& w);

// Dims or enables the present ports' items and Network port… with the COM
// items.
void DimPresentPorts(const Window& w, int dimmed);

}  // namespace shell
