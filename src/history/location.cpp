#include "history/location.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "runtime/paths.h"

namespace history {

QString Location::Describe() const {
  switch (kind) {
    case Kind::Off:
      return QStringLiteral("off");
    case Kind::Sqlite:
      return QDir::toNativeSeparators(path);
    case Kind::Postgres:
      return QStringLiteral("postgresql://%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
  }
  return {};
}

QString Location::Key() const {
  const QByteArray hash =
      QCryptographicHash::hash(Describe().toUtf8(), QCryptographicHash::Sha256).toHex();
  return QString::fromLatin1(hash.left(12));
}

QString DefaultSqlitePath() {
  // GenericDataLocation: ~/.local/share (XDG_DATA_HOME) on Linux,
  // %LOCALAPPDATA% on Windows; the window and qd517ctl share the folder.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/qd500nova/history.sqlite");
}

QString UserSettingsFile() {
  return QString::fromStdString(runtime::UserConfigDir()) + QStringLiteral("/qd500nova.conf");
}

bool ParseLocation(const QString& text, Location& out, QString& problem) {
  const QString t = text.trimmed();
  if (t.compare(QStringLiteral("off"), Qt::CaseInsensitive) == 0) {
    out = Location{};
    out.kind = Location::Kind::Off;
    return true;
  }
  if (t.startsWith(QStringLiteral("postgresql://")) ||
      t.startsWith(QStringLiteral("postgres://"))) {
    const QUrl url(t, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.path().size() < 2) {
      problem = QStringLiteral("%1 is no postgresql://USER@HOST:PORT/DATABASE address").arg(t);
      return false;
    }
    if (!url.password().isEmpty()) {
      // A password in the variable would show in every process listing.
      problem = QStringLiteral(
          "the address holds a password; put it into ~/.pgpass or PGPASSWORD instead");
      return false;
    }
    out = Location{};
    out.kind = Location::Kind::Postgres;
    out.host = url.host();
    out.port = url.port(5432);
    out.user = url.userName();
    out.database = url.path().mid(1);
    return true;
  }
  if (t.isEmpty()) {
    problem = QStringLiteral("QD500NOVA_HISTORY is empty");
    return false;
  }
  out = Location{};
  out.kind = Location::Kind::Sqlite;
  out.path = QFileInfo(t).absoluteFilePath();
  return true;
}

HistorySettings ReadSettings() {
  QSettings ini(UserSettingsFile(), QSettings::IniFormat);
  HistorySettings s;
  s.enabled = ini.value(QStringLiteral("history/enabled"), true).toBool();
  s.postgres =
      ini.value(QStringLiteral("history/backend")).toString() == QStringLiteral("postgresql");
  s.host = ini.value(QStringLiteral("history/server")).toString();
  s.port = ini.value(QStringLiteral("history/port"), 5432).toInt();
  s.database = ini.value(QStringLiteral("history/database")).toString();
  s.user = ini.value(QStringLiteral("history/user")).toString();
  s.announced = ini.value(QStringLiteral("history/announced"), false).toBool();
  return s;
}

bool WriteSettings(const HistorySettings& s) {
  QDir().mkpath(QFileInfo(UserSettingsFile()).absolutePath());
  QSettings ini(UserSettingsFile(), QSettings::IniFormat);
  ini.setValue(QStringLiteral("history/enabled"), s.enabled);
  ini.setValue(QStringLiteral("history/backend"),
               s.postgres ? QStringLiteral("postgresql") : QStringLiteral("sqlite"));
  ini.setValue(QStringLiteral("history/server"), s.host);
  ini.setValue(QStringLiteral("history/port"), s.port);
  ini.setValue(QStringLiteral("history/database"), s.database);
  ini.setValue(QStringLiteral("history/user"), s.user);
  ini.setValue(QStringLiteral("history/announced"), s.announced);
  ini.sync();
  return ini.status() == QSettings::NoError;
}

Location ChosenLocation(QString& problem) {
  Location l;
  if (qEnvironmentVariableIsSet("QD500NOVA_HISTORY")) {
    if (ParseLocation(qEnvironmentVariable("QD500NOVA_HISTORY"), l, problem)) return l;
    problem = QStringLiteral("QD500NOVA_HISTORY: ") + problem;
    l = Location{};
    l.kind = Location::Kind::Off;
    return l;
  }
  const HistorySettings s = ReadSettings();
  if (!s.enabled) {
    l.kind = Location::Kind::Off;
  } else if (s.postgres) {
    l.kind = Location::Kind::Postgres;
    l.host = s.host;
    l.port = s.port;
    l.database = s.database;
    l.user = s.user;
  } else {
    l.path = DefaultSqlitePath();
  }
  return l;
}

}  // namespace history
