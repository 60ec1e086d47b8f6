// The simulation against the virtual device: the raw codes sent for input
// values and trip states, the working delays, and the device reset at the end.
#include <QWidget>

#include "link/kommun.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "simulate/simdisp_panel.h"
#include "simulate/simulat_ui.h"
#include "support/modes_fixture.h"

using namespace ids;

namespace modestest {
namespace {

namespace ui = runtime::ui;
namespace mem = model::mem;

int MenuDimmed(int item) {
  int v = -1;
  ui::GetMenuBarAttribute(testsupport::Shell().menuHandle, item, ui::ATTR_DIMMED, &v);
  return v;
}

// A control without a widget counts as not dimmed, so an expected 1 also proves that the widget
// exists. Qt reports a widget as disabled too when its parent is.
int Dimmed(int panel, int control) {
  QWidget* w = ui::CtrlWidget(panel, control);
  return w && !w->isEnabled() ? 1 : 0;
}

class Simulation : public ModesTest {
 protected:
  // Raw-code limits of the examples: -10 % at -1000, 120 % spanning 12000.
  void UseExampleLimits() {
    // Device words are unsigned; the cast keeps the bit pattern of the negative code.
    Device().SetWord(mem::LimUnten, static_cast<uint16_t>(-1000));
    Device().SetWord(mem::LimOben, 11000);
  }
};

struct ValueCase {
  const char* name;
  double value;
  int16_t code;
};

class SimulatedValue : public Simulation, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SimulatedValue, IsSentAsItsRawCode) {
  UseExampleLimits();
  Start();
  OpenSimulation();
  EXPECT_EQ(testsupport::TheWindow().simulation.running.thresholds.limUnten, -1000);
  EXPECT_FLOAT_EQ(testsupport::TheWindow().simulation.running.thresholds.limBereich, 12000.0f);
  Commit(testsupport::Shell().simdisp, SIMDISP_VALUE, GetParam().value);
  EXPECT_TRUE(Device().Simulating());
  EXPECT_EQ(Device().ForcedCode(), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimulatedValue,
                         ::testing::Values(ValueCase{"Middle12mA", 12.0, 5000},
                                           ValueCase{"Begin4mA", 4.0, 0},
                                           ValueCase{"End20mA", 20.0, 10000},
                                           ValueCase{"FarAbove", 900000.0, 32767},
                                           ValueCase{"FarBelow", -900000.0, -32768}),
                         NameOf{});

struct TripCase {
  const char* name;
  bool highLimit;
  int state;  // the trip state chosen: 1 tripped
  int16_t grEin, grAus;
  int16_t code;
};

class SimulatedTrip : public Simulation, public ::testing::WithParamInterface<TripCase> {};

TEST_P(SimulatedTrip, SendsOneCodeBeyondTheBand) {
  const TripCase& c = GetParam();
  Device().SetWord(mem::GrEin, static_cast<uint16_t>(c.grEin));
  Device().SetWord(mem::GrAus, static_cast<uint16_t>(c.grAus));
  const uint16_t flags = Device().Word(mem::OptionFlags);
  Device().SetWord(mem::OptionFlags,
                   c.highLimit ? flags | mem::kHighLimit : flags & ~mem::kHighLimit);
  Start();
  OpenSimulation();
  Choose(testsupport::Shell().simdisp, SIMDISP_TRIPSTATE, c.state);
  EXPECT_EQ(Device().ForcedCode(), c.code);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimulatedTrip,
                         ::testing::Values(TripCase{.name = "UpperTripped",
                                                    .highLimit = true,
                                                    .state = 1,
                                                    .grEin = 7000,
                                                    .grAus = 6900,
                                                    .code = 7001},
                                           TripCase{.name = "UpperReleased",
                                                    .highLimit = true,
                                                    .state = 0,
                                                    .grEin = 7000,
                                                    .grAus = 6900,
                                                    .code = 6899},
                                           TripCase{.name = "LowerTripped",
                                                    .highLimit = false,
                                                    .state = 1,
                                                    .grEin = 7000,
                                                    .grAus = 6900,
                                                    .code = 6899},
                                           TripCase{.name = "LowerReleased",
                                                    .highLimit = false,
                                                    .state = 0,
                                                    .grEin = 7000,
                                                    .grAus = 6900,
                                                    .code = 7001},
                                           // One step beyond the last code stays the last code.
                                           TripCase{.name = "TopOfTheCodes",
                                                    .highLimit = true,
                                                    .state = 1,
                                                    .grEin = 32767,
                                                    .grAus = -32768,
                                                    .code = 32767},
                                           TripCase{.name = "BottomOfTheCodes",
                                                    .highLimit = true,
                                                    .state = 0,
                                                    .grEin = 32767,
                                                    .grAus = -32768,
                                                    .code = -32768}),
                         NameOf{});

TEST(SimulatedValueCode, EmptyRangeSimulatesItsBegin) {
  simulate::Simulation s;
  s.thresholds.limUnten = -1000;
  s.thresholds.limBereich = 12000.0f;
  s.config.MinInp = s.config.MaxInp = 5.0f;
  EXPECT_EQ(simulate::InputCodeOf(s, 7.0f), 0);
}

TEST_F(Simulation, OpensWithFastTripDelaysAndEndsWithAReset) {
  Start();
  const auto before = Device().Memory();
  OpenSimulation();
  EXPECT_EQ(TheWindow().session.link.SimActive, 1);
  EXPECT_EQ(Device().WorkingWord(mem::EnergCount), 5);
  EXPECT_EQ(Device().WorkingWord(mem::DeenergCount), 5);
  // The menu: everything locked but the adjustment.
  EXPECT_EQ(MenuDimmed(MENUBAR_SEND), 1);
  EXPECT_EQ(MenuDimmed(MENUBAR_ADJUST), 0);
  std::string unit;
  ui::GetCtrlVal(testsupport::Shell().simdisp, SIMDISP_UNIT, &unit);
  EXPECT_EQ(unit, "mA");
  double shown = 0;
  ui::GetCtrlVal(testsupport::Shell().simdisp, SIMDISP_VALUE, &shown);
  EXPECT_NEAR(shown, 12.0, 0.01);  // starts from what the device measures
  Commit(testsupport::Shell().simdisp, SIMDISP_VALUE, 19.9);
  int state = -1;
  ui::GetCtrlIndex(testsupport::Shell().simdisp, SIMDISP_TRIPSTATE, &state);
  EXPECT_EQ(state, 1);  // 19.9 mA is above the trip point
  Click(testsupport::Shell().simdisp, SIMDISP_DONE);
  EXPECT_EQ(TheWindow().session.link.SimActive, 0);
  EXPECT_EQ(testsupport::Shell().simdisp, 0);
  EXPECT_FALSE(Device().Simulating());
  EXPECT_EQ(Device().WorkingWord(mem::EnergCount), before[mem::EnergCount]);
  EXPECT_EQ(Device().Memory(), before);
  EXPECT_EQ(TheWindow().session.link.CommPortOpen, 0);
  EXPECT_TRUE(MainPanelShown());
}

class SimulationNoTrip : public Simulation {
 protected:
  const char* Variant() const override { return "QD517-0"; }
};

TEST_F(SimulationNoTrip, TripControlsDimmedAndNoReadAfterSending) {
  TheWindow().session.options.TripSupport = 0;
  Start();
  OpenSimulation();
  ASSERT_EQ(TheWindow().session.link.ReqAlarmState, 0);
  EXPECT_EQ(Dimmed(testsupport::Shell().simdisp, SIMDISP_TRIPSTATE), 1);
  EXPECT_EQ(Dimmed(testsupport::Shell().simdisp, SIMDISP_TRIPLABEL), 1);
  const long reads = Device().RequestCount('r');
  Commit(testsupport::Shell().simdisp, SIMDISP_VALUE, 10.0);
  EXPECT_TRUE(Device().Simulating());
  EXPECT_EQ(Device().RequestCount('r'), reads);
}

}  // namespace
}  // namespace modestest
