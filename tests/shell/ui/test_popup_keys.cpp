// The keys every dialog answers, on each of the program's own popups as the
// commands show them: Return takes the default button (the focused one when
// the user has moved to another), Escape and the close box take the choice
// that changes nothing, and an information popup closes on all three.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

#include "files/configfile.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/options.h"
#include "model/session.h"
#include "password/password_panel.h"
#include "runtime/clock.h"
#include "runtime/status.h"
#include "runtime/texts_en.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/qd517_ui.h"
#include "support/session.h"
#include "support/typing.h"
#include "support/xfer_fixture.h"

using namespace ids;

namespace xfertest {
namespace {

namespace mem = model::mem;
namespace ui = runtime::ui;
using emulator::MemoryImage;

enum class Way { Return, Escape, CloseBox };
const char* WayName(Way w) {
  return w == Way::Return ? "Return" : w == Way::Escape ? "Escape" : "CloseBox";
}
int Key(Way w) {
  return w == Way::Return   ? Answer::kReturnKey
         : w == Way::Escape ? Answer::kEscapeKey
                            : Answer::kCloseBox;
}

class PopupKeys : public XferTest, public ::testing::WithParamInterface<Way> {
 protected:
  Way W() const { return GetParam(); }
  void SetUp() override {
    XferTest::SetUp();
    if (HasFatalFailure()) return;
    ui::SetFileSelectAnswerer([this](const ui::FileSelectRequest& r) {
      ++fileAsks_;
      return r.buttonType == ui::VAL_LOAD_BUTTON ? File("two.qd5") : std::string();
    });
  }
  void TearDown() override {
    ui::SetFileSelectAnswerer(nullptr);
    XferTest::TearDown();
  }
  // A device that asks for the password "SECRET" before a send.
  static MemoryImage ProtectedDevice() {
    MemoryImage m = Factory("QD517-1");
    m[mem::FunctionFlags] |= mem::kPasswordOn;
    const auto words = PasswordWords("SECRET");
    for (int j = 0; j < 3; ++j) m[mem::PasswordWords + j] = words[j];
    return m;
  }
  int fileAsks_ = 0;
};

std::string Status() {
  return runtime::CurrentStatus().message;
}

// The numbered error popup is information: every key ends it (here the
// wrong password's).
TEST_P(PopupKeys, TheErrorPopupClosesOnEachKey) {
  const MemoryImage before = ProtectedDevice();
  UseDevice(Line::InProcess, before);
  Choose(MENUBAR_SEND, {{"PASSWORD", PASSWORD_OK, "WRONG"}, {"ERRORBOX", Key(W())}});
  EXPECT_EQ(Status(), "Nothing was sent to the device on COM1");
  ExpectClosedDown();
  ExpectMemory(before);
}

// The trip-variant warning: nothing changes unless Yes is clicked, so its
// default is No.
TEST_P(PopupKeys, TheWarningAnswersNoToEachKey) {
  const MemoryImage before = Factory("QD517-1");
  UseDevice(Line::InProcess, before);
  testsupport::TheSession().options.TripSupport = 0;
  Choose(MENUBAR_SEND, {{"WARNINGBOX", Key(W())}});
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 0);
  ExpectCount('W', 0);
  ExpectClosedDown();
  ExpectMemory(before);
}

// The unsaved-changes question: Return is Save (here the save dialog is
// cancelled), Escape and the close box are Cancel; the receive is not made.
TEST_P(PopupKeys, TheUnsavedQuestionTakesSaveOrCancel) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  QWidget* tag = ui::CtrlWidget(testsupport::Shell().MainPanel, MAIN_TAG);
  ASSERT_NE(tag, nullptr);
  tag->setFocus();
  testsupport::TypeCharacters(tag, QStringLiteral("MINE"));
  QTest::keyClick(tag, Qt::Key_Return);
  ASSERT_TRUE(model::Unsaved(testsupport::TheSession()));
  Choose(MENUBAR_RECEIVE, {{"UNSAVED", Key(W())}});
  EXPECT_EQ(fileAsks_, W() == Way::Return ? 1 : 0);
  ExpectCount('R', 0);
  EXPECT_TRUE(model::Unsaved(testsupport::TheSession()));
  ExpectClosedDown();
}

