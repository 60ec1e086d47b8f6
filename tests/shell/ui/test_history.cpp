// The device history in the window: the operations of the menu recorded
// into a real SQLite file while qd517ctl writes into it too, the History
// window's devices, operations and configurations as found and as left,
// and loading an entry into the main panel under the unsaved-changes rule.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdlib>
#include <memory>
#include <string>

#include "history/entry.h"
#include "history/location.h"
#include "history/store.h"
#include "model/konfig.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/paths.h"
#include "runtime/status.h"
#include "shell/history_ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "support/session.h"
#include "support/xfer_fixture.h"

using namespace ids;

namespace xfertest {
namespace {

class WindowHistory : public XferTest {
 protected:
  void SetUp() override {
    data_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(data_->isValid());
    // This test's own data and settings folders: its history and queue.
    qputenv("XDG_DATA_HOME", (data_->path() + "/data").toUtf8());
    qunsetenv("QD500NOVA_HISTORY");
    XferTest::SetUp();
    if (HasFatalFailure()) return;
    // The history's settings are the user's own: this test's.
    configBefore_ = runtime::UserConfigDir();
    runtime::SetUserConfigDir((data_->path() + "/config").toStdString());
    history::HistorySettings s;
    ASSERT_TRUE(history::WriteSettings(s));  // on, never announced
    recording_ = std::make_unique<shell::WindowRecording>(testsupport::TheWindow());
  }
  void TearDown() override {
    recording_.reset();
    XferTest::TearDown();
    if (!configBefore_.empty()) runtime::SetUserConfigDir(configBefore_);
  }
  std::string Db() const {
    return (data_->path() + "/data/qd500nova/history.sqlite").toStdString();
  }
  const Seen& History() {
    static const Seen none;
    for (auto it = seen_.rbegin(); it != seen_.rend(); ++it)
      if (it->popup == "HISTORY") return *it;
    ADD_FAILURE() << "no history window";
    return none;
  }
  std::unique_ptr<QTemporaryDir> data_;
  std::string configBefore_;
  std::unique_ptr<shell::WindowRecording> recording_;
};

TEST_F(WindowHistory, TheMenuOperationsAreListedWithWhatTheyChangedAndOneLoadsIntoThePanel) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  // The first start says where the history is kept.
  EXPECT_NE(runtime::CurrentStatus().message.find(Db()), std::string::npos)
      << runtime::CurrentStatus().message;
  Choose(MENUBAR_RECEIVE);
  char tag[] = "FT-101";
  model::PackASCII(testsupport::TheSession().edited.Tag, tag, model::kTagBytes, 0);
  testsupport::TheSession().edited.TripPoint = 75.0f;
  Choose(MENUBAR_SEND);
  ASSERT_TRUE(recording_->Drain(10000));

  Choose(MENUBAR_HISTORY, {{"HISTORY", HISTORY_CLOSE}});
  const Seen h = History();
  EXPECT_NE(h.where.find(Db()), std::string::npos) << h.where;
  // The device as it left the send, and the receive's under its old name.
  ASSERT_EQ(h.devices.size(), 3u);
  ASSERT_GE(h.devices[0].size(), 4u);
  EXPECT_EQ(h.devices[0][0], "Tag");
  EXPECT_EQ(h.devices[1][0], "(no tag)");
  EXPECT_EQ(h.devices[2][0], "FT-101");
  EXPECT_EQ(h.devices[2][2], "8000 2710 4E20 2710");
  // FT-101's operations: the send, which found the untagged configuration.
  // The first device is shown first: the untagged one, received.
  ASSERT_EQ(h.entries.size(), 2u);
  EXPECT_EQ(h.entries[1][1], "Receive");
  EXPECT_EQ(h.entries[1][2], "done");
  bool tripRow = false;
  for (const auto& row : h.detail)
    if (row[0].rfind("Trip point", 0) == 0) tripRow = row[1] == row[2];
  EXPECT_TRUE(tripRow);  // a receive leaves what it found

  // Loading over a change the user has not saved asks first; Cancel keeps
  // it and the window stays open.
  testsupport::TheSession().edited.TripPoint = 60.0f;
  Choose(MENUBAR_HISTORY,
         {{"HISTORY", HISTORY_LOAD}, {"UNSAVED", UNSAVED_CANCEL}, {"HISTORY", HISTORY_CLOSE}});
  EXPECT_EQ(testsupport::TheSession().edited.TripPoint, 60.0f);
  Choose(MENUBAR_HISTORY, {{"HISTORY", HISTORY_LOAD}, {"UNSAVED", UNSAVED_DISCARD}});
  EXPECT_NEAR(testsupport::TheSession().edited.TripPoint, 90.0f,
              0.01f);  // the receive's configuration
  ExpectPanelShowsSave();
}

TEST_F(WindowHistory, TheWindowAndTwoCommandLineRunsWriteAtOnce) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  Choose(MENUBAR_RECEIVE);  // makes the file
  const std::string ctl = "env XDG_DATA_HOME='" + (data_->path() + "/data").toStdString() +
                          "' XDG_CONFIG_HOME='" + (data_->path() + "/config").toStdString() +
                          "' '" QD_BIN_DIR "/qd517ctl' read --device emu:QD517-1,virtual";
  const std::string both = "(" + ctl + " >/dev/null & " + ctl + " >/dev/null & wait) &";
  ASSERT_EQ(std::system(both.c_str()), 0);
  for (int i = 0; i < 5; ++i) Choose(MENUBAR_RECEIVE);
  ASSERT_TRUE(recording_->Drain(10000));
  history::Location where;
  where.path = QString::fromStdString(Db());
  history::Store store(where);
  QVector<history::StoredEntry> all;
  QString problem;
  for (int wait = 0; wait < 300; ++wait) {  // the two runs end within seconds
    ASSERT_TRUE(store.Entries({}, all, problem)) << problem.toStdString();
    if (all.size() >= 8) break;
    QThread::msleep(20);
  }
  EXPECT_EQ(all.size(), 8);
  int window = 0;
  for (const auto& e : all) window += e.program.startsWith(QStringLiteral("qd500nova")) ? 1 : 0;
  EXPECT_EQ(window, 6);
}

