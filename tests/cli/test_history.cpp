// qd517ctl keeps every device command in the history and shows it, as a
// script would use it: real processes, the real SQLite file of the data
// folder or a real PostgreSQL server, several runs at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <filesystem>
#include <string>

#include "support/emu_tool.h"
#include "support/postgres.h"

namespace linktest {
namespace {

constexpr const char* kEmu = "--device emu:QD517-1,virtual";

class CliHistory : public ::testing::Test {
 protected:
  // qd517ctl with this test's own data folder (the history and its queue)
  // and settings folder.
  CtlRun Run(const std::string& args, const std::string& env = "") {
    return Shell(dir_, "env XDG_DATA_HOME='" + dir_.path() + "/data' XDG_CONFIG_HOME='" +
                           dir_.path() + "/config' " + env + " '" QD_BIN_DIR "/qd517ctl' " + args);
  }
  QJsonArray List(const std::string& env = "") {
    const CtlRun r = Run("history --json", env);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out))
        .object()
        .value("entries")
        .toArray();
  }
  std::string Db() const { return dir_.path() + "/data/qd500nova/history.sqlite"; }
  TempDir dir_;
};

TEST_F(CliHistory, EveryDeviceCommandIsListedShownAndItsConfigurationExported) {
  ASSERT_EQ(Run(std::string("read --out a.qd5 ") + kEmu).exitCode, 0);
  const CtlRun sent = Run(std::string("send a.qd5 --yes --verify ") + kEmu);
  ASSERT_EQ(sent.exitCode, 0) << sent.err;
  EXPECT_EQ(sent.err.find("history"), std::string::npos) << sent.err;  // nothing to tell
  ASSERT_EQ(Run(std::string("diff a.qd5 ") + kEmu).exitCode, 0);
  ASSERT_EQ(Run("show a.qd5").exitCode, 0);  // a file command records nothing

  const QJsonArray entries = List();
  ASSERT_EQ(entries.size(), 4);
  const char* kinds[] = {"compare", "verify", "send", "receive"};
  for (int i = 0; i < 4; ++i) {
    const QJsonObject e = entries[i].toObject();
    EXPECT_EQ(e.value("kind").toString().toStdString(), kinds[i]);
    EXPECT_EQ(e.value("outcome").toString(), QStringLiteral("done"));
    EXPECT_EQ(e.value("port").toString(), QStringLiteral("emu:QD517-1,virtual"));
    EXPECT_TRUE(e.value("program").toString().startsWith(QStringLiteral("qd517ctl ")));
  }
  EXPECT_TRUE(
      entries[2].toObject().value("source_file").toString().endsWith(QStringLiteral("a.qd5")));

  const int sendId = entries[2].toObject().value("id").toInt();
  const CtlRun shown = Run("history show " + std::to_string(sendId) + " --json");
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  const QJsonObject e = QJsonDocument::fromJson(QByteArray::fromStdString(shown.out)).object();
  for (const char* role : {"as_found", "as_left"}) {
    const QJsonObject s = e.value(role).toObject();
    EXPECT_TRUE(s.value("record").isObject()) << role;
    EXPECT_EQ(s.value("words").toString().split(' ').size(), 128) << role;
  }
  const CtlRun text = Run("history show " + std::to_string(sendId));
  ASSERT_EQ(text.exitCode, 0);
  EXPECT_NE(text.out.find("as found:\n"), std::string::npos);
  EXPECT_NE(text.out.find("operation: send\n"), std::string::npos);

  // The exported configuration is the one sent, as any configuration file.
  ASSERT_EQ(Run("history export " + std::to_string(sendId) + " --out b.qd5").exitCode, 0);
  const CtlRun a = Run("show a.qd5"), b = Run("show b.qd5");
  ASSERT_EQ(b.exitCode, 0) << b.err;
  EXPECT_EQ(a.out, b.out);
  // A failed receive holds no configuration to export.
  ASSERT_EQ(Run("read --device /nonexistent/ttyQD").exitCode, 1);
  const CtlRun none =
      Run("history export " + std::to_string(List()[0].toObject().value("id").toInt()) +
          " --out c.qd5");
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.err.find("no configuration"), std::string::npos) << none.err;

  // --tag and --since choose; a tag no device had lists nothing.
  EXPECT_EQ(Run("history --since 2000-01-01").out.empty(), false);
  EXPECT_EQ(Run("history --since 2999-01-01").out, "");
  EXPECT_EQ(Run("history --tag NOSUCH").out, "");
}

