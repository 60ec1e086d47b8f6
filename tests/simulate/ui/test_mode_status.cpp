// While a simulation or an adjustment drives the device's output, the
// status bar says so, in place of whether the device holds the panel's
// configuration; when both end it says nothing of the kind any more. The
// close box of a mode's panel and Escape end it as its own button does.
#include <QAction>
#include <QTest>
#include <QWidget>
#include <string>

#include "adjust/adjust_panel.h"
#include "link/kommun.h"
#include "runtime/status.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "simulate/simdisp_panel.h"
#include "support/modes_fixture.h"

using namespace ids;

namespace modestest {
namespace {

namespace ui = runtime::ui;

std::string DeviceField() {
  std::string text = "(none)";
  ui::GetStatusBarText(testsupport::Shell().BkgndPanel, 4, &text);
  return text;
}

TEST_F(ModesTest, TheStatusBarSaysWhichModeDrivesTheOutput) {
  Start();
  // As the user chooses them in the Device menu.
  ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_SIMULATION)->trigger();
  ASSERT_GT(testsupport::Shell().simdisp, 0);
  EXPECT_EQ(DeviceField(), "Simulation drives the output");
  ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_ADJUST)->trigger();
  ASSERT_GT(testsupport::Shell().adjdisp, 0);
  EXPECT_EQ(DeviceField(), "Simulation and adjustment drive the output");
  // Escape in the adjustment's panel is its Cancel: the device restarts
  // unchanged and only the simulation goes on.
  QWidget* adjust = ui::PanelForm(testsupport::Shell().adjdisp);
  ASSERT_NE(adjust, nullptr);
  QTest::keyClick(adjust->focusWidget() ? adjust->focusWidget() : adjust, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(TheWindow().session.link.AdjustActive, 0);
  EXPECT_EQ(DeviceField(), "Simulation drives the output");
  // The simulation's close box is its Done.
  ui::PanelWindow(testsupport::Shell().simdisp)->close();
  Settle();
  EXPECT_EQ(TheWindow().session.link.SimActive, 0);
  EXPECT_NE(DeviceField(), "Simulation drives the output");
  EXPECT_TRUE(MainPanelShown());
}

}  // namespace
}  // namespace modestest
