// The linearization editor on its panel: opening, typed and dragged points,
// functions, interpolation with its anchor markers, Done and Cancel.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "linear/editor_state_ui.h"
#include "linear/editor_ui.h"
#include "linear/linear.h"
#include "linear/linear_panel.h"
#include "model/konfig.h"
#include "model/session.h"
#include "qcustomplot.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/window_ui.h"
#include "support/edit_fixture.h"
#include "support/program_fixture.h"

using namespace ids;
using testsupport::TheWindow;

namespace edittest {
namespace {

namespace ui = runtime::ui;

class Editor : public EditTest {
 protected:
  void Open() {
    shell::ShowAll(testsupport::TheWindow());
    Click(testsupport::Shell().MainPanel, MAIN_MODIFYLINEAR);
  }
  static int L() { return testsupport::Shell().linearHandle; }
  // The editor's state in the fixture's window, and its working table.
  static linear::EditorState& E() { return testsupport::TheWindow().editor; }
  static linear::EditorTable& T() { return E().table; }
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
  static void CursorAt(int c, double* x, double* y) {
    ui::GetGraphCursor(L(), LINEAR_GRAPH, c, x, y);
  }
  static bool Visible(int panel) {
    QWidget* w = ui::PanelWindow(panel);
    return w && w->isVisible();
  }
};

TEST_F(Editor, OpensOnTheStraightLineAtZeroPercent) {
  Open();
  EXPECT_TRUE(Visible(L()));
  EXPECT_FALSE(Visible(testsupport::Shell().MainPanel));
  int menuBar = -1;
  ui::GetPanelAttribute(testsupport::Shell().BkgndPanel, ui::ATTR_MENU_BAR_VISIBLE, &menuBar);
  EXPECT_EQ(menuBar, 0);

  EXPECT_EQ(T().cursor, 3);
  EXPECT_EQ(T().yinp[0], -6.0f);
  EXPECT_EQ(T().yinp[56], 106.0f);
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
  EXPECT_EQ(E().StpSelInp, 1);
  double step = 0;
  ui::GetCtrlAttribute(L(), LINEAR_INPUT, ui::ATTR_INCR_VALUE, &step);
  EXPECT_NEAR(step, 2.0 / 6.25, 1e-6);

  struct {
    const char* typed;
    int point;
    double shown;
  } const cases[] = {{"12", 28, 12.0}, {"12.1", 28, 12.0}, {"30", 56, 20.96}, {"-100", 0, 3.04}};
  for (const auto& c : cases) {
    Type(L(), LINEAR_INPUT, QString::fromLatin1(c.typed));
    EXPECT_EQ(T().cursor, c.point) << c.typed;
    EXPECT_NEAR(Number(L(), LINEAR_INPUT), c.shown, 5e-4) << c.typed;
  }
  EXPECT_EQ(std::memcmp(T().yinp, TheWindow().session.edited.LinTable, sizeof T().yinp),
            0);  // table unchanged
}

TEST_F(Editor, TypedOutputMakesTheCurveUserDefinedAndAFunctionDiscardsIt) {
  Open();
  Type(L(), LINEAR_INPUT, "50");
  EXPECT_EQ(T().cursor, 28);
  Type(L(), LINEAR_OUTPUT, "70");
  EXPECT_EQ(T().yinp[28], 70.0f);
  EXPECT_EQ(E().LinFunktInp, 1);
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), 1);
  EXPECT_EQ(Number(L(), LINEAR_OUTPUT), 70.0);

  Choose(L(), LINEAR_FUNCTION, 0);
  EXPECT_EQ(E().LinFunktInp, 0);
  EXPECT_EQ(T().yinp[28], 50.0f);
  EXPECT_EQ(Number(L(), LINEAR_OUTPUT), 50.0);
}

TEST_F(Editor, OutputInTheOutputUnit) {
  Open();  // output 4 to 20 mA
  Choose(L(), LINEAR_OUTPUNIT, 1);
  Type(L(), LINEAR_INPUT, "50");
  EXPECT_NEAR(Number(L(), LINEAR_OUTPUT), 12.0, 5e-4);
  Type(L(), LINEAR_OUTPUT, "16");
  EXPECT_FLOAT_EQ(T().yinp[28], 75.0f);
  EXPECT_NEAR(Number(L(), LINEAR_OUTPUT), 16.0, 5e-4);
}

