// Cancel in the progress window of a transfer, pressed with the mouse while
// the words go over a line that takes its real time (1200 baud): a receive
// leaves the program as it was, a send stops after the word on the line and
// restarts the device. Each test ends with the device's memory word by word.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <vector>

#include "link/kommun.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/status.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/qd517_ui.h"
#include "support/session.h"
#include "support/xfer_fixture.h"

using namespace ids;

namespace xfertest {
namespace {

namespace ui = runtime::ui;
using emulator::MemoryImage;
using Clock = std::chrono::steady_clock;

struct Heard {
  char command;
  int word;
  uint16_t value;
  Clock::time_point time;
};

class Cancel : public XferTest {
 protected:
  // Records every request the device hears; once `after` requests of
  // `command` have come, the next wait of the line runs `act` (the click).
  void CancelAfter(char command, int after, std::function<void()> act) {
    dev_->onFrame = [this, command, after, act](const emulator::QD517::Frame& f) {
      heard_.push_back({static_cast<char>(f.request[0]), f.request[1] / 2,
                        static_cast<uint16_t>(f.request[2] << 8 | f.request[3]), f.time});
      if (static_cast<char>(f.request[0]) == command && ++seenOf_ == after) {
        QTimer::singleShot(0, [this, act] {
          act();
          clicked_ = Clock::now();
        });
      }
    };
  }

  // Presses and releases the mouse on the progress window's Cancel.
  static void ClickCancel() {
    auto* b = qobject_cast<QAbstractButton*>(
        ui::CtrlWidget(testsupport::Shell().pHandle, TRANSFER_CANCEL));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
  }

  std::vector<Heard> After(Clock::time_point t) const {
    std::vector<Heard> out;
    for (const Heard& h : heard_)
      if (h.time > t) out.push_back(h);
    return out;
  }

  void Report(const char* what, Clock::time_point stopped) const {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    std::printf("%s: click to the end of the transfer %lld ms\n", what,
                static_cast<long long>(duration_cast<milliseconds>(stopped - clicked_).count()));
  }

  std::vector<Heard> heard_;
  int seenOf_ = 0;
  Clock::time_point clicked_{};
};

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

TEST_F(Cancel, CancelledReceiveLeavesSaveTheImageOptionsAndSettingsAsTheyWere) {
  const MemoryImage factory = Factory("QD517-1");
  UseDevice(Line::InProcess, factory, true);
  // The program holds another device type than the one on the line, so a
  // receive that got through would change the options and the settings.
  testsupport::TheSession().options.TripSupport = 0;
  testsupport::TheSession().options.Inp100mA = 0;
  testsupport::TheSession().options.EXSupport = 1;
  testsupport::TheSession().edited.MinInp = 2.0f;
  std::fill(std::begin(testsupport::TheSession().image), std::end(testsupport::TheSession().image),
            0x5A5A);
  const model::Konfig save = testsupport::TheSession().edited;
  const std::vector<uint16_t> image(std::begin(testsupport::TheSession().image),
                                    std::end(testsupport::TheSession().image));
  const QString ini = dir_.filePath(QStringLiteral("qd500.ini"));
  const QByteArray settings = FileBytes(ini);
  QWidget* entry = ui::CtrlWidget(testsupport::Shell().MainPanel, MAIN_MININP);
  ASSERT_NE(entry, nullptr);
  double shown = 0.0;
  ui::GetCtrlVal(testsupport::Shell().MainPanel, MAIN_MININP, &shown);

  CancelAfter('R', 10, [entry] {
    // While the line works, the rest of the program takes no input: keys
    // into the main window and Escape in the progress window are dropped.
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(entry, QStringLiteral("9"));
    QTest::keyClick(entry, Qt::Key_Return);
    if (QWidget* w = ui::PanelWindow(testsupport::Shell().pHandle))
      QTest::keyClick(w, Qt::Key_Escape);
    ClickCancel();
  });
  Choose(MENUBAR_RECEIVE, {{"UNSAVED", UNSAVED_DISCARD}});
  const Clock::time_point returned = Clock::now();
  dev_->onFrame = nullptr;
  ASSERT_NE(clicked_, Clock::time_point{});
  Report("receive", returned);
  EXPECT_LE(After(clicked_).size(), 1u);  // at most the word that was on the line
  EXPECT_LT(Count('R'), 4 + 1 + 40 + 7);
  EXPECT_TRUE(model::SameConfiguration(testsupport::TheSession().edited, save));
  EXPECT_EQ(std::vector<uint16_t>(std::begin(testsupport::TheSession().image),
                                  std::end(testsupport::TheSession().image)),
            image);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 0);
  EXPECT_EQ(testsupport::TheSession().options.Inp100mA, 0);
  EXPECT_EQ(testsupport::TheSession().options.EXSupport, 1);
  EXPECT_EQ(FileBytes(ini), settings);
  double after = 0.0;
  ui::GetCtrlVal(testsupport::Shell().MainPanel, MAIN_MININP, &after);
  EXPECT_EQ(after, shown);
  EXPECT_TRUE(shell::TransferCancelled(testsupport::TheWindow()));
  EXPECT_EQ(seen_.size(), 1u);  // the question about the changes, no error
  EXPECT_EQ(transfersOpened_, 1);
  ExpectClosedDown();
  ExpectMemory(factory);

