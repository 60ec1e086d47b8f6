// The child panels of the background panel with the menu state each one
// leaves, and the two ways the program ends.
#include <QAbstractSpinBox>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <ostream>

#include "emulator/qd517.h"
#include "link/kommun.h"
#include "link/port_table.h"
#include "model/session.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "simulate/simdisp_panel.h"
#include "support/session.h"
#include "support/shell_fixture.h"

using namespace ids;

namespace shelltest {
namespace {

namespace ui = runtime::ui;

// The thirty items locked during simulation and adjustment.
std::vector<int> LockedItems() {
  std::vector<int> items(std::begin(kLockedCommandItems), std::end(kLockedCommandItems));
  items.push_back(MENUBAR_SIMULATION);
  items.push_back(MENUBAR_ADJUST);
  for (int i = MENUBAR_COM1; i <= MENUBAR_COM16; ++i) items.push_back(i);
  for (int i = MENUBAR_GERMAN; i <= MENUBAR_DUTCH; ++i) items.push_back(i);
  return items;
}

int Dimmed(int item) {
  int v = -1;
  ui::GetMenuBarAttribute(testsupport::Shell().menuHandle, item, ui::ATTR_DIMMED, &v);
  return v;
}

int MenuBarVisible() {
  int v = -1;
  ui::GetPanelAttribute(testsupport::Shell().BkgndPanel, ui::ATTR_MENU_BAR_VISIBLE, &v);
  return v;
}

struct MenuRow {
  const char* name;
  int panel;
  int shell::ShellState::*handle;
  int menuBarVisible;
  int lockedDimmed;
  int exception;  // locked item left enabled, 0 for none
};

void PrintTo(const MenuRow& c, std::ostream* os) {
  *os << c.name;
}

class MenuState : public ShellTest, public ::testing::WithParamInterface<MenuRow> {};

TEST_P(MenuState, LadePanelLeavesTheMenuOfItsRow) {
  ASSERT_EQ(Start(), 0);
  const MenuRow& row = GetParam();
  if (row.panel != MAIN) testsupport::Shell().*row.handle = 0;
  ASSERT_EQ(shell::LadePanel(testsupport::TheWindow(), row.panel, 1), 1);
  EXPECT_GT(testsupport::Shell().*row.handle, 0);
  EXPECT_EQ(MenuBarVisible(), row.menuBarVisible);
  for (int item : LockedItems())
    EXPECT_EQ(Dimmed(item), item == row.exception ? 0 : row.lockedDimmed) << "item " << item;
  // The device-type options stay usable in every mode.
  for (int item = MENUBAR_TRIP_YES; item <= MENUBAR_INP1_5MA; ++item)
    EXPECT_NE(Dimmed(item), 1) << "item " << item;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MenuState,
    ::testing::Values(
        MenuRow{"Main", MAIN, &shell::ShellState::MainPanel, 1, 0, 0},
        MenuRow{"Linear", LINEAR, &shell::ShellState::linearHandle, 0, 0, 0},
        MenuRow{"MeasDisp", MEASDISP, &shell::ShellState::measdisp, 0, 0, 0},
        MenuRow{"SimDisp", SIMDISP, &shell::ShellState::simdisp, 1, 1, MENUBAR_ADJUST},
        MenuRow{"Adjust", ADJUST, &shell::ShellState::adjdisp, 1, 1, MENUBAR_SIMULATION}),
    NameOf());

// Neither mode may be opened a second time while its panel is open; ending
// one of the two offers it again.
TEST_F(ShellTest, WithBothModesOpenNeitherCommandIsOffered) {
  ASSERT_EQ(Start(), 0);
  ASSERT_EQ(shell::LadePanel(testsupport::TheWindow(), ADJUST, 1), 1);
  ASSERT_EQ(shell::LadePanel(testsupport::TheWindow(), SIMDISP, 1), 1);
  for (int item : LockedItems()) EXPECT_EQ(Dimmed(item), 1) << "item " << item;
  EXPECT_EQ(MenuBarVisible(), 1);
  // The simulation ends while the adjustment runs on.
  testsupport::TheSession().link.AdjustActive = 1;
  ui::DiscardPanel(testsupport::Shell().simdisp);
  testsupport::Shell().simdisp = 0;
  shell::ShowMainPanel(testsupport::TheWindow());
  for (int item : LockedItems())
    EXPECT_EQ(Dimmed(item), item == MENUBAR_SIMULATION ? 0 : 1) << "item " << item;
}

TEST_F(ShellTest, ShowMainPanelReturnsOnlyWhenNoModeRuns) {
  ASSERT_EQ(Start(), 0);
  ASSERT_EQ(shell::LadePanel(testsupport::TheWindow(), SIMDISP, 1), 1);
  ui::HidePanel(testsupport::Shell().MainPanel);
  testsupport::TheSession().link.SimActive = 1;
  testsupport::TheSession().link.AdjustActive = 1;
  shell::ShowMainPanel(testsupport::TheWindow());
  EXPECT_EQ(Dimmed(MENUBAR_SEND), 1);
  testsupport::TheSession().link.SimActive = 0;
  shell::ShowMainPanel(testsupport::TheWindow());  // the adjustment still runs
  EXPECT_EQ(Dimmed(MENUBAR_SEND), 1);
  testsupport::TheSession().link.AdjustActive = 0;
  shell::ShowMainPanel(testsupport::TheWindow());
  for (int item : LockedItems()) EXPECT_EQ(Dimmed(item), 0) << "item " << item;
  EXPECT_EQ(MenuBarVisible(), 1);
  EXPECT_EQ(ui::GetActivePanel(), testsupport::Shell().MainPanel);
  ASSERT_NE(ui::PanelWindow(testsupport::Shell().MainPanel), nullptr);
  EXPECT_TRUE(ui::PanelWindow(testsupport::Shell().MainPanel)->isVisible());
}

int BackgroundAttr(int attribute) {
  int v = -1;
  ui::GetPanelAttribute(testsupport::Shell().BkgndPanel, attribute, &v);
  return v;
}

TEST_F(ShellTest, FittedPanelsFillTheWorkingAreaBetweenMenuBarAndStatusBar) {
  ASSERT_EQ(Start(), 0);
  struct Fitted {
    int panel;
    int* handle;
  };
  for (Fitted f : {Fitted{MAIN, &testsupport::Shell().MainPanel},
                   Fitted{LINEAR, &testsupport::Shell().linearHandle},
                   Fitted{MEASDISP, &testsupport::Shell().measdisp}}) {
    ASSERT_EQ(shell::LadePanel(testsupport::TheWindow(), f.panel, 1), 1);
    // Title bar and frame included, the child is exactly as wide as the
    // window and as high as the window between a visible menu bar and the
    // status bar, which it must not cover.
    const int menu = MenuBarVisible() ? BackgroundAttr(ui::ATTR_MENU_HEIGHT) : 0;
    const int status = BackgroundAttr(ui::ATTR_STATUS_BAR_HEIGHT);
    EXPECT_GT(status, 0);
    QWidget* sub = ui::PanelWindow(*f.handle);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->width(), BackgroundAttr(ui::ATTR_WIDTH)) << f.panel;
    EXPECT_EQ(sub->height(), BackgroundAttr(ui::ATTR_HEIGHT) - menu - status) << f.panel;
    EXPECT_EQ(sub->x(), 0) << f.panel;
  }
}

// On a small screen the fitted panels scroll instead of cutting controls
// off: nothing is squeezed below what its layout needs, and every control
// can be scrolled into view (the trip group and "Edit characteristic..." on
// the main panel were cut off at 1024x700 without any scroll bar).
TEST_F(ShellTest, FittedPanelsFitOrScrollOnSmallScreens) {
  ASSERT_EQ(Start(), 0);
  // The last size is below what the main panel's layout needs with any
  // font, so that scrolling is seen to happen.
  for (const QSize screen :
       {QSize(1600, 1000), QSize(1366, 768), QSize(1024, 700), QSize(700, 450)}) {
    ui::SetPanelAttribute(testsupport::Shell().BkgndPanel, ui::ATTR_WINDOW_ZOOM, ui::VAL_NO_ZOOM);
    ui::SetPanelSize(testsupport::Shell().BkgndPanel, screen.height(), screen.width());
    struct Fitted {
      int panel;
      int* handle;
    };
    for (Fitted f : {Fitted{MAIN, &testsupport::Shell().MainPanel},
                     Fitted{LINEAR, &testsupport::Shell().linearHandle},
                     Fitted{MEASDISP, &testsupport::Shell().measdisp}}) {
      SCOPED_TRACE(testing::Message()
                   << screen.width() << "x" << screen.height() << " panel " << f.panel);
      ASSERT_EQ(shell::LadePanel(testsupport::TheWindow(), f.panel, 1), 1);
      Settle();
      auto* sub = qobject_cast<QMdiSubWindow*>(ui::PanelWindow(*f.handle));
      ASSERT_NE(sub, nullptr);
      auto* scroll = qobject_cast<QScrollArea*>(sub->widget());
      ASSERT_NE(scroll, nullptr);
      QWidget* form = ui::PanelForm(*f.handle);
      const QSize needed = form->minimumSizeHint();
      EXPECT_GE(form->width(), needed.width());
      EXPECT_GE(form->height(), needed.height());
      const QSize view = scroll->viewport()->size();
      EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), form->height() > view.height());
      EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), form->width() > view.width());
      for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->property("ctrlId").isValid() || !w->isVisibleTo(form)) continue;
        if (w->width() > view.width() || w->height() > view.height()) continue;
        // Scrolled to as far as the bars go: the control comes wholly into view.
        const QPoint inForm = w->mapTo(form, QPoint(0, 0));
        scroll->horizontalScrollBar()->setValue(inForm.x());
        scroll->verticalScrollBar()->setValue(inForm.y());
        const QRect at(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(at)) << w->objectName().toStdString();
      }
    }
  }
  // The main panel at the smallest size scrolls both ways.
  auto* scroll = qobject_cast<QScrollArea*>(
      qobject_cast<QMdiSubWindow*>(ui::PanelWindow(testsupport::Shell().MainPanel))->widget());
  EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
  EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
}

