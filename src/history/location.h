#pragma once
// Where the device history is kept. By default an SQLite file in the user's
// data folder; a team's PostgreSQL server when the user's settings name one;
// for one run whatever QD500NOVA_HISTORY says (a postgresql:// address or
// the path of an SQLite file, "off" for none). A PostgreSQL password is
// never ours to keep: the server's usual password file (~/.pgpass) or
// PGPASSWORD give it.
#include <QString>

namespace history {

struct Location {
  enum class Kind { Off, Sqlite, Postgres };
  Kind kind = Kind::Sqlite;
  QString path;  // SQLite
  QString host, database, user;
  int port = 5432;

  // "history.sqlite in /home/ann/.local/share/qd500nova",
  // "ann@server:5432/plant" (never a password).
  QString Describe() const;
  // A short name for the folder of entries waiting to be written there.
  QString Key() const;
};

// The SQLite file in the user's data folder.
QString DefaultSqlitePath();
// The user's own settings of the program (not qd500.ini).
QString UserSettingsFile();

// Parses QD500NOVA_HISTORY's value; false with a reason when it is none.
bool ParseLocation(const QString& text, Location& out, QString& problem);

// The location this run uses: the variable, else the user's settings, else
// the default. A variable that cannot be understood is a problem, and
// nothing is recorded rather than recorded somewhere unasked.
Location ChosenLocation(QString& problem);

// The user's settings of the history, as the settings dialog shows them.
struct HistorySettings {
  bool enabled = true;
  bool postgres = false;
  QString host, database, user;
  int port = 5432;
  bool announced = false;  // the first start has said where history is kept
};
HistorySettings ReadSettings();
bool WriteSettings(const HistorySettings& s);

}  // namespace history
