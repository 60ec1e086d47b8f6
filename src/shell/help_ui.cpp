#include "shell/help_ui.h"

#include <filesystem>
#include <system_error>

#include "files/settings.h"
#include "runtime/paths.h"
#include "runtime/ui.h"
#include "shell/print_ui.h"
#include "shell/report_ui.h"

namespace shell {

namespace ui = runtime::ui;

namespace {

constexpr const char* kHelpFiles[] = {"QD500_D.hlp", "QD500_E.hlp", "QD500_F.hlp", "QD500_N.hlp"};
constexpr int kEnglish = 1;
constexpr const char* kGermanHelp = "QD500_D.hlp";

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string HelpPath(int language) {
  // An unknown language shows English texts, so its help is the English one.
  const int shown = language >= 0 && language <= 3 ? language : kEnglish;
  const std::string path = runtime::DataFile(kHelpFiles[shown]);
  return FileExists(path) ? path : runtime::DataFile(kGermanHelp);
}

void CmHelpContents(int, int, void* callbackData, int) {
  const std::string path = HelpPath(WindowOf(callbackData).session.language);
  if (ui::ShowHelpWindow(path, "QD500nova") == 0) return;
  // Neither the language's file nor the German one is there (or readable).
  ui::GenericMessagePopup("Help", "The help file cannot be opened:\n\n" + path, "OK");
}

void RegisterHelpPrintCallbacks() {
  ui::RegisterMenuCallbacks({{"CmHelpContents", &CmHelpContents},
                             {"CmPrint", &CmPrint},
                             {"CmPrintReport", &CmPrintReport}});
}

}  // namespace shell
