// The linearization editor on its panel: opening, typed and dragged points,
// functions, interpolation with its anchor markers, Done and Cancel.
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "edit_fixture.h"
#include "linear/editor_ui.h"
#include "linear/linear.h"
#include "linear/linear_panel.h"
#include "linear/linear_ui.h"
#include "model/konfig.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/language.h"
#include "shell/mainpan.h"
#include "shell/qd517.h"

namespace edittest {
namespace {

namespace ui = runtime::ui;
using model::Save;

// The tests rely on the editor's grid: 57 points, 2 % apart, where point i stands for -6 + 2 * i
// percent. Point 3 is therefore 0 %, point 28 is 50 %, point 53 is 100 % and point 56 is 106 %.
class Editor : public EditTest {
 protected:
  // The editor takes its table and function from Save when it opens, so a test that needs other
  // values must set them in Save first.
  void Open() {
    shell::ShowAll();
    Click(shell::MainPanel, MAIN_MODIFYLINEAR);
  }
  static int L() { return shell::linearHandle; }
  // Starts from -1, which no real count equals, so a read that delivers nothing fails the
  // comparison.
  static int Cursors() {
    int n = -1;
    ui::GetCtrlAttribute(L(), LINEAR_GRAPH, ui::ATTR_NUM_CURSORS, &n);
    return n;
  }
  static int CursorAttr(int c, int attribute) {
    int v = -1;
    ui::GetCursorAttribute(L(), LINEAR_GRAPH, c, attribute, &v);
    return v;
  }
  static void CursorAt(int c, double* x, double* y) { ui::GetGraphCursor(L(), LINEAR_GRAPH, c, x, y); }
  // A panel without a window counts as not visible instead of being dereferenced.
  static bool Visible(int panel) {
    QWidget* w = ui::PanelWindow(panel);
    return w && w->isVisible();
  }
};

TEST_F(Editor, OpensOnTheStraightLineAtZeroPercent) {
  Open();
  EXPECT_TRUE(Visible(L()));
  EXPECT_FALSE(Visible(shell::MainPanel));
  int menuBar = -1;
  ui::GetPanelAttribute(shell::BkgndPanel, ui::ATTR_MENU_BAR_VISIBLE, &menuBar);
  EXPECT_EQ(menuBar, 0);

  EXPECT_EQ(linear::cursor, 3);
  EXPECT_EQ(linear::yinp[0], -6.0f);
  EXPECT_EQ(linear::yinp[56], 106.0f);
  EXPECT_EQ(Number(L(), LINEAR_INPUT), 0.0);
  EXPECT_EQ(Number(L(), LINEAR_OUTPUT), 0.0);
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), 0);
  EXPECT_EQ(Index(L(), LINEAR_INTERPOL), 0);
  // One blue cursor the user drags, on the current point.
  EXPECT_EQ(Cursors(), 1);
  EXPECT_EQ(CursorAttr(1, ui::ATTR_CURSOR_COLOR), ui::VAL_BLUE);
  EXPECT_EQ(CursorAttr(1, ui::ATTR_CURSOR_POINT_STYLE), ui::VAL_EMPTY_CIRCLE);
  EXPECT_EQ(CursorAttr(1, ui::ATTR_CROSS_HAIR_STYLE), ui::VAL_NO_CROSS);
  EXPECT_EQ(CursorAttr(1, ui::ATTR_CURSOR_MODE), ui::VAL_DRAG_CURSOR);
  double cx = -1, cy = -1;
  CursorAt(1, &cx, &cy);
  EXPECT_EQ(cx, 0.0);
  EXPECT_EQ(cy, 0.0);
  // The unit items name the main panel's units.
  EXPECT_EQ(Text(L(), LINEAR_INPUNIT), "%");
  std::string unit;
  ui::GetLabelFromIndex(L(), LINEAR_OUTPUNIT, 1, &unit);
  EXPECT_EQ(unit, "mA");
}

