// The main panel's view of Save: the input schema picture, the trip group,
// every field, and the characteristic.
#include <QColor>
#include <cstdio>
#include <limits>
#include <ostream>

#include "linear/linear.h"
#include "linear/linear_panel.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "qcustomplot.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "support/records.h"
#include "support/session.h"
#include "support/shell_fixture.h"

using namespace ids;

namespace shelltest {
namespace {

namespace ui = runtime::ui;

int Index(int control) {
  int v = -1;
  ui::GetCtrlIndex(testsupport::Shell().MainPanel, control, &v);
  return v;
}
double Number(int control) {
  double v = -999.0;
  ui::GetCtrlVal(testsupport::Shell().MainPanel, control, &v);
  return v;
}
std::string Text(int control) {
  std::string v;
  ui::GetCtrlVal(testsupport::Shell().MainPanel, control, &v);
  return v;
}
int Dimmed(int control) {
  int v = -1;
  ui::GetCtrlAttribute(testsupport::Shell().MainPanel, control, ui::ATTR_DIMMED, &v);
  return v;
}

// A measuring task with its unit and input range, and the index of the picture expected for it. In
// the cases below task 1 is voltage and 0 is current, while unit 1 is V and 2 is mV.
struct SchemaCase {
  const char* name;
  int measTask;
  int inpUnit;
  float minInp, maxInp;
  int schema;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then show the case's name instead of its raw bytes.
void PrintTo(const SchemaCase& c, std::ostream* os) {
  *os << c.name;
}

class Schema : public ShellTest, public ::testing::WithParamInterface<SchemaCase> {};

TEST_P(Schema, PictureFollowsTheLargerRangeEnd) {
  ASSERT_EQ(Start(), 0);
  const SchemaCase& c = GetParam();
  testsupport::TheSession().edited.MeasTask = c.measTask;
  testsupport::TheSession().edited.InpUnit = c.inpUnit;
  testsupport::TheSession().edited.MinInp = c.minInp;
  testsupport::TheSession().edited.MaxInp = c.maxInp;
  shell::ShowAll(testsupport::TheWindow());
  EXPECT_EQ(Index(MAIN_SCHEMA), c.schema);
}

// The limits are 1.7 V and 100 V, and each still belongs to the lower picture: 1700 mV gives 0 but
// 1700.2 mV gives 1, 100 V gives 1 but 100.5 V gives 2. The size counts, not the sign, so -500 to
// 0 V gives 2. Millivolts are converted first: 150000 mV are 150 V, hence 2. A current gives 3
// whatever its unit and range.
INSTANTIATE_TEST_SUITE_P(Ranges, Schema,
                         ::testing::Values(SchemaCase{"mV_0_1700", 1, 2, 0.0f, 1700.0f, 0},
                                           SchemaCase{"mV_0_1700_2", 1, 2, 0.0f, 1700.2f, 1},
                                           SchemaCase{"V_minus1_7_to_0", 1, 1, -1.7f, 0.0f, 0},
                                           SchemaCase{"V_0_1_70002", 1, 1, 0.0f, 1.70002f, 1},
                                           SchemaCase{"V_0_100", 1, 1, 0.0f, 100.0f, 1},
                                           SchemaCase{"V_0_100_5", 1, 1, 0.0f, 100.5f, 2},
                                           SchemaCase{"V_minus500_0", 1, 1, -500.0f, 0.0f, 2},
                                           SchemaCase{"mV_0_150000", 1, 2, 0.0f, 150000.0f, 2},
                                           SchemaCase{"current_4_20", 0, 0, 4.0f, 20.0f, 3},
                                           SchemaCase{"current_any_values", 0, 1, -500.0f, 9000.0f,
                                                      3}),
                         NameOf());

// --- trip group -----------------------------------------------------------------

constexpr int kTripDependents[] = {MAIN_TRIPPOINT,     MAIN_HYSTERESIS, MAIN_TRIPLABEL2,
                                   MAIN_ALARMFUNCTION, MAIN_POWEROFF,   MAIN_ENERGDEL,
                                   MAIN_DEENERGDEL,    MAIN_TRIPLABEL1, MAIN_TRIPLABEL5,
                                   MAIN_TRIPLABEL3,    MAIN_TRIPLABEL4};

// The trip option and trip type to set, then what is expected: the dimming of the type ring, the
// dimming shared by all of kTripDependents, and the index of MAIN_TRIPOFF.
struct TripCase {
  const char* name;
  int tripSupport;
  int tripType;
  int ringDimmed;
  int othersDimmed;
  int tripOff;
};

void PrintTo(const TripCase& c, std::ostream* os) {
  *os << c.name;
}

class TripGroup : public ShellTest, public ::testing::WithParamInterface<TripCase> {};

TEST_P(TripGroup, FollowsTheOptionAndTheTripType) {
  ASSERT_EQ(Start(), 0);
  const TripCase& c = GetParam();
  testsupport::TheSession().options.TripSupport = c.tripSupport;
  testsupport::TheSession().edited.TripType = c.tripType;
  shell::ShowAll(testsupport::TheWindow());
  EXPECT_EQ(Dimmed(MAIN_TRIPTYPE), c.ringDimmed);
  for (int control : kTripDependents) EXPECT_EQ(Dimmed(control), c.othersDimmed) << control;
  EXPECT_EQ(Index(MAIN_TRIPOFF), c.tripOff);
  EXPECT_EQ(Index(MAIN_TRIPTYPE), c.tripType);
}

INSTANTIATE_TEST_SUITE_P(Cases, TripGroup,
                         ::testing::Values(TripCase{.name = "NoTripOutput_HighLimit",
                                                    .tripSupport = 0,
                                                    .tripType = model::kTripTypeHighLimit,
                                                    .ringDimmed = 1,
                                                    .othersDimmed = 1,
                                                    .tripOff = 1},
                                           TripCase{.name = "NoTripOutput_Off",
                                                    .tripSupport = 0,
                                                    .tripType = model::kTripTypeNone,
                                                    .ringDimmed = 1,
                                                    .othersDimmed = 1,
                                                    .tripOff = 1},
                                           TripCase{.name = "TripOutput_Off",
                                                    .tripSupport = 1,
                                                    .tripType = model::kTripTypeNone,
                                                    .ringDimmed = 0,
                                                    .othersDimmed = 1,
                                                    .tripOff = 1},
                                           TripCase{.name = "TripOutput_LowLimit",
                                                    .tripSupport = 1,
                                                    .tripType = model::kTripTypeLowLimit,
                                                    .ringDimmed = 0,
                                                    .othersDimmed = 0,
                                                    .tripOff = 0},
                                           TripCase{.name = "TripOutput_HighLimit",
                                                    .tripSupport = 1,
                                                    .tripType = model::kTripTypeHighLimit,
                                                    .ringDimmed = 0,
                                                    .othersDimmed = 0,
                                                    .tripOff = 0}),
                         NameOf());

// --- the fields -----------------------------------------------------------------------

TEST_F(ShellTest, ShowAllShowsEveryFieldOfSave) {
  ASSERT_EQ(Start(), 0);
  testsupport::TheSession().edited = testsupport::EveryFieldChanged();
  shell::ShowAll(testsupport::TheWindow());

  EXPECT_EQ(Index(MAIN_MEASTASK), 1);
  EXPECT_EQ(Index(MAIN_INPUNIT), 1);
  EXPECT_EQ(Index(MAIN_RIPPLESUPPR), 1);
  EXPECT_EQ(Number(MAIN_MININP), -5.5);
  EXPECT_EQ(Number(MAIN_MAXINP), 10.0);
  EXPECT_EQ(Index(MAIN_OUTPTYPE), 1);
  EXPECT_EQ(Index(MAIN_RESPTIME), 14);
  EXPECT_EQ(Index(MAIN_INVERSION), 1);
  EXPECT_EQ(Number(MAIN_MINOUTP), 0.5);
  EXPECT_EQ(Number(MAIN_MAXOUTP), 9.75);
  EXPECT_EQ(Number(MAIN_TRIMZERO), -1.25);
  EXPECT_DOUBLE_EQ(Number(MAIN_TRIMSPAN), 32.767);  // shown to its three decimals
  EXPECT_EQ(Text(MAIN_OUTPUNIT), "V");
  EXPECT_EQ(Index(MAIN_TRIPTYPE), 1);
  EXPECT_EQ(Index(MAIN_POWEROFF), 0);
  EXPECT_EQ(Index(MAIN_ALARMFUNCTION), 1);
  EXPECT_EQ(Number(MAIN_TRIPPOINT), -10.0);
  EXPECT_DOUBLE_EQ(Number(MAIN_HYSTERESIS), 0.001);
  EXPECT_EQ(Number(MAIN_ENERGDEL), 12.5);
  EXPECT_EQ(Number(MAIN_DEENERGDEL), 999.0);
  EXPECT_EQ(Text(MAIN_TAG), "PT-100");
  EXPECT_EQ(Text(MAIN_DESCR), "TANK 3\nLEVEL");
  EXPECT_EQ(Text(MAIN_LINEAR), testsupport::Shell().LinearText[model::kLinFunktUser]);
  EXPECT_EQ(ui::GetActivePanel(), testsupport::Shell().MainPanel);

  testsupport::TheSession().edited.OutpType = 0;
  shell::ShowAll(testsupport::TheWindow());
  EXPECT_EQ(Text(MAIN_OUTPUNIT), "mA");
}

TEST_F(ShellTest, ValuesOutsideTheirRingsShowNothingWrongAndCrashNothing) {
  // A configuration file is loaded without range checks.
  ASSERT_EQ(Start(), 0);
  testsupport::TheSession().edited.LinFunkt = 9;
  testsupport::TheSession().edited.OutpType = 7;
  testsupport::TheSession().edited.RippleSuppr = -3;
  testsupport::TheSession().edited.MeasTask = 5;
  testsupport::TheSession().edited.TripType = 12;
  testsupport::TheSession().edited.MinInp = std::numeric_limits<float>::quiet_NaN();
  shell::ShowAll(testsupport::TheWindow());
  EXPECT_EQ(Text(MAIN_LINEAR), "");
  EXPECT_EQ(Text(MAIN_OUTPUNIT), "V");
  EXPECT_EQ(Index(MAIN_SCHEMA), 3);
}

// --- characteristic --------------------------------------------------------------------

QCustomPlot* Graph(int panel, int control) {
  // The cast yields null for a missing control or one that is no plot, which the callers check
  // before use.
  return qobject_cast<QCustomPlot*>(ui::CtrlWidget(panel, control));
}

TEST_F(ShellTest, CharacteristicIsOneRedLineOfTheTableInIndexOrder) {
  ASSERT_EQ(Start(), 0);
  const float y[3] = {1.0f, 2.0f, 3.0f};
  ui::PlotXY(testsupport::Shell().linearHandle, LINEAR_GRAPH, linear::kGrid.data(), y, 3,
             ui::VAL_BLUE);
  testsupport::TheSession().edited.Inversion = 1;  // the table itself carries the inversion
  for (int i = 0; i < model::kTablePoints; ++i)
    testsupport::TheSession().edited.LinTable[i] = 100.0f - 0.5f * i;
  shell::DrawCharacteristic(testsupport::TheWindow());

  QCustomPlot* main = Graph(testsupport::Shell().MainPanel, MAIN_GRAPH);
  ASSERT_NE(main, nullptr);
  ASSERT_EQ(main->plottableCount(), 1);
  auto* curve = qobject_cast<QCPCurve*>(main->plottable(0));
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->pen().color(), QColor(255, 0, 0));
  EXPECT_EQ(curve->pen().style(), Qt::SolidLine);
  EXPECT_EQ(curve->lineStyle(), QCPCurve::lsLine);
  ASSERT_EQ(curve->data()->size(), model::kTablePoints);
  int i = 0;
  for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd(); ++it, ++i) {
    EXPECT_EQ(it->key, static_cast<double>(linear::GridX(i)));
    EXPECT_EQ(it->value, static_cast<double>(testsupport::TheSession().edited.LinTable[i]));
  }
  QCustomPlot* editor = Graph(testsupport::Shell().linearHandle, LINEAR_GRAPH);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->plottableCount(), 0);
}

}  // namespace
}  // namespace shelltest
