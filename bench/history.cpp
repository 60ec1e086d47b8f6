// The device history's cost: what recording adds to a device operation
// (the entry made and queued on disk in the operation's thread; the write
// into the database in the worker's), against what the operation itself
// costs on the line; and a history of 100,000 entries: listing one
// device's entries and opening one entry. SQLite and a throwaway
// PostgreSQL server. Prints medians and 99th percentiles in ms.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "emulator/qd517.h"
#include "files/configfile.h"
#include "history/entry.h"
#include "history/recorder.h"
#include "history/store.h"
#include "link/port_table.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/paths.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "support/postgres.h"
#include "support/tempdir.h"
#include "transfer/transfer.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace mem = model::mem;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void Report(const char* what, std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const double median = v[v.size() / 2];
  const double p99 = v[std::min(v.size() - 1, v.size() * 99 / 100)];
  std::printf("%-58s median %8.3f ms   p99 %8.3f ms   (n=%zu)\n", what, median, p99, v.size());
}

// A receive's entry as the program makes it: the whole configuration and
// its words, as found and as left.
model::OperationEntry ReceiveEntry(int device) {
  model::OperationEntry op;
  op.kind = model::OperationKind::Receive;
  op.started = std::chrono::system_clock::now();
  op.ended = op.started + std::chrono::milliseconds(4333);
  op.port = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1234-if00-port0";
  op.asFound.hasConfig = true;
  char tag[16];
  std::snprintf(tag, sizeof tag, "FT-%04d", device);
  model::PackASCII(op.asFound.config.Tag, tag, model::kTagBytes, 0);
  const emulator::MemoryImage m = emulator::DefaultMemory(emulator::Options{});
  uint16_t ee[model::kEEWords];
  for (int w = 0; w < model::kEEWords; ++w) ee[w] = m[w];
  model::TakeWords(op.asFound.memory, ee, mem::DeviceOptions, 4);
  model::TakeWords(op.asFound.memory, ee, mem::MulA, 40);
  model::TakeWords(op.asFound.memory, ee, mem::OutBegin, 7);
  op.asLeft = op.asFound;
  return op;
}

// The recorder's own cost per operation, and the worker's write.
void RecordingCost(const char* name, const history::Location& where) {
  history::Recorder recorder(where, QStringLiteral("bench"), [](const QString&) {});
  recorder.Drain(10000);  // connected, schema made
  std::vector<double> inline_, written;
  for (int i = 0; i < 300; ++i) {
    const model::OperationEntry op = ReceiveEntry(i % 20);
    const auto start = Clock::now();
    recorder.Record(op);
    inline_.push_back(Ms(Clock::now() - start));
    recorder.Drain(10000);
    written.push_back(Ms(Clock::now() - start));
  }
  Report((std::string(name) + ": Record() in the operation's thread").c_str(), inline_);
  Report((std::string(name) + ": until committed in the database").c_str(), written);
}

// The line time of a receive and of a send (with its as-found read) on
// session s (without password prompts: the device is unprotected), from
// the frames the in-process device answered.
void OperationCost(model::Session& s) {
  const std::string dir = qdtest::MakeTempDir("qd-bench-history-op-");
  runtime::SetProgramDir(dir);
  s.link.ports.SetOverride(1, "emu:QD517-1,virtual");
  emulator::QD517* dev = runtime::rs232::VirtualDevice(1, kommun::PortDevice(s.link.ports, 1));
  dev->SetMemory(emulator::DefaultMemory(emulator::Options{}));
  files::InitNeueDatei(s);
  struct Op {
    const char* name;
    bool (*run)(model::Session&);
  } const ops[] = {
      {"receive",
       [](model::Session& session) { return transfer::ReceiveConfiguration(session) == 1; }},
      {"send (unrecorded)",
       [](model::Session& session) {
         return transfer::SendConfiguration(session) == transfer::SendResult::Sent;
       }},
  };
  for (const Op& op : ops) {
    const long before = dev->RequestCount();
    op.run(s);
    const long frames = dev->RequestCount() - before;
    std::printf("%-58s %ld frames = %8.1f ms on the line at 1200 baud\n", op.name, frames,
                frames * 83.333);
  }
  history::Location where;
  where.path = QString::fromStdString(dir + "/op.sqlite");
  {
    history::Recorder recorder(where, QStringLiteral("bench"), [](const QString&) {});
    s.operationLog = &recorder;
    const long before = dev->RequestCount();
    transfer::SendConfiguration(s);
    const long frames = dev->RequestCount() - before;
    std::printf("%-58s %ld frames = %8.1f ms on the line at 1200 baud\n",
                "send (recorded: reads the device as found first)", frames, frames * 83.333);
    s.operationLog = nullptr;
  }
  std::filesystem::remove_all(dir);
}