TEST_F(Editor, SplineThroughTheOnlyAnchorAtPoint28) {
  Open();
  Choose(L(), LINEAR_INTERPOL, 2);
  Type(L(), LINEAR_INPUT, "50");
  Type(L(), LINEAR_OUTPUT, "80");

  EXPECT_EQ(T().fixed_ix[28], 1);
  EXPECT_EQ(T().yinp[3], 0.0f);
  EXPECT_EQ(T().yinp[28], 80.0f);
  EXPECT_EQ(T().yinp[53], 100.0f);
  // The clamped spline through (0, 0), (50, 80), (100, 100).
  EXPECT_NEAR(T().yinp[15], 28.61568, 1e-3);  // 24 %
  EXPECT_NEAR(T().yinp[41], 99.58528, 1e-3);  // 76 %
  EXPECT_NEAR(T().yinp[4], 0.25856, 1e-3);    // 2 %
  EXPECT_EQ(T().yinp[2], -2.0f);              // outside the anchors: untouched
  EXPECT_EQ(Number(L(), LINEAR_OUTPUT), 80.0);

  // One red marker per anchor; cursor 1 is dragged and sits on the point.
  ASSERT_EQ(Cursors(), 3);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(CursorAttr(c, ui::ATTR_CURSOR_COLOR), ui::VAL_RED) << c;
    EXPECT_EQ(CursorAttr(c, ui::ATTR_CURSOR_POINT_STYLE), ui::VAL_SOLID_CIRCLE) << c;
    EXPECT_EQ(CursorAttr(c, ui::ATTR_CROSS_HAIR_STYLE), ui::VAL_NO_CROSS) << c;
    EXPECT_EQ(CursorAttr(c, ui::ATTR_CURSOR_MODE), c == 1 ? 1 : 0) << c;
  }
  double cx = 0, cy = 0;
  CursorAt(1, &cx, &cy);
  EXPECT_EQ(cx, 50.0);
  EXPECT_EQ(cy, 80.0);
  CursorAt(2, &cx, &cy);
  EXPECT_EQ(cx, 50.0);
  CursorAt(3, &cx, &cy);
  EXPECT_EQ(cx, 100.0);
  EXPECT_EQ(cy, 100.0);
}

TEST_F(Editor, EveryAnchorGetsAMarker) {
  Open();
  Choose(L(), LINEAR_INTERPOL, 1);
  for (int k = 4; k <= 52; ++k) {
    T().cursor = k;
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
  EXPECT_EQ(T().interpol, 1);
  EXPECT_EQ(std::memcmp(T().yinp, TheWindow().session.edited.LinTable, sizeof T().yinp), 0);
  EXPECT_EQ(Cursors(), 1);
  EXPECT_EQ(CursorAttr(1, ui::ATTR_CURSOR_COLOR), ui::VAL_BLUE);
}

TEST_F(Editor, DraggedCursorSetsTheNearestPoint) {
  Open();
  Drag(L(), LINEAR_GRAPH, 10.0, 10.0, 30.4, 50.0);
  EXPECT_EQ(T().cursor, 18);             // 30 %
  EXPECT_NEAR(T().yinp[18], 50.0, 1.0);  // to the pixel
  EXPECT_EQ(E().LinFunktInp, 1);
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), 1);
  EXPECT_EQ(Number(L(), LINEAR_INPUT), 30.0);
  EXPECT_NEAR(Number(L(), LINEAR_OUTPUT), T().yinp[18], 5e-4);
  EXPECT_NEAR(T().yinp[8], 10.0, 1.0);  // the press at 10 % set point 8 on the way
}

TEST_F(Editor, CancelLeavesSaveAndDoneStores) {
  const model::Konfig before = TheWindow().session.edited;
  AnswerConfigListWith(0);
  AnswerUnsavedWith(UNSAVED_DISCARD);  // Cancel asks about the changed point
  Open();
  Type(L(), LINEAR_OUTPUT, "7");
  Click(L(), LINEAR_CANCEL);
  EXPECT_EQ(unsavedAsked_, 1);
  EXPECT_EQ(std::memcmp(TheWindow().session.edited.LinTable, before.LinTable,
                        sizeof TheWindow().session.edited.LinTable),
            0);
  EXPECT_EQ(TheWindow().session.edited.LinFunkt, 0);
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), 0);
  EXPECT_TRUE(Visible(testsupport::Shell().MainPanel));
  EXPECT_FALSE(Visible(L()));

  Open();  // rebuilt from Save
  EXPECT_EQ(T().yinp[3], 0.0f);
  Type(L(), LINEAR_OUTPUT, "7");
  Click(L(), LINEAR_DONE);
  EXPECT_EQ(TheWindow().session.edited.LinTable[3], 7.0f);
  EXPECT_EQ(TheWindow().session.edited.LinFunkt, 1);
  EXPECT_EQ(Text(testsupport::Shell().MainPanel, MAIN_LINEAR), testsupport::Shell().LinearText[1]);
  EXPECT_TRUE(Visible(testsupport::Shell().MainPanel));
  int menuBar = -1;
  ui::GetPanelAttribute(testsupport::Shell().BkgndPanel, ui::ATTR_MENU_BAR_VISIBLE, &menuBar);
  EXPECT_EQ(menuBar, 1);
}

