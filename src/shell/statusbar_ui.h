#pragma once
// The main window's own texts (title, status bar) in the current language,
// and the status bar that shows the fields of runtime/status.h.
#include <functional>
#include <string>
#include <vector>

#include "link/trace.h"
#include "shell/window_ui.h"

namespace shell {

// Item of the window's background panel's text ring, with "%1" replaced by argument.
std::string WindowText(const Window& w, int item, const std::string& argument = {});
// The same with "%1", "%2", ... replaced by the arguments in turn.
std::string WindowTextOf(const Window& w, int item, const std::vector<std::string>& arguments);

// The port the device commands use, as the menu names it ("COM1").
std::string PortName(const Window& w);

// Puts the text item with its argument into the status bar as what just
// happened.
void ReportDone(Window& w, int item, const std::string& argument = {});
void ReportDone(Window& w, int item, const std::vector<std::string>& arguments);
// The same with arguments that are themselves texts of the current
// language (a field's label): asked again when the language changes.
void ReportDoneIn(Window& w, int item, std::function<std::vector<std::string>()> arguments);

// Says again what just happened, in the current language, once the panels
// whose texts it names are loaded.
void RetellStatus(const Window& w);

// Makes the background panel's status bar the view of the status fields,
// with the port in use and the replies of the link.
void InstallStatusBar(Window& w);

// Hands every entry of the link to sink too, beside the status bar
// (nullptr: to none).
void SetTrafficSink(Window& w, kommun::TraceSink* sink);

// Shows the port in use and what it opens ("COM3: /dev/ttyUSB0").
void ShowPort(Window& w);

// The port in use now opens another device: what was known of the old one
// (its last reply, the configuration it holds) is forgotten, and the new
// port is shown.
void PortChanged(Window& w);

}  // namespace shell