TEST_F(CliHistory, ACommandLineItCannotUseIsAUsageError) {
  ASSERT_EQ(Run(std::string("read ") + kEmu).exitCode, 0);
  struct Case {
    const char* args;
    int exit;
    const char* says;
  } cases[] = {
      {"history --since yesterday", 2, "--since"},
      {"history show 0", 2, "entry number"},
      {"history show x1", 2, "entry number"},
      {"history export 1", 2, "--out"},
      {"history show 999", 1, "no entry 999"},
      {"history --device emu:QD517-1", 2, "files only"},
  };
  for (const Case& c : cases) {
    const CtlRun r = Run(c.args);
    EXPECT_EQ(r.exitCode, c.exit) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
  }
  const CtlRun bad = Run("history", "QD500NOVA_HISTORY=postgresql://ann:pw@h/db");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err.find("pw@"), std::string::npos) << bad.err;
}

// Five runs of qd517ctl at once, twice over, into one database.
void RunTogether(CliHistory& t, TempDir& dir, const std::string& env) {
  std::string line = "env XDG_DATA_HOME='" + dir.path() + "/data' " + env + " sh -c '";
  for (int i = 0; i < 10; ++i)
    line += "\"" QD_BIN_DIR "/qd517ctl\" read " + std::string(kEmu) + " >/dev/null & ";
  line += "wait'";
  const CtlRun r = Shell(dir, line);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  (void)t;
}

TEST_F(CliHistory, SeveralRunsAtOnceEachKeepTheirEntry) {
  RunTogether(*this, dir_, "");
  const QJsonArray entries = List();
  ASSERT_EQ(entries.size(), 10);
  QSet<int> ids;
  for (const auto& e : entries) ids.insert(e.toObject().value("id").toInt());
  EXPECT_EQ(ids.size(), 10);
}

TEST_F(CliHistory, SeveralRunsAtOnceOnAPostgresServer) {
  testsupport::PostgresServer pg;
  ASSERT_TRUE(pg.Running()) << pg.Problem();
  const std::string url = pg.NewDatabase("together");
  ASSERT_FALSE(url.empty());
  const std::string env = "QD500NOVA_HISTORY=" + url;
  RunTogether(*this, dir_, env);
  const QJsonArray entries = List(env);
  ASSERT_EQ(entries.size(), 10);
  EXPECT_FALSE(std::filesystem::exists(Db()));  // nothing went into the default file

  // The server away: the command succeeds, says so once, and the entry
  // arrives with the next run once the server is back.
  ASSERT_TRUE(pg.Stop());
  const CtlRun away = Run(std::string("read ") + kEmu, env);
  EXPECT_EQ(away.exitCode, 0);
  EXPECT_NE(away.err.find("are written later"), std::string::npos) << away.err;
  EXPECT_EQ(away.err.find("history:"), away.err.rfind("history:")) << away.err;
  ASSERT_TRUE(pg.Start());
  ASSERT_EQ(Run(std::string("read ") + kEmu, env).exitCode, 0);
  EXPECT_EQ(List(env).size(), 12);
}

