// Pictures of the device modes for a person to look at: written only when
// QD_SCREENSHOT_DIR names a folder (run under a real X server, e.g. Xvfb,
// for the platform's own look); skipped otherwise.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include "adjust/adjust_panel.h"
#include "link/kommun.h"
#include "measure/measdisp_panel.h"
#include "measure/measdisp_ui.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/messages_ui.h"
#include "shell/qd517_ui.h"
#include "simulate/simdisp_panel.h"
#include "support/modes_fixture.h"
#include "support/session.h"

using namespace ids;

namespace modestest {
namespace {

namespace ui = runtime::ui;

class ModeScreenshots : public ModesTest {
 protected:
  void SetUp() override {
    target_ = qEnvironmentVariable("QD_SCREENSHOT_DIR");
    if (target_.isEmpty()) GTEST_SKIP() << "QD_SCREENSHOT_DIR is not set";
    ModesTest::SetUp();
  }
  void Save(const char* name, int panel = testsupport::Shell().BkgndPanel) {
    for (int k = 0; k < 5; ++k) {
      Settle();
      shell::WaitPainted(0.05);
    }
    QWidget* window = ui::PanelWindow(panel);
    ASSERT_NE(window, nullptr);
    QDir().mkpath(target_);
    EXPECT_TRUE(window->window()->grab().save(target_ + "/" + name));
  }
  QString target_;
};

TEST_F(ModeScreenshots, DisplayDuringARunWithATrip) {
  Start();
  ui::SetPanelSize(testsupport::Shell().BkgndPanel, 800, 1280);
  OpenDisplay();
  ui::SetCtrlVal(testsupport::Shell().measdisp, MEASDISP_COMLED, 0);
  testsupport::Measurement().run.anzsamples = 60;
  ui::SetCtrlAttribute(testsupport::Shell().measdisp, MEASDISP_CHART, ui::ATTR_POINTS_PER_SCREEN,
                       61);
  ui::SetCtrlAttribute(testsupport::Shell().measdisp, MEASDISP_TRIPCHART,
                       ui::ATTR_POINTS_PER_SCREEN, 61);
  Click(testsupport::Shell().measdisp, MEASDISP_START);
  for (int k = 0; k < 40; ++k) {
    // A ramp from 6 to 19.6 mA that crosses the 90 % trip point.
    Device().SetInput(0.006 + 0.00034 * k);
    if (k == 12 || k == 13) Device().DropNext(2);
    shell::WaitPainted(k > 30 ? 0.25 : 0.02);
    Tick();
  }
  ASSERT_EQ(testsupport::TheSession().link.AlarmState, 1);
  Save("measdisp-run-trip.png");
}

TEST_F(ModeScreenshots, SimulationAndAdjustmentTogether) {
  Start();
  ui::SetPanelSize(testsupport::Shell().BkgndPanel, 800, 1280);
  OpenSimulation();
  OpenAdjustment();
  Commit(testsupport::Shell().adjdisp, ADJUST_ZERO, 0.25);
  Commit(testsupport::Shell().simdisp, SIMDISP_VALUE, 18.5);
  Save("simulation-adjustment.png");
}

TEST_F(ModeScreenshots, RecordingOptions) {
  Start();
  OpenDisplay();
  Click(testsupport::Shell().measdisp, MEASDISP_OPTIONS);
  ASSERT_GT(testsupport::Measurement().optionimage, 0);
  Save("measopt.png", testsupport::Measurement().optionimage);
  Click(testsupport::Measurement().optionimage, MEASOPT_CLOSE);
}

}  // namespace
}  // namespace modestest
