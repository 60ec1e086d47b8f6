// The measured-value display against the virtual device: the trip
// indicator, the communication lamp, the decimals rule and the real timer.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <memory>

#include "link/kommun.h"
#include "measure/decimals.h"
#include "measure/measdisp_panel.h"
#include "measure/measdisp_ui.h"
#include "model/message_ids.h"
#include "model/session.h"
#include "runtime/ports.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "runtime/ui_widgets.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/qd517_ui.h"
#include "support/emu_tool.h"
#include "support/modes_fixture.h"
#include "support/net_servers.h"
#include "support/session.h"

using namespace ids;

namespace modestest {
namespace {

namespace ui = runtime::ui;

int Visible(int control) {
  QWidget* w = ui::CtrlWidget(testsupport::Shell().measdisp, control);
  return w && !w->isHidden() ? 1 : 0;
}

ui::detail::Led* ComLed() {
  return dynamic_cast<ui::detail::Led*>(
      ui::CtrlWidget(testsupport::Shell().measdisp, MEASDISP_COMLED));
}

using Display = ModesTest;

TEST_F(Display, FirstTickSetsTheTripIndicatorEvenWhenNotTripped) {
  Start();
  OpenDisplay();
  ASSERT_EQ(testsupport::TheWindow().session.link.ReqAlarmState, 1);
  EXPECT_EQ(testsupport::Measurement().almdisp, 2);
  // Shown by hand: only the first tick's own decision may hide it.
  ui::SetCtrlAttribute(testsupport::Shell().measdisp, MEASDISP_TRIPPED, ui::ATTR_VISIBLE, 1);
  Tick();
  EXPECT_EQ(testsupport::Measurement().almdisp, 0);
  EXPECT_EQ(Visible(MEASDISP_TRIPPED), 0);
}

TEST_F(Display, IndicatorFollowsTheTripOutput) {
  Start();
  OpenDisplay();
  Tick();
  Device().SetInput(0.0195);  // above the 90 % trip point of 4 to 20 mA
  shell::WaitPainted(0.4);    // longer than the 0.2 s energize delay
  Tick();
  EXPECT_EQ(testsupport::TheWindow().session.link.AlarmState, 1);
  EXPECT_EQ(Visible(MEASDISP_TRIPPED), 1);
  double shown = 0;
  ui::GetCtrlVal(testsupport::Shell().measdisp, MEASDISP_VALUE, &shown);
  EXPECT_NEAR(shown, 19.5, 0.01);
}

TEST_F(Display, LampTurnsRedOnAFailedReadAndGreenAgain) {
  Start();
  OpenDisplay();
  Device().DropNext(2);
  Tick();
  EXPECT_EQ(ComLed()->OnColor(), QColor(255, 0, 0));
  EXPECT_FALSE(ComLed()->Lit());
  EXPECT_EQ(testsupport::TheWindow().session.link.CommPortOpen, 1);  // closed and opened again
  Tick();
  EXPECT_EQ(ComLed()->OnColor(), QColor(0, 255, 0));
}

TEST_F(Display, UnitAndDecimalsOfTheRange) {
  Start();
  OpenDisplay();
  std::string unitText;
  ui::GetCtrlVal(testsupport::Shell().measdisp, MEASDISP_UNIT, &unitText);
  EXPECT_EQ(unitText, "mA");
  int decimals = -1;
  ui::GetCtrlAttribute(testsupport::Shell().measdisp, MEASDISP_VALUE, ui::ATTR_PRECISION,
                       &decimals);
  EXPECT_EQ(decimals, 3);  // 4 to 20 mA
  EXPECT_STREQ(testsupport::Measurement().alarmtext[0], "Not tripped");
  EXPECT_STREQ(testsupport::Measurement().alarmtext[1], "Tripped");
}

// Here the magnitude is passed directly, without a Konfig. The pairs mark the steps: 799.9 keeps 2
// decimals and 800 drops to 1, while in unit 2 even 5000 keeps 3.
TEST(ValueDecimals, RangesOfTheExamples) {
  struct Case {
    int unit;
    float m;
    int decimals;
  } cases[] = {{0, 20.0f, 3},  {1, 5.0f, 4},    {1, 100.0f, 2}, {1, 1000.0f, 1},
               {2, 100.0f, 3}, {2, 5000.0f, 3}, {2, 7.9f, 4},   {0, 7.99f, 4},
               {0, 80.0f, 2},  {1, 799.9f, 2},  {1, 800.0f, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(measure::ValueDecimals(c.unit, c.m), c.decimals) << c.unit << " " << c.m;
}

TEST_F(Display, EndingTheDisplayClosesThePortAndShowsTheMainPanel) {
  Start();
  OpenDisplay();
  EXPECT_EQ(testsupport::TheWindow().session.link.CommPortOpen, 1);
  Click(testsupport::Shell().measdisp, MEASDISP_END);
  EXPECT_EQ(testsupport::Shell().measdisp, 0);
  EXPECT_EQ(testsupport::TheWindow().session.link.CommPortOpen, 0);
  EXPECT_TRUE(MainPanelShown());
}

TEST_F(Display, TheRealTimerTicks) {
  Start();
  OpenDisplay();
  ui::SetCtrlAttribute(testsupport::Shell().measdisp, MEASDISP_TIMER, ui::ATTR_INTERVAL, 0.05);
  ui::SetCtrlAttribute(testsupport::Shell().measdisp, MEASDISP_TIMER, ui::ATTR_ENABLED, 1);
  Click(testsupport::Shell().measdisp, MEASDISP_START);
  QElapsedTimer limit;
  limit.start();
  while (testsupport::Measurement().run.measIX < 3 && limit.elapsed() < 10000) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(5);
  }
  EXPECT_GE(testsupport::Measurement().run.measIX, 3);
}

// The display through ser2net in front of qd517-emu: the value the device
// measures is shown; when the server vanishes the lamp turns red and the
// port stays open for the next tick, and once the server is back the
// display's re-open connects again and the lamp turns green.
TEST_F(Display, ThroughSer2netTheServerMayVanishAndComeBack) {
  Start();
  linktest::EmuTool tool;
  ASSERT_TRUE(tool.Started());
  ASSERT_TRUE(tool.Command("input 0.0125"));
  auto server = std::make_unique<linktest::Ser2net>(tool.Pty(), linktest::Ser2net::Mode::Rfc2217);
  ASSERT_EQ(server->Error(), "");
  const int port = server->Port();
  testsupport::TheSession().link.ports.SetOverride(1, server->Entry());
  OpenDisplay();
  Tick();
  double shown = 0;
  ui::GetCtrlVal(testsupport::Shell().measdisp, MEASDISP_VALUE, &shown);
  EXPECT_NEAR(shown, 12.5, 0.01);
  EXPECT_EQ(ComLed()->OnColor(), QColor(0, 255, 0));

  server.reset();
  Tick();
  EXPECT_EQ(ComLed()->OnColor(), QColor(255, 0, 0));
  // The re-open after the failed reading found nobody listening, and said so
  // once, in the slot the server's name is composed into.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].kind, model::kErrorKindLink);
  EXPECT_EQ(errors_[0].message, model::kMsgComposed);
  server = std::make_unique<linktest::Ser2net>(tool.Pty(), linktest::Ser2net::Mode::Rfc2217, port);
  ASSERT_EQ(server->Error(), "");
  ASSERT_TRUE(tool.Command("input 0.016"));
  Tick(2);
  EXPECT_EQ(ComLed()->OnColor(), QColor(0, 255, 0));
  ui::GetCtrlVal(testsupport::Shell().measdisp, MEASDISP_VALUE, &shown);
  EXPECT_NEAR(shown, 16.0, 0.01);
  EXPECT_EQ(errors_.size(), 1u);
  Click(testsupport::Shell().measdisp, MEASDISP_END);
  EXPECT_EQ(testsupport::TheWindow().session.link.CommPortOpen, 0);
}

}  // namespace
}  // namespace modestest
