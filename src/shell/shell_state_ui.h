#pragma once
// The main window's own state: its panels' handles, its language and what
// its status bar said. A member of shell::Window (shell/window_ui.h), so
// that a window starts from these values and two windows share none.
#include <functional>
#include <string>
#include <vector>

#include "model/konfig.h"
#include "runtime/ports.h"
#include "runtime/present_ports.h"

namespace shell {

constexpr int kLinearFunctions = model::kLinFunktCount;
constexpr int kLinearTextSize = 30;  // 29 characters and the terminator

struct ShellState {
  // Panel handles, 0 until loaded.
  int AboutHandle = 0;   // splash and about panel, loaded once at start-up
  int BkgndPanel = 0;    // the main window, rebuilt at every language change
  int menuHandle = 0;    // its menu bar
  int MainPanel = 0;     // the main panel, hidden during device modes
  int linearHandle = 0;  // the linearization editor, loaded hidden
  int measdisp = 0;      // measured-value display
  int simdisp = 0;       // simulation
  int adjdisp = 0;       // adjustment
  // Handle of the progress popup while it is open, else 0.
  int pHandle = 0;
  // Whether the user pressed Cancel in the last progress popup opened.
  bool transferCancelled = false;
  // The traffic window while it is loaded (closing it only hides it, so
  // that it keeps listing), and the language file its texts come from.
  int trafficPanel = 0;
  std::string trafficLanguage;
  // Language file of every localized panel load (a name in the program
  // directory); a missing file leaves the source texts, English.
  std::string LanguageFile = "QD500eng.lwl";
  // The language file the about panel was loaded with.
  std::string aboutLanguageFile;
  // The program's part of the window title in the current language.
  std::string WindowTitleBase;
  // Names of the five characteristic functions in the current language, as
  // the linearization editor's function ring gives them.
  char LinearText[kLinearFunctions][kLinearTextSize] = {};
  // What the status bar last said had happened, as a text item and what
  // gives its arguments, so that a language switch says it again in the
  // new language (-1: nothing yet).
  int reportItem = -1;
  std::function<std::vector<std::string>()> reportArguments;
  // The text item of the last reply's verdict in the status bar (-1: none).
  int linkItem = -1;
  // The port field as ShowPort last put it.
  std::string portShown;
  // The present ports the port menu shows, item MENUBAR_PRESENT_PORT1 + i
  // for port i, and the COM items' own texts ("COM&1") as the form gives
  // them, for port n at n - 1.
  std::vector<runtime::PresentPort> portsShown;
  std::string portLabels[runtime::kPortCount];
  // The main window's place, kept for the window a language switch builds.
  std::string windowPlace;

  void Reset() { *this = ShellState{}; }
};

}  // namespace shell
