#include "history/store.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <chrono>
#include <thread>

namespace history {

namespace {

QAtomicInteger<int> connections;

// One step of the schema per version, for each kind of server. A step is
// never changed once released: a later version adds a step.
struct Step {
  int version;
  QVector<const char*> sqlite;
  QVector<const char*> postgres;
};

const QVector<Step>& Steps() {
  static const QVector<Step> steps = {
      {1,
       {
           "CREATE TABLE operations ("
           " id INTEGER PRIMARY KEY AUTOINCREMENT,"
           " uuid TEXT NOT NULL UNIQUE,"
           " kind TEXT NOT NULL, outcome TEXT NOT NULL, message TEXT NOT NULL,"
           " started_ms INTEGER NOT NULL, utc_offset_s INTEGER NOT NULL,"
           " duration_ms INTEGER NOT NULL,"
           " os_user TEXT NOT NULL, host TEXT NOT NULL, port TEXT NOT NULL,"
           " program TEXT NOT NULL, source_file TEXT NOT NULL,"
           " tag TEXT NOT NULL, descriptor TEXT NOT NULL, factory_words TEXT NOT NULL,"
           " device_options INTEGER NOT NULL, device_key TEXT NOT NULL)",
           "CREATE TABLE states ("
           " operation_id INTEGER NOT NULL REFERENCES operations(id) ON DELETE CASCADE,"
           " role TEXT NOT NULL CHECK (role IN ('found', 'left')),"
           " config_line TEXT NOT NULL, trip_support INTEGER NOT NULL, words TEXT NOT NULL,"
           " PRIMARY KEY (operation_id, role))",
           "CREATE INDEX operations_device ON operations (device_key, started_ms)",
           "CREATE INDEX operations_tag ON operations (tag, started_ms)",
           "CREATE INDEX operations_started ON operations (started_ms)",
       },
       {
           "CREATE TABLE operations ("
           " id BIGSERIAL PRIMARY KEY,"
           " uuid TEXT NOT NULL UNIQUE,"
           " kind TEXT NOT NULL, outcome TEXT NOT NULL, message TEXT NOT NULL,"
           " started_ms BIGINT NOT NULL, utc_offset_s INTEGER NOT NULL,"
           " duration_ms BIGINT NOT NULL,"
           " os_user TEXT NOT NULL, host TEXT NOT NULL, port TEXT NOT NULL,"
           " program TEXT NOT NULL, source_file TEXT NOT NULL,"
           " tag TEXT NOT NULL, descriptor TEXT NOT NULL, factory_words TEXT NOT NULL,"
           " device_options INTEGER NOT NULL, device_key TEXT NOT NULL)",
           "CREATE TABLE states ("
           " operation_id BIGINT NOT NULL REFERENCES operations(id) ON DELETE CASCADE,"
           " role TEXT NOT NULL CHECK (role IN ('found', 'left')),"
           " config_line TEXT NOT NULL, trip_support INTEGER NOT NULL, words TEXT NOT NULL,"
           " PRIMARY KEY (operation_id, role))",
           "CREATE INDEX operations_device ON operations (device_key, started_ms)",
           "CREATE INDEX operations_tag ON operations (tag, started_ms)",
           "CREATE INDEX operations_started ON operations (started_ms)",
       }},
  };
  return steps;
}

constexpr const char* kColumns =
    "id, uuid, kind, outcome, message, started_ms, utc_offset_s, duration_ms, os_user, host, "
    "port, program, source_file, tag, descriptor, factory_words, device_options, device_key";

StoredEntry EntryOf(const QSqlQuery& q) {
  StoredEntry e;
  e.id = q.value(0).toLongLong();
  e.uuid = q.value(1).toString();
  e.kind = q.value(2).toString();
  e.outcome = q.value(3).toString();
  e.message = q.value(4).toString();
  e.startedMs = q.value(5).toLongLong();
  e.utcOffsetS = q.value(6).toInt();
  e.durationMs = q.value(7).toLongLong();
  e.osUser = q.value(8).toString();
  e.host = q.value(9).toString();
  e.port = q.value(10).toString();
  e.program = q.value(11).toString();
  e.sourceFile = q.value(12).toString();
  e.tag = q.value(13).toString();
  e.descriptor = q.value(14).toString();
  e.factoryWords = q.value(15).toString();
  e.deviceOptions = q.value(16).toInt();
  e.deviceKey = q.value(17).toString();
  return e;
}

// Qt binds a null QString as NULL; the columns hold texts, empty or not.
QVariant Text(const QString& s) {
  return QVariant(s.isNull() ? QStringLiteral("") : s);
}

// Readers never wait for a writer, and a write survives a crash once
// committed. The mode stays with the file; only the program that makes the
// file sets it, and programs that start together wait for each other
// (the busy time-out does not cover the switch).
bool UseWriteAheadLog(QSqlDatabase& db, QString& error) {
  QSqlQuery q(db);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    if (q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next() &&
        q.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) == 0)
      break;
    if (q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && q.next() &&
        q.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) == 0)
      break;
    error = q.lastError().text();
    if (!error.contains(QStringLiteral("locked")) || std::chrono::steady_clock::now() > deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  q.finish();
  if (!q.exec(QStringLiteral("PRAGMA foreign_keys=ON"))) {
    error = q.lastError().text();
    return false;
  }
  return true;
}

}  // namespace

