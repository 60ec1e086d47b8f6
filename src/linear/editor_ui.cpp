#include "linear/editor_ui.h"

#include <algorithm>
#include <string>

#include "linear/linear.h"
#include "linear/linear_panel.h"
#include "linear/linear_ui.h"
#include "linear/points.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/unsaved_ui.h"

using namespace ids;

namespace linear {

namespace ui = runtime::ui;

namespace {

constexpr float kInputStep = 2.0f;   // one grid step, in percent
constexpr float kOutputStep = 0.5f;  // percent

// Every possible anchor (points 3 to 53) gets its own marker.
static_assert(ui::kMaxCursors >= kLastAnchor - kFirstAnchor + 1);

EditorTable& Table() {
  return editorState().table;
}

Scale InputScale() {
  return Scale{editorState().StpSelInp != 0, model::session().edited.MinInp, editorState().gainx};
}

Scale OutputScale() {
  return Scale{editorState().StpSelOut != 0, model::session().edited.MinOutp, editorState().gainy};
}

// Arrow steps of the two value controls in the units they show. A range
// without span (loaded unchecked) has no step in its unit; the control then
// keeps its last step.
void SetIncrements() {
  ui::SetCtrlAttribute(shell::WindowInUse().shell.linearHandle, LINEAR_INPUT, ui::ATTR_INCR_VALUE,
                       static_cast<double>(ArrowStep(InputScale(), kInputStep)));
  ui::SetCtrlAttribute(shell::WindowInUse().shell.linearHandle, LINEAR_OUTPUT, ui::ATTR_INCR_VALUE,
                       static_cast<double>(ArrowStep(OutputScale(), kOutputStep)));
}

float ReadFloat(int panel, int control) {
  double v = 0.0;
  ui::GetCtrlVal(panel, control, &v);
  return static_cast<float>(v);
}

// A point set by the user: the curve becomes user-defined.
void PointEdited() {
  editorState().LinFunktInp = model::kLinFunktUser;
  ui::SetCtrlIndex(shell::WindowInUse().shell.linearHandle, LINEAR_FUNCTION, model::kLinFunktUser);
  if (Table().interpol != kInterpolNone) CalcInterpol(Table());
  ShowGraph();
}

void SetCursorLook(int c, int color, int pointStyle, int mode) {
  const int panel = shell::WindowInUse().shell.linearHandle;
  ui::SetCursorAttribute(panel, LINEAR_GRAPH, c, ui::ATTR_CURSOR_COLOR, color);
  ui::SetCursorAttribute(panel, LINEAR_GRAPH, c, ui::ATTR_CURSOR_POINT_STYLE, pointStyle);
  ui::SetCursorAttribute(panel, LINEAR_GRAPH, c, ui::ATTR_CROSS_HAIR_STYLE, ui::VAL_NO_CROSS);
  ui::SetCursorAttribute(panel, LINEAR_GRAPH, c, ui::ATTR_CURSOR_MODE, mode);
}

// One red marker per anchor (points 3 and 53 and every flagged point), in
// grid order; cursor 1, the one the user drags, is placed on the current
// point afterwards.
void ShowAnchors() {
  const int panel = shell::WindowInUse().shell.linearHandle;
  int anchors[kPoints];
  int n = 0;
  anchors[n++] = kFirstAnchor;
  for (int k = kFirstAnchor + 1; k < kLastAnchor; ++k)
    if (Table().fixed_ix[k]) anchors[n++] = k;
  anchors[n++] = kLastAnchor;
  ui::SetCtrlAttribute(panel, LINEAR_GRAPH, ui::ATTR_NUM_CURSORS, n);
  for (int c = 1; c <= n; ++c) {
    SetCursorLook(c, ui::VAL_RED, ui::VAL_SOLID_CIRCLE, ui::VAL_FIXED_CURSOR);
    const int k = anchors[c - 1];
    ui::SetGraphCursor(panel, LINEAR_GRAPH, c, GridX(k), Table().yinp[k]);
  }
  ui::SetCursorAttribute(panel, LINEAR_GRAPH, 1, ui::ATTR_CURSOR_MODE, ui::VAL_DRAG_CURSOR);
}

}  // namespace

void InitSTPDisp() {
  const int panel = shell::WindowInUse().shell.linearHandle;
  // The unit items name the units of the main panel.
  std::string unit;
  int inpUnit = 0;
  ui::GetCtrlIndex(shell::WindowInUse().shell.MainPanel, MAIN_INPUNIT, &inpUnit);
  ui::GetLabelFromIndex(shell::WindowInUse().shell.MainPanel, MAIN_INPUNIT, inpUnit, &unit);
  ui::ReplaceListItem(panel, LINEAR_INPUNIT, 1, unit, 1);
  unit.clear();
  ui::GetCtrlVal(shell::WindowInUse().shell.MainPanel, MAIN_OUTPUNIT, &unit);
  ui::ReplaceListItem(panel, LINEAR_OUTPUNIT, 1, unit, 1);

  editorState().gainx = Gain(model::session().edited.MinInp, model::session().edited.MaxInp);
  editorState().gainy = Gain(model::session().edited.MinOutp, model::session().edited.MaxOutp);
  std::copy(std::begin(model::session().edited.LinTable),
            std::end(model::session().edited.LinTable), Table().yinp);
  std::fill(std::begin(Table().fixed_ix), std::end(Table().fixed_ix), 0);
  Table().cursor = kFirstAnchor;
  SetIncrements();
  ui::SetCtrlIndex(panel, LINEAR_INPUNIT, editorState().StpSelInp);
  ui::SetCtrlIndex(panel, LINEAR_OUTPUNIT, editorState().StpSelOut);
  editorState().LinFunktInp = FunctionItem(model::session().edited.LinFunkt);
  ui::SetCtrlIndex(panel, LINEAR_FUNCTION, editorState().LinFunktInp);
  Table().interpol = kInterpolNone;
  ui::SetCtrlIndex(panel, LINEAR_INTERPOL, kInterpolNone);
  ClearUndo(Table());
  ShowGraph();
}

bool PointsChanged() {
  return CurveChanged(model::session().edited, Table().yinp, editorState().LinFunktInp);
}

bool FunctionChanged(int* before, int* after) {
  *before = FunctionItem(model::session().edited.LinFunkt);
  *after = editorState().LinFunktInp;
  return *before != *after;
}

void ShowGraph() {
  const int panel = shell::WindowInUse().shell.linearHandle;
  ui::DeleteGraphPlot(panel, LINEAR_GRAPH, -1, ui::VAL_DELAYED_DRAW);
  ui::PlotXY(panel, LINEAR_GRAPH, kGrid.data(), Table().yinp, kPoints, ui::VAL_BLUE,
             ui::VAL_THIN_LINE, ui::VAL_SOLID, 1);
  if (Table().interpol != kInterpolNone) {
    ShowAnchors();
  } else {
    ui::SetCtrlAttribute(panel, LINEAR_GRAPH, ui::ATTR_NUM_CURSORS, 1);
    SetCursorLook(1, ui::VAL_BLUE, ui::VAL_EMPTY_CIRCLE, ui::VAL_DRAG_CURSOR);
  }
  ui::SetGraphCursor(panel, LINEAR_GRAPH, 1, GridX(Table().cursor), Table().yinp[Table().cursor]);
  ui::SetCtrlAttribute(panel, LINEAR_UNDO, ui::ATTR_DIMMED, CanUndo(Table()) ? 0 : 1);

  ui::SetCtrlVal(panel, LINEAR_OUTPUT,
                 static_cast<double>(ShownValue(OutputScale(), Table().yinp[Table().cursor])));
  ui::SetCtrlVal(panel, LINEAR_INPUT,
                 static_cast<double>(ShownValue(InputScale(), GridX(Table().cursor))));
}

int CmModifyLinear(int, int, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  ui::HidePanel(shell::WindowInUse().shell.MainPanel);
  shell::ActivateMenu(0, 0);  // no menu commands while the curve is edited
  ui::DisplayPanel(shell::WindowInUse().shell.linearHandle);
  InitSTPDisp();
  return 0;
}

int CmEditSTP(int panel, int control, int event, void*, int eventData1, int) {
  if (event != ui::EVENT_VAL_CHANGED) return 0;
  double cx = 0.0, cy = 0.0;
  if (ui::GetGraphCursor(panel, control, 1, &cx, &cy) < 0) return 0;
  // One drag, however many positions it passes, is one step to undo.
  if (eventData1 == ui::kDragStart) {
    KeepForUndo(Table(), editorState().LinFunktInp);
    editorState().lastDragPoint = -1;
  }
  Table().cursor = DraggedGridPoint(cx);
  // A fast mouse skips grid points between two positions; they are set
  // on the way, so that the curve shows no teeth.
  SetDraggedPoints(Table(), editorState().lastDragPoint, Table().cursor, static_cast<float>(cy));
  editorState().lastDragPoint = Table().cursor;
  PointEdited();
  return 0;
}

int CmLinInput(int panel, int control, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  Table().cursor = InputGridPoint(InputScale(), ReadFloat(panel, control));
  ui::SetCtrlVal(panel, control,
                 static_cast<double>(ShownValue(InputScale(), GridX(Table().cursor))));
  ShowGraph();
  return 0;
}

int CmLinOutput(int panel, int control, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  float percent = 0.0f;
  if (!OutputPercent(model::session().edited, editorState().StpSelOut != 0,
                     ReadFloat(panel, control), &percent)) {
    ShowGraph();
    return 0;
  }
  KeepForUndo(Table(), editorState().LinFunktInp);
  Table().yinp[Table().cursor] = percent;
  PointEdited();
  return 0;
}

int SelInpUnit(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || ui::GetCtrlIndex(panel, control, &index) < 0 ||
      index == editorState().StpSelInp)
    return 0;
  editorState().StpSelInp = index;
  SetIncrements();
  ShowGraph();
  return 0;
}

