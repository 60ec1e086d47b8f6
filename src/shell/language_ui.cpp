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

void MarkPortAndLanguage(Window& w) {
  for (int item = MENUBAR_GERMAN; item <= MENUBAR_DUTCH; ++item)
    ui::SetMenuBarAttribute(w.shell.menuHandle, item, ui::ATTR_CHECKED, 0);
  ui::SetMenuBarAttribute(w.shell.menuHandle, MENUBAR_GERMAN + ShownLanguage(w.session.language),
                          ui::ATTR_CHECKED, 1);
  MarkHistoryOption(w);
}

void TakeFunctionNames(Window& w) {
  for (int i = 0; i < kLinearFunctions; ++i) {
    std::string label;
    ui::GetLabelFromIndex(w.shell.linearHandle, LINEAR_FUNCTION, i, &label);
    const std::string_view name = Utf8Prefix(label, kLinearTextSize - 1);
    name.copy(w.shell.LinearText[i], name.size());
    w.shell.LinearText[i][name.size()] = '\0';
  }
}

// The response times depend on the mains frequency, not on the language.
// The ring is refilled, not added to, so that it holds exactly one row.
void FillResponseTimes(const Window& w) {
  const int row = model::SentRipple(w.session.edited.RippleSuppr);
  ui::ClearListCtrl(w.shell.MainPanel, MAIN_RESPTIME);
  for (int i = 0; i < model::kRespTimeCount; ++i)
    ui::InsertListItem(w.shell.MainPanel, MAIN_RESPTIME, i, editing::resptext[row][i], i);
}

// The window is thrown away and built again in the new language.
void Rebuild(Window& w, int language) {
  KeepWindowPlace(w);
  ui::DiscardPanel(w.shell.MainPanel);
  ui::DiscardPanel(w.shell.BkgndPanel);
  w.shell.MainPanel = w.shell.linearHandle = w.shell.menuHandle = w.shell.BkgndPanel = 0;
  ChangeLanguage(w, language);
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

void LoadAboutPanel(Window& w) {
  if (w.shell.AboutHandle > 0 && w.shell.aboutLanguageFile == w.shell.LanguageFile) return;
  const int about = ui::LoadLocalizedPanel(0, kResourceFile, ABOUT, w.shell.LanguageFile, &w);
  if (about <= 0) return;  // the old one stays
  if (w.shell.AboutHandle > 0) ui::DiscardPanel(w.shell.AboutHandle);
  w.shell.AboutHandle = about;
  w.shell.aboutLanguageFile = w.shell.LanguageFile;
}

int ChangeLanguage(Window& w, int language) {
  w.session.language = language;
  w.shell.LanguageFile = LanguageFileOf(language);
  LoadAboutPanel(w);
  ui::UseQtLanguage(kQtLocales[ShownLanguage(language)]);

  const int bkgnd = ui::LoadLocalizedPanel(0, kResourceFile, BKGND, w.shell.LanguageFile, &w);
  if (bkgnd < 0) return -1;
  w.shell.BkgndPanel = bkgnd;
  const int menuBar = ui::LoadLocalizedMenuBar(w.shell.BkgndPanel, kResourceFile, MENUBAR,
                                               w.shell.LanguageFile, &w);
  if (menuBar < 0) return -2;
  w.shell.menuHandle = menuBar;

  std::string title;
  ui::GetPanelAttribute(w.shell.BkgndPanel, ui::ATTR_TITLE, &title);
  // Where the user left the window, else as large as the screen.
  if (!RestoreWindowPlace(w))
    ui::SetPanelAttribute(w.shell.BkgndPanel, ui::ATTR_WINDOW_ZOOM, ui::VAL_MAXIMIZE);
  for (int decor : {BKGND_DECOR1, BKGND_DECOR2, BKGND_DECOR3, BKGND_DECOR4})
    ui::SetCtrlAttribute(w.shell.BkgndPanel, decor, ui::ATTR_VISIBLE, 1);
  w.shell.WindowTitleBase = WindowTitle(title);
  ShowTitle(w);
  ui::DisplayPanel(w.shell.BkgndPanel);
  ui::InstallPanelCallback(w.shell.BkgndPanel, &PanelEvents, &w);
  AcceptFilesFromOutside(w);
  InstallStatusBar(w);  // before the child panels are fitted above it
  MarkPortAndLanguage(w);
  FillPortMenu(w);
  FillRecentMenu(w);
  // The new menu bar marks the options; the settings file keeps the
  // language.
  model::OptionsChanged(w.session);

  if (!LadePanel(w, LINEAR, 0)) return -4;
  TakeFunctionNames(w);
  if (!LadePanel(w, MAIN, 1)) return -3;
  FillResponseTimes(w);
  ShowAll(w);
  RetellStatus(w);
  return 0;
}

void CmLangDeu(int, int, void* callbackData, int) {
  Rebuild(WindowOf(callbackData), 0);
}
void CmLangEng(int, int, void* callbackData, int) {
  Rebuild(WindowOf(callbackData), 1);
}
void CmLangFra(int, int, void* callbackData, int) {
  Rebuild(WindowOf(callbackData), 2);
}
void CmLangNed(int, int, void* callbackData, int) {
  Rebuild(WindowOf(callbackData), 3);
}

void RegisterLanguageCallbacks() {
  ui::RegisterMenuCallbacks({{"CmLangDeu", &CmLangDeu},
                             {"CmLangEng", &CmLangEng},
                             {"CmLangFra", &CmLangFra},
                             {"CmLangNed", &CmLangNed}});
}

}  // namespace shell
