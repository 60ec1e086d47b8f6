#include "shell/language_ui.h"

#include <string_view>

#include "editing/texts.h"
#include "linear/linear_panel.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/ports.h"
#include "runtime/ui.h"
#include "shell/desktop_ui.h"
#include "shell/history_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/outside_ui.h"
#include "shell/portmenu_ui.h"
#include "shell/qd517_ui.h"
#include "shell/statusbar_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

constexpr const char* kLanguageFiles[] = {"QD500ger.lwl", "QD500eng.lwl", "QD500fra.lwl",
                                          "QD500ned.lwl"};
// Qt's name of each language, for Qt's own texts in the dialogs.
constexpr const char* kQtLocales[] = {"de", "en", "fr", "nl"};
constexpr int kEnglish = 1;
constexpr std::size_t kTitleSize = 99;  // the whole window title

// The language whose texts are shown: an unknown number gets English.
int ShownLanguage(int language) {
  return language >= 0 && language <= 3 ? language : kEnglish;
}

std::string WindowTitle(const std::string& localized) {
  return std::string(Utf8Prefix("QD500nova " + localized, kTitleSize));
}

void MarkPortAndLanguage() {
  for (int item = MENUBAR_GERMAN; item <= MENUBAR_DUTCH; ++item)
    ui::SetMenuBarAttribute(WindowInUse().shell.menuHandle, item, ui::ATTR_CHECKED, 0);
  ui::SetMenuBarAttribute(WindowInUse().shell.menuHandle,
                          MENUBAR_GERMAN + ShownLanguage(model::session().language),
                          ui::ATTR_CHECKED, 1);
  MarkHistoryOption();
}

void TakeFunctionNames() {
  for (int i = 0; i < kLinearFunctions; ++i) {
    std::string label;
    ui::GetLabelFromIndex(WindowInUse().shell.linearHandle, LINEAR_FUNCTION, i, &label);
    const std::string_view name = Utf8Prefix(label, kLinearTextSize - 1);
    name.copy(WindowInUse().shell.LinearText[i], name.size());
    WindowInUse().shell.LinearText[i][name.size()] = '\0';
  }
}

// The response times depend on the mains frequency, not on the language.
// The ring is refilled, not added to, so that it holds exactly one row.
void FillResponseTimes() {
  const int row = model::SentRipple(model::session().edited.RippleSuppr);
  ui::ClearListCtrl(WindowInUse().shell.MainPanel, MAIN_RESPTIME);
  for (int i = 0; i < model::kRespTimeCount; ++i)
    ui::InsertListItem(WindowInUse().shell.MainPanel, MAIN_RESPTIME, i, editing::resptext[row][i],
                       i);
}

// The window is thrown away and built again in the new language.
void Rebuild(int language) {
  KeepWindowPlace();
  ui::DiscardPanel(WindowInUse().shell.MainPanel);
  ui::DiscardPanel(WindowInUse().shell.BkgndPanel);
  WindowInUse().shell.MainPanel = WindowInUse().shell.linearHandle =
      WindowInUse().shell.menuHandle = WindowInUse().shell.BkgndPanel = 0;
  ChangeLanguage(language);
}

}  // namespace

std::string_view Utf8Prefix(std::string_view s, std::size_t maxBytes) {
  if (s.size() <= maxBytes) return s;
  std::size_t n = maxBytes;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

std::string LanguageFileOf(int language) {
  return kLanguageFiles[ShownLanguage(language)];
}

void LoadAboutPanel() {
  if (WindowInUse().shell.AboutHandle > 0 &&
      WindowInUse().shell.aboutLanguageFile == WindowInUse().shell.LanguageFile)
    return;
  const int about = ui::LoadLocalizedPanel(0, kResourceFile, ABOUT,
                                           WindowInUse().shell.LanguageFile, &WindowInUse());
  if (about <= 0) return;  // the old one stays
  if (WindowInUse().shell.AboutHandle > 0) ui::DiscardPanel(WindowInUse().shell.AboutHandle);
  WindowInUse().shell.AboutHandle = about;
  WindowInUse().shell.aboutLanguageFile = WindowInUse().shell.LanguageFile;
}

int ChangeLanguage(int language) {
  model::session().language = language;
  WindowInUse().shell.LanguageFile = LanguageFileOf(language);
  LoadAboutPanel();
  ui::UseQtLanguage(kQtLocales[ShownLanguage(language)]);

  const int bkgnd = ui::LoadLocalizedPanel(0, kResourceFile, BKGND,
                                           WindowInUse().shell.LanguageFile, &WindowInUse());
  if (bkgnd < 0) return -1;
  WindowInUse().shell.BkgndPanel = bkgnd;
  const int menuBar = ui::LoadLocalizedMenuBar(WindowInUse().shell.BkgndPanel, kResourceFile,
                                               MENUBAR, WindowInUse().shell.LanguageFile);
  if (menuBar < 0) return -2;
  WindowInUse().shell.menuHandle = menuBar;

  std::string title;
  ui::GetPanelAttribute(WindowInUse().shell.BkgndPanel, ui::ATTR_TITLE, &title);
  // Where the user left the window, else as large as the screen.
  if (!RestoreWindowPlace())
    ui::SetPanelAttribute(WindowInUse().shell.BkgndPanel, ui::ATTR_WINDOW_ZOOM, ui::VAL_MAXIMIZE);
  for (int decor : {BKGND_DECOR1, BKGND_DECOR2, BKGND_DECOR3, BKGND_DECOR4})
    ui::SetCtrlAttribute(WindowInUse().shell.BkgndPanel, decor, ui::ATTR_VISIBLE, 1);
  WindowInUse().shell.WindowTitleBase = WindowTitle(title);
  ShowTitle();
  ui::DisplayPanel(WindowInUse().shell.BkgndPanel);
  ui::InstallPanelCallback(WindowInUse().shell.BkgndPanel, &PanelEvents, &WindowInUse());
  AcceptFilesFromOutside();
  InstallStatusBar();  // before the child panels are fitted above it
  MarkPortAndLanguage();
  FillPortMenu();
  FillRecentMenu();
  // The new menu bar marks the options; the settings file keeps the
  // language.
  model::OptionsChanged(model::session());

  if (!LadePanel(LINEAR, 0)) return -4;
  TakeFunctionNames();
  if (!LadePanel(MAIN, 1)) return -3;
  FillResponseTimes();
  ShowAll();
  RetellStatus();
  return 0;
}

void CmLangDeu(int, int, void*, int) {
  Rebuild(0);
}
void CmLangEng(int, int, void*, int) {
  Rebuild(1);
}
void CmLangFra(int, int, void*, int) {
  Rebuild(2);
}
void CmLangNed(int, int, void*, int) {
  Rebuild(3);
}

void RegisterLanguageCallbacks() {
  ui::RegisterMenuCallbacks({{"CmLangDeu", &CmLangDeu},
                             {"CmLangEng", &CmLangEng},
                             {"CmLangFra", &CmLangFra},
                             {"CmLangNed", &CmLangNed}});
}

}  // namespace shell
