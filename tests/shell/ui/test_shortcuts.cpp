// The standard shortcuts of the menu, pressed on the main window as a user
// does, and that they do nothing while the menu bar is hidden (the
// characteristic editor, the measured-value display).
#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "linear/linear_panel.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "support/edit_fixture.h"

using namespace ids;

namespace edittest {
namespace {

namespace ui = runtime::ui;

struct Key {
  const char* name;
  int item;
  QKeySequence keys;
};

const Key kKeys[] = {
    {"New", MENUBAR_NEW, QKeySequence(Qt::CTRL | Qt::Key_N)},
    {"Open", MENUBAR_OPEN, QKeySequence(Qt::CTRL | Qt::Key_O)},
    {"Save", MENUBAR_SAVE, QKeySequence(Qt::CTRL | Qt::Key_S)},
    {"Print", MENUBAR_PRINT, QKeySequence(Qt::CTRL | Qt::Key_P)},
    {"Exit", MENUBAR_EXIT, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    {"Help", MENUBAR_CONTENTS, QKeySequence(Qt::Key_F1)},
};

class Shortcuts : public EditTest {
 protected:
  // Presses the keys in the main window and tells which of the items
  // fired; the commands themselves are kept from running.
  std::vector<int> Press(const QKeySequence& keys) {
    std::vector<int> fired;
    std::vector<QMetaObject::Connection> links;
    for (const Key& k : kKeys) {
      QAction* a = ui::MenuItemAction(testsupport::Shell().menuHandle, k.item);
      if (!a) continue;
      a->blockSignals(false);
      links.push_back(QObject::connect(a, &QAction::triggered,
                                       [&fired, item = k.item] { fired.push_back(item); }));
    }
    QWidget* window = ui::PanelWindow(testsupport::Shell().BkgndPanel)->window();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window, 5000));
    // Quitting, asking and printing are not what is tested here.
    ui::SetFileSelectAnswerer([](const ui::FileSelectRequest&) { return std::string(); });
    ui::SetPrintToFile(File("print.pdf"));
    QTest::keySequence(window, keys);
    QApplication::processEvents();
    for (const auto& l : links) QObject::disconnect(l);
    ui::SetFileSelectAnswerer(nullptr);
    ui::SetPrintToFile("");
    return fired;
  }
};

TEST_F(Shortcuts, EachKeyChoosesItsItemOnlyWhileTheMenuBarShows) {
  for (const Key& k : kKeys) {
    SCOPED_TRACE(k.name);
    QAction* a = ui::MenuItemAction(testsupport::Shell().menuHandle, k.item);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->shortcut(), k.keys);      // shown beside the item in the menu
    if (k.item == MENUBAR_EXIT) continue;  // ends the loop; pressed below
    EXPECT_EQ(Press(k.keys), std::vector<int>{k.item});
  }
  // The editor hides the menu bar: no command may reach Save behind it.
  Click(testsupport::Shell().MainPanel, MAIN_MODIFYLINEAR);
  for (const Key& k : kKeys) {
    SCOPED_TRACE(k.name);
    EXPECT_TRUE(Press(k.keys).empty());
  }
  Click(testsupport::Shell().linearHandle, LINEAR_CANCEL);
  EXPECT_EQ(Press(kKeys[0].keys), std::vector<int>{MENUBAR_NEW});

  // Ctrl+Q ends the program as Exit does.
  bool timedOut = false;
  QTimer::singleShot(0, [this] { Press(QKeySequence(Qt::CTRL | Qt::Key_Q)); });
  QTimer limit;  // goes with this scope, unlike a single shot
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [&timedOut] {
    timedOut = true;
    ui::QuitUserInterface(0);
  });
  limit.start(3000);
  ui::RunUserInterface();
  EXPECT_FALSE(timedOut);
}

}  // namespace
}  // namespace edittest