TEST_F(Editor, DoneWithoutEditStoresTheFunctionShown) {
  linear::BerechneFunktion(model::kLinFunktSqrt, TheWindow().session.edited.LinTable,
                           TheWindow().session.edited);
  TheWindow().session.edited.LinFunkt = 2;
  const model::Konfig before = TheWindow().session.edited;
  Open();
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), 2);
  Click(L(), LINEAR_DONE);
  EXPECT_EQ(TheWindow().session.edited.LinFunkt, 2);
  EXPECT_EQ(std::memcmp(TheWindow().session.edited.LinTable, before.LinTable,
                        sizeof TheWindow().session.edited.LinTable),
            0);
}

TEST_F(Editor, AFunctionNumberBeyondTheRingOpensAsUserDefined) {
  TheWindow().session.edited.LinFunkt = 9;  // loaded from a file unchecked
  Open();
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), 1);
  Click(L(), LINEAR_CANCEL);
  EXPECT_EQ(TheWindow().session.edited.LinFunkt, 9);
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), 1);
  Open();
  Click(L(), LINEAR_DONE);
  EXPECT_EQ(TheWindow().session.edited.LinFunkt, 1);
}

TEST_F(Editor, OutputRangeWithoutSpanKeepsThePoint) {
  TheWindow().session.edited.MinOutp = TheWindow().session.edited.MaxOutp =
      4.0f;  // loaded from a file unchecked
  E().StpSelOut = 1;
  Open();
  Type(L(), LINEAR_OUTPUT, "5");
  EXPECT_EQ(T().yinp[3], 0.0f);
  EXPECT_EQ(E().LinFunktInp, 0);
}

// The editor's handlers work on the window they are handed (the one its
// panels were loaded with): a second window over another session, shown on
// the same panels, edits its own table and stores into its own
// configuration; the first window's table, history and configuration stay.
TEST_F(Editor, HandlersEditTheWindowTheyAreHanded) {
  Open();
  Type(L(), LINEAR_OUTPUT, "7");
  const linear::EditorState before = E();
  const model::Konfig firstEdited = TheWindow().session.edited;

  model::Session otherSession;
  linear::BerechneFunktion(model::kLinFunktSqrt, otherSession.edited.LinTable, otherSession.edited);
  otherSession.edited.LinFunkt = model::kLinFunktSqrt;
  shell::Window other(otherSession);
  other.shell = TheWindow().shell;  // the same panels
  const auto commit = [&other](ui::CtrlCallbackPtr handler, int control) {
    handler(L(), control, ui::EVENT_COMMIT, &other, 0, 0);
  };
  linear::CmModifyLinear(testsupport::Shell().MainPanel, MAIN_MODIFYLINEAR, ui::EVENT_COMMIT,
                         &other, 0, 0);
  EXPECT_EQ(other.editor.LinFunktInp, model::kLinFunktSqrt);
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), model::kLinFunktSqrt);
  ui::SetCtrlVal(L(), LINEAR_INPUT, 50.0);
  commit(&linear::CmLinInput, LINEAR_INPUT);
  ui::SetCtrlVal(L(), LINEAR_OUTPUT, 33.0);
  commit(&linear::CmLinOutput, LINEAR_OUTPUT);
  EXPECT_EQ(other.editor.table.cursor, 28);
  EXPECT_EQ(other.editor.table.yinp[28], 33.0f);
  EXPECT_EQ(other.editor.LinFunktInp, model::kLinFunktUser);
  EXPECT_TRUE(linear::CanUndo(other.editor.table));

  // Nothing of it reached the first window.
  EXPECT_EQ(std::memcmp(T().yinp, before.table.yinp, sizeof T().yinp), 0);
  EXPECT_EQ(T().cursor, before.table.cursor);
  EXPECT_EQ(T().history.count, 1);
  EXPECT_EQ(E().LinFunktInp, before.LinFunktInp);

  commit(&linear::CmLinUndo, LINEAR_UNDO);
  EXPECT_EQ(other.editor.table.yinp[28], otherSession.edited.LinTable[28]);
  EXPECT_EQ(T().history.count, 1);  // the first window's step is still there
  ui::SetCtrlVal(L(), LINEAR_OUTPUT, 33.0);
  commit(&linear::CmLinOutput, LINEAR_OUTPUT);
  commit(&linear::CmLinearDone, LINEAR_DONE);
  EXPECT_EQ(otherSession.edited.LinTable[28], 33.0f);
  EXPECT_EQ(otherSession.edited.LinFunkt, model::kLinFunktUser);
  EXPECT_TRUE(model::SameConfiguration(TheWindow().session.edited, firstEdited));
}