TEST_F(ShellTest, APanelThatCannotBeLoadedChangesNothing) {
  ASSERT_EQ(Start(), 0);
  const int main = testsupport::Shell().MainPanel;
  constexpr int kNoSuchPanel = 99;
  EXPECT_EQ(shell::LadePanel(testsupport::TheWindow(), kNoSuchPanel, 1), 0);
  EXPECT_EQ(testsupport::Shell().MainPanel, main);
  EXPECT_EQ(MenuBarVisible(), 1);
  for (int item : LockedItems()) EXPECT_EQ(Dimmed(item), 0) << "item " << item;
}

// --- ending the program ----------------------------------------------------------------

// Counts the device resets of the demo device on port 1.
class EndingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_EQ(Start(), 0);
    testsupport::TheSession().link.ports.SetOverride(1, "emu:QD517-1,fast");
    device_ = runtime::rs232::VirtualDevice(
        1, kommun::PortDevice(testsupport::TheSession().link.ports, 1));
    ASSERT_NE(device_, nullptr);
  }
  long Resets() const { return device_->RequestCount('I'); }
  // A mode panel in front, with the port held open as the mode holds it.
  void EnterMode(int panel) {
    ASSERT_EQ(kommun::InitInterface(testsupport::TheSession().link), 1);
    (panel == SIMDISP ? testsupport::TheSession().link.SimActive
                      : testsupport::TheSession().link.AdjustActive) = 1;
    ASSERT_EQ(shell::LadePanel(testsupport::TheWindow(), panel, 1), 1);
  }
  void CloseWindowInLoop() {
    QTimer::singleShot(0, [] { ui::PanelWindow(testsupport::Shell().BkgndPanel)->close(); });
    EXPECT_TRUE(RunLoop(5000));
  }
  emulator::QD517* device_ = nullptr;
};