// 100,000 entries of 200 devices, written in one transaction as a fill.
bool Fill(const history::Location& where, int entries, int devices) {
  {
    history::Store store(where);
    QString problem;
    if (!store.Open(problem)) {
      std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
      return false;
    }
  }
  const QString name = QStringLiteral("fill");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(
        where.kind == history::Location::Kind::Sqlite ? "QSQLITE" : "QPSQL", name);
    if (where.kind == history::Location::Kind::Sqlite) {
      db.setDatabaseName(where.path);
    } else {
      db.setHostName(where.host);
      db.setPort(where.port);
      db.setDatabaseName(where.database);
      db.setUserName(where.user);
    }
    if (!db.open()) return false;
    db.transaction();
    QSqlQuery op(db), st(db);
    op.prepare(
        "INSERT INTO operations (uuid, kind, outcome, message, started_ms, utc_offset_s, "
        "duration_ms, os_user, host, port, program, source_file, tag, descriptor, factory_words, "
        "device_options, device_key) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "RETURNING id");
    st.prepare(
        "INSERT INTO states (operation_id, role, config_line, trip_support, words) VALUES (?, ?, "
        "?, ?, ?)");
    std::vector<history::StoredEntry> samples;
    for (int d = 0; d < devices; ++d)
      samples.push_back(history::MakeEntry(ReceiveEntry(d), "bench"));
    for (int i = 0; i < entries; ++i) {
      history::StoredEntry e = samples[static_cast<size_t>(i % devices)];
      e.uuid = QStringLiteral("fill-%1").arg(i);
      e.startedMs += i * 1000;
      for (const QVariant& v :
           {QVariant(e.uuid), QVariant(e.kind), QVariant(e.outcome), QVariant(QString("")),
            QVariant(e.startedMs), QVariant(e.utcOffsetS), QVariant(e.durationMs),
            QVariant(e.osUser), QVariant(e.host), QVariant(e.port), QVariant(e.program),
            QVariant(QString("")), QVariant(e.tag), QVariant(e.descriptor),
            QVariant(e.factoryWords), QVariant(e.deviceOptions), QVariant(e.deviceKey)})
        op.addBindValue(v);
      if (!op.exec() || !op.next()) return false;
      const qint64 id = op.value(0).toLongLong();
      op.finish();
      for (const char* role : {"found", "left"}) {
        st.addBindValue(id);
        st.addBindValue(QString::fromLatin1(role));
        st.addBindValue(e.found->configLine);
        st.addBindValue(e.found->tripSupport);
        st.addBindValue(e.found->words);
        if (!st.exec()) return false;
      }
    }
    db.commit();
  }
  QSqlDatabase::removeDatabase(name);
  return true;
}

void LargeHistory(const char* name, const history::Location& where) {
  const auto start = Clock::now();
  if (!Fill(where, 100000, 200)) {
    std::printf("%s: the fill failed\n", name);
    return;
  }
  std::printf("%-58s %8.1f s\n", (std::string(name) + ": 100,000 entries filled in").c_str(),
              Ms(Clock::now() - start) / 1000.0);
  history::Store store(where);
  QString problem;
  store.Open(problem);
  QVector<history::DeviceSummary> devices;
  store.Devices(devices, problem);
  std::vector<double> listing, opening, devicesMs;
  for (int i = 0; i < 100; ++i) {
    auto t = Clock::now();
    store.Devices(devices, problem);
    devicesMs.push_back(Ms(Clock::now() - t));
    history::Filter f;
    f.deviceKey = devices[static_cast<size_t>(i * 7 % devices.size())].deviceKey;
    QVector<history::StoredEntry> entries;
    t = Clock::now();
    store.Entries(f, entries, problem);
    listing.push_back(Ms(Clock::now() - t));
    t = Clock::now();
    const auto e = store.Entry(entries[entries.size() / 2].id, problem);
    opening.push_back(Ms(Clock::now() - t));
    if (!e || !e->found) std::printf("entry not opened\n");
  }
  Report((std::string(name) + ": list the 200 devices").c_str(), devicesMs);
  Report((std::string(name) + ": list one device's 500 entries").c_str(), listing);
  Report((std::string(name) + ": open one entry with its states").c_str(), opening);
}

}  // namespace

int main() {
  history::EnsureApplication();
  const std::string dir = qdtest::MakeTempDir("qd-bench-history-");
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir + "/data"));
  model::Session session;
  OperationCost(session);
  history::Location sqlite;
  sqlite.path = QString::fromStdString(dir + "/cost.sqlite");
  RecordingCost("SQLite", sqlite);
  testsupport::PostgresServer pg;
  history::Location postgres;
  QString problem;
  const bool pgUp =
      pg.Running() &&
      history::ParseLocation(QString::fromStdString(pg.NewDatabase("cost")), postgres, problem);
  if (pgUp) RecordingCost("PostgreSQL", postgres);
  history::Location big;
  big.path = QString::fromStdString(dir + "/big.sqlite");
  LargeHistory("SQLite", big);
  history::Location bigPg;
  if (pgUp && history::ParseLocation(QString::fromStdString(pg.NewDatabase("big")), bigPg, problem))
    LargeHistory("PostgreSQL", bigPg);
  if (!pgUp) std::printf("PostgreSQL: %s\n", pg.Problem().c_str());
  std::filesystem::remove_all(dir);
  return 0;
}