int SelOutpUnit(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || ui::GetCtrlIndex(panel, control, &index) < 0 ||
      index == editorState().StpSelOut)
    return 0;
  editorState().StpSelOut = index;
  SetIncrements();
  ShowGraph();
  return 0;
}

int CmSelLinFunct(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || ui::GetCtrlIndex(panel, control, &index) < 0 ||
      index == editorState().LinFunktInp)
    return 0;
  KeepForUndo(Table(), editorState().LinFunktInp);
  editorState().LinFunktInp = index;
  BerechneFunktion(editorState().LinFunktInp, Table().yinp, model::session().edited);
  std::fill(std::begin(Table().fixed_ix), std::end(Table().fixed_ix), 0);
  Table().interpol = kInterpolNone;
  ui::SetCtrlIndex(panel, LINEAR_INTERPOL, kInterpolNone);
  ShowGraph();
  return 0;
}

int CmSelInterpol(int panel, int control, int event, void*, int, int) {
  int index = 0;
  // The mode applies from the next point edit; nothing is redrawn now.
  if (event == ui::EVENT_COMMIT && ui::GetCtrlIndex(panel, control, &index) == 0 &&
      index != Table().interpol)
    Table().interpol = index;
  return 0;
}

int CmLinearDone(int, int, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  TakeCurve(model::session().edited, Table().yinp, editorState().LinFunktInp);
  ui::HidePanel(shell::WindowInUse().shell.linearHandle);
  shell::ShowMainPanel();
  return 0;
}