// --- a fast drag, undo, and Cancel after changes ------------------------------------

// A mouse that moves fast reports positions several grid points apart:
// every point passed over lies on the line between two reported positions,
// in both directions and over several moves (no saw-teeth of untouched
// points between them).
TEST_F(Editor, AFastDragSetsEveryPointPassedOver) {
  struct Move {
    double x, y;
  };
  struct Path {
    const char* name;
    std::vector<Move> moves;  // the first is the press
  };
  const Path paths[] = {
      {"right", {{10.0, 10.0}, {50.0, 70.0}}},
      {"left", {{80.0, 20.0}, {40.0, 60.0}}},
      {"there and back", {{0.0, 30.0}, {60.0, 30.0}, {20.0, 90.0}}},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    TheWindow().session.edited = model::Konfig{};
    Open();
    auto* plot = qobject_cast<QCustomPlot*>(Widget(L(), LINEAR_GRAPH));
    ASSERT_NE(plot, nullptr);
    const auto at = [plot](const Move& m) {
      return QPoint(static_cast<int>(std::lround(plot->xAxis->coordToPixel(m.x))),
                    static_cast<int>(std::lround(plot->yAxis->coordToPixel(m.y))));
    };
    QTest::mousePress(plot, Qt::LeftButton, {}, at(p.moves.front()));
    for (size_t i = 1; i < p.moves.size(); ++i) QTest::mouseMove(plot, at(p.moves[i]));
    QTest::mouseRelease(plot, Qt::LeftButton, {}, at(p.moves.back()));
    QCoreApplication::processEvents();
    // Each stretch between two positions, the later one winning where they
    // overlap: the expected value of every point the drag covered.
    std::vector<double> expected(linear::kPoints, std::nan(""));
    const auto point = [](double x) { return static_cast<int>(std::lround(x / 2.0)) + 3; };
    for (size_t i = 1; i < p.moves.size(); ++i) {
      const int a = point(p.moves[i - 1].x), b = point(p.moves[i].x);
      for (int k = std::min(a, b); k <= std::max(a, b); ++k) {
        const double t = static_cast<double>(k - a) / (b - a);
        expected[static_cast<size_t>(k)] = p.moves[i - 1].y + (p.moves[i].y - p.moves[i - 1].y) * t;
      }
    }
    for (int k = 0; k < linear::kPoints; ++k) {
      if (std::isnan(expected[static_cast<size_t>(k)])) {
        EXPECT_EQ(T().yinp[k], 2.0f * (k - 3)) << "point " << k << " was not passed";
      } else {
        EXPECT_NEAR(T().yinp[k], expected[static_cast<size_t>(k)], 1.5) << "point " << k;
      }
    }
    Click(L(), LINEAR_DONE);
  }
}

// With interpolation on, the points a fast drag passed over become support
// points as they would under a slow drag.
TEST_F(Editor, AFastDragWithInterpolationKeepsThePassedPoints) {
  Open();
  Choose(L(), LINEAR_INTERPOL, linear::kInterpolLinear);
  Drag(L(), LINEAR_GRAPH, 20.0, 20.0, 40.0, 60.0);
  for (int k = 13; k <= 23; ++k) {
    EXPECT_EQ(T().fixed_ix[k], 1) << k;
    EXPECT_NEAR(T().yinp[k], 20.0 + 4.0 * (k - 13), 1.5) << k;
  }
  // Beyond the last support point the line runs on to point 53 at 100 %.
  EXPECT_NEAR(T().yinp[53], 100.0, 1e-3);
}