Store::Store(const Location& where)
    : where_(where),
      connection_(QStringLiteral("qd500nova-history-%1").arg(connections.fetchAndAddRelaxed(1))) {}

Store::~Store() {
  {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (db.isValid()) db.close();
  }
  if (QSqlDatabase::contains(connection_)) QSqlDatabase::removeDatabase(connection_);
}

QString Store::Problem(const QString& what, const QString& error) const {
  return QStringLiteral("%1: %2: %3").arg(where_.Describe(), what, error.trimmed());
}

bool Store::Open(QString& problem) {
  if (open_) return true;
  const bool sqlite = where_.kind == Location::Kind::Sqlite;
  const QString driver = sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
  if (!QSqlDatabase::isDriverAvailable(driver)) {
    problem = Problem(QStringLiteral("cannot be used"),
                      QStringLiteral("Qt's %1 driver is not installed").arg(driver));
    return false;
  }
  QSqlDatabase db = QSqlDatabase::contains(connection_)
                        ? QSqlDatabase::database(connection_, false)
                        : QSqlDatabase::addDatabase(driver, connection_);
  if (sqlite) {
    const QFileInfo file(where_.path);
    if (!QDir().mkpath(file.absolutePath())) {
      problem = Problem(QStringLiteral("cannot be made"),
                        QStringLiteral("the folder %1 cannot be made").arg(file.absolutePath()));
      return false;
    }
    db.setDatabaseName(where_.path);
    // Another program writing at the same moment is waited for, briefly.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
  } else {
    db.setHostName(where_.host);
    db.setPort(where_.port);
    db.setDatabaseName(where_.database);
    db.setUserName(where_.user);
    // The password comes from ~/.pgpass or PGPASSWORD through libpq itself.
    db.setConnectOptions(QStringLiteral("connect_timeout=3"));
  }
  if (!db.open()) {
    problem = Problem(QStringLiteral("cannot be opened"), db.lastError().text());
    return false;
  }
  if (sqlite && !UseWriteAheadLog(db, problem)) {
    problem = Problem(problem.contains(QStringLiteral("locked"))
                          ? QStringLiteral("is kept busy by another program")
                          : QStringLiteral("is damaged or no history database"),
                      problem);
    db.close();
    return false;
  }
  if (!sqlite) {
    // The server's notices ("already exists, skipping") are no news to a user.
    QSqlQuery q(db);
    q.exec(QStringLiteral("SET client_min_messages = warning"));
  }
  if (!Migrate(problem)) {
    if (!newer_) db.close();
    return false;
  }
  open_ = true;
  return true;
}