  // The cancel ends with its transfer: the next receive goes through.
  Choose(MENUBAR_RECEIVE, {{"UNSAVED", UNSAVED_DISCARD}});
  EXPECT_FALSE(shell::TransferCancelled(testsupport::TheWindow()));
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 1);
  EXPECT_EQ(testsupport::TheSession().edited.MinInp, 4.0f);
  ExpectClosedDown();
}

TEST_F(Cancel, CancelledSendWritesTheWordsBeforeTheClickOnlyAndRestartsTheDevice) {
  const MemoryImage before = Factory("QD517-1");
  UseDevice(Line::InProcess, before, true);
  const MemoryImage sent = ExpectedAfterSend(testsupport::TheSession().edited, before);
  std::vector<int> order;  // the words of a send, in the order they go out
  for (int w = 24; w <= 63; ++w) order.push_back(w);
  for (int w = 121; w <= 127; ++w) order.push_back(w);

  CancelAfter('W', 10, [] { ClickCancel(); });
  Choose(MENUBAR_SEND);
  dev_->onFrame = nullptr;
  ASSERT_NE(clicked_, Clock::time_point{});

  std::vector<Heard> writes;
  std::vector<Heard> resets;
  for (const Heard& h : heard_) (h.command == 'W' ? writes : resets).push_back(h);
  std::erase_if(resets, [](const Heard& h) { return h.command != 'I'; });
  ASSERT_GE(writes.size(), 10u);
  EXPECT_LE(writes.size(), 11u);  // the word on the line when the click came is finished
  ASSERT_EQ(resets.size(), 1u);
  EXPECT_GT(resets[0].time, writes.back().time);
  Report("send", resets[0].time);
  MemoryImage expected = before;
  for (size_t i = 0; i < writes.size(); ++i) {
    EXPECT_EQ(writes[i].word, order[i]) << "write " << i;
    expected[static_cast<size_t>(order[i])] = sent[static_cast<size_t>(order[i])];
  }
  ExpectMemory(expected);
  EXPECT_TRUE(seen_.empty());  // no error: the user stopped it
  EXPECT_EQ(runtime::CurrentStatus().message,
            "Send cancelled: the device may hold a partly written configuration; it was restarted");
  ExpectClosedDown();

  // Nothing of the cancel is left over for the next send.
  Choose(MENUBAR_SEND);
  ExpectMemory(sent);
  EXPECT_FALSE(shell::TransferCancelled(testsupport::TheWindow()));
  ExpectClosedDown();
}

// A device that falls silent part way: the link waits out its time-outs,
// and Cancel must end that wait too, with the outcome of a cancel on a
// working device: no link error, the receive leaves everything as it was,
// the send says it was cancelled.
TEST_F(Cancel, CancelEndsTheWaitForASilentDevice) {
  struct Case {
    const char* name;
    int item;
    char silentAfter;  // the device falls silent once it has heard this command
    const char* status;
  };
  const Case cases[] = {
      {"receive", MENUBAR_RECEIVE, 'R', "Nothing was received from the device on COM1"},
      {"send", MENUBAR_SEND, 'W',
       "Send cancelled: the device may hold a partly written configuration; it was restarted"},
  };
  for (const Case& c : cases) {
    const MemoryImage before = Factory("QD517-1");
    UseDevice(Line::InProcess, before, true);
    seen_.clear();
    clicked_ = {};
    // 1.6 s into the silence, well inside the first of 30 time-outs.
    dev_->onFrame = [this, &c](const emulator::QD517::Frame& f) {
      if (static_cast<char>(f.request[0]) != c.silentAfter || ++seenOf_ != 5) return;
      dev_->SetSilent(true);
      QTimer::singleShot(1600, [this] {
        ClickCancel();
        clicked_ = Clock::now();
      });
    };
    Choose(c.item);
    const Clock::time_point returned = Clock::now();
    dev_->onFrame = nullptr;
    dev_->SetSilent(false);
    seenOf_ = 0;
    ASSERT_NE(clicked_, Clock::time_point{}) << c.name;
    Report(c.name, returned);
    // Without the cancel the link error came 5 s later; a generous bound
    // that a loaded machine still keeps.
    EXPECT_LT(returned - clicked_, std::chrono::seconds(1)) << c.name;
    for (const Seen& s : seen_) EXPECT_NE(s.message, 6) << c.name << ": no link error";
    EXPECT_EQ(runtime::CurrentStatus().message, c.status) << c.name;
    ExpectClosedDown();
  }
}

}  // namespace
}  // namespace xfertest