TEST_F(WindowHistory, TheOptionTurnsItOffAndTheWindowSaysSo) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  EXPECT_EQ(Checked(MENUBAR_HISTORY_ON), 1);
  Choose(MENUBAR_HISTORY_ON);
  EXPECT_EQ(Checked(MENUBAR_HISTORY_ON), 0);
  EXPECT_FALSE(history::ReadSettings().enabled);
  Choose(MENUBAR_RECEIVE);
  Choose(MENUBAR_HISTORY, {{"HISTORY", HISTORY_CLOSE}});
  EXPECT_EQ(History().where, "No device history is kept (Options, Keep device history).");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Db())));
  Choose(MENUBAR_HISTORY_ON);
  EXPECT_EQ(Checked(MENUBAR_HISTORY_ON), 1);
}

TEST_F(WindowHistory, TheSettingsChooseAServerAndAPortBeyondRangeIsCorrected) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  Answer server("HISTSET", HISTSET_OK, "127.0.0.1", "99999");
  server.state = 1;
  Choose(MENUBAR_HISTORY_SETTINGS, {server});
  const history::HistorySettings s = history::ReadSettings();
  EXPECT_TRUE(s.enabled);
  EXPECT_TRUE(s.postgres);
  EXPECT_EQ(s.host, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(s.port, 5432);
  QString problem;
  EXPECT_EQ(history::ChosenLocation(problem).kind, history::Location::Kind::Postgres);
  // Nothing answers there: the receive goes on and the status bar says so
  // once the entry is found waiting.
  Choose(MENUBAR_RECEIVE);
  EXPECT_FALSE(recording_->Drain(10000));
  EXPECT_TRUE(QTest::qWaitFor(
      [] {
        return runtime::CurrentStatus().message.find("cannot be written") != std::string::npos;
      },
      5000))
      << runtime::CurrentStatus().message;
  // Cancel changes nothing; the file again with OK.
  Choose(MENUBAR_HISTORY_SETTINGS, {{"HISTSET", HISTSET_CANCEL}});
  EXPECT_TRUE(history::ReadSettings().postgres);
  Choose(MENUBAR_HISTORY_SETTINGS, {{"HISTSET", HISTSET_OK}});
  EXPECT_FALSE(history::ReadSettings().postgres);
  EXPECT_NE(runtime::CurrentStatus().message.find(Db()), std::string::npos);
}

// The window in each language (0 German, 1 English, 2 French, 3 Dutch):
// its own texts, the operations' names and the device's fields translated.
class WindowHistoryLanguages : public WindowHistory, public ::testing::WithParamInterface<int> {};

TEST_P(WindowHistoryLanguages, EveryTextIsInTheUsersLanguage) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  Choose(MENUBAR_RECEIVE);
  ASSERT_TRUE(recording_->Drain(10000));
  for (const char* lwl : {"QD500ger.lwl", "QD500eng.lwl", "QD500fra.lwl", "QD500ned.lwl"})
    QFile::copy(QStringLiteral(QD_BIN_DIR "/") + QLatin1String(lwl),
                QString::fromStdString(runtime::ProgramFile(lwl)));
  ASSERT_EQ(shell::ChangeLanguage(testsupport::TheWindow(), GetParam()), 0);
  Choose(MENUBAR_HISTORY, {{"HISTORY", HISTORY_CLOSE}});
  const Seen h = History();
  struct Expected {
    const char* kept;
    const char* receive;
    const char* tag;
  } const expected[] = {
      {"Festgehalten in ", "Lesen", "TAG"},
      {"Kept in ", "Receive", "Tag"},
      {"Conservé dans ", "Réception", "Repère"},
      {"Bijgehouden in ", "Ontvangen", "Tag"},
  };
  const Expected& e = expected[GetParam()];
  EXPECT_EQ(h.where.rfind(e.kept, 0), 0u) << h.where;
  ASSERT_EQ(h.entries.size(), 2u);
  EXPECT_EQ(h.entries[1][1], e.receive);
  ASSERT_FALSE(h.devices.empty());
  EXPECT_EQ(h.devices[0][0], e.tag);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowHistoryLanguages, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace xfertest