TEST_F(Editor, TypedInputSnapsToTheGridInTheInputUnit) {
  Open();  // 4 to 20 mA
  Choose(L(), LINEAR_INPUNIT, 1);
  EXPECT_EQ(linear::StpSelInp, 1);
  double step = 0;
  ui::GetCtrlAttribute(L(), LINEAR_INPUT, ui::ATTR_INCR_VALUE, &step);
  // One grid step is 2 %, and 1 mA is 6.25 % of the 16 mA span, which makes 0.32 mA per arrow
  // step.
  EXPECT_NEAR(step, 2.0 / 6.25, 1e-6);

  // 12 mA is 50 %, point 28. 12.1 mA is 50.625 % and snaps back to 50 %. 30 mA would be 162.5 %
  // and stops at 106 %, shown as 4 + 1.06 * 16 = 20.96. -100 mA stops at -6 %, shown as 4 - 0.96 =
  // 3.04.
  struct {
    const char* typed;
    int point;
    double shown;
  } const cases[] = {{"12", 28, 12.0}, {"12.1", 28, 12.0}, {"30", 56, 20.96}, {"-100", 0, 3.04}};
  for (const auto& c : cases) {
    Type(L(), LINEAR_INPUT, QString::fromLatin1(c.typed));
    EXPECT_EQ(linear::cursor, c.point) << c.typed;
    EXPECT_NEAR(Number(L(), LINEAR_INPUT), c.shown, 5e-4) << c.typed;
  }
  EXPECT_EQ(std::memcmp(linear::yinp, Save.LinTable, sizeof linear::yinp), 0);  // table unchanged
}

TEST_F(Editor, TypedOutputMakesTheCurveUserDefinedAndAFunctionDiscardsIt) {
  Open();
  Type(L(), LINEAR_INPUT, "50");
  EXPECT_EQ(linear::cursor, 28);
  // An edited point no longer fits the function chosen before, so the ring moves to entry 1 by
  // itself.
  Type(L(), LINEAR_OUTPUT, "70");
  EXPECT_EQ(linear::yinp[28], 70.0f);
  EXPECT_EQ(linear::LinFunktInp, 1);
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), 1);
  EXPECT_EQ(Number(L(), LINEAR_OUTPUT), 70.0);

  // Choosing a function computes the whole table anew, and the typed 70 gives way to the straight
  // line's 50.
  Choose(L(), LINEAR_FUNCTION, 0);
  EXPECT_EQ(linear::LinFunktInp, 0);
  EXPECT_EQ(linear::yinp[28], 50.0f);
  EXPECT_EQ(Number(L(), LINEAR_OUTPUT), 50.0);
}

TEST_F(Editor, OutputInTheOutputUnit) {
  Open();  // output 4 to 20 mA
  Choose(L(), LINEAR_OUTPUNIT, 1);
  Type(L(), LINEAR_INPUT, "50");
  EXPECT_NEAR(Number(L(), LINEAR_OUTPUT), 12.0, 5e-4);
  Type(L(), LINEAR_OUTPUT, "16");
  // The table stays in percent whatever unit is shown: 16 mA lies 12 mA above the begin of a 16 mA
  // span, hence 75 %.
  EXPECT_FLOAT_EQ(linear::yinp[28], 75.0f);
  EXPECT_NEAR(Number(L(), LINEAR_OUTPUT), 16.0, 5e-4);
}

