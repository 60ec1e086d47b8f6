// The measuring input group: the range check behind both range controls,
// the task and unit rings, and the connection picture.
#include "model/konfig.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/window_ui.h"
#include "support/edit_fixture.h"

using namespace ids;

namespace edittest {
namespace {

struct RangeCase {
  const char* name;
  int measTask, inpUnit, inp100mA, ex;
  float minInp, maxInp;  // stored before the entry
  int control;           // MAIN_MININP or MAIN_MAXINP
  const char* typed;
  float wantMin, wantMax;
  int wantSchema;
};

class RangeEntry : public EditTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeEntry, IsCorrectedStoredAndShown) {
  const RangeCase& c = GetParam();
  TheWindow().session.options.Inp100mA = c.inp100mA;
  TheWindow().session.options.EXSupport = c.ex;
  TheWindow().session.edited.MeasTask = c.measTask;
  TheWindow().session.edited.InpUnit = c.inpUnit;
  TheWindow().session.edited.MinInp = c.minInp;
  TheWindow().session.edited.MaxInp = c.maxInp;
  shell::ShowAll(TheWindow());

  Type(testsupport::Shell().MainPanel, c.control, QString::fromLatin1(c.typed));

  EXPECT_FLOAT_EQ(TheWindow().session.edited.MinInp, c.wantMin);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MaxInp, c.wantMax);
  // The controls show four decimals.
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MININP), c.wantMin, 5e-5);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MAXINP), c.wantMax, 5e-5);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_SCHEMA), c.wantSchema);
}

constexpr float kThird100 = 100.0f / 60.0f;  // smallest end magnitude of the 100 mA input

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeEntry,
    ::testing::Values(
        RangeCase{"End200Becomes100", 0, 0, 1, 0, 4, 20, MAIN_MAXINP, "200", 4, 100, 3},
        RangeCase{"End0_01Becomes0_025", 0, 0, 0, 0, 0, 1, MAIN_MAXINP, "0.01", 0, 0.025f, 3},
        RangeCase{"EqualMagnitudesMoveTheEnd", 0, 0, 1, 0, -1, 5, MAIN_MAXINP, "1", -1, kThird100,
                  3},
        RangeCase{"EqualMagnitudesMoveTheBegin", 0, 0, 1, 0, -5, 1, MAIN_MININP, "-1", -kThird100,
                  1, 3},
        RangeCase{"Begin19_5Becomes18", 0, 0, 1, 0, 4, 20, MAIN_MININP, "19.5", 18, 20, 3},
        RangeCase{"BeginAboveEnd", 0, 0, 1, 0, 4, 20, MAIN_MININP, "25", 17.5f, 20, 3},
        RangeCase{"MilliVolt500Schema0", 1, 2, 1, 0, 0, 1000, MAIN_MAXINP, "500", 0, 500, 0},
        RangeCase{"End2000VBecomes1000", 1, 1, 1, 0, 0, 10, MAIN_MAXINP, "2000", 0, 1000, 2},
        RangeCase{"Ex50Becomes30", 1, 1, 1, 1, 0, 20, MAIN_MAXINP, "50", 0, 30, 1},
        // Typed into the 1000 V range, stored as 30 V: wired to the 100 V input.
        RangeCase{"Ex200ShowsThePictureOfThe30VStored", 1, 1, 1, 1, 0, 20, MAIN_MAXINP, "200", 0,
                  30, 1},
        RangeCase{"SpanRuleShowsTheSensitiveInput", 1, 1, 1, 0, -1.7f, 1, MAIN_MAXINP, "-5", -1.7f,
                  -1.2f, 0},
        // A freshly typed negative begin keeps its sign on an Ex device.
        RangeCase{"ExTypedNegativeBeginKeepsItsSign", 1, 1, 1, 1, 0, 20, MAIN_MININP, "-50", -30,
                  20, 1},
        RangeCase{"CurrentBeginBelowLimit", 0, 0, 0, 0, 0.2f, 1, MAIN_MININP, "-3", -1.5f, 1, 3}),
    NameOf());

