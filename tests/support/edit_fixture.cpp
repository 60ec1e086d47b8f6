#include "support/edit_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <fstream>
#include <iterator>

#include "editing/eingabe_ui.h"
#include "files/commands_ui.h"
#include "files/settings.h"
#include "linear/editor_ui.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/options.h"
#include "qcustomplot.h"
#include "runtime/clock.h"
#include "runtime/paths.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/qd517_ui.h"
#include "shell/startup_ui.h"
#include "support/typing.h"

using namespace ids;

namespace edittest {

namespace ui = runtime::ui;

namespace {

// The modal hook is given just a panel number, so the form's object name tells which popup it is.
// A panel without a form matches no name.
bool IsPanel(int panel, const char* name) {
  QWidget* form = ui::PanelForm(panel);
  return form && form->objectName() == QLatin1String(name);
}

}  // namespace

void EditTest::SetUp() {
  // A port left open by an earlier test would keep that test's device.
  kommun::CloseInterface(TheWindow().session.link);
  ProgramTest::SetUp();
  if (HasFatalFailure()) return;
  // The modules' handlers, as the program registers them before any panel
  // is loaded.
  editing::RegisterEingabeCallbacks();
  files::RegisterFileCommandCallbacks();
  linear::RegisterEditorCallbacks();
  ui::SetUserEventTimeout(10000);  // a popup nobody answers fails the test, never hangs it
  ui::SetGenericMessageAnswerer([](const std::string&, const std::string&) { return 1; });
  runtime::FixClock({2026, 3, 7, 9, 5, 1});
  ASSERT_EQ(shell::StartUp(window_, 0.0), 0);
  ASSERT_GT(testsupport::Shell().MainPanel, 0);
  ASSERT_GT(testsupport::Shell().linearHandle, 0);
  ui::DisplayPanel(testsupport::Shell().BkgndPanel);
  QCoreApplication::processEvents();
}

void EditTest::TearDown() {
  ui::RemovePopup(1);
  for (int* handle : {&testsupport::Shell().MainPanel, &testsupport::Shell().BkgndPanel,
                      &testsupport::Shell().AboutHandle}) {
    if (*handle > 0) ui::DiscardPanel(*handle);
    *handle = 0;
  }
  ui::SetModalHook(nullptr);
  ui::SetFileSelectAnswerer(nullptr);
  ui::SetGenericMessageAnswerer(nullptr);
  ui::SetUserEventTimeout(0);
  testsupport::TheWindow().session.link.popups = nullptr;
  runtime::ReleaseClock();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  ProgramTest::TearDown();
}

// A missing widget is recorded as a failure but does not stop the test, so callers must handle the
// null that is returned.
QWidget* EditTest::Widget(int panel, int control) {
  QWidget* w = ui::CtrlWidget(panel, control);
  EXPECT_NE(w, nullptr) << "control " << control;
  return w;
}

// Selecting the old text first makes the first typed character replace it. QAbstractSpinBox covers
// integer and floating-point numerics alike; a widget of another kind is typed into without a
// selection.
void EditTest::Type(int panel, int control, const QString& text) {
  QWidget* w = Widget(panel, control);
  if (!w) return;
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
    spin->selectAll();
  else if (auto* line = qobject_cast<QLineEdit*>(w))
    line->selectAll();
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
    plain->selectAll();
  testsupport::TypeCharacters(w, text);
  QTest::keyClick(w, Qt::Key_Return);
  QCoreApplication::processEvents();
}

void EditTest::TypeAndLeave(int panel, int control, const QString& text) {
  auto* box = qobject_cast<QPlainTextEdit*>(Widget(panel, control));
  ASSERT_NE(box, nullptr);
  box->selectAll();
  testsupport::TypeCharacters(box, text);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(box, &out);
  QCoreApplication::processEvents();
}

void EditTest::StepUp(int panel, int control) {
  if (QWidget* w = Widget(panel, control)) QTest::keyClick(w, Qt::Key_Up);
  QCoreApplication::processEvents();
}

void EditTest::Choose(int panel, int control, int index) {
  auto* combo = qobject_cast<QComboBox*>(Widget(panel, control));
  ASSERT_NE(combo, nullptr);
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  // The steps are counted from the current item: from 1 to 3 is two Downs, from 1 to 0 is one Up.
  // If the item is current already, Return alone takes it. The count relies on each key press
  // moving one row.
  int at = combo->currentIndex();
  for (; at < index; ++at) QTest::keyClick(view, Qt::Key_Down);
  for (; at > index; --at) QTest::keyClick(view, Qt::Key_Up);
  QTest::keyClick(view, Qt::Key_Return);
  QCoreApplication::processEvents();
}

void EditTest::Click(int panel, int control) {
  auto* button = qobject_cast<QAbstractButton*>(Widget(panel, control));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  QCoreApplication::processEvents();
}

void EditTest::Menu(int item) {
  QAction* action = ui::MenuItemAction(testsupport::Shell().menuHandle, item);
  ASSERT_NE(action, nullptr) << "menu item " << item;
  ASSERT_TRUE(action->isEnabled()) << "menu item " << item;
  action->trigger();
  QCoreApplication::processEvents();
}

void EditTest::Drag(int panel, int control, double x1, double y1, double x2, double y2) {
  auto* plot = qobject_cast<QCustomPlot*>(Widget(panel, control));
  ASSERT_NE(plot, nullptr);
  // Turns graph coordinates into the nearest widget pixel, 120.6 becoming 121, so the program gets
  // back a value that can be off by a fraction of a pixel. The axes are read at each call, so the
  // release follows any change the move made to them.
  const auto at = [plot](double x, double y) {
    return QPoint(static_cast<int>(std::lround(plot->xAxis->coordToPixel(x))),
                  static_cast<int>(std::lround(plot->yAxis->coordToPixel(y))));
  };
  QTest::mousePress(plot, Qt::LeftButton, {}, at(x1, y1));
  QTest::mouseMove(plot, at(x2, y2));
  QTest::mouseRelease(plot, Qt::LeftButton, {}, at(x2, y2));
  QCoreApplication::processEvents();
}

// A spin box refuses typed values outside its range, so this goes before Type. A current value
// outside the new range is moved to its nearest limit.
void EditTest::Widen(int panel, int control, double lowest, double highest) {
  auto* spin = qobject_cast<QDoubleSpinBox*>(Widget(panel, control));
  ASSERT_NE(spin, nullptr);
  spin->setRange(lowest, highest);
}

double EditTest::Number(int panel, int control) {
  // Stays -999 if the read fails, next to the recorded failure.
  double v = -999.0;
  EXPECT_EQ(ui::GetCtrlVal(panel, control, &v), 0);
  return v;
}

int EditTest::Index(int panel, int control) {
  int v = -1;
  EXPECT_EQ(ui::GetCtrlIndex(panel, control, &v), 0);
  return v;
}

std::string EditTest::Text(int panel, int control) {
  std::string v;
  EXPECT_EQ(ui::GetCtrlVal(panel, control, &v), 0);
  return v;
}

int EditTest::Dimmed(int panel, int control) {
  // Stays -1 if the attribute is not delivered, which differs from both off and on.
  int v = -1;
  ui::GetCtrlAttribute(panel, control, ui::ATTR_DIMMED, &v);
  return v;
}

int EditTest::Checked(int item) {
  int v = -1;
  ui::GetMenuBarAttribute(testsupport::Shell().menuHandle, item, ui::ATTR_CHECKED, &v);
  return v;
}

// The hook reads configPick_ and unsavedAnswer_ when a popup appears, not when it is installed, so
// a later AnswerUnsavedWith still takes effect. Counts and lists from earlier popups are kept.
void EditTest::AnswerConfigListWith(int pick) {
  configPick_ = pick;
  ui::SetModalHook([this](ui::ModalMoment moment, int panel) {
    if (moment != ui::ModalMoment::WaitStarted || panel <= 0) return;
    if (IsPanel(panel, "CONFIGLIST")) {
      ++configListsShown_;
      auto* list = qobject_cast<QListWidget*>(ui::CtrlWidget(panel, CONFIGLIST_LIST));
      ASSERT_NE(list, nullptr);
      // Items are appended, so after two lists of three items listed_ holds six.
      for (int i = 0; i < list->count(); ++i)
        listed_.push_back(list->item(i)->text().toStdString());
      if (configPick_ < 0) {
        if (auto* cancel = qobject_cast<QAbstractButton*>(ui::CtrlWidget(panel, CONFIGLIST_CANCEL)))
          QTest::mouseClick(cancel, Qt::LeftButton);
        return;
      }
      list->setCurrentRow(configPick_);
      QTest::keyClick(list, Qt::Key_Return);  // activates the current line
    } else if (IsPanel(panel, "ERRORBOX")) {
      // Read before OK is clicked, because the click ends the popup.
      ErrorShown e;
      ui::GetCtrlIndex(panel, ERRORBOX_KIND, &e.kind);
      ui::GetCtrlIndex(panel, ERRORBOX_MESSAGE, &e.message);
      errors_.push_back(e);
      if (auto* ok = qobject_cast<QAbstractButton*>(ui::CtrlWidget(panel, ERRORBOX_OK)))
        QTest::mouseClick(ok, Qt::LeftButton);
    } else if (IsPanel(panel, "UNSAVED")) {
      ++unsavedAsked_;
      if (QWidget* save = ui::CtrlWidget(panel, UNSAVED_SAVE); save && save->isVisible())
        ++unsavedShownSave_;
      if (auto* b = qobject_cast<QAbstractButton*>(ui::CtrlWidget(panel, unsavedAnswer_)))
        QTest::mouseClick(b, Qt::LeftButton);
    }
  });
}

// Only stores the choice; the click is made by the hook that AnswerConfigListWith installs.
void EditTest::AnswerUnsavedWith(int button) {
  unsavedAnswer_ = button;
}

// The path is copied into the answerer and given to each request until another answerer is set.
void EditTest::AnswerFileSelectWith(const std::string& path) {
  ui::SetFileSelectAnswerer([this, path](const ui::FileSelectRequest& r) {
    fileAsks_.push_back({r.defaultSpec, r.typeList, r.title, r.buttonType, r.allowMakeDir,
                         r.defaultDir, r.acceptLabel});
    return path;
  });
}

}  // namespace edittest
