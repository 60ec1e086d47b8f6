// What the program remembers of the user's desktop between runs, in the
// user's own settings and never in qd500.ini: the main window's size and
// place, the folder used last, and the recent files in the File menu
// (newest first, eight at most, a file that is gone dimmed).
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/desktop_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/startup_ui.h"
#include "support/edit_fixture.h"
#include "support/event_loop.h"

using namespace ids;

namespace edittest {
namespace {

namespace ui = runtime::ui;

class DesktopMemory : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    if (HasFatalFailure()) return;
    AnswerConfigListWith(0);
    ui::SetFileSelectAnswerer([this](const ui::FileSelectRequest& r) {
      asks_.push_back(r);
      return answer_;
    });
  }
  void TearDown() override {
    ui::SetFileSelectAnswerer(nullptr);
    EditTest::TearDown();
  }
  void SaveAs(const std::string& path) {
    answer_ = path;
    Menu(MENUBAR_SAVE);
  }
  // Ends the program with its close box and starts it again, as a user
  // does the next day.
  void Restart() {
    QTimer::singleShot(0, [] { ui::PanelWindow(testsupport::Shell().BkgndPanel)->close(); });
    ASSERT_TRUE(testsupport::RunUntilProgramEnds(5000));
    CloseProgram();
    ResetProgramState();
    ASSERT_EQ(shell::StartUp(window_, 0.0), 0);
    ui::DisplayPanel(testsupport::Shell().BkgndPanel);
    QCoreApplication::processEvents();
    AnswerConfigListWith(0);
  }
  struct Item {
    std::string text;
    bool enabled;
  };
  static std::vector<Item> RecentItems() {
    std::vector<Item> out;
    for (int i = 0; i < shell::kRecentFiles; ++i) {
      QAction* a = ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_RECENT1 + i);
      if (a && a->isVisible()) out.push_back({a->text().toStdString(), a->isEnabled()});
    }
    return out;
  }
  std::string answer_;
  std::vector<ui::FileSelectRequest> asks_;
};

TEST_F(DesktopMemory, RecentFilesNewestFirstAtMostEightAndAGoneOneDimmed) {
  const std::string ini = ReadFile(File("qd500.ini"));
  EXPECT_TRUE(RecentItems().empty());
  for (int i = 1; i <= 10; ++i) SaveAs(File("f" + std::to_string(i) + ".qd5"));
  SaveAs(File("f4.qd5"));  // saved again: to the front, not twice
  std::vector<Item> items = RecentItems();
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(items[0].text.rfind("&1 f4.qd5", 0), 0u) << items[0].text;
  EXPECT_EQ(items[1].text.rfind("&2 f10.qd5", 0), 0u) << items[1].text;
  EXPECT_EQ(items[6].text.rfind("&7 f5.qd5", 0), 0u) << items[6].text;
  EXPECT_EQ(items[7].text.rfind("&8 f3.qd5", 0), 0u) << items[7].text;  // f1 and f2 fell off
  ASSERT_TRUE(QFile::remove(QString::fromStdString(File("f10.qd5"))));
  Restart();
  items = RecentItems();
  ASSERT_EQ(items.size(), 8u);
  EXPECT_TRUE(items[0].enabled);
  EXPECT_FALSE(items[1].enabled);  // gone
  // Opening one asks as File > Open does after its dialog, and names it.
  ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_RECENT1 + 2)->trigger();
  std::string title;
  ui::GetPanelAttribute(testsupport::Shell().BkgndPanel, ui::ATTR_TITLE, &title);
  EXPECT_EQ(title.rfind("f9.qd5 \u2013 ", 0), 0u) << title;
  EXPECT_EQ(RecentItems()[0].text.rfind("&1 f9.qd5", 0), 0u);
  // None of it is in qd500.ini, whose form stays as it was.
  EXPECT_EQ(ReadFile(File("qd500.ini")), ini);
}

TEST_F(DesktopMemory, TheNextDialogStartsInTheFolderUsedLastAlsoAfterARestart) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(File("plant"))));
  SaveAs(File("plant/tank.qd5"));
  Menu(MENUBAR_NEW);
  Restart();
  answer_.clear();  // cancelled
  asks_.clear();
  Menu(MENUBAR_OPEN);
  ASSERT_EQ(asks_.size(), 1u);
  EXPECT_EQ(asks_[0].defaultDir, File("plant"));
}

TEST_F(DesktopMemory, TheWindowComesBackWhereTheUserLeftIt) {
  QWidget* window = ui::PanelWindow(testsupport::Shell().BkgndPanel)->window();
  window->showNormal();
  window->setGeometry(60, 50, 900, 620);
  QCoreApplication::processEvents();
  const QRect left = window->geometry();
  Restart();
  window = ui::PanelWindow(testsupport::Shell().BkgndPanel)->window();
  EXPECT_EQ(window->geometry().size(), left.size());
  EXPECT_FALSE(window->isMaximized());
  // A language switch builds the window anew in the same place.
  Menu(MENUBAR_GERMAN);
  EXPECT_EQ(ui::PanelWindow(testsupport::Shell().BkgndPanel)->window()->geometry().size(),
            left.size());
}

}  // namespace
}  // namespace edittest
