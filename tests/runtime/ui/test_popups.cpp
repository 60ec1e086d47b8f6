// Popups: modality, the order of removal, the hooks that answer them, the
// message box and the file selection.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "runtime/ui/ui_fixture.h"

using namespace runtime::ui;
using namespace uitest;

namespace {

// Fixture whose tests start with a top-level background panel and a main panel loaded as its
// child. main is displayed last and so is the active panel, which the tests expect back once their
// popups are gone. Only bk goes through Load and onto loaded_; panels loaded with LoadPanel are
// not listed there for the tear-down.
class Popups : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    bk = Load(0, BKGND);
    main = LoadPanel(bk, "TestPan.uir", CONTROLS);
    DisplayPanel(bk);
    DisplayPanel(main);
  }
  int bk = 0, main = 0;
};

TEST_F(Popups, InstalledPopupsAreModalWindowsRemovedTopMostFirst) {
  std::vector<int> installed;
  SetModalHook([&](ModalMoment m, int panel) {
    if (m == ModalMoment::PopupInstalled) installed.push_back(panel);
  });
  const int first = LoadPanel(GetActivePanel(), "TestPan.uir", POPUP);
  ASSERT_EQ(InstallPopup(first), 0);
  // The parent is now first, because installing a popup makes it the active panel.
  const int second = LoadPanel(GetActivePanel(), "TestPan.uir", POPUP);  // over the first
  ASSERT_EQ(InstallPopup(second), 0);
  EXPECT_EQ(installed, (std::vector<int>{first, second}));
  QWidget* w1 = PanelWindow(first);
  QWidget* w2 = PanelWindow(second);
  EXPECT_TRUE(w2->isWindow());
  EXPECT_EQ(w2->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(w2->parentWidget(), w1);
  // The active panel was main when first was loaded, yet the window's parent is that of bk: main
  // is a child panel and not a window of its own.
  EXPECT_EQ(w1->parentWidget(), PanelWindow(bk));
  EXPECT_EQ(QApplication::activeModalWidget(), w2);
  EXPECT_EQ(GetActivePanel(), second);

  // Argument 0 takes one popup off the top. With first and second installed, the first call makes
  // first active again, the second gives main back, and the third finds nothing and returns
  // UIE_NOT_FOUND.
  ASSERT_EQ(RemovePopup(0), 0);
  EXPECT_FALSE(w2->isVisible());
  EXPECT_TRUE(w1->isVisible());
  EXPECT_EQ(GetActivePanel(), first);
  EXPECT_EQ(QApplication::activeModalWidget(), w1);
  ASSERT_EQ(RemovePopup(0), 0);
  EXPECT_FALSE(w1->isVisible());
  EXPECT_EQ(GetActivePanel(), main);
  EXPECT_EQ(RemovePopup(0), UIE_NOT_FOUND);
  EXPECT_EQ(InstallPopup(bk), UIE_BAD_HANDLE);  // a top-level panel is no popup
}

TEST_F(Popups, AnsweredByClickingItsButton) {
  const int box = LoadPanel(GetActivePanel(), "TestPan.uir", POPUP);
  InstallPopup(box);
  SetCtrlIndex(box, POPUP_MESSAGE, 1);
  // Must be set before GetUserEvent, which blocks: the click has to come from inside its wait.
  // Without it the wait would last until the timeout set in SetUp.
  SetModalHook([box](ModalMoment m, int panel) {
    EXPECT_EQ(panel, box);
    if (m == ModalMoment::WaitStarted) QTest::mouseClick(CtrlWidget(box, POPUP_OK), Qt::LeftButton);
  });
  // Zero is neither the popup nor its button, so the checks below show that the call filled in
  // both.
  int panel = 0, control = 0;
  EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_COMMIT);
  EXPECT_EQ(panel, box);
  EXPECT_EQ(control, POPUP_OK);
  RemovePopup(0);
  DiscardPanel(box);
  EXPECT_EQ(GetActivePanel(), main);
}

