// Device operations recorded as they happen: the program's own receive,
// send, verify and password commands against the in-process virtual
// device, with the history's recorder installed as the programs install
// it, writing into a real SQLite file or a real PostgreSQL server that
// goes away in the middle of a send.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "adjust/adjustment.h"
#include "emulator/qd517.h"
#include "files/configfile.h"
#include "history/entry.h"
#include "history/recorder.h"
#include "history/store.h"
#include "link/kommun.h"
#include "link/operation_entry.h"
#include "link/port_table.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "password/passwort.h"
#include "runtime/paths.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "simulate/simulation.h"
#include "support/postgres.h"
#include "support/program.h"
#include "support/session.h"
#include "support/tempdir.h"
#include "transfer/transfer.h"

namespace {

namespace mem = model::mem;
using history::Location;
using history::StoredEntry;

// Answers every warning yes and lets a test act while the progress window
// moves (the send is then writing its words).
class Popups final : public runtime::Popups {
 public:
  int Error(int, int, float) override {
    ++errors;
    return 1;
  }
  int Warning(int, int) override { return 1; }
  int errors = 0;
  void TransferWindow(int operation, int, double) override {
    if (operation == 2 && whileWriting) {
      auto act = std::move(whileWriting);
      whileWriting = nullptr;
      act();
    }
  }
  std::function<void()> whileWriting;
};

std::string typed;
int AskPassword(char* text, int size) {
  if (typed.empty()) return 0;  // cancelled
  std::snprintf(text, static_cast<size_t>(size), "%s", typed.c_str());
  return 1;
}
int AskNewPassword(char* a, char* b, int size) {
  std::snprintf(a, static_cast<size_t>(size), "%s", "NEWPASS");
  std::snprintf(b, static_cast<size_t>(size), "%s", "NEWPASS");
  return 1;
}

void PackInto(unsigned char* packed, const char* text, int bytes) {
  char work[64] = {};
  std::snprintf(work, sizeof work, "%s", text);
  model::PackASCII(packed, work, bytes, 0);
}

void StoreText(emulator::QD517& dev, int firstWord, const char* text, int bytes) {
  unsigned char packed[60];
  PackInto(packed, text, bytes);
  for (int i = 0; i < bytes / 2; ++i)
    dev.SetWord(firstWord + i, static_cast<uint16_t>(packed[2 * i] | (packed[2 * i + 1] << 8)));
}

class Recording : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProgram();
    history::EnsureApplication();
    dir_ = qdtest::MakeTempDir("qd-history-rec-");
    ASSERT_FALSE(dir_.empty());
    // The queue of waiting entries lives in the data folder: this test's own.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir_ + "/data"));
    runtime::SetProgramDir(dir_);
    testsupport::TheSession().link.popups = &popups_;
    testsupport::TheSession().passwordPrompts = {&AskPassword, &AskNewPassword};
    typed.clear();
    files::InitNeueDatei(testsupport::TheSession());
    testsupport::TheSession().link.ports.SetOverride(1, "emu:QD517-1,fast");
    emulator::Options options;
    ASSERT_TRUE(emulator::ParseVariant("QD517-1", options));
    dev_ = runtime::rs232::VirtualDevice(
        1, kommun::PortDevice(testsupport::TheSession().link.ports, 1));
    dev_->SetMemory(emulator::DefaultMemory(options));
    StoreText(*dev_, mem::TagWords, "FT-101", model::kTagBytes);
    StoreText(*dev_, mem::PasswordWords, "SECRET", model::kPasswordBytes);
    sqlite_.path = QString::fromStdString(dir_) + QStringLiteral("/history.sqlite");
  }
  void TearDown() override {
    testsupport::TheSession().operationLog = nullptr;
    recorder_.reset();
    kommun::CloseInterface(testsupport::TheSession().link);
    testsupport::TheSession().link.popups = nullptr;
    testsupport::TheSession().passwordPrompts = {};
    testsupport::TheSession().link.ports = {};
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  void Install(const Location& where) {
    recorder_ = std::make_unique<history::Recorder>(where, QStringLiteral("test"),
                                                    [this](const QString& notice) {
                                                      if (notice.isEmpty()) {
                                                        ++recovered_;
                                                      } else {
                                                        ++told_;
                                                        lastNotice_ = notice.toStdString();
                                                      }
                                                    });
    recorder_->SetRetryAfter(60000);  // a test says when to try again
    testsupport::TheSession().operationLog = recorder_.get();
  }

  QVector<StoredEntry> Entries(const Location& where) {
    history::Store store(where);
    QVector<StoredEntry> out;
    QString problem;
    EXPECT_TRUE(store.Entries({}, out, problem)) << problem.toStdString();
    for (auto& e : out) e = *store.Entry(e.id, problem);
    return out;
  }

  std::string dir_;
  Popups popups_;
  emulator::QD517* dev_ = nullptr;
  Location sqlite_;
  std::unique_ptr<history::Recorder> recorder_;
  std::atomic<int> told_{0}, recovered_{0};
  std::string lastNotice_;
};

