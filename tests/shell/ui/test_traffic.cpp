// Device > Line traffic lists every frame of a receive, damaged replies and
// the retries they cause among them; Clear empties it and Save as text
// writes exactly the lines it lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "link/trace.h"
#include "model/session.h"
#include "runtime/status.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/traffic_ui.h"
#include "support/session.h"
#include "support/xfer_fixture.h"

using namespace ids;

namespace xfertest {
namespace {

namespace ui = runtime::ui;

class Traffic : public XferTest {
 protected:
  void TearDown() override {
    ui::SetFileSelectAnswerer(nullptr);
    if (QPushButton* close = Find<QPushButton>("TRAFFIC_CLOSE")) Click(close);
    XferTest::TearDown();
  }
  template <class W>
  static W* Find(const char* name) {
    // A window given up on a language change may linger until deleted.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (W* w = top->findChild<W*>(QString::fromLatin1(name)); w && w->isVisible()) return w;
    return nullptr;
  }
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    QListWidget* list = Find<QListWidget>("TRAFFIC_LINES");
    if (!list) return lines;
    for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
    return lines;
  }
  static long CountWith(const std::vector<std::string>& lines, const std::string& part) {
    long n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
};

TEST_F(Traffic, ListsTheFramesOfAReceiveWithDamagedReplies) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  Choose(MENUBAR_LINE_TRAFFIC);
  QListWidget* list = Find<QListWidget>("TRAFFIC_LINES");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->window()->isVisible());
  EXPECT_EQ(list->count(), 0);

  // One damaged reply a receive, each followed by a retry that the device
  // answers well.
  const struct {
    void (*damage)(emulator::QD517&);
    const char* verdict;
  } kFaults[] = {
      {[](emulator::QD517& d) { d.BadCrcNext(1); }, "  bad CRC"},
      {[](emulator::QD517& d) { d.BadEchoNext(1); }, "  wrong echo"},
      {[](emulator::QD517& d) { d.PartialNext(1, 3); }, "  short (3 of 5 bytes)"},
      {[](emulator::QD517& d) { d.DropNext(1); }, "  no reply"},
  };
  for (const auto& f : kFaults) {
    f.damage(*dev_);
    Choose(MENUBAR_RECEIVE);
  }

  const std::vector<std::string> lines = Lines();
  ASSERT_FALSE(lines.empty());
  // The first frame is the time's start, a request going out.
  EXPECT_EQ(lines.front().rfind("       0 ms  -> ", 0), 0u) << lines.front();
  for (const auto& f : kFaults) EXPECT_EQ(CountWith(lines, f.verdict), 1) << f.verdict;
  EXPECT_EQ(CountWith(lines, "retry, attempt 2"), 4);
  // Every request has its reply line; all but the damaged ones say ok.
  EXPECT_EQ(CountWith(lines, "  -> "), CountWith(lines, "  <- "));
  EXPECT_EQ(CountWith(lines, "  <- ") - 4, CountWith(lines, "  ok"));
  // The window lists; it does not take the place of the status bar.
  EXPECT_EQ(runtime::CurrentStatus().link, "Last reply: ok");

  // In another language the window speaks it and keeps what it listed.
  for (const char* lang : {"ger", "eng", "fra", "ned"}) {
    const QString name = QStringLiteral("QD500%1.lwl").arg(QLatin1String(lang));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QD_BIN_DIR "/") + name, dir_.filePath(name)));
  }
  const QString shots = qEnvironmentVariable("QD_SCREENSHOTS");
  const struct {
    int item;
    const char* close;
  } kLanguages[] = {{MENUBAR_GERMAN, "&Schließen"},
                    {MENUBAR_FRENCH, "&Fermer"},
                    {MENUBAR_DUTCH, "&Sluiten"},
                    {MENUBAR_ENGLISH, "&Close"}};
  for (const auto& l : kLanguages) {
    Choose(l.item);
    Choose(MENUBAR_LINE_TRAFFIC);
    EXPECT_EQ(Lines(), lines);
    QPushButton* close = Find<QPushButton>("TRAFFIC_CLOSE");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QString::fromUtf8(l.close));
    if (!shots.isEmpty())
      close->window()->grab().save(shots + QStringLiteral("/line-traffic-%1.png").arg(l.item));
  }
}

TEST_F(Traffic, ClearEmptiesAndSaveWritesExactlyTheLines) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  Choose(MENUBAR_LINE_TRAFFIC);
  dev_->BadCrcNext(1);
  Choose(MENUBAR_RECEIVE);
  QPushButton* clear = Find<QPushButton>("TRAFFIC_CLEAR");
  QPushButton* save = Find<QPushButton>("TRAFFIC_SAVE");
  ASSERT_NE(clear, nullptr);
  ASSERT_NE(save, nullptr);

  const std::string path = dir_.filePath(QStringLiteral("traffic.txt")).toStdString();
  std::string answer = path;
  ui::SetFileSelectAnswerer([&](const ui::FileSelectRequest& r) {
    EXPECT_EQ(r.buttonType, ui::VAL_SAVE_BUTTON);
    return answer;
  });
  std::string expected;
  for (const auto& l : Lines()) expected += l + "\n";
  ASSERT_FALSE(expected.empty());
  Click(save);
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), expected);
  file.close();

  // A cancelled dialog leaves the file as it was.
  answer.clear();
  Click(save);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), expected);
  file.close();

  Click(clear);
  EXPECT_TRUE(Lines().empty());
  // After a clear the times start again at the next frame.
  Choose(MENUBAR_RECEIVE);
  const std::vector<std::string> lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().rfind("       0 ms  -> ", 0), 0u) << lines.front();
}

// Hours of polling must not grow the window without end: it keeps the
// newest lines and lets the oldest go.
TEST_F(Traffic, KeepsTheNewestLinesOnly) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  Choose(MENUBAR_LINE_TRAFFIC);
  QListWidget* list = Find<QListWidget>("TRAFFIC_LINES");
  ASSERT_NE(list, nullptr);
  const unsigned char oldest[5] = {0x11, 0x22, 0x33, 0x44, 0x55};
  const unsigned char newer[5] = {0x52, 0x00, 0x20, 0x00, 0x00};
  const unsigned char newest[5] = {0x57, 0x7F, 0x01, 0x02, 0x03};
  constexpr int kOld = 50;
  for (int i = 0; i < kOld; ++i)
    kommun::Trace(testsupport::TheSession().link, kommun::TraceEntry::Kind::Sent, oldest, 5);
  for (int i = 0; i < shell::kTrafficLinesKept - 1; ++i)
    kommun::Trace(testsupport::TheSession().link, kommun::TraceEntry::Kind::Sent, newer, 5);
  kommun::Trace(testsupport::TheSession().link, kommun::TraceEntry::Kind::Sent, newest, 5);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), static_cast<size_t>(shell::kTrafficLinesKept));
  EXPECT_EQ(CountWith(lines, "11 22 33 44 55"), 0);
  EXPECT_NE(lines.back().find("57 7F 01 02 03"), std::string::npos) << lines.back();
  EXPECT_EQ(list->currentRow(), shell::kTrafficLinesKept - 1);  // the newest in view
}

}  // namespace
}  // namespace xfertest