// Ctrl+Z takes back one change after the other: a typed point, a whole drag,
// a function chosen; then there is nothing left and Undo is dimmed.
TEST_F(Editor, CtrlZUndoesPointChangesStepByStep) {
  Open();
  EXPECT_EQ(Dimmed(L(), LINEAR_UNDO), 1);
  const std::vector<float> opened(T().yinp, T().yinp + linear::kPoints);
  Type(L(), LINEAR_OUTPUT, "7");
  const std::vector<float> typed(T().yinp, T().yinp + linear::kPoints);
  Drag(L(), LINEAR_GRAPH, 10.0, 10.0, 60.0, 30.0);
  const std::vector<float> dragged(T().yinp, T().yinp + linear::kPoints);
  Choose(L(), LINEAR_FUNCTION, model::kLinFunktSqrt);
  EXPECT_EQ(Dimmed(L(), LINEAR_UNDO), 0);

  const auto table = [] { return std::vector<float>(T().yinp, T().yinp + linear::kPoints); };
  // Pressed with the focus nowhere (as after the drag on the graph) or in
  // the output value typed last, which has no typing of its own to undo.
  const auto ctrlZ = [](bool inOutput = true) {
    QWidget* window = ui::PanelWindow(testsupport::Shell().linearHandle)->window();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window, 5000));
    QWidget* output = ui::CtrlWidget(testsupport::Shell().linearHandle, LINEAR_OUTPUT);
    if (inOutput) {
      output->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(output, Qt::Key_Z, Qt::ControlModifier);
    } else {
      QTest::keySequence(window, QKeySequence(Qt::CTRL | Qt::Key_Z));
    }
    QCoreApplication::processEvents();
  };
  ctrlZ(false);
  EXPECT_EQ(table(), dragged);
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), model::kLinFunktUser);
  EXPECT_EQ(E().LinFunktInp, model::kLinFunktUser);
  ctrlZ();
  EXPECT_EQ(table(), typed);
  EXPECT_EQ(T().cursor, 3);  // back on the point the step changed
  EXPECT_NEAR(Number(L(), LINEAR_OUTPUT), 7.0, 1e-4);
  ctrlZ();
  EXPECT_EQ(table(), opened);
  EXPECT_EQ(E().LinFunktInp, model::kLinFunktLinear);
  EXPECT_EQ(Index(L(), LINEAR_FUNCTION), model::kLinFunktLinear);
  EXPECT_EQ(Dimmed(L(), LINEAR_UNDO), 1);
  ctrlZ();  // nothing left: nothing changes
  EXPECT_EQ(table(), opened);
  // Undone all the way, Cancel has nothing to ask about.
  AnswerConfigListWith(0);
  Click(L(), LINEAR_CANCEL);
  EXPECT_EQ(unsavedAsked_, 0);
  EXPECT_FALSE(Visible(L()));
}

// The history is kept within its size and starts afresh with every opening.
TEST_F(Editor, UndoKeepsTheNewestStepsAndForgetsThemOnReopening) {
  Open();
  for (int i = 0; i <= linear::kUndoSteps + 5; ++i) Type(L(), LINEAR_OUTPUT, QString::number(i));
  int undone = 0;
  while (Dimmed(L(), LINEAR_UNDO) == 0 && undone < 2 * linear::kUndoSteps) {
    Click(L(), LINEAR_UNDO);
    ++undone;
  }
  EXPECT_EQ(undone, linear::kUndoSteps);
  EXPECT_EQ(T().yinp[3], 5.0f);  // the oldest steps went
  Click(L(), LINEAR_DONE);
  Open();
  EXPECT_EQ(Dimmed(L(), LINEAR_UNDO), 1);
}

// Cancel after changed points asks first: Cancel goes back to the points,
// Discard drops them. The question offers no Save here.
TEST_F(Editor, CancelAsksWhenPointsWereChanged) {
  const model::Konfig before = TheWindow().session.edited;
  AnswerConfigListWith(0);
  for (const int answer : {UNSAVED_CANCEL, UNSAVED_DISCARD}) {
    SCOPED_TRACE(answer);
    if (!Visible(L())) Open();
    Type(L(), LINEAR_OUTPUT, "7");
    AnswerUnsavedWith(answer);
    const int asked = unsavedAsked_;
    Click(L(), LINEAR_CANCEL);
    EXPECT_EQ(unsavedAsked_, asked + 1);
    EXPECT_EQ(Visible(L()), answer == UNSAVED_CANCEL);
    if (answer == UNSAVED_CANCEL) {
      EXPECT_EQ(T().yinp[3], 7.0f);
    }
  }
  EXPECT_TRUE(model::SameConfiguration(TheWindow().session.edited, before));
  EXPECT_EQ(unsavedShownSave_, 0);
}

}  // namespace
}  // namespace edittest
