// Unsaved changes: the title's mark, and the question that New, Open,
// Receive, Exit and the close box ask while Save differs from what was last
// loaded, saved, received or sent; each answer does what it says.
#include <QAbstractButton>
#include <QAction>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <deque>
#include <functional>
#include <vector>

#include "emulator/qd517.h"
#include "files/configfile.h"
#include "linear/linear_panel.h"
#include "model/konfig.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "runtime/status.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/report_ui.h"
#include "support/edit_fixture.h"
#include "support/event_loop.h"
#include "support/fresh_device.h"
#include "support/session.h"

using namespace ids;

namespace edittest {
namespace {

namespace ui = runtime::ui;

std::string Tag() {
  char text[9];
  model::UnpackASCII(testsupport::TheSession().edited.Tag, text, model::kTagBytes, '\n');
  return text;
}

std::string Title() {
  std::string title;
  ui::GetPanelAttribute(testsupport::Shell().BkgndPanel, ui::ATTR_TITLE, &title);
  return title;
}

bool RunUntilEnd(int timeoutMs) {
  return testsupport::RunUntilProgramEnds(timeoutMs);
}

class Unsaved : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    // A receive must get the factory's device, not what an earlier test sent.
    // On the port's own clock, so that a silent device costs no time.
    device_ =
        testsupport::FreshDevice(testsupport::TheSession().link.ports, "emu:QD517-1,fast,virtual");
    ASSERT_NE(device_, nullptr);
    AnswerConfigListWith(0);
    // Save dialogs get mine.qd5 (empty: cancelled), open dialogs other.qd5.
    ui::SetFileSelectAnswerer([this](const ui::FileSelectRequest& r) {
      fileAsks_.push_back({r.defaultSpec, r.typeList, r.title, r.buttonType, r.allowMakeDir});
      return r.buttonType == ui::VAL_LOAD_BUTTON ? openPath_ : savePath_;
    });
    openPath_ = File("other.qd5");
    // A file to open, saved through the program: saving it leaves nothing
    // unsaved.
    savePath_ = File("other.qd5");
    Type(testsupport::Shell().MainPanel, MAIN_TAG, "OTHER");
    EXPECT_EQ(Title().rfind("untitled* \u2013 ", 0), 0u) << Title();
    Menu(MENUBAR_SAVE);
    EXPECT_EQ(Title().rfind("other.qd5 \u2013 ", 0), 0u) << Title();
    savePath_ = File("mine.qd5");
    fileAsks_.clear();
  }
  void TearDown() override {
    ui::SetFileSelectAnswerer(nullptr);
    EditTest::TearDown();
  }
  // The user's own change, typed into the tag, not saved anywhere yet.
  void TypeChange() {
    Type(testsupport::Shell().MainPanel, MAIN_TAG, "MINE");
    ASSERT_EQ(Tag(), "MINE");
    ASSERT_EQ(Title().rfind("other.qd5* \u2013 ", 0), 0u) << Title();
  }
  std::string savePath_, openPath_;
  emulator::QD517* device_ = nullptr;
};

enum class Way { New, Open, Receive, Exit, CloseBox };
enum class Reply { SaveFirst, Discard, Cancel, SaveCancelled };

struct Case {
  const char* name;
  Way way;
  Reply reply;
};

class WayOut : public Unsaved, public ::testing::WithParamInterface<Case> {
 protected:
  // Takes the way out as the user does; true when the program ended.
  bool TakeWayOut(Way way) {
    switch (way) {
      case Way::New:
        Menu(MENUBAR_NEW);
        return false;
      case Way::Open:
        Menu(MENUBAR_OPEN);
        return false;
      case Way::Receive:
        Menu(MENUBAR_RECEIVE);
        return false;
      case Way::Exit:
        QTimer::singleShot(0, [] {
          ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_EXIT)->trigger();
        });
        return RunUntilEnd(1500);
      case Way::CloseBox:
        QTimer::singleShot(0, [] { ui::PanelWindow(testsupport::Shell().BkgndPanel)->close(); });
        return RunUntilEnd(1500);
    }
    return false;
  }
};