// The tag a state's configuration line names.
std::string TagOf(const history::StoredState& s) {
  const auto loaded = files::ParseConfigLine(s.configLine.toStdString());
  char text[16] = {};
  model::UnpackASCII(loaded.record.Tag, text, model::kTagBytes, 0);
  std::string t = text;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

TEST_F(Recording, ASendKeepsWhatTheDeviceHeldAndWhatItWasLeftWithAndWritesTheSameWords) {
  // The same send on a second device without history: the words written
  // must not differ because the history read the device first.
  ASSERT_EQ(transfer::ReceiveConfiguration(testsupport::TheSession()), 1);
  PackInto(testsupport::TheSession().edited.Tag, "FT-102", model::kTagBytes);
  testsupport::TheSession().edited.MaxInp = 18.0f;
  testsupport::TheSession().fileName = "/plant/pumps.qd5";
  const model::Konfig edited = testsupport::TheSession().edited;
  const emulator::MemoryImage untouched = dev_->Memory();
  ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
  const emulator::MemoryImage unrecorded = dev_->Memory();

  dev_->SetMemory(untouched);
  Install(sqlite_);
  testsupport::TheSession().edited = edited;
  ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
  for (int w = 0; w < 128; ++w) EXPECT_EQ(dev_->Word(w), unrecorded[w]) << "word " << w;
  ASSERT_TRUE(recorder_->Drain(10000)) << lastNotice_;

  const auto entries = Entries(sqlite_);
  ASSERT_EQ(entries.size(), 1);
  const StoredEntry& e = entries[0];
  EXPECT_EQ(e.kind, QStringLiteral("send"));
  EXPECT_EQ(e.outcome, QStringLiteral("done"));
  EXPECT_EQ(e.sourceFile, QStringLiteral("/plant/pumps.qd5"));
  EXPECT_EQ(e.port, QStringLiteral("emu:QD517-1,fast"));
  EXPECT_EQ(e.tag, QStringLiteral("FT-102"));  // as the device leaves
  EXPECT_EQ(e.factoryWords, QStringLiteral("8000 2710 4E20 2710"));
  EXPECT_FALSE(e.osUser.isEmpty());
  EXPECT_FALSE(e.host.isEmpty());
  ASSERT_TRUE(e.found && e.left);
  EXPECT_EQ(TagOf(*e.found), "FT-101");
  EXPECT_EQ(TagOf(*e.left), "FT-102");
  EXPECT_FLOAT_EQ(files::ParseConfigLine(e.left->configLine.toStdString()).record.MaxInp, 18.0f);
  // The words as found are the device's before the send, as left those sent.
  const auto found = history::WordsOf(e.found->words);
  const auto left = history::WordsOf(e.left->words);
  for (int w : {mem::MulA, mem::TagWords, mem::OutBegin, mem::FunctionFlags}) {
    EXPECT_TRUE(found.known.test(w));
    EXPECT_EQ(found.words[w], untouched[w]) << "word " << w;
    EXPECT_EQ(left.words[w], unrecorded[w]) << "word " << w;
  }
  // Never the password, not even packed.
  for (int w = mem::PasswordWords; w < mem::PasswordWords + 3; ++w) {
    EXPECT_FALSE(found.known.test(w));
    EXPECT_FALSE(left.known.test(w));
  }
  EXPECT_EQ(told_, 0);
}

// The history belongs to the session whose program started it: a second
// session on the same device (another window's, a script's) records into
// its own log or none, never into this one, and a log switched on while an
// operation runs gets that operation when it ends.
TEST_F(Recording, AnOperationGoesToTheLogOfItsOwnSession) {
  Install(sqlite_);
  model::Session other;
  other.link.CommPort = testsupport::TheSession().link.CommPort;
  other.link.ports = testsupport::TheSession().link.ports;    // the same settings' port table
  other.link.popups = testsupport::TheSession().link.popups;  // the test's recorder
  ASSERT_EQ(transfer::ReceiveConfiguration(other), 1);
  kommun::CloseInterface(other.link);
  ASSERT_TRUE(recorder_->Drain(10000)) << lastNotice_;
  EXPECT_EQ(Entries(sqlite_).size(), 0);

  ASSERT_EQ(transfer::ReceiveConfiguration(testsupport::TheSession()), 1);
  ASSERT_TRUE(recorder_->Drain(10000)) << lastNotice_;
  EXPECT_EQ(Entries(sqlite_).size(), 1);

  testsupport::TheSession().operationLog = nullptr;
  {
    kommun::OperationEntry running(testsupport::TheSession(), model::OperationKind::Receive);
    testsupport::TheSession().operationLog = recorder_.get();
    running.End(model::OperationOutcome::Done);
  }
  ASSERT_TRUE(recorder_->Drain(10000)) << lastNotice_;
  EXPECT_EQ(Entries(sqlite_).size(), 2);
}

TEST_F(Recording, EveryOperationIsKeptWithItsOutcome) {
  Install(sqlite_);
  struct Case {
    const char* what;
    std::function<void()> run;
    const char* kind;
    const char* outcome;
  } cases[] = {
      {"receive", [] { transfer::ReceiveConfiguration(testsupport::TheSession()); }, "receive",
       "done"},
      {"activate",
       [] {
         typed = "SECRET";
         password::SetProtection(testsupport::TheSession(), 1);
       },
       "password-activate", "done"},
      {"send refused",
       [] {
         typed.clear();  // the password is asked for and cancelled
         transfer::SendConfiguration(testsupport::TheSession());
       },
       "send", "refused"},
      {"wrong password",
       [] {
         typed = "WRONG";
         password::ChangePassword(testsupport::TheSession());
       },
       "password-change", "refused"},
      {"change",
       [] {
         typed = "SECRET";
         password::ChangePassword(testsupport::TheSession());
       },
       "password-change", "done"},
      {"compare",
       [] {
         model::Konfig device;
         files::Image words{};
         transfer::ReadForCompare(testsupport::TheSession(), testsupport::TheSession().edited,
                                  device, words);
       },
       "compare", "done"},
      {"verify differs",
       [this] {
         typed = "NEWPASS";
         transfer::SendConfiguration(testsupport::TheSession());
         dev_->SetWord(mem::AddB, static_cast<uint16_t>(dev_->Word(mem::AddB) + 1));
         std::vector<files::WordDiff> differing;
         transfer::VerifySend(testsupport::TheSession(), differing);
       },
       "verify", "differs"},
      {"no device",
       [] {
         testsupport::TheSession().link.ports.SetOverride(1, "/nonexistent/ttyQD");
         transfer::ReceiveConfiguration(testsupport::TheSession());
       },
       "receive", "failed"},
  };
  for (const Case& c : cases) c.run();
  ASSERT_TRUE(recorder_->Drain(10000)) << lastNotice_;
  auto entries = Entries(sqlite_);
  std::reverse(entries.begin(), entries.end());
  // The verify follows a send of its own.
  std::vector<std::pair<std::string, std::string>> got, want;
  for (const auto& e : entries) got.push_back({e.kind.toStdString(), e.outcome.toStdString()});
  for (const Case& c : cases) {
    if (std::string(c.what) == "verify differs") want.push_back({"send", "done"});
    want.push_back({c.kind, c.outcome});
  }
  EXPECT_EQ(got, want);
  for (const auto& e : entries) {
    EXPECT_FALSE(e.message.contains(QStringLiteral("SECRET")));
    EXPECT_FALSE(e.message.contains(QStringLiteral("NEWPASS")));
    for (const auto* s : {&e.found, &e.left}) {
      if (!*s) continue;
      const auto words = history::WordsOf((**s).words);
      for (int w = mem::PasswordWords; w < mem::PasswordWords + 3; ++w)
        EXPECT_FALSE(words.known.test(w)) << e.kind.toStdString();
    }
  }
  // The activation keeps the flag word before and after.
  const StoredEntry& activate = entries[1];
  ASSERT_TRUE(activate.found && activate.left);
  EXPECT_FALSE(history::WordsOf(activate.found->words).words[mem::FunctionFlags] &
               mem::kPasswordOn);
  EXPECT_TRUE(history::WordsOf(activate.left->words).words[mem::FunctionFlags] & mem::kPasswordOn);
  // A port that would not open is named in the message.
  EXPECT_TRUE(entries.back().message.contains(QStringLiteral("/nonexistent/ttyQD")))
      << entries.back().message.toStdString();
}

TEST_F(Recording, TheModesKeepTheirStartEndAndWhatAnAdjustmentStored) {
  Install(sqlite_);
  // As the panels begin a mode: the device read, the port left open.
  ASSERT_EQ(transfer::LeseKonfig(testsupport::TheSession(), testsupport::TheSession().lastRead, 0),
            1);
  const simulate::Simulation sim = simulate::BeginSimulation(
      testsupport::TheSession(), testsupport::TheSession().lastRead, false);
  EXPECT_TRUE(simulate::SimulateInput(testsupport::TheSession(), sim, 12.0f));
  EXPECT_TRUE(simulate::EndSimulation(testsupport::TheSession()));
  ASSERT_EQ(transfer::LeseKonfig(testsupport::TheSession(), testsupport::TheSession().lastRead, 0),
            1);
  adjust::Adjustment stored =
      adjust::BeginAdjustment(testsupport::TheSession(), testsupport::TheSession().lastRead);
  adjust::SetZeroTrim(testsupport::TheSession(), stored, 0.5f);
  EXPECT_TRUE(adjust::StoreAdjustment(testsupport::TheSession(), stored).stored);
  ASSERT_EQ(transfer::LeseKonfig(testsupport::TheSession(), testsupport::TheSession().lastRead, 0),
            1);
  adjust::Adjustment dropped =
      adjust::BeginAdjustment(testsupport::TheSession(), testsupport::TheSession().lastRead);
  adjust::SetSpanTrim(testsupport::TheSession(), dropped, -0.25f);
  EXPECT_TRUE(adjust::DropAdjustment(testsupport::TheSession()));
  kommun::CloseInterface(testsupport::TheSession().link);
  ASSERT_TRUE(recorder_->Drain(10000)) << lastNotice_;

  auto entries = Entries(sqlite_);
  std::reverse(entries.begin(), entries.end());
  ASSERT_EQ(entries.size(), 4);
  const std::pair<const char*, const char*> want[] = {{"simulation-start", "done"},
                                                      {"simulation-end", "done"},
                                                      {"adjustment", "done"},
                                                      {"adjustment", "interrupted"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(entries[i].kind.toStdString(), want[i].first);
    EXPECT_EQ(entries[i].outcome.toStdString(), want[i].second);
  }
  EXPECT_EQ(entries[0].tag, QStringLiteral("FT-101"));
  // The stored adjustment: the trim as found and as left, the words it wrote.
  const StoredEntry& a = entries[2];
  ASSERT_TRUE(a.found && a.left);
  EXPECT_FLOAT_EQ(files::ParseConfigLine(a.found->configLine.toStdString()).record.TrimZero, 0.0f);
  EXPECT_FLOAT_EQ(files::ParseConfigLine(a.left->configLine.toStdString()).record.TrimZero, 0.5f);
  EXPECT_EQ(history::WordsOf(a.left->words).words[mem::TrimZeroCode],
            dev_->Word(mem::TrimZeroCode));
  EXPECT_NE(dev_->Word(mem::TrimZeroCode), 0);
}

// A device lost while the send reads what it holds: the read's message is
// the one message, and nothing is written to a device that is gone.
TEST_F(Recording, ADeviceLostWhileItsStateIsReadGetsNoWordAndOneMessage) {
  // On the port's own clock the 30 silent attempts cost no time.
  const emulator::MemoryImage before = dev_->Memory();
  testsupport::TheSession().link.ports.SetOverride(1, "emu:QD517-1,fast,virtual");
  dev_ =
      runtime::rs232::VirtualDevice(1, kommun::PortDevice(testsupport::TheSession().link.ports, 1));
  ASSERT_NE(dev_, nullptr);
  dev_->SetMemory(before);
  Install(sqlite_);
  int reads = 0;
  dev_->onFrame = [this, &reads](const emulator::QD517::Frame& f) {
    if (f.request[0] == 'R' && ++reads == 12) dev_->SetSilent(true);  // inside the as-found read
  };
  EXPECT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Aborted);
  dev_->onFrame = nullptr;
  dev_->SetSilent(false);
  EXPECT_EQ(popups_.errors, 1);
  EXPECT_EQ(dev_->RequestCount('W'), 0);
  EXPECT_EQ(dev_->Memory(), before);
  EXPECT_EQ(testsupport::TheSession().link.CommPortOpen, 0);
}

TEST_F(Recording, EntriesThatCannotBeWrittenWaitAndArriveOnceInOrder) {
  // A file that is no database: told once, however many operations follow.
  QFile bad(QString::fromStdString(dir_) + QStringLiteral("/bad.sqlite"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write(QByteArray("not a database\n").repeated(100));
  bad.close();
  Location broken;
  broken.path = bad.fileName();
  Install(broken);
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(transfer::ReceiveConfiguration(testsupport::TheSession()), 1);
  EXPECT_FALSE(recorder_->Drain(10000));
  EXPECT_EQ(told_, 1);
  EXPECT_NE(lastNotice_.find("damaged"), std::string::npos) << lastNotice_;
  EXPECT_EQ(recorder_->Waiting(), 3);
  const QString queue = recorder_->QueueFolder();
  testsupport::TheSession().operationLog = nullptr;
  recorder_.reset();

  // What a crash can leave in the queue: an entry whose file was not yet
  // deleted after it was committed, and half a file.
  const QStringList waiting =
      QDir(queue).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
  ASSERT_EQ(waiting.size(), 3);
  QFile first(queue + QLatin1Char('/') + waiting[0]);
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  StoredEntry committed;
  ASSERT_TRUE(history::FromJson(QJsonDocument::fromJson(first.readAll()).object(), committed));
  first.close();
  {
    history::Store store(sqlite_);
    QString problem;
    ASSERT_TRUE(store.Write(committed, problem)) << problem.toStdString();
  }
  QFile half(queue + QStringLiteral("/000000000000001-1-000001.json"));
  ASSERT_TRUE(half.open(QIODevice::WriteOnly));
  half.write("{\"uuid\": \"abc\", \"ki");
  half.close();
  // The queue is the database's own: moved over to the good file by hand.
  for (const QString& name : QDir(queue).entryList(QDir::Files)) {
    QDir().mkpath(history::QueueFolderOf(sqlite_));
    ASSERT_TRUE(QFile::rename(queue + QLatin1Char('/') + name,
                              history::QueueFolderOf(sqlite_) + QLatin1Char('/') + name));
  }

  Install(sqlite_);
  ASSERT_TRUE(recorder_->Drain(10000)) << lastNotice_;
  const auto entries = Entries(sqlite_);
  ASSERT_EQ(entries.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(entries[2 - i].kind, QStringLiteral("receive"));
  EXPECT_EQ(entries[2].uuid, committed.uuid);
  EXPECT_LE(entries[2].startedMs, entries[1].startedMs);
  EXPECT_LE(entries[1].startedMs, entries[0].startedMs);
  EXPECT_TRUE(QFile::exists(history::QueueFolderOf(sqlite_) +
                            QStringLiteral("/000000000000001-1-000001.json.damaged")));
  EXPECT_EQ(recorder_->Waiting(), 0);
}

TEST_F(Recording, AServerStoppedInTheMiddleOfASendGetsTheEntryWhenItIsBack) {
  testsupport::PostgresServer pg;
  ASSERT_TRUE(pg.Running()) << pg.Problem();
  const std::string url = pg.NewDatabase("midsend");
  Location where;
  QString problem;
  ASSERT_TRUE(history::ParseLocation(QString::fromStdString(url), where, problem));
  Install(where);
  ASSERT_TRUE(recorder_->Drain(10000)) << lastNotice_;  // connected, schema made

  popups_.whileWriting = [&pg] { ASSERT_TRUE(pg.Stop()); };
  ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
  EXPECT_FALSE(popups_.whileWriting);  // it did stop in the middle
  EXPECT_FALSE(recorder_->Drain(10000));
  EXPECT_EQ(told_, 1);
  EXPECT_EQ(recorder_->Waiting(), 1);
  // A second operation while the server is away is not told again.
  ASSERT_EQ(transfer::ReceiveConfiguration(testsupport::TheSession()), 1);
  EXPECT_FALSE(recorder_->Drain(10000));
  EXPECT_EQ(told_, 1);
  EXPECT_EQ(recorder_->Waiting(), 2);

  ASSERT_TRUE(pg.Start());
  ASSERT_TRUE(recorder_->Drain(10000)) << lastNotice_;
  EXPECT_EQ(recovered_, 1);
  const auto entries = Entries(where);
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[1].kind, QStringLiteral("send"));
  EXPECT_EQ(entries[1].outcome, QStringLiteral("done"));
  EXPECT_EQ(entries[0].kind, QStringLiteral("receive"));
  EXPECT_TRUE(entries[1].found && entries[1].left);
}

}  // namespace