// The compare window is information.
TEST_P(PopupKeys, TheCompareWindowClosesOnEachKey) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  Choose(MENUBAR_COMPARE_DEVICE, {{"COMPARE", Key(W())}});
  ExpectClosedDown();
}

// The configuration list: Escape and the close box pick nothing; Return
// picks the line the user is on.
TEST_P(PopupKeys, TheConfigurationListPicksTheCurrentLineOnReturnOnly) {
  UseDevice(Line::InProcess, Factory("QD517-1"));
  model::Konfig other = testsupport::TheSession().edited;
  other.TripPoint = 42.0f;
  files::Titles titles;
  for (int i = 0; i < files::kTitleCount; ++i)
    titles[static_cast<size_t>(i)] = runtime::texts_en::kFileColumnTitle[i];
  for (const bool append : {false, true})
    ASSERT_EQ(
        files::StoreConfig(File("two.qd5"), append, other, 1, titles, "50 Hz", runtime::Now()),
        files::FileResult::Ok);
  std::vector<Answer> script{{"CONFIGLIST", Key(W())}};
  if (W() == Way::Return) script.push_back({"COMPARE", COMPARE_CLOSE});
  Choose(MENUBAR_COMPARE_FILE, script);
  ExpectClosedDown();
}

// The password dialog: Escape and the close box cancel even after the right
// password was typed; Return sends.
TEST_P(PopupKeys, ThePasswordDialogSendsOnlyOnReturn) {
  UseDevice(Line::InProcess, ProtectedDevice());
  Choose(MENUBAR_SEND, {{"PASSWORD", Key(W()), "SECRET"}});
  ExpectCount('W', W() == Way::Return ? 47 : 0);
  ExpectClosedDown();
}

INSTANTIATE_TEST_SUITE_P(Keys, PopupKeys,
                         ::testing::Values(Way::Return, Way::Escape, Way::CloseBox),
                         [](const auto& p) { return std::string(WayName(p.param)); });

// Escape and the close box of the progress window cancel the transfer, as
// its Cancel button does; the receive leaves the program as it was.
class ProgressKeys : public XferTest, public ::testing::WithParamInterface<Way> {};

TEST_P(ProgressKeys, EscapeAndTheCloseBoxCancelTheReceive) {
  UseDevice(Line::InProcess, Factory("QD517-1"), true);
  testsupport::TheSession().edited.MinInp = 2.0f;
  model::KeepSave(testsupport::TheSession());
  const model::Konfig before = testsupport::TheSession().edited;
  int reads = 0;
  const Way way = GetParam();
  dev_->onFrame = [&reads, way](const emulator::QD517::Frame& f) {
    if (f.request[0] != 'R' || ++reads != 3) return;
    QTimer::singleShot(0, [way] {
      QWidget* form = ui::PanelForm(testsupport::Shell().pHandle);
      if (!form) return;
      if (way == Way::CloseBox) {
        form->close();
      } else {
        QTest::keyClick(form->focusWidget() ? form->focusWidget() : form, Qt::Key_Escape);
      }
    });
  };
  Choose(MENUBAR_RECEIVE);
  dev_->onFrame = nullptr;
  EXPECT_LT(reads, 20);  // stopped long before the 40 words of the block
  EXPECT_TRUE(model::SameConfiguration(testsupport::TheSession().edited, before));
  EXPECT_EQ(Status(), "Nothing was received from the device on COM1");
  ExpectClosedDown();
}

INSTANTIATE_TEST_SUITE_P(Keys, ProgressKeys, ::testing::Values(Way::Escape, Way::CloseBox),
                         [](const auto& p) { return std::string(WayName(p.param)); });

}  // namespace
}  // namespace xfertest
