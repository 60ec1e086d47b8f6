// The status bar after the transfers: what just happened, in the words of
// the current language, and the device's password protection after a
// receive.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QTest>
#include <string>

#include "model/konfig.h"
#include "model/memmap.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "support/session.h"
#include "support/xfer_fixture.h"

using namespace ids;

namespace xfertest {
namespace {

namespace mem = model::mem;
namespace ui = runtime::ui;

std::string StatusField(int field) {
  std::string text = "(none)";
  EXPECT_EQ(ui::GetStatusBarText(testsupport::Shell().BkgndPanel, field, &text), 0);
  return text;
}

constexpr int kMessage = 0;
constexpr int kProtection = 3;
constexpr int kDevice = 4;

// Types into a numeric of the main panel and presses Return, as a user does.
void TypeInto(int control, const QString& text) {
  auto* spin =
      qobject_cast<QAbstractSpinBox*>(ui::CtrlWidget(testsupport::Shell().MainPanel, control));
  ASSERT_NE(spin, nullptr);
  spin->setFocus();
  spin->selectAll();
  QTest::keyClicks(spin, text);
  QTest::keyClick(spin, Qt::Key_Return);
}

TEST_F(XferTest, ReceiveSaysWhereFromAndWhetherTheDeviceIsProtected) {
  struct Case {
    uint16_t flags;
    const char* protection;
  };
  for (const Case c :
       {Case{mem::kPasswordOn, "Password protection on"}, Case{0, "Password protection off"}}) {
    emulator::MemoryImage m = Factory("QD517-1");
    m[mem::FunctionFlags] = static_cast<uint16_t>((m[mem::FunctionFlags] & 0x0FFF) | c.flags);
    UseDevice(Line::InProcess, m);
    testsupport::TheSession().saved =
        testsupport::TheSession().edited;  // nothing to ask about before the receive
    Choose(MENUBAR_RECEIVE);
    EXPECT_EQ(StatusField(kMessage), "Configuration received from the device on COM1");
    EXPECT_EQ(StatusField(kProtection), c.protection);
  }
}

TEST_F(XferTest, SendSaysWhatReachedTheDevice) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  Choose(MENUBAR_SEND);
  EXPECT_EQ(StatusField(kMessage), "Configuration sent to the device on COM1; device restarted");
  // A declined warning stops the send before anything is written: the bar
  // must not keep saying that the configuration went out.
  testsupport::TheSession().options.TripSupport = 0;
  Choose(MENUBAR_SEND, {{"WARNINGBOX", WARNINGBOX_NO}});
  EXPECT_EQ(StatusField(kMessage), "Nothing was sent to the device on COM1");
  // A device that falls silent during the write: the configuration got there
  // only in part.
  testsupport::TheSession().options.TripSupport = 1;
  dev_->onFrame = [this](const emulator::QD517::Frame& f) {
    if (f.request[0] == 'W') dev_->SetSilent(true);
  };
  Choose(MENUBAR_SEND, {{"ERRORBOX", ERRORBOX_OK}});
  dev_->onFrame = nullptr;
  dev_->SetSilent(false);
  EXPECT_EQ(StatusField(kMessage),
            "Configuration sent to the device on COM1 only in part; check the device");
}

TEST_F(XferTest, AFailedReceiveSaysNothingCame) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  dev_->SetSilent(true);
  testsupport::TheSession().saved = testsupport::TheSession().edited;
  Choose(MENUBAR_RECEIVE, {{"ERRORBOX", ERRORBOX_OK}});
  dev_->SetSilent(false);
  EXPECT_EQ(StatusField(kMessage), "Nothing was received from the device on COM1");
  EXPECT_EQ(StatusField(kProtection), "");  // nothing is known about the device
}

// Beside the file's mark, the status bar tells whether the device holds
// the configuration on the panel, as far as the last receive, send, verify
// or compare has shown; an edit is seen at once, another port knows nothing.
TEST_F(XferTest, TheStatusBarSaysWhetherTheDeviceHoldsTheConfiguration) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  const char* holds = "Device holds this configuration";
  const char* differs = "Differs from the device";
  EXPECT_EQ(StatusField(kDevice), "");  // nothing is known at start
  testsupport::TheSession().saved = testsupport::TheSession().edited;
  Choose(MENUBAR_RECEIVE);
  EXPECT_EQ(StatusField(kDevice), holds);
  const double delay = testsupport::TheSession().edited.EnergDel;
  TypeInto(MAIN_ENERGDEL, QString::number(delay + 1.0));
  EXPECT_EQ(StatusField(kDevice), differs);
  TypeInto(MAIN_ENERGDEL, QString::number(delay));  // put back
  EXPECT_EQ(StatusField(kDevice), holds);
  TypeInto(MAIN_ENERGDEL, QString::number(delay + 2.0));
  Choose(MENUBAR_SEND);
  EXPECT_EQ(StatusField(kDevice), holds);
  Choose(MENUBAR_SEND_VERIFY);
  EXPECT_EQ(StatusField(kDevice), holds);
  // Someone else changes the device; the compare finds it.
  emulator::MemoryImage changed = Memory();
  changed[mem::EnergCount] = static_cast<uint16_t>(changed[mem::EnergCount] + 3);
  dev_->SetMemory(changed);
  Choose(MENUBAR_COMPARE_DEVICE, {{"COMPARE", COMPARE_CLOSE}});
  EXPECT_EQ(StatusField(kDevice), differs);
  // An identical compare tells it holds again, after a send.
  Choose(MENUBAR_SEND);
  Choose(MENUBAR_COMPARE_DEVICE, {{"COMPARE", COMPARE_CLOSE}});
  EXPECT_EQ(StatusField(kDevice), holds);
  // Another port: another device, and its last reply is not the old port's.
  Choose(MENUBAR_COM2);
  EXPECT_EQ(StatusField(kDevice), "");
  EXPECT_EQ(StatusField(2), "");
}

}  // namespace
}  // namespace xfertest
