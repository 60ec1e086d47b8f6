#include "shell/outside_ui.h"

#include <filesystem>
#include <system_error>

#include "files/commands_ui.h"
#include "measure/recview_ui.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

bool IsRecording(const std::string& path) {
  std::string suffix = std::filesystem::path(path).extension().string();
  for (char& c : suffix) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return suffix == ".dat";
}

// A file from outside is taken exactly when the menu command that opens
// such a file could be chosen now: not in a device mode, the measured-value
// display or the characteristic editor, which lock or hide the menu.
bool MayOpen(int, const std::string& path, void* callbackData) {
  const Window& w = WindowOf(callbackData);
  int menuBarShown = 0, dimmed = 1;
  ui::GetPanelAttribute(w.shell.BkgndPanel, ui::ATTR_MENU_BAR_VISIBLE, &menuBarShown);
  ui::GetMenuBarAttribute(w.shell.menuHandle,
                          IsRecording(path) ? MENUBAR_OPEN_RECORDING : MENUBAR_OPEN,
                          ui::ATTR_DIMMED, &dimmed);
  return menuBarShown && !dimmed;
}

void Open(int panel, const std::string& path, void* callbackData) {
  if (!MayOpen(panel, path, callbackData)) return;
  Window& w = WindowOf(callbackData);
  if (IsRecording(path))
    measure::ShowRecording(w, path);
  else
    files::OpenConfigFileFromOutside(w, path);
}

}  // namespace

std::string FileArgument(const std::vector<std::string>& arguments) {
  bool options = true;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (options && a == "--") {
      options = false;
    } else if (!a.empty() && (!options || a[0] != '-')) {
      return a;
    }
  }
  return {};
}

void AcceptFilesFromOutside(const Window& w) {
  ui::AcceptFiles(w.shell.BkgndPanel, &MayOpen, &Open);
}

void OpenFromOutside(const Window& w, const std::string& path) {
  // The title and the dialogs name the file as it is, wherever the program
  // was started from.
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  ui::OfferFile(w.shell.BkgndPanel, ec ? path : absolute.lexically_normal().string());
}

}  // namespace shell
