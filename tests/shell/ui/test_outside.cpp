// Files from outside the program: the file named on the command line and a
// file dropped on the window open as File > Open opens the chosen one (the
// question about unsaved changes first, then the configuration list); a
// recording opens in the viewer; nothing is taken while the menu's open
// command could not be chosen.
#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "measure/measdisp_panel.h"
#include "model/konfig.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/outside_ui.h"
#include "shell/qd517_ui.h"
#include "support/edit_fixture.h"
#include "support/session.h"

using namespace ids;

namespace edittest {
namespace {

namespace ui = runtime::ui;

bool IsPanel(int panel, const char* name) {
  QWidget* form = ui::PanelForm(panel);
  return form && form->objectName() == QLatin1String(name);
}

std::string Tag() {
  char text[9];
  model::UnpackASCII(testsupport::TheSession().edited.Tag, text, model::kTagBytes, '\n');
  return text;
}

// What a file manager hands over in a drag: the file's address, and its
// path as text, as most of them add.
std::unique_ptr<QMimeData> FileDrag(const std::string& path) {
  auto data = std::make_unique<QMimeData>();
  data->setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
  data->setText(QString::fromStdString(path));
  return data;
}

// Drags the file onto the widget and lets go, as the window system delivers
// it; true when the window took the drag.
bool DropOn(QWidget* target, const std::string& path) {
  const auto data = FileDrag(path);
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

class Outside : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    if (HasFatalFailure()) return;
    // A file of two configurations, saved and appended through the program.
    AnswerConfigListWith(0);
    AnswerFileSelectWith(Path());
    Type(testsupport::Shell().MainPanel, MAIN_TAG, "FIRST");
    Menu(MENUBAR_SAVE);
    Type(testsupport::Shell().MainPanel, MAIN_TAG, "SECOND");
    Menu(MENUBAR_APPEND);
    ui::SetFileSelectAnswerer(nullptr);
    // The user's own change, in no file.
    Type(testsupport::Shell().MainPanel, MAIN_TAG, "MINE");
    ASSERT_EQ(Tag(), "MINE");
    listed_.clear();
  }
  std::string Path() const { return File("plant.qd5"); }
  // Lets the event loop deliver what came from outside.
  static void Deliver() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
};

TEST_F(Outside, TheFileArgumentOpensAfterTheQuestionWithItsConfigurationList) {
  AnswerUnsavedWith(UNSAVED_DISCARD);
  AnswerConfigListWith(1);
  // As main hands it over: the program's name, then the file.
  shell::OpenFromOutside(testsupport::TheWindow(), shell::FileArgument({"qd500nova", Path()}));
  Deliver();
  EXPECT_EQ(unsavedAsked_, 1);
  EXPECT_EQ(listed_.size(), 2u);
  EXPECT_EQ(Tag(), "SECOND");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(Outside, ADropAnywhereOnTheWindowAsksFirstAndACancelKeepsTheChanges) {
  AnswerUnsavedWith(UNSAVED_CANCEL);
  // On a text field: the file opens, its address is not typed into the field.
  QWidget* tag = Widget(testsupport::Shell().MainPanel, MAIN_TAG);
  ASSERT_TRUE(DropOn(tag, Path()));
  Deliver();
  EXPECT_EQ(unsavedAsked_, 1);
  EXPECT_EQ(Tag(), "MINE");
  EXPECT_EQ(Text(testsupport::Shell().MainPanel, MAIN_TAG), "MINE");
  EXPECT_TRUE(listed_.empty());

  // The window built anew (a language switch) takes files as well.
  Menu(MENUBAR_ENGLISH);
  AnswerUnsavedWith(UNSAVED_DISCARD);
  AnswerConfigListWith(0);
  ASSERT_TRUE(DropOn(ui::PanelWindow(testsupport::Shell().BkgndPanel), Path()));
  Deliver();
  EXPECT_EQ(unsavedAsked_, 2);
  EXPECT_EQ(listed_.size(), 2u);
  EXPECT_EQ(Tag(), "FIRST");
}

TEST_F(Outside, ADroppedRecordingOpensInTheViewerAndLeavesTheConfiguration) {
  const std::string dat = File("run.dat");
  std::ofstream(dat, std::ios::binary)
      << "PUMP 3\r\n========================\r\nTAG: FT-101\r\n   4.00 <->   20.00 [mA]\r\n"
         "   0.50 [s]\r\n05.03.2026,mA,COM status\r\n10:59:30,   4.00,OK\r\n";
  std::string title;
  ui::SetModalHook([&](ui::ModalMoment moment, int panel) {
    if (moment != ui::ModalMoment::WaitStarted || panel <= 0 || !IsPanel(panel, "RECVIEW")) return;
    ui::GetPanelAttribute(panel, ui::ATTR_TITLE, &title);
    if (auto* close = qobject_cast<QAbstractButton*>(ui::CtrlWidget(panel, RECVIEW_CLOSE)))
      close->click();
  });
  ASSERT_TRUE(DropOn(Widget(testsupport::Shell().MainPanel, MAIN_GRAPH), dat));
  Deliver();
  EXPECT_NE(title.find("run.dat"), std::string::npos) << title;
  EXPECT_EQ(unsavedAsked_, 0) << "the viewer leaves the configuration alone";
  EXPECT_EQ(Tag(), "MINE");
}

TEST_F(Outside, NothingIsTakenWhileTheEditorHidesTheMenu) {
  Click(testsupport::Shell().MainPanel, MAIN_MODIFYLINEAR);
  int menuShown = 1;
  ui::GetPanelAttribute(testsupport::Shell().BkgndPanel, ui::ATTR_MENU_BAR_VISIBLE, &menuShown);
  ASSERT_EQ(menuShown, 0);
  EXPECT_FALSE(DropOn(ui::PanelWindow(testsupport::Shell().linearHandle), Path()));
  // A file handed over now is not opened either.
  shell::OpenFromOutside(testsupport::TheWindow(), Path());
  Deliver();
  EXPECT_EQ(unsavedAsked_, 0);
  EXPECT_TRUE(listed_.empty());
  EXPECT_EQ(Tag(), "MINE");
}

// Qt has taken its own options out; what is left is the program's.
TEST(FileArgument, IsTheFirstArgumentThatIsNoOption) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"qd500nova"}, ""},
      {{"qd500nova", "a.qd5"}, "a.qd5"},
      {{"qd500nova", "--unknown", "a.qd5", "b.qd5"}, "a.qd5"},
      {{"qd500nova", "--", "-odd.qd5"}, "-odd.qd5"},
      {{"qd500nova", "", "run.dat"}, "run.dat"},
      {{}, ""},
  };
  for (const auto& [arguments, file] : cases) EXPECT_EQ(shell::FileArgument(arguments), file);
}

}  // namespace
}  // namespace edittest