TEST_F(EndingTest, CloseBoxResetsTheDeviceFromTheSimulationPanel) {
  EnterMode(SIMDISP);
  const long before = Resets();
  CloseWindowInLoop();
  EXPECT_EQ(Resets(), before + 1);
}

TEST_F(EndingTest, CloseBoxResetsTheDeviceFromTheAdjustmentPanel) {
  EnterMode(ADJUST);
  const long before = Resets();
  CloseWindowInLoop();
  EXPECT_EQ(Resets(), before + 1);
}

TEST_F(EndingTest, CloseBoxFromTheMainPanelEndsWithoutReset) {
  const long before = Resets();
  CloseWindowInLoop();
  EXPECT_EQ(Resets(), before);
}

TEST_F(EndingTest, ExitNeverResetsTheDevice) {
  const long before = Resets();
  QTimer::singleShot(
      0, [] { ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_EXIT)->trigger(); });
  EXPECT_TRUE(RunLoop(5000));
  // Even with the simulation in front (Exit is dimmed then; called directly).
  EnterMode(SIMDISP);
  QTimer::singleShot(0, [] {
    shell::ExitProgram(testsupport::Shell().menuHandle, MENUBAR_EXIT, &testsupport::TheWindow(), 0);
  });
  EXPECT_TRUE(RunLoop(5000));
  EXPECT_EQ(Resets(), before);
}

