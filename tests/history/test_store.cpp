// The history database through Qt's own drivers: the SQLite file of the
// user's data folder and a real PostgreSQL server made for the suite. The
// same behaviours on both: every entry once, newest first, its states
// whole, the schema upgraded from nothing, a newer schema read but never
// written.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>
#include <string>

#include "files/configfile.h"
#include "history/entry.h"
#include "history/location.h"
#include "history/store.h"
#include "model/memmap.h"
#include "model/pacascii.h"
#include "support/postgres.h"
#include "support/tempdir.h"

namespace {

namespace mem = model::mem;
using history::Location;
using history::Store;
using history::StoredEntry;

// A receive of a device tagged `tag` at `ms`, its configuration as found.
StoredEntry Received(const std::string& tag, qint64 ms, const std::string& descr = "PUMP 3") {
  model::OperationEntry op;
  op.kind = model::OperationKind::Receive;
  op.started = std::chrono::system_clock::time_point(std::chrono::milliseconds(ms));
  op.ended = op.started + std::chrono::milliseconds(1200);
  op.port = "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0";
  op.asFound.hasConfig = true;
  char t[16], d[64];
  std::snprintf(t, sizeof t, "%s", tag.c_str());
  std::snprintf(d, sizeof d, "%s", descr.c_str());
  model::PackASCII(op.asFound.config.Tag, t, model::kTagBytes, 0);
  model::PackASCII(op.asFound.config.Descr, d, model::kDescrBytes, 0);
  op.asFound.config.MaxInp = 17.5f;
  uint16_t ee[model::kEEWords] = {};
  ee[mem::DeviceOptions] = 0x8000;
  ee[mem::VoltFullScale] = 10000;
  ee[mem::CurrFullScale] = 20000;
  ee[mem::InpCurrFullScale] = 10000;
  ee[mem::MulA] = 0x4FFF;
  model::TakeWords(op.asFound.memory, ee, mem::DeviceOptions, 4);
  model::TakeWords(op.asFound.memory, ee, mem::MulA, 40);
  op.asLeft = op.asFound;
  return history::MakeEntry(op, QStringLiteral("test"));
}

class PostgresSuite {
 public:
  static testsupport::PostgresServer& Server() {
    static testsupport::PostgresServer server;
    return server;
  }
};

enum class Backend { Sqlite, Postgres };

class StoreTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    history::EnsureApplication();
    dir_ = qdtest::MakeTempDir("qd-history-store-");
    ASSERT_FALSE(dir_.empty());
    if (GetParam() == Backend::Sqlite) {
      where_.kind = Location::Kind::Sqlite;
      where_.path = QString::fromStdString(dir_) + QStringLiteral("/history.sqlite");
      return;
    }
    auto& pg = PostgresSuite::Server();
    ASSERT_TRUE(pg.Running()) << pg.Problem();
    static int n = 0;
    const std::string url = pg.NewDatabase("store" + std::to_string(++n));
    ASSERT_FALSE(url.empty());
    QString problem;
    ASSERT_TRUE(history::ParseLocation(QString::fromStdString(url), where_, problem))
        << problem.toStdString();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Runs one statement on its own connection, as another program would.
  void Exec(const QString& sql) {
    const QString name = QStringLiteral("exec-%1").arg(++execs_);
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(where_.kind == Location::Kind::Sqlite
                                                      ? QStringLiteral("QSQLITE")
                                                      : QStringLiteral("QPSQL"),
                                                  name);
      if (where_.kind == Location::Kind::Sqlite) {
        db.setDatabaseName(where_.path);
      } else {
        db.setHostName(where_.host);
        db.setPort(where_.port);
        db.setDatabaseName(where_.database);
        db.setUserName(where_.user);
      }
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    QSqlDatabase::removeDatabase(name);
  }

  std::string dir_;
  Location where_;
  int execs_ = 0;
};

