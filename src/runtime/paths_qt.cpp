// The settings file's place. Apart from paths.cpp because it asks Qt for
// the user's configuration folder; the rest of the paths needs no Qt.
#include <QStandardPaths>
#include <QString>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "runtime/paths.h"

namespace runtime {

namespace {

std::string& userConfigDir() {
  // The windowed program and qd517ctl share one folder, so it is named
  // after the program rather than after whichever tool asks.
  static std::string dir =
      (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
       QStringLiteral("/qd500nova"))
          .toStdString();
  return dir;
}

// Whether a new file can be made in dir: tried, because permissions alone
// do not say it (a read-only mount, access lists, a full quota table).
bool CanCreateIn(const std::string& dir) {
  if (dir.empty()) return false;
  QTemporaryFile probe(QString::fromStdString(dir) + QStringLiteral("/.qd500-probe-XXXXXX"));
  return probe.open();
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Makes the folder and those above it that are missing; the ones made here
// are open to their owner alone, as the folder holds what the user keeps
// to themself (the record of a password change among it).
bool MakeFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path path(dir);
  if (fs::is_directory(path, ec)) return true;
  if (path.has_parent_path() && path.parent_path() != path &&
      !MakeFolder(path.parent_path().string()))
    return false;
  if (!fs::create_directory(path, ec)) return fs::is_directory(path, ec);
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, ec);
  return true;
}

}  // namespace

const std::string& UserConfigDir() {
  return userConfigDir();
}

void SetUserConfigDir(const std::string& dir) {
  userConfigDir() = dir;
}

std::string SettingsFileForWriting(const std::string& name) {
  if (!InstalledLayout() && CanCreateIn(ProgramDir())) return ProgramFile(name);
  const std::string& dir = UserConfigDir();
  if (dir.empty() || !MakeFolder(dir) || !CanCreateIn(dir)) return {};
  return (std::filesystem::path(dir) / name).string();
}

std::string SettingsFileForReading(const std::string& name) {
  const std::string written = SettingsFileForWriting(name);
  if (!written.empty() && IsFile(written)) return written;
  if (!InstalledLayout()) return ProgramFile(name);
  // The system folders follow the user's own in Qt's list; the user's is
  // UserConfigDir(), which tests may point elsewhere.
  const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  for (const QString& dir :
       QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
    if (dir == user) continue;
    const std::string path = (dir + QStringLiteral("/qd500nova/")).toStdString() + name;
    if (IsFile(path)) return path;
  }
  return {};
}

}  // namespace runtime