TEST_F(Editor, SplineThroughTheOnlyAnchorAtPoint28) {
  Open();
  // The interpolation must be chosen before the output is typed: it is the typed value that makes
  // point 28 an anchor and recomputes the curve between the anchors.
  Choose(L(), LINEAR_INTERPOL, 2);
  Type(L(), LINEAR_INPUT, "50");
  Type(L(), LINEAR_OUTPUT, "80");

  EXPECT_EQ(linear::fixed_ix[28], 1);
  EXPECT_EQ(linear::yinp[3], 0.0f);
  EXPECT_EQ(linear::yinp[28], 80.0f);
  EXPECT_EQ(linear::yinp[53], 100.0f);
  // The clamped spline through (0, 0), (50, 80), (100, 100).
  EXPECT_NEAR(linear::yinp[15], 28.61568, 1e-3);  // 24 %
  // Clamped means slope 0 at both ends, which gives slope 1.5 at the middle anchor. For 2 %, t = 2
  // / 50 = 0.04: 80 * (3t² - 2t³) + 50 * 1.5 * (t³ - t²) = 0.37376 - 0.1152 = 0.25856.
  EXPECT_NEAR(linear::yinp[41], 99.58528, 1e-3);  // 76 %
  EXPECT_NEAR(linear::yinp[4], 0.25856, 1e-3);    // 2 %
  EXPECT_EQ(linear::yinp[2], -2.0f);              // outside the anchors: untouched
  EXPECT_EQ(Number(L(), LINEAR_OUTPUT), 80.0);

  // One red marker per anchor; cursor 1 is dragged and sits on the point.
  ASSERT_EQ(Cursors(), 3);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(CursorAttr(c, ui::ATTR_CURSOR_COLOR), ui::VAL_RED) << c;
    EXPECT_EQ(CursorAttr(c, ui::ATTR_CURSOR_POINT_STYLE), ui::VAL_SOLID_CIRCLE) << c;
    EXPECT_EQ(CursorAttr(c, ui::ATTR_CROSS_HAIR_STYLE), ui::VAL_NO_CROSS) << c;
    // Mode 1 lets the user drag the cursor. Just the first has it; the other markers stay fixed.
    EXPECT_EQ(CursorAttr(c, ui::ATTR_CURSOR_MODE), c == 1 ? 1 : 0) << c;
  }
  double cx = 0, cy = 0;
  CursorAt(1, &cx, &cy);
  EXPECT_EQ(cx, 50.0);
  EXPECT_EQ(cy, 80.0);
  // Cursors 1 and 2 both stand at 50 %: the first follows the current point, the second marks the
  // anchor there. No cursor is left at 0 %, although that end is an anchor too.
  CursorAt(2, &cx, &cy);
  EXPECT_EQ(cx, 50.0);
  CursorAt(3, &cx, &cy);
  EXPECT_EQ(cx, 100.0);
  EXPECT_EQ(cy, 100.0);
}

TEST_F(Editor, EveryAnchorGetsAMarker) {
  Open();
  Choose(L(), LINEAR_INTERPOL, 1);
  // Points 4 to 52 are the 49 inside the two ends; with the ends that makes 51 anchors.
  for (int k = 4; k <= 52; ++k) {
    // Sets the current point directly, without going through the input field.
    linear::cursor = k;
    // One percent above the straight line, so each entry changes its point: point 4, at 2 %, gets
    // 3.
    Type(L(), LINEAR_OUTPUT, QString::number(2 * (k - 3) + 1));
  }
  EXPECT_EQ(Cursors(), 51);
  double cx = 0, cy = 0;
  CursorAt(51, &cx, &cy);
  EXPECT_EQ(cx, 100.0);
  CursorAt(2, &cx, &cy);
  EXPECT_EQ(cx, 2.0);
  EXPECT_EQ(cy, 3.0);
}

TEST_F(Editor, AnInterpolationChoiceAloneChangesNothing) {
  Open();
  Choose(L(), LINEAR_INTERPOL, 1);
  EXPECT_EQ(linear::interpol, 1);
  // Without a typed point there is no anchor inside the ends, so the table must stay the same to
  // the byte and the single blue cursor must remain.
  EXPECT_EQ(std::memcmp(linear::yinp, Save.LinTable, sizeof linear::yinp), 0);
  EXPECT_EQ(Cursors(), 1);
  EXPECT_EQ(CursorAttr(1, ui::ATTR_CURSOR_COLOR), ui::VAL_BLUE);
}