TEST_P(StoreTest, EntriesComeBackNewestFirstWithTheirStatesWhole) {
  Store store(where_);
  QString problem;
  ASSERT_TRUE(store.Open(problem)) << problem.toStdString();
  EXPECT_EQ(store.SchemaVersion(), history::kSchemaVersion);
  const StoredEntry a = Received("FT-101", 1'800'000'000'000);
  const StoredEntry b = Received("FT-101", 1'800'000'100'000, "PUMP 3 NEW");
  const StoredEntry c = Received("TT-7", 1'800'000'050'000);
  for (const auto* e : {&a, &b, &c}) ASSERT_TRUE(store.Write(*e, problem)) << problem.toStdString();

  QVector<StoredEntry> all;
  ASSERT_TRUE(store.Entries({}, all, problem));
  ASSERT_EQ(all.size(), 3);
  EXPECT_EQ(all[0].uuid, b.uuid);
  EXPECT_EQ(all[1].uuid, c.uuid);
  EXPECT_EQ(all[2].uuid, a.uuid);

  // One device's entries, a tag's, and those from a moment on.
  struct Case {
    history::Filter filter;
    QVector<QString> uuids;
  } cases[] = {
      {{a.deviceKey, {}, 0, 0}, {b.uuid, a.uuid}},
      {{{}, QStringLiteral("TT-7"), 0, 0}, {c.uuid}},
      {{{}, {}, 1'800'000'050'000, 0}, {b.uuid, c.uuid}},
      {{{}, {}, 0, 1}, {b.uuid}},
      {{QStringLiteral("no such device"), {}, 0, 0}, {}},
  };
  for (const Case& k : cases) {
    QVector<StoredEntry> got;
    ASSERT_TRUE(store.Entries(k.filter, got, problem));
    QVector<QString> uuids;
    for (const auto& e : got) uuids << e.uuid;
    EXPECT_EQ(uuids, k.uuids) << k.filter.tag.toStdString() << " " << k.filter.sinceMs;
  }

  const auto one = store.Entry(all[2].id, problem);
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->tag, QStringLiteral("FT-101"));
  EXPECT_EQ(one->port, a.port);
  EXPECT_EQ(one->factoryWords, QStringLiteral("8000 2710 4E20 2710"));
  EXPECT_EQ(one->durationMs, 1200);
  ASSERT_TRUE(one->found && one->left);
  EXPECT_EQ(one->found->configLine, a.found->configLine);
  EXPECT_EQ(one->found->words, a.found->words);
  EXPECT_FLOAT_EQ(files::ParseConfigLine(one->found->configLine.toStdString()).record.MaxInp,
                  17.5f);
  EXPECT_FALSE(store.Entry(999999, problem).has_value());
  EXPECT_TRUE(problem.isEmpty());

  QVector<history::DeviceSummary> devices;
  ASSERT_TRUE(store.Devices(devices, problem));
  ASSERT_EQ(devices.size(), 2);
  EXPECT_EQ(devices[0].tag, QStringLiteral("FT-101"));
  EXPECT_EQ(devices[0].entries, 2);
  EXPECT_EQ(devices[0].descriptor, QStringLiteral("PUMP 3 NEW"));  // its latest
}

TEST_P(StoreTest, AnEntryWrittenAgainIsKeptOnce) {
  Store store(where_);
  QString problem;
  const StoredEntry e = Received("FT-101", 1'800'000'000'000);
  // A queue that was written just before a crash is written again on the
  // next run: the entry is recognised by its uuid.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(store.Write(e, problem)) << problem.toStdString();
  Store other(where_);
  ASSERT_TRUE(other.Write(e, problem));
  QVector<StoredEntry> all;
  ASSERT_TRUE(store.Entries({}, all, problem));
  ASSERT_EQ(all.size(), 1);
  const auto one = store.Entry(all[0].id, problem);
  ASSERT_TRUE(one && one->found && one->left);
}