TEST_F(Popups, GenericMessagePopupReturnsTheButtonNumber) {
  // The answerer replaces the box, and its return value becomes the button number the caller gets.
  SetGenericMessageAnswerer([](const std::string& title, const std::string& text) {
    EXPECT_EQ(title, "Error");
    EXPECT_EQ(text, "Error during panel loading, error -3\n\nRepeat installation please...");
    return 1;
  });
  EXPECT_EQ(
      GenericMessagePopup(
          "Error", "Error during panel loading, error -3\n\nRepeat installation please...", "OK"),
      1);
  // Has to be cleared first, or the calls below would go to the answerer and no QMessageBox would
  // appear.
  SetGenericMessageAnswerer(nullptr);
  // The real box, answered through its second button.
  SetModalHook([](ModalMoment, int) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* b : box->buttons()) {
      // Found by its label, so the test does not depend on the order in which Qt lists the
      // buttons. Button numbers count from 1 in argument order, hence 2 for "No".
      if (b->text() == "No") b->click();
    }
  });
  EXPECT_EQ(GenericMessagePopup("Question", "Go on?", "Yes", "No"), 2);
  EXPECT_EQ(GenericMessagePopup("x", "y", ""), UIE_BAD_VALUE);
}

TEST_F(Popups, FileSelectionTellsExistingFromNewFiles) {
  const std::string existing = Dir() + "/old.qd5";
  QFile f(QString::fromStdString(existing));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  std::string answer;
  FileSelectRequest seen;
  // Captures by reference: assigning answer sets what the next call selects, and seen keeps the
  // latest request.
  SetFileSelectAnswerer([&](const FileSelectRequest& r) {
    seen = r;
    return answer;
  });
  std::string path;
  answer = existing;
  EXPECT_EQ(FileSelectPopup("", "*.qd5", "*.qd5", "Open configuration", VAL_LOAD_BUTTON, 0, 0, 1, 0,
                            &path),
            VAL_EXISTING_FILE_SELECTED);
  EXPECT_EQ(path, existing);
  EXPECT_EQ(seen.title, "Open configuration");
  EXPECT_EQ(seen.typeList, "*.qd5");
  EXPECT_EQ(seen.buttonType, VAL_LOAD_BUTTON);
  answer = Dir() + "/new";
  EXPECT_EQ(
      FileSelectPopup("", "*.dat", "*.dat", "Measurement file", VAL_OK_BUTTON, 0, 1, 1, 0, &path),
      VAL_NEW_FILE_SELECTED);
  EXPECT_EQ(path, Dir() + "/new.dat");  // the extension of the type list
  // An empty answer stands for a cancelled selection. path still holds new.dat from the call
  // before, so the check also shows that it is emptied.
  answer.clear();
  EXPECT_EQ(FileSelectPopup("", "*.qd5", "*.qd5", "t", VAL_SAVE_BUTTON, 0, 0, 1, 1, &path),
            VAL_NO_FILE_SELECTED);
  EXPECT_TRUE(path.empty());
  // A path longer than the caller's buffer is no choice, not a shortened path.
  answer = Dir() + "/" + std::string(300, 'a') + ".dat";
  // Room for 259 characters and the terminator, while the name alone has 304. It starts
  // uninitialised, so the empty string below must have been written by the call.
  char buffer[260];
  EXPECT_EQ(FileSelectPopup("", "*.dat", "*.dat", "t", VAL_OK_BUTTON, 0, 1, 1, 0, buffer),
            VAL_NO_FILE_SELECTED);
  EXPECT_STREQ(buffer, "");
}

TEST_F(Popups, TheRealFileDialogCanBeAnsweredToo) {
  const QString chosen = QString::fromStdString(Dir() + "/run.dat");
  SetModalHook([&](ModalMoment, int) {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Measurement file");
    dialog->selectFile(chosen);
    // accept is a protected slot of QFileDialog, so it is called by name through the meta-object.
    // run.dat is never created, hence the result for a new file.
    QMetaObject::invokeMethod(dialog, "accept");
  });
  std::string path;
  EXPECT_EQ(FileSelectPopup(Dir(), "*.dat", "*.dat", "Measurement file", VAL_OK_BUTTON, 0, 1, 1, 0,
                            &path),
            VAL_NEW_FILE_SELECTED);
  EXPECT_EQ(path, chosen.toStdString());
}

}  // namespace
