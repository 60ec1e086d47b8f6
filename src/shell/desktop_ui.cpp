#include "shell/desktop_ui.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <filesystem>

#include "files/commands_ui.h"
#include "history/location.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/statusbar_ui.h"
#include "shell/unsaved_ui.h"

using namespace ids;

namespace shell {

namespace ui = runtime::ui;

namespace {

const QString kPlaceKey = QStringLiteral("Window/place");
const QString kFolderKey = QStringLiteral("Files/lastFolder");
const QString kRecentKey = QStringLiteral("Files/recent");

QSettings UserSettings() {
  return QSettings(history::UserSettingsFile(), QSettings::IniFormat);
}

// Two paths name the same file when they lead to the same place.
bool SameFile(const QString& a, const QString& b) {
  return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

std::string MenuText(int index, const std::string& path) {
  const std::filesystem::path p(path);
  const std::string folder = p.parent_path().string();
  // Appended piece by piece: GCC 12 at -O2 and above warns falsely
  // (-Wrestrict) on a literal put before a temporary string.
  std::string text = "&";
  text += std::to_string(index + 1);
  text += ' ';
  text += ui::LiteralMenuText(p.filename().string());
  return folder.empty() ? text : text + "  \u2013  " + ui::LiteralMenuText(folder);
}

void CmOpenRecent(int, int item, void* callbackData, int) {
  Window& w = WindowOf(callbackData);
  const std::vector<std::string> files = RecentFiles();
  const auto index = static_cast<std::size_t>(item - MENUBAR_RECENT1);
  if (index >= files.size()) return;
  if (!MayDropChanges(w)) return;
  // The same way in as File > Open after its dialog.
  if (!files::OpenConfigFile(w, files[index])) return;
  ReportDone(w, kTextLoaded, files[index]);
}

}  // namespace

std::vector<std::string> RecentFiles() {
  std::vector<std::string> out;
  for (const QString& f : UserSettings().value(kRecentKey).toStringList()) {
    if (f.isEmpty()) continue;
    out.push_back(f.toStdString());
    if (static_cast<int>(out.size()) == kRecentFiles) break;
  }
  return out;
}

void RememberFile(Window& w, const std::string& path) {
  const QString file = QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
  QSettings s = UserSettings();
  QStringList recent = s.value(kRecentKey).toStringList();
  recent.erase(
      std::remove_if(recent.begin(), recent.end(),
                     [&file](const QString& f) { return f.isEmpty() || SameFile(f, file); }),
      recent.end());
  recent.prepend(file);
  while (recent.size() > kRecentFiles) recent.removeLast();
  s.setValue(kRecentKey, recent);
  s.setValue(kFolderKey, QFileInfo(file).absolutePath());
  ShowRecentMenu(w);
}

void TakeRememberedFolder(model::Session& s) {
  const QString folder = UserSettings().value(kFolderKey).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) s.lastFolder = folder.toStdString();
}

void KeepWindowPlace(Window& w) {
  w.shell.windowPlace = ui::WindowPlace(w.shell.BkgndPanel);
}

void SaveWindowPlace(const Window& w) {
  const std::string place = ui::WindowPlace(w.shell.BkgndPanel);
  if (!place.empty()) UserSettings().setValue(kPlaceKey, QString::fromStdString(place));
}

bool RestoreWindowPlace(Window& w) {
  std::string place = w.shell.windowPlace;
  w.shell.windowPlace.clear();
  if (place.empty()) place = UserSettings().value(kPlaceKey).toString().toStdString();
  return !place.empty() && ui::SetWindowPlace(w.shell.BkgndPanel, place) == 0;
}

void FillRecentMenu(Window& w) {
  for (int i = 0; i < kRecentFiles; ++i)
    ui::AppendMenuItem(w.shell.menuHandle, MENUBAR_RECENT, MENUBAR_RECENT1 + i, "", &CmOpenRecent,
                       false);
  // A file deleted meanwhile is dimmed by the time the menu opens.
  ui::SetMenuOpenHook(w.shell.menuHandle, MENUBAR_FILE,
                      [](void* callbackData) { ShowRecentMenu(WindowOf(callbackData)); });
  ShowRecentMenu(w);
}

void ShowRecentMenu(const Window& w) {
  if (w.shell.menuHandle <= 0) return;
  const std::vector<std::string> files = RecentFiles();
  for (int i = 0; i < kRecentFiles; ++i) {
    const int item = MENUBAR_RECENT1 + i;
    const bool used = i < static_cast<int>(files.size());
    ui::SetMenuBarAttribute(w.shell.menuHandle, item, ui::ATTR_VISIBLE, used ? 1 : 0);
    if (!used) continue;
    const std::string& f = files[static_cast<std::size_t>(i)];
    ui::SetMenuItemText(w.shell.menuHandle, item, MenuText(i, f));
    ui::SetMenuBarAttribute(w.shell.menuHandle, item, ui::ATTR_CHECKED, 0);
    ui::SetMenuBarAttribute(w.shell.menuHandle, item, ui::ATTR_DIMMED,
                            QFileInfo(QString::fromStdString(f)).isFile() ? 0 : 1);
  }
  int openDimmed = 0;
  ui::GetMenuBarAttribute(w.shell.menuHandle, MENUBAR_OPEN, ui::ATTR_DIMMED, &openDimmed);
  ui::SetMenuBarAttribute(w.shell.menuHandle, MENUBAR_RECENT, ui::ATTR_DIMMED,
                          files.empty() || openDimmed ? 1 : 0);
}

}  // namespace shell