TEST_P(StoreTest, TheSchemaIsMadeOnceAndANewerOneIsReadButNeverWritten) {
  QString problem;
  {
    Store first(where_);
    ASSERT_TRUE(first.Open(problem));
    ASSERT_TRUE(first.Write(Received("FT-101", 1'800'000'000'000), problem));
  }
  {
    Store again(where_);  // a second start upgrades nothing and keeps what is there
    ASSERT_TRUE(again.Open(problem)) << problem.toStdString();
    QVector<StoredEntry> all;
    ASSERT_TRUE(again.Entries({}, all, problem));
    EXPECT_EQ(all.size(), 1);
  }
  Exec(QStringLiteral("INSERT INTO schema_version (version) VALUES (%1)")
           .arg(history::kSchemaVersion + 1));
  Store newer(where_);
  EXPECT_FALSE(newer.Open(problem));
  EXPECT_TRUE(newer.Newer());
  EXPECT_TRUE(problem.contains(QStringLiteral("newer program"))) << problem.toStdString();
  EXPECT_FALSE(newer.Write(Received("FT-101", 1'800'000'200'000), problem));
  QVector<StoredEntry> all;
  ASSERT_TRUE(newer.Entries({}, all, problem)) << problem.toStdString();
  EXPECT_EQ(all.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& p) {
                           return p.param == Backend::Sqlite ? "SQLite" : "PostgreSQL";
                         });

QByteArray Hash(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST(StoreFile, ADamagedFileIsToldAndLeftAsItIs) {
  history::EnsureApplication();
  const std::string dir = qdtest::MakeTempDir("qd-history-damaged-");
  const QString path = QString::fromStdString(dir) + QStringLiteral("/history.sqlite");
  struct Case {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"text", QByteArray("this is a history, honest\n").repeated(200)},
      // An SQLite header followed by rubbish: the file's own check fails.
      {"torn", QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xA5')},
  };
  for (const Case& c : cases) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    const QByteArray before = Hash(path);
    Location where;
    where.path = path;
    Store store(where);
    QString problem;
    EXPECT_FALSE(store.Open(problem)) << c.what;
    EXPECT_FALSE(store.Write(Received("FT-101", 1'800'000'000'000), problem)) << c.what;
    EXPECT_TRUE(problem.contains(path)) << problem.toStdString();
    EXPECT_EQ(Hash(path), before) << c.what;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

TEST(StoreLocation, TheVariableNamesAServerOrAFileAndNeverAPassword) {
  struct Case {
    const char* text;
    bool ok;
    Location::Kind kind;
    const char* host;
    int port;
    const char* user;
    const char* database;
  } cases[] = {
      {"postgresql://ann@db.plant:5433/history", true, Location::Kind::Postgres, "db.plant", 5433,
       "ann", "history"},
      {"postgres://ann@db.plant/history", true, Location::Kind::Postgres, "db.plant", 5432, "ann",
       "history"},
      {"postgresql://ann:secret@db.plant/history", false, Location::Kind::Off, "", 0, "", ""},
      {"postgresql://db.plant", false, Location::Kind::Off, "", 0, "", ""},
      {"/srv/qd/history.sqlite", true, Location::Kind::Sqlite, "", 0, "", ""},
      {"off", true, Location::Kind::Off, "", 0, "", ""},
      {"", false, Location::Kind::Off, "", 0, "", ""},
  };
  for (const Case& c : cases) {
    Location l;
    QString problem;
    EXPECT_EQ(history::ParseLocation(QString::fromLatin1(c.text), l, problem), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_FALSE(problem.isEmpty());
      EXPECT_FALSE(problem.contains(QStringLiteral("secret"))) << problem.toStdString();
      continue;
    }
    EXPECT_EQ(l.kind, c.kind) << c.text;
    if (c.kind != Location::Kind::Postgres) continue;
    EXPECT_EQ(l.host.toStdString(), c.host);
    EXPECT_EQ(l.port, c.port);
    EXPECT_EQ(l.user.toStdString(), c.user);
    EXPECT_EQ(l.database.toStdString(), c.database);
  }
}

}  // namespace
