#pragma once
// The printed configuration report: one A4 page with the configuration in
// the user's language, its characteristic and lines to sign on.
#include "runtime/ui.h"
#include "shell/window_ui.h"

namespace shell {

// The report of Save as it would be printed now.
runtime::ui::Report ConfigurationReport(Window& w);

// Menu command: prints the report through the print dialog.
void CmPrintReport(int menuBar, int menuItem, void* callbackData, int panel);

}  // namespace shell