TEST_F(Editor, DraggedCursorSetsTheNearestPoint) {
  Open();
  // 30.4 % lies nearest to the grid point at 30 %, which is (30 + 6) / 2 = 18.
  Drag(L(), LINEAR_GRAPH, 10.0, 10.0, 30.4, 50.0);
  EXPECT_EQ(linear::cursor, 18);  // 30 %
  EXPECT_NEAR(linear::yinp[18], 50.0, 1.0);  // to the pixel
  EXPECT_EQ(linear::LinFunktInp, 1);
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), 1);
  EXPECT_EQ(Number(L(), LINEAR_INPUT), 30.0);
  // Compared with the table instead of 50, because the drag reaches its height only to the pixel.
  EXPECT_NEAR(Number(L(), LINEAR_OUTPUT), linear::yinp[18], 5e-4);
  EXPECT_NEAR(linear::yinp[8], 10.0, 1.0);  // the press at 10 % set point 8 on the way
}

TEST_F(Editor, CancelLeavesSaveAndDoneStores) {
  const model::Konfig before = Save;
  Open();
  // The editor opens on point 3, so the 7 goes to the output at 0 %.
  Type(L(), LINEAR_OUTPUT, "7");
  Click(L(), LINEAR_CANCEL);
  EXPECT_EQ(std::memcmp(Save.LinTable, before.LinTable, sizeof Save.LinTable), 0);
  EXPECT_EQ(Save.LinFunkt, 0);
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), 0);
  EXPECT_TRUE(Visible(shell::MainPanel));
  EXPECT_FALSE(Visible(L()));

  Open();  // rebuilt from Save
  // The 7 typed before Cancel must not survive in the editor's own table.
  EXPECT_EQ(linear::yinp[3], 0.0f);
  Type(L(), LINEAR_OUTPUT, "7");
  Click(L(), LINEAR_DONE);
  EXPECT_EQ(Save.LinTable[3], 7.0f);
  EXPECT_EQ(Save.LinFunkt, 1);
  EXPECT_EQ(Text(shell::MainPanel, MAIN_LINEAR), shell::LinearText[1]);
  EXPECT_TRUE(Visible(shell::MainPanel));
  int menuBar = -1;
  ui::GetPanelAttribute(shell::BkgndPanel, ui::ATTR_MENU_BAR_VISIBLE, &menuBar);
  EXPECT_EQ(menuBar, 1);
}

TEST_F(Editor, DoneWithoutEditStoresTheFunctionShown) {
  // Table and function number are set to match, as Done is expected to write back both as they
  // were.
  linear::BerechneFunktion(linear::kFunctionSqrt, Save.LinTable, Save);
  Save.LinFunkt = 2;
  const model::Konfig before = Save;
  Open();
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), 2);
  Click(L(), LINEAR_DONE);
  EXPECT_EQ(Save.LinFunkt, 2);
  EXPECT_EQ(std::memcmp(Save.LinTable, before.LinTable, sizeof Save.LinTable), 0);
}

TEST_F(Editor, AFunctionNumberBeyondTheRingOpensAsUserDefined) {
  Save.LinFunkt = 9;  // loaded from a file unchecked
  Open();
  // 9 has no entry in the ring, so the editor shows entry 1. Showing it alone does not touch Save:
  // Cancel keeps the 9, and Done replaces it with the 1 on display.
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), 1);
  Click(L(), LINEAR_CANCEL);
  EXPECT_EQ(Save.LinFunkt, 9);
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), 1);
  Open();
  Click(L(), LINEAR_DONE);
  EXPECT_EQ(Save.LinFunkt, 1);
}

TEST_F(Editor, OutputRangeWithoutSpanKeepsThePoint) {
  Save.MinOutp = Save.MaxOutp = 4.0f;  // loaded from a file unchecked
  // Selects the output unit instead of percent before opening. With begin and end both at 4, no
  // percentage corresponds to a typed 5, so the entry must leave both the point and the function
  // alone.
  linear::StpSelOut = 1;
  Open();
  Type(L(), LINEAR_OUTPUT, "5");
  EXPECT_EQ(linear::yinp[3], 0.0f);
  EXPECT_EQ(linear::LinFunktInp, 0);
}

}  // namespace
}  // namespace edittest