TEST_P(WayOut, AsksAndDoesWhatTheAnswerSays) {
  const Case& c = GetParam();
  TypeChange();
  const long readsBefore = device_->RequestCount('R');
  AnswerUnsavedWith(c.reply == Reply::Discard  ? UNSAVED_DISCARD
                    : c.reply == Reply::Cancel ? UNSAVED_CANCEL
                                               : UNSAVED_SAVE);
  if (c.reply == Reply::SaveCancelled) savePath_.clear();
  const bool ended = TakeWayOut(c.way);
  EXPECT_EQ(unsavedAsked_, 1);

  const bool saved = c.reply == Reply::SaveFirst;
  const bool goesOn = saved || c.reply == Reply::Discard;
  // Save writes the changes first, exactly as File > Save does.
  const std::string mine = ReadFile(File("mine.qd5"));
  EXPECT_EQ(mine.find("MINE") != std::string::npos, saved);
  EXPECT_EQ(fileAsks_.empty() ? -1 : fileAsks_.front().buttonType,
            c.reply == Reply::SaveFirst || c.reply == Reply::SaveCancelled ? ui::VAL_SAVE_BUTTON
            : goesOn && c.way == Way::Open                                 ? ui::VAL_LOAD_BUTTON
                                                                           : -1);
  // The way out is taken only after Save or Discard.
  switch (c.way) {
    case Way::New:
      EXPECT_EQ(Tag(), goesOn ? "" : "MINE");
      break;
    case Way::Open:
      EXPECT_EQ(Tag(), goesOn ? "OTHER" : "MINE");
      EXPECT_EQ(configListsShown_, goesOn ? 1 : 0);
      break;
    case Way::Receive:
      EXPECT_EQ(device_->RequestCount('R') > readsBefore, goesOn);
      EXPECT_EQ(Tag(), goesOn ? "" : "MINE");
      break;
    case Way::Exit:
    case Way::CloseBox:
      EXPECT_EQ(ended, goesOn);
      break;
  }
  // Whatever came in is kept as it is now; after Cancel the changes are
  // still there and still marked.
  if (!ended) {
    EXPECT_EQ(Title().find("* \u2013 ") != std::string::npos, !goesOn) << Title();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WayOut,
    ::testing::Values(Case{"NewSave", Way::New, Reply::SaveFirst},
                      Case{"NewDiscard", Way::New, Reply::Discard},
                      Case{"NewCancel", Way::New, Reply::Cancel},
                      Case{"NewSaveCancelled", Way::New, Reply::SaveCancelled},
                      Case{"OpenSave", Way::Open, Reply::SaveFirst},
                      Case{"OpenDiscard", Way::Open, Reply::Discard},
                      Case{"OpenCancel", Way::Open, Reply::Cancel},
                      Case{"ReceiveSave", Way::Receive, Reply::SaveFirst},
                      Case{"ReceiveDiscard", Way::Receive, Reply::Discard},
                      Case{"ReceiveCancel", Way::Receive, Reply::Cancel},
                      Case{"ReceiveSaveCancelled", Way::Receive, Reply::SaveCancelled},
                      Case{"ExitSave", Way::Exit, Reply::SaveFirst},
                      Case{"ExitDiscard", Way::Exit, Reply::Discard},
                      Case{"ExitCancel", Way::Exit, Reply::Cancel},
                      Case{"ExitSaveCancelled", Way::Exit, Reply::SaveCancelled},
                      Case{"CloseBoxSave", Way::CloseBox, Reply::SaveFirst},
                      Case{"CloseBoxDiscard", Way::CloseBox, Reply::Discard},
                      Case{"CloseBoxCancel", Way::CloseBox, Reply::Cancel},
                      Case{"CloseBoxSaveCancelled", Way::CloseBox, Reply::SaveCancelled}),
    NameOf());

// Nothing to lose, nothing to ask: after a save, a load, a receive, and
// when a change is put back by hand.
TEST_F(Unsaved, NoQuestionWhileSaveIsWhatWasLastKept) {
  Menu(MENUBAR_NEW);   // just saved
  Menu(MENUBAR_OPEN);  // just made new
  EXPECT_EQ(Tag(), "OTHER");
  Menu(MENUBAR_RECEIVE);  // just loaded
  const double received = Number(testsupport::Shell().MainPanel, MAIN_ENERGDEL);
  EXPECT_EQ(Title().rfind("from the device on COM1 \u2013 ", 0), 0u) << Title();
  Type(testsupport::Shell().MainPanel, MAIN_ENERGDEL, QString::number(received + 1.0));
  ASSERT_TRUE(model::Unsaved(testsupport::TheSession()));
  Type(testsupport::Shell().MainPanel, MAIN_ENERGDEL, QString::number(received));  // put back
  EXPECT_EQ(Title().rfind("from the device on COM1 \u2013 ", 0), 0u) << Title();
  Menu(MENUBAR_NEW);
  EXPECT_EQ(unsavedAsked_, 0);
  EXPECT_EQ(Tag(), "");
}

// A send puts the changes into the device, not into a file: the mark and
// the question stay, and the status bar tells what the device holds.
TEST_F(Unsaved, ASendKeepsTheMarkAndTheQuestion) {
  TypeChange();
  Menu(MENUBAR_SEND);
  EXPECT_EQ(Title().rfind("other.qd5* \u2013 ", 0), 0u) << Title();
  EXPECT_EQ(runtime::CurrentStatus().device, 1);
  AnswerUnsavedWith(UNSAVED_CANCEL);
  Menu(MENUBAR_NEW);
  EXPECT_EQ(unsavedAsked_, 1);
  EXPECT_EQ(Tag(), "MINE");
}

// The report's line about the file, as it would be printed now.
std::string ReportFile() {
  for (const auto& [name, value] : shell::ConfigurationReport(testsupport::TheWindow()).facts)
    if (name == "File") return value;
  return "(no file line)";
}

// The title and the report name a file only while the panel holds what was
// loaded from or saved to it; a Save then proposes that name and no other.
// Each step is taken as the user does, in this order.
TEST_F(Unsaved, TheTitleAndTheReportNameOnlyTheFileThePanelHolds) {
  WriteFile(File("damaged.qd5"), "not a configuration file\r\n");
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* title;  // the title's start
    std::string report;
    const char* proposed;  // what Save proposes, nullptr: not tried
  };
  const std::string other = File("other.qd5"), mine = File("mine.qd5");
  const std::vector<Step> steps{
      {"saved", [] {}, "other.qd5 \u2013 ", other, nullptr},
      {"typed", [this] { Type(testsupport::Shell().MainPanel, MAIN_TAG, "MINE"); },
       "other.qd5* \u2013 ", other + " (changed: these values are not in the file)", nullptr},
      {"saved as", [this] { Menu(MENUBAR_SAVE); }, "mine.qd5 \u2013 ", mine, nullptr},
      {"new", [] { Menu(MENUBAR_NEW); }, "untitled \u2013 ", "(not saved to a file)", "*.qd5"},
      {"damaged file refused",
       [this] {
         openPath_ = File("damaged.qd5");
         Menu(MENUBAR_OPEN);
         EXPECT_EQ(errors_.size(), 1u);
       },
       "untitled \u2013 ", "(not saved to a file)", "*.qd5"},
      {"list cancelled",
       [this] {
         openPath_ = File("other.qd5");
         AnswerConfigListWith(-1);
         Menu(MENUBAR_OPEN);
         AnswerConfigListWith(0);
       },
       "untitled \u2013 ", "(not saved to a file)", "*.qd5"},
      {"opened", [] { Menu(MENUBAR_OPEN); }, "other.qd5 \u2013 ", other, nullptr},
      {"received", [] { Menu(MENUBAR_RECEIVE); }, "from the device on COM1 \u2013 ",
       "received from the device on COM1, not saved to a file", "*.qd5"},
      {"failed save",
       [this] {
         savePath_ = File("no-such-folder/x.qd5");
         Menu(MENUBAR_SAVE);
       },
       "from the device on COM1 \u2013 ", "received from the device on COM1, not saved to a file",
       "*.qd5"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(Title().rfind(step.title, 0), 0u) << Title();
    EXPECT_EQ(ReportFile(), step.report);
    if (!step.proposed) continue;
    const std::string path = savePath_;
    savePath_.clear();  // the save dialog is cancelled
    fileAsks_.clear();
    Menu(MENUBAR_SAVE);
    ASSERT_EQ(fileAsks_.size(), 1u);
    EXPECT_EQ(fileAsks_[0].defaultSpec, step.proposed);
    savePath_ = path;
  }
}

// The editor's question after another function was chosen names the
// function the configuration has and the one that would replace its points.
TEST_F(Unsaved, TheQuestionAfterAFunctionChangeNamesBothFunctions) {
  Click(testsupport::Shell().MainPanel, MAIN_MODIFYLINEAR);
  Choose(testsupport::Shell().linearHandle, LINEAR_FUNCTION, 2);
  std::string asked;
  ui::SetModalHook([&asked](ui::ModalMoment moment, int panel) {
    if (moment != ui::ModalMoment::WaitStarted || panel <= 0) return;
    int shown = -1;
    ui::GetCtrlIndex(panel, UNSAVED_MESSAGE, &shown);
    ui::GetLabelFromIndex(panel, UNSAVED_MESSAGE, shown, &asked);
    QTimer::singleShot(0, [panel] {
      qobject_cast<QAbstractButton*>(ui::CtrlWidget(panel, UNSAVED_CANCEL))->click();
    });
  });
  Click(testsupport::Shell().linearHandle, LINEAR_CANCEL);
  std::string first, second;
  ui::GetLabelFromIndex(testsupport::Shell().linearHandle, LINEAR_FUNCTION, 0, &first);
  ui::GetLabelFromIndex(testsupport::Shell().linearHandle, LINEAR_FUNCTION, 2, &second);
  EXPECT_EQ(asked, "The characteristic function was changed from \u201C" + first +
                       "\u201D to \u201C" + second +
                       "\u201D, and the points follow it. Discard the change?");
}

// A send that does not reach the device leaves the changes unsaved.
TEST_F(Unsaved, AFailedSendKeepsTheMark) {
  TypeChange();
  device_->SetSilent(true);
  Menu(MENUBAR_SEND);
  device_->SetSilent(false);
  EXPECT_FALSE(errors_.empty());
  EXPECT_NE(Title().find("* \u2013 "), std::string::npos) << Title();
}

// A save that fails keeps the changes as unsaved, and the question's Save
// then keeps the program where it is.
TEST_F(Unsaved, AFailedSaveIsNoWayOut) {
  TypeChange();
  savePath_ = File("no-such-folder/mine.qd5");
  AnswerUnsavedWith(UNSAVED_SAVE);
  Menu(MENUBAR_NEW);
  EXPECT_EQ(unsavedAsked_, 1);
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_EQ(Tag(), "MINE");
  EXPECT_NE(Title().find("* \u2013 "), std::string::npos) << Title();
}

// The close box while the characteristic editor holds changed points asks
// about the points first (they are not in Save yet); Cancel keeps editing.
TEST_F(Unsaved, TheCloseBoxAsksAboutPointsChangedInTheEditor) {
  Click(testsupport::Shell().MainPanel, MAIN_MODIFYLINEAR);
  Type(testsupport::Shell().linearHandle, LINEAR_OUTPUT, "7");
  for (const int answer : {UNSAVED_CANCEL, UNSAVED_DISCARD}) {
    SCOPED_TRACE(answer);
    AnswerUnsavedWith(answer);
    const int asked = unsavedAsked_;
    QTimer::singleShot(0, [] { ui::PanelWindow(testsupport::Shell().BkgndPanel)->close(); });
    const bool ended = RunUntilEnd(1500);
    EXPECT_EQ(ended, answer == UNSAVED_DISCARD);
    // Only the points are asked about: Save itself was just saved.
    EXPECT_EQ(unsavedAsked_, asked + 1);
    EXPECT_EQ(unsavedShownSave_, 0);
  }
}

}  // namespace
}  // namespace edittest