bool Store::Migrate(QString& problem) {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  const bool sqlite = where_.kind == Location::Kind::Sqlite;
  QSqlQuery q(db);
  auto fail = [&](const QString& what) {
    const QString error = q.lastError().text();
    q.exec(QStringLiteral("ROLLBACK"));
    problem = Problem(what, error);
    return false;
  };
  // One program upgrades at a time; the others wait and then find it done.
  if (!q.exec(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN")))
    return fail(QStringLiteral("cannot be written"));
  if (!sqlite && !q.exec(QStringLiteral("SELECT pg_advisory_xact_lock(517500)")))
    return fail(QStringLiteral("cannot be locked"));
  if (!q.exec(
          QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)")))
    return fail(QStringLiteral("cannot be written"));
  if (!q.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) || !q.next())
    return fail(QStringLiteral("is damaged or no history database"));
  version_ = q.value(0).isNull() ? 0 : q.value(0).toInt();
  if (version_ > kSchemaVersion) {
    q.exec(QStringLiteral("ROLLBACK"));
    newer_ = true;
    problem = Problem(QStringLiteral("was made by a newer program"),
                      QStringLiteral("schema %1, this program knows up to %2; it is read but "
                                     "never written, and entries wait here until a newer "
                                     "program runs")
                          .arg(version_)
                          .arg(kSchemaVersion));
    // Readable all the same: the columns this program reads stay.
    open_ = true;
    return false;
  }
  for (const Step& step : Steps()) {
    if (step.version <= version_) continue;
    for (const char* sql : sqlite ? step.sqlite : step.postgres)
      if (!q.exec(QString::fromLatin1(sql)))
        return fail(QStringLiteral("cannot be upgraded to schema %1").arg(step.version));
    q.prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
    q.addBindValue(step.version);
    if (!q.exec()) return fail(QStringLiteral("cannot be upgraded"));
    version_ = step.version;
  }
  if (!q.exec(QStringLiteral("COMMIT"))) return fail(QStringLiteral("cannot be written"));
  return true;
}

bool Store::Write(const StoredEntry& e, QString& problem) {
  if (newer_) {
    problem = Problem(QStringLiteral("was made by a newer program"),
                      QStringLiteral("schema %1; entries are not written into it").arg(version_));
    return false;
  }
  if (!open_ && !Open(problem)) return false;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  const bool sqlite = where_.kind == Location::Kind::Sqlite;
  QSqlQuery q(db);
  auto fail = [&](const QString& what) {
    const QString error = q.lastError().text();
    q.exec(QStringLiteral("ROLLBACK"));
    problem = Problem(what, error);
    // A server that went away is connected anew next time.
    open_ = false;
    db.close();
    return false;
  };
  if (!q.exec(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN")))
    return fail(QStringLiteral("cannot be written"));
  q.prepare(QStringLiteral(
      "INSERT INTO operations (uuid, kind, outcome, message, started_ms, utc_offset_s, "
      "duration_ms, os_user, host, port, program, source_file, tag, descriptor, factory_words, "
      "device_options, device_key) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
      "ON CONFLICT (uuid) DO NOTHING RETURNING id"));
  for (const QVariant& v :
       {Text(e.uuid), Text(e.kind), Text(e.outcome), Text(e.message), QVariant(e.startedMs),
        QVariant(e.utcOffsetS), QVariant(e.durationMs), Text(e.osUser), Text(e.host), Text(e.port),
        Text(e.program), Text(e.sourceFile), Text(e.tag), Text(e.descriptor), Text(e.factoryWords),
        QVariant(e.deviceOptions), Text(e.deviceKey)})
    q.addBindValue(v);
  if (!q.exec()) return fail(QStringLiteral("cannot be written"));
  if (q.next()) {
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    for (const auto& [role, state] : {std::pair{"found", &e.found}, std::pair{"left", &e.left}}) {
      if (!*state) continue;
      q.prepare(
          QStringLiteral("INSERT INTO states (operation_id, role, config_line, "
                         "trip_support, words) VALUES (?, ?, ?, ?, ?)"));
      q.addBindValue(id);
      q.addBindValue(QString::fromLatin1(role));
      q.addBindValue(Text((*state)->configLine));
      q.addBindValue((*state)->tripSupport);
      q.addBindValue(Text((*state)->words));
      if (!q.exec()) return fail(QStringLiteral("cannot be written"));
    }
  }
  q.finish();
  if (!q.exec(QStringLiteral("COMMIT"))) return fail(QStringLiteral("cannot be written"));
  return true;
}

bool Store::Devices(QVector<DeviceSummary>& out, QString& problem) {
  out.clear();
  if (!open_ && !Open(problem) && !open_) return false;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.setForwardOnly(true);
  // Each device with the descriptor of its latest entry.
  if (!q.exec(QStringLiteral(
          "SELECT o.device_key, o.tag, o.descriptor, o.factory_words, c.n, c.last_ms "
          "FROM operations o JOIN (SELECT device_key, COUNT(*) AS n, MAX(id) AS last_id, "
          "MAX(started_ms) AS last_ms FROM operations GROUP BY device_key) c "
          "ON o.id = c.last_id ORDER BY o.tag, o.factory_words"))) {
    problem = Problem(QStringLiteral("cannot be read"), q.lastError().text());
    return false;
  }
  while (q.next())
    out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                   q.value(3).toString(), q.value(4).toInt(), q.value(5).toLongLong()});
  return true;
}

bool Store::Entries(const Filter& f, QVector<StoredEntry>& out, QString& problem) {
  out.clear();
  if (!open_ && !Open(problem) && !open_) return false;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.setForwardOnly(true);
  QString sql = QStringLiteral("SELECT %1 FROM operations WHERE started_ms >= ?")
                    .arg(QLatin1String(kColumns));
  if (!f.deviceKey.isNull()) sql += QStringLiteral(" AND device_key = ?");
  if (!f.tag.isEmpty()) sql += QStringLiteral(" AND tag = ?");
  sql += QStringLiteral(" ORDER BY started_ms DESC, id DESC");
  if (f.limit > 0) sql += QStringLiteral(" LIMIT %1").arg(f.limit);
  q.prepare(sql);
  q.addBindValue(f.sinceMs);
  if (!f.deviceKey.isNull()) q.addBindValue(f.deviceKey);
  if (!f.tag.isEmpty()) q.addBindValue(f.tag);
  if (!q.exec()) {
    problem = Problem(QStringLiteral("cannot be read"), q.lastError().text());
    return false;
  }
  while (q.next()) out.push_back(EntryOf(q));
  return true;
}

std::optional<StoredEntry> Store::Entry(qint64 id, QString& problem) {
  if (!open_ && !Open(problem) && !open_) return std::nullopt;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT %1 FROM operations WHERE id = ?").arg(QLatin1String(kColumns)));
  q.addBindValue(id);
  if (!q.exec()) {
    problem = Problem(QStringLiteral("cannot be read"), q.lastError().text());
    return std::nullopt;
  }
  if (!q.next()) return std::nullopt;
  StoredEntry e = EntryOf(q);
  q.finish();
  q.prepare(QStringLiteral(
      "SELECT role, config_line, trip_support, words FROM states WHERE operation_id = ?"));
  q.addBindValue(id);
  if (!q.exec()) {
    problem = Problem(QStringLiteral("cannot be read"), q.lastError().text());
    return std::nullopt;
  }
  while (q.next()) {
    StoredState s{q.value(1).toString(), q.value(2).toInt(), q.value(3).toString()};
    (q.value(0).toString() == QStringLiteral("found") ? e.found : e.left) = s;
  }
  return e;
}

}  // namespace history