TEST_F(CliHistory, AnEntryOfARunKilledBeforeItsWriteArrivesWithTheNextRun) {
  ASSERT_EQ(Run(std::string("read ") + kEmu).exitCode, 0);  // makes the file
  // Another program holds the database for a while, so the run's write
  // waits; the run is killed meanwhile, as by a crash or a power cut.
  const std::string hold = dir_.path() + "/hold.py";
  {
    std::FILE* f = std::fopen(hold.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(f,
                 "import sqlite3, time\n"
                 "c = sqlite3.connect('%s', isolation_level=None)\n"
                 "c.execute('BEGIN EXCLUSIVE')\n"
                 "open('%s/held', 'w').close()\n"
                 "time.sleep(4)\n"
                 "c.execute('ROLLBACK')\n",
                 Db().c_str(), dir_.path().c_str());
    std::fclose(f);
  }
  const std::string script = dir_.path() + "/crash.sh";
  {
    std::FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(f,
                 "python3 '%s' & h=$!\n"
                 "for i in $(seq 100); do [ -e held ] && break; sleep 0.05; done\n"
                 "XDG_DATA_HOME='%s/data' XDG_CONFIG_HOME='%s/config' '%s/qd517ctl' read %s "
                 ">/dev/null & c=$!\n"
                 "sleep 1; kill -9 $c; wait $c; wait $h; exit 0\n",
                 hold.c_str(), dir_.path().c_str(), dir_.path().c_str(), QD_BIN_DIR, kEmu);
    std::fclose(f);
  }
  const CtlRun killed = Shell(dir_, "sh '" + script + "'");
  ASSERT_EQ(killed.exitCode, 0) << killed.err;
  EXPECT_EQ(List().size(), 1);  // the killed run's entry waits, on the disk
  ASSERT_EQ(Run(std::string("read ") + kEmu).exitCode, 0);
  const QJsonArray entries = List();
  ASSERT_EQ(entries.size(), 3);
  QSet<QString> uuids;
  for (const auto& e : entries) uuids.insert(e.toObject().value("uuid").toString());
  EXPECT_EQ(uuids.size(), 3);
}

QByteArray Hash(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST_F(CliHistory, ADatabaseOfANewerProgramIsReadAndLeftAsItIs) {
  ASSERT_EQ(Run(std::string("read ") + kEmu).exitCode, 0);
  ASSERT_EQ(Shell(dir_, "sqlite3 -version >/dev/null 2>&1 || true").exitCode, 0);
  // The newer program's mark, set as it would set it.
  const CtlRun marked = Shell(dir_, "python3 -c \"import sqlite3; c = sqlite3.connect('" + Db() +
                                        "'); c.execute('INSERT INTO schema_version VALUES (99)'); "
                                        "c.commit()\"");
  ASSERT_EQ(marked.exitCode, 0) << marked.err;
  const QByteArray before = Hash(Db());
  const CtlRun r = Run(std::string("read ") + kEmu);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("newer program"), std::string::npos) << r.err;
  EXPECT_EQ(Hash(Db()), before);
  const CtlRun listed = Run("history");
  EXPECT_EQ(listed.exitCode, 0);
  EXPECT_NE(listed.err.find("1 entries wait"), std::string::npos) << listed.err;
}

TEST_F(CliHistory, AFileTheUserMayNotWriteKeepsItsEntriesWaiting) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run qd517ctl as another user";
  ASSERT_EQ(Run(std::string("read ") + kEmu).exitCode, 0);
  // The file is root's; the technician runs as nobody and may only read it.
  const std::string data = dir_.path() + "/data";
  ASSERT_EQ(Shell(dir_, "chmod 0755 '" + dir_.path() + "' && chmod -R a+rX '" + data +
                            "' && chmod a+w '" + data + "/qd500nova' '" + data +
                            "/qd500nova/history-queue' && chmod -R a+w '" + data +
                            "/qd500nova/history-queue'")
                .exitCode,
            0);
  const QByteArray before = Hash(Db());
  const std::string asNobody = "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
  const CtlRun r = Shell(dir_, asNobody + "env XDG_DATA_HOME='" + data +
                                   "' XDG_CONFIG_HOME=/tmp '" QD_BIN_DIR "/qd517ctl' read " + kEmu);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("are written later"), std::string::npos) << r.err;
  EXPECT_EQ(Hash(Db()), before);
  EXPECT_EQ(List().size(), 1);  // root's first run only, and one waiting
  // Root, who may write it, takes the waiting entry along with its own.
  ASSERT_EQ(Run(std::string("read ") + kEmu).exitCode, 0);
  EXPECT_EQ(List().size(), 3);
}

}  // namespace
}  // namespace linktest