int CmLinUndo(int panel, int, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  if (!Undo(Table(), &editorState().LinFunktInp)) return 0;
  ui::SetCtrlIndex(panel, LINEAR_FUNCTION, editorState().LinFunktInp);
  ShowGraph();
  return 0;
}

int CmLinCancel(int, int, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  if (PointsChanged() && !shell::MayDropEditedPoints()) return 0;
  ui::SetCtrlIndex(shell::WindowInUse().shell.linearHandle, LINEAR_FUNCTION,
                   FunctionItem(model::session().edited.LinFunkt));
  ui::HidePanel(shell::WindowInUse().shell.linearHandle);
  shell::ShowMainPanel();
  return 0;
}

void RegisterEditorCallbacks() {
  ui::RegisterCtrlCallbacks({
      {"CmModifyLinear", &CmModifyLinear},
      {"CmEditSTP", &CmEditSTP},
      {"CmLinInput", &CmLinInput},
      {"CmLinOutput", &CmLinOutput},
      {"SelInpUnit", &SelInpUnit},
      {"SelOutpUnit", &SelOutpUnit},
      {"CmSelLinFunct", &CmSelLinFunct},
      {"CmSelInterpol", &CmSelInterpol},
      {"CmLinearDone", &CmLinearDone},
      {"CmLinCancel", &CmLinCancel},
      {"CmLinUndo", &CmLinUndo},
  });
}

}  // namespace linear