// Commands that stay usable during a mode re-show the hidden main panel and
// bring it in front; the close box must still leave the device as stored.
struct CloseDuringMode {
  const char* name;
  int mode;     // MENUBAR_SIMULATION or MENUBAR_ADJUST
  int command;  // chosen during the mode
};
void PrintTo(const CloseDuringMode& c, std::ostream* os) {
  *os << c.name;
}

class CloseBoxDuringMode : public EndingTest,
                           public ::testing::WithParamInterface<CloseDuringMode> {};

void ChooseMenu(int item) {
  QAction* action = ui::MenuItemAction(testsupport::Shell().menuHandle, item);
  ASSERT_NE(action, nullptr) << "item " << item;
  ASSERT_TRUE(action->isEnabled()) << "item " << item;
  action->trigger();
}

TEST_P(CloseBoxDuringMode, StillResetsTheDevice) {
  const CloseDuringMode& c = GetParam();
  ChooseMenu(c.mode);
  ASSERT_EQ(c.mode == MENUBAR_SIMULATION ? testsupport::TheSession().link.SimActive
                                         : testsupport::TheSession().link.AdjustActive,
            1);
  if (c.mode == MENUBAR_SIMULATION) {
    // The device drives the output of a simulated input.
    auto* value = qobject_cast<QAbstractSpinBox*>(
        ui::CtrlWidget(testsupport::Shell().simdisp, SIMDISP_VALUE));
    ASSERT_NE(value, nullptr);
    value->selectAll();
    QTest::keyClicks(value, QStringLiteral("15"));
    QTest::keyClick(value, Qt::Key_Return);
    ASSERT_TRUE(device_->Simulating());
  }
  ChooseMenu(c.command);
  // A command that changed Save (the input option sets a new range) is
  // asked about before the program ends; the user lets the change go.
  AnswerPopupsWith(UNSAVED_DISCARD, UNSAVED_MESSAGE, UNSAVED_MESSAGE);
  const long before = Resets();
  CloseWindowInLoop();
  EXPECT_EQ(Resets(), before + 1);
  // The device runs from its stored memory again.
  EXPECT_FALSE(device_->Simulating());
  for (int w = 0; w < emulator::kWords; ++w)
    EXPECT_EQ(device_->WorkingWord(w), device_->Word(w)) << "word " << w;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CloseBoxDuringMode,
    ::testing::Values(CloseDuringMode{"SimulationNew", MENUBAR_SIMULATION, MENUBAR_NEW},
                      CloseDuringMode{"SimulationExOption", MENUBAR_SIMULATION, MENUBAR_EX_YES},
                      CloseDuringMode{"SimulationTripOption", MENUBAR_SIMULATION, MENUBAR_TRIP_NO},
                      CloseDuringMode{"AdjustmentNew", MENUBAR_ADJUST, MENUBAR_NEW},
                      CloseDuringMode{"AdjustmentInputOption", MENUBAR_ADJUST, MENUBAR_INP1_5MA}),
    NameOf());

TEST_F(EndingTest, OtherPanelEventsAreIgnored) {
  for (int event : {ui::EVENT_PANEL_SIZE, ui::EVENT_LEFT_CLICK, ui::EVENT_COMMIT})
    EXPECT_EQ(
        shell::PanelEvents(testsupport::Shell().BkgndPanel, event, &testsupport::TheWindow(), 0, 0),
        0);
  // The loop was not asked to end: it runs until the limit.
  EXPECT_FALSE(RunLoop(100));
}

}  // namespace
}  // namespace shelltest