// A main panel edits the session of the window it was loaded for: what is
// typed into a second window's panel goes into that window's session, under
// that session's options, and the first window's configuration and panel
// stay as they were; and the other way round.
TEST_F(EditTest, APanelEditsOnlyTheSessionOfItsOwnWindow) {
  model::Session& first = TheWindow().session;
  first.edited.MeasTask = 1;  // voltage, in V, 0 to 20
  first.edited.InpUnit = 1;
  first.edited.MinInp = 0.0f;
  first.edited.MaxInp = 20.0f;
  shell::ShowAll(testsupport::TheWindow());
  model::Session other;
  other.edited = first.edited;
  other.options.EXSupport = 1;  // the Ex limit of 30 V holds in the other session only
  shell::Window second(other);
  second.shell.MainPanel = runtime::ui::LoadPanel(0, shell::kResourceFile, MAIN, &second);
  ASSERT_GT(second.shell.MainPanel, 0);

  Type(second.shell.MainPanel, MAIN_MAXINP, "50");
  EXPECT_FLOAT_EQ(other.edited.MaxInp, 30.0f);
  EXPECT_NEAR(Number(second.shell.MainPanel, MAIN_MAXINP), 30.0, 5e-5);
  EXPECT_FLOAT_EQ(first.edited.MaxInp, 20.0f);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MAXINP), 20.0, 5e-5);
  ASSERT_EQ(first.edited.PowerOff, model::kPowerOffTripped);
  Choose(second.shell.MainPanel, MAIN_POWEROFF, model::kPowerOffNotTripped);
  EXPECT_EQ(other.edited.PowerOff, model::kPowerOffNotTripped);
  EXPECT_EQ(first.edited.PowerOff, model::kPowerOffTripped);

  Type(testsupport::Shell().MainPanel, MAIN_MAXINP, "50");
  EXPECT_FLOAT_EQ(first.edited.MaxInp, 50.0f);
  EXPECT_FLOAT_EQ(other.edited.MaxInp, 30.0f);
  EXPECT_NEAR(Number(second.shell.MainPanel, MAIN_MAXINP), 30.0, 5e-5);
  runtime::ui::DiscardPanel(second.shell.MainPanel);
}

TEST_F(EditTest, ArrowStepCommitsTheRangeEnd) {
  shell::ShowAll(testsupport::TheWindow());  // 4 to 20 mA, steps of 0.1
  StepUp(testsupport::Shell().MainPanel, MAIN_MAXINP);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MaxInp, 20.1f);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MAXINP), 20.1, 5e-5);
}

TEST_F(EditTest, TaskSwitchFromVoltageLimitsTheRangeToTheCurrentInput) {
  TheWindow().session.options.Inp100mA = 0;
  TheWindow().session.edited.MeasTask = 1;
  TheWindow().session.edited.InpUnit = 1;
  TheWindow().session.edited.MinInp = 0;
  TheWindow().session.edited.MaxInp = 10;
  shell::ShowAll(TheWindow());

  Choose(testsupport::Shell().MainPanel, MAIN_MEASTASK, 0);

  EXPECT_EQ(TheWindow().session.edited.MeasTask, 0);
  EXPECT_EQ(TheWindow().session.edited.InpUnit, 0);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MinInp, 0.0f);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MaxInp, 1.5f);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_INPUNIT), 0);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MAXINP), 1.5, 5e-5);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_SCHEMA), 3);
}

TEST_F(EditTest, UnitSwitchToMilliVoltRescalesAndSelectsVoltage) {
  shell::ShowAll(testsupport::TheWindow());  // current, mA, 4 to 20

  Choose(testsupport::Shell().MainPanel, MAIN_INPUNIT, 2);

  EXPECT_EQ(TheWindow().session.edited.MeasTask, 1);
  EXPECT_EQ(TheWindow().session.edited.InpUnit, 2);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MinInp, 4000.0f);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MaxInp, 20000.0f);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_MEASTASK), 1);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MAXINP), 20000.0, 5e-5);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_SCHEMA), 1);

  Choose(testsupport::Shell().MainPanel, MAIN_INPUNIT, 1);  // back to V divides again
  EXPECT_EQ(TheWindow().session.edited.InpUnit, 1);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MinInp, 4.0f);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MaxInp, 20.0f);
}

TEST_F(EditTest, ReselectingTheStoredTaskOrUnitChangesNothing) {
  shell::ShowAll(TheWindow());
  TheWindow().session.edited.MaxInp = 200.0f;  // a re-check would limit this to 100
  Choose(testsupport::Shell().MainPanel, MAIN_MEASTASK, 0);
  Choose(testsupport::Shell().MainPanel, MAIN_INPUNIT, 0);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.MaxInp, 200.0f);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MAXINP), 20.0,
              5e-5);  // not re-shown either
}

}  // namespace
}  // namespace edittest
