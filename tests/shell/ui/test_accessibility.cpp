// What a screen reader learns of the program's own popups and controls,
// through Qt's accessibility interfaces (AT-SPI on Linux reads the same):
// a popup is a dialog, a message or question an alert, with the text it
// shows as its description.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <string>

#include "model/konfig.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/qd517_ui.h"
#include "shell/unsaved_ui.h"
#include "support/session.h"
#include "support/shell_fixture.h"

using namespace ids;

namespace shelltest {
namespace {

namespace ui = runtime::ui;

struct Heard {
  QAccessible::Role role = QAccessible::NoRole;
  std::string description;
};

class Accessibility : public ShellTest {
 protected:
  // Records what the popup tells assistive technology when its wait
  // starts, then answers it with `answer`.
  void HearAndAnswer(int answer) {
    ui::SetModalHook([this, answer](ui::ModalMoment moment, int panel) {
      if (moment != ui::ModalMoment::WaitStarted || panel <= 0) return;
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(ui::PanelForm(panel));
      ASSERT_NE(a, nullptr);
      heard_.push_back({a->role(), a->text(QAccessible::Description).toStdString()});
      if (auto* b = qobject_cast<QAbstractButton*>(ui::CtrlWidget(panel, answer))) b->click();
    });
  }
  std::vector<Heard> heard_;
};

TEST_F(Accessibility, TheErrorPopupIsAnAlertThatSaysItsMessage) {
  ASSERT_EQ(Start(), 0);
  HearAndAnswer(ERRORBOX_OK);
  shell::Error(testsupport::TheWindow(), 3, 8, 100.0f);
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_EQ(heard_[0].role, QAccessible::AlertMessage);
  EXPECT_NE(heard_[0].description.find("100.00 mA"), std::string::npos) << heard_[0].description;
}

TEST_F(Accessibility, TheUnsavedQuestionIsAnAlertThatSaysWhatItAsks) {
  ASSERT_EQ(Start(), 0);
  testsupport::TheSession().edited.TripPoint += 1.0f;
  HearAndAnswer(UNSAVED_CANCEL);
  EXPECT_EQ(shell::MayDropChanges(testsupport::TheWindow()), 0);
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_EQ(heard_[0].role, QAccessible::AlertMessage);
  EXPECT_FALSE(heard_[0].description.empty());
}

TEST_F(Accessibility, TheWarningIsAnAlertAndThePanelsAreNoDialogs) {
  ASSERT_EQ(Start(), 0);
  HearAndAnswer(WARNINGBOX_NO);
  EXPECT_EQ(shell::Warning(testsupport::TheWindow(), 1, 1), 0);
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_EQ(heard_[0].role, QAccessible::AlertMessage);
  EXPECT_FALSE(heard_[0].description.empty());
  // The main panel inside the window is a part of it, not a window.
  QAccessibleInterface* main =
      QAccessible::queryAccessibleInterface(ui::PanelForm(testsupport::Shell().MainPanel));
  ASSERT_NE(main, nullptr);
  EXPECT_NE(main->role(), QAccessible::Dialog);
  EXPECT_NE(main->role(), QAccessible::AlertMessage);
}

// A combo box is named by what it chooses, whatever it shows: its own name,
// else the label it belongs to; the value is the choice and follows it.
TEST_F(Accessibility, ComboBoxesAreNamedByWhatTheyChoose) {
  ASSERT_EQ(Start(), 0);
  struct Case {
    int control;
    const char* name;
  };
  const Case cases[] = {{MAIN_INPUNIT, "Measuring unit"}, {MAIN_OUTPTYPE, "Output type"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* combo =
        qobject_cast<QComboBox*>(ui::CtrlWidget(testsupport::Shell().MainPanel, c.control));
    ASSERT_NE(combo, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(combo);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::ComboBox);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(a->text(QAccessible::Value), combo->currentText());
    // Another choice, as a user makes it with the keyboard.
    combo->setFocus();
    const int before = combo->currentIndex();
    QTest::keyClick(combo, before + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_NE(combo->currentIndex(), before);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(a->text(QAccessible::Value), combo->currentText());
    // The list it opens stays reachable.
    EXPECT_EQ(a->childCount(), 1);
    EXPECT_TRUE(a->actionInterface() && a->actionInterface()->actionNames().contains(
                                            QAccessibleActionInterface::showMenuAction()));
  }
}

}  // namespace
}  // namespace shelltest
