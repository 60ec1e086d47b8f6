#include "linear/editor_ui.h"

#include <algorithm>
#include <string>

#include "linear/editor_state_ui.h"
#include "linear/linear.h"
#include "linear/linear_panel.h"
#include "linear/points.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/unsaved_ui.h"
#include "shell/window_ui.h"

using namespace ids;

namespace linear {

namespace ui = runtime::ui;

namespace {

constexpr float kInputStep = 2.0f;   // one grid step, in percent
constexpr float kOutputStep = 0.5f;  // percent

// Every possible anchor (points 3 to 53) gets its own marker.
static_assert(ui::kMaxCursors >= kLastAnchor - kFirstAnchor + 1);

Scale InputScale(const shell::Window& w) {
  return Scale{w.editor.StpSelInp != 0, w.session.edited.MinInp, w.editor.gainx};
}

Scale OutputScale(const shell::Window& w) {
  return Scale{w.editor.StpSelOut != 0, w.session.edited.MinOutp, w.editor.gainy};
}

// Arrow steps of the two value controls in the units they show. A range
// without span (loaded unchecked) has no step in its unit; the control then
// keeps its last step.
void SetIncrements(const shell::Window& w) {
  const int panel = w.shell.linearHandle;
  ui::SetCtrlAttribute(panel, LINEAR_INPUT, ui::ATTR_INCR_VALUE,
                       static_cast<double>(ArrowStep(InputScale(w), kInputStep)));
  ui::SetCtrlAttribute(panel, LINEAR_OUTPUT, ui::ATTR_INCR_VALUE,
                       static_cast<double>(ArrowStep(OutputScale(w), kOutputStep)));
}

float ReadFloat(int panel, int control) {
  double v = 0.0;
  ui::GetCtrlVal(panel, control, &v);
  return static_cast<float>(v);
}

void SetCursorLook(int panel, int c, int color, int pointStyle, int mode) {
  ui::SetCursorAttribute(panel, LINEAR_GRAPH, c, ui::ATTR_CURSOR_COLOR, color);
  ui::SetCursorAttribute(panel, LINEAR_GRAPH, c, ui::ATTR_CURSOR_POINT_STYLE, pointStyle);
  ui::SetCursorAttribute(panel, LINEAR_GRAPH, c, ui::ATTR_CROSS_HAIR_STYLE, ui::VAL_NO_CROSS);
  ui::SetCursorAttribute(panel, LINEAR_GRAPH, c, ui::ATTR_CURSOR_MODE, mode);
}

// One red marker per anchor (points 3 and 53 and every flagged point), in
// grid order; cursor 1, the one the user drags, is placed on the current
// point afterwards.
void ShowAnchors(int panel, const EditorTable& t) {
  int anchors[kPoints];
  int n = 0;
  anchors[n++] = kFirstAnchor;
  for (int k = kFirstAnchor + 1; k < kLastAnchor; ++k)
    if (t.fixed_ix[k]) anchors[n++] = k;
  anchors[n++] = kLastAnchor;
  ui::SetCtrlAttribute(panel, LINEAR_GRAPH, ui::ATTR_NUM_CURSORS, n);
  for (int c = 1; c <= n; ++c) {
    SetCursorLook(panel, c, ui::VAL_RED, ui::VAL_SOLID_CIRCLE, ui::VAL_FIXED_CURSOR);
    const int k = anchors[c - 1];
    ui::SetGraphCursor(panel, LINEAR_GRAPH, c, GridX(k), t.yinp[k]);
  }
  ui::SetCursorAttribute(panel, LINEAR_GRAPH, 1, ui::ATTR_CURSOR_MODE, ui::VAL_DRAG_CURSOR);
}

// Redraws the curve with its cursors and shows the current point.
void ShowGraph(const shell::Window& w) {
  const int panel = w.shell.linearHandle;
  const EditorTable& t = w.editor.table;
  ui::DeleteGraphPlot(panel, LINEAR_GRAPH, -1, ui::VAL_DELAYED_DRAW);
  ui::PlotXY(panel, LINEAR_GRAPH, kGrid.data(), t.yinp, kPoints, ui::VAL_BLUE, ui::VAL_THIN_LINE,
             ui::VAL_SOLID, 1);
  if (t.interpol != kInterpolNone) {
    ShowAnchors(panel, t);
  } else {
    ui::SetCtrlAttribute(panel, LINEAR_GRAPH, ui::ATTR_NUM_CURSORS, 1);
    SetCursorLook(panel, 1, ui::VAL_BLUE, ui::VAL_EMPTY_CIRCLE, ui::VAL_DRAG_CURSOR);
  }
  ui::SetGraphCursor(panel, LINEAR_GRAPH, 1, GridX(t.cursor), t.yinp[t.cursor]);
  ui::SetCtrlAttribute(panel, LINEAR_UNDO, ui::ATTR_DIMMED, CanUndo(t) ? 0 : 1);

  ui::SetCtrlVal(panel, LINEAR_OUTPUT,
                 static_cast<double>(ShownValue(OutputScale(w), t.yinp[t.cursor])));
  ui::SetCtrlVal(panel, LINEAR_INPUT,
                 static_cast<double>(ShownValue(InputScale(w), GridX(t.cursor))));
}

// A point set by the user: the curve becomes user-defined.
void PointEdited(shell::Window& w) {
  EditorState& e = w.editor;
  e.LinFunktInp = model::kLinFunktUser;
  ui::SetCtrlIndex(w.shell.linearHandle, LINEAR_FUNCTION, model::kLinFunktUser);
  if (e.table.interpol != kInterpolNone) CalcInterpol(e.table);
  ShowGraph(w);
}

// The unit items name the units of the main panel.
void NameUnits(const shell::ShellState& sh) {
  std::string unit;
  int inpUnit = 0;
  ui::GetCtrlIndex(sh.MainPanel, MAIN_INPUNIT, &inpUnit);
  ui::GetLabelFromIndex(sh.MainPanel, MAIN_INPUNIT, inpUnit, &unit);
  ui::ReplaceListItem(sh.linearHandle, LINEAR_INPUNIT, 1, unit, 1);
  unit.clear();
  ui::GetCtrlVal(sh.MainPanel, MAIN_OUTPUNIT, &unit);
  ui::ReplaceListItem(sh.linearHandle, LINEAR_OUTPUNIT, 1, unit, 1);
}

// Prepares the editor from the edited configuration each time it opens.
void InitSTPDisp(shell::Window& w) {
  const int panel = w.shell.linearHandle;
  const model::Konfig& k = w.session.edited;
  EditorState& e = w.editor;
  NameUnits(w.shell);
  e.gainx = Gain(k.MinInp, k.MaxInp);
  e.gainy = Gain(k.MinOutp, k.MaxOutp);
  std::copy(std::begin(k.LinTable), std::end(k.LinTable), e.table.yinp);
  std::fill(std::begin(e.table.fixed_ix), std::end(e.table.fixed_ix), 0);
  e.table.cursor = kFirstAnchor;
  SetIncrements(w);
  ui::SetCtrlIndex(panel, LINEAR_INPUNIT, e.StpSelInp);
  ui::SetCtrlIndex(panel, LINEAR_OUTPUNIT, e.StpSelOut);
  e.LinFunktInp = FunctionItem(k.LinFunkt);
  ui::SetCtrlIndex(panel, LINEAR_FUNCTION, e.LinFunktInp);
  e.table.interpol = kInterpolNone;
  ui::SetCtrlIndex(panel, LINEAR_INTERPOL, kInterpolNone);
  ClearUndo(e.table);
  ShowGraph(w);
}

// A unit ring's choice, into the editor's setting `selected`.
int ChooseUnit(int panel, int control, int event, void* callbackData, int EditorState::*selected) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || ui::GetCtrlIndex(panel, control, &index) < 0) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  if (index == w.editor.*selected) return 0;
  w.editor.*selected = index;
  SetIncrements(w);
  ShowGraph(w);
  return 0;
}

}  // namespace

bool PointsChanged(const shell::Window& w) {
  return CurveChanged(w.session.edited, w.editor.table.yinp, w.editor.LinFunktInp);
}

bool FunctionChanged(const shell::Window& w, int* before, int* after) {
  *before = FunctionItem(w.session.edited.LinFunkt);
  *after = w.editor.LinFunktInp;
  return *before != *after;
}

int CmModifyLinear(int, int, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  ui::HidePanel(w.shell.MainPanel);
  shell::ActivateMenu(w, 0, 0);  // no menu commands while the curve is edited
  ui::DisplayPanel(w.shell.linearHandle);
  InitSTPDisp(w);
  return 0;
}

int CmEditSTP(int panel, int control, int event, void* callbackData, int eventData1, int) {
  if (event != ui::EVENT_VAL_CHANGED) return 0;
  double cx = 0.0, cy = 0.0;
  if (ui::GetGraphCursor(panel, control, 1, &cx, &cy) < 0) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  EditorState& e = w.editor;
  // One drag, however many positions it passes, is one step to undo.
  if (eventData1 == ui::kDragStart) {
    KeepForUndo(e.table, e.LinFunktInp);
    e.lastDragPoint = -1;
  }
  e.table.cursor = DraggedGridPoint(cx);
  // A fast mouse skips grid points between two positions; they are set
  // on the way, so that the curve shows no teeth.
  SetDraggedPoints(e.table, e.lastDragPoint, e.table.cursor, static_cast<float>(cy));
  e.lastDragPoint = e.table.cursor;
  PointEdited(w);
  return 0;
}

int CmLinInput(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  int& cursor = w.editor.table.cursor;
  cursor = InputGridPoint(InputScale(w), ReadFloat(panel, control));
  ui::SetCtrlVal(panel, control, static_cast<double>(ShownValue(InputScale(w), GridX(cursor))));
  ShowGraph(w);
  return 0;
}

int CmLinOutput(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  EditorState& e = w.editor;
  float percent = 0.0f;
  if (!OutputPercent(w.session.edited, e.StpSelOut != 0, ReadFloat(panel, control), &percent)) {
    ShowGraph(w);
    return 0;
  }
  KeepForUndo(e.table, e.LinFunktInp);
  e.table.yinp[e.table.cursor] = percent;
  PointEdited(w);
  return 0;
}

int SelInpUnit(int panel, int control, int event, void* callbackData, int, int) {
  return ChooseUnit(panel, control, event, callbackData, &EditorState::StpSelInp);
}

int SelOutpUnit(int panel, int control, int event, void* callbackData, int, int) {
  return ChooseUnit(panel, control, event, callbackData, &EditorState::StpSelOut);
}

int CmSelLinFunct(int panel, int control, int event, void* callbackData, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || ui::GetCtrlIndex(panel, control, &index) < 0) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  EditorState& e = w.editor;
  if (index == e.LinFunktInp) return 0;
  KeepForUndo(e.table, e.LinFunktInp);
  e.LinFunktInp = index;
  BerechneFunktion(e.LinFunktInp, e.table.yinp, w.session.edited);
  std::fill(std::begin(e.table.fixed_ix), std::end(e.table.fixed_ix), 0);
  e.table.interpol = kInterpolNone;
  ui::SetCtrlIndex(panel, LINEAR_INTERPOL, kInterpolNone);
  ShowGraph(w);
  return 0;
}

int CmSelInterpol(int panel, int control, int event, void* callbackData, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || ui::GetCtrlIndex(panel, control, &index) < 0) return 0;
  // The mode applies from the next point edit; nothing is redrawn now.
  shell::WindowOf(callbackData).editor.table.interpol = index;
  return 0;
}

int CmLinearDone(int, int, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  TakeCurve(w.session.edited, w.editor.table.yinp, w.editor.LinFunktInp);
  ui::HidePanel(w.shell.linearHandle);
  shell::ShowMainPanel(w);
  return 0;
}

int CmLinUndo(int panel, int, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  if (!Undo(w.editor.table, &w.editor.LinFunktInp)) return 0;
  ui::SetCtrlIndex(panel, LINEAR_FUNCTION, w.editor.LinFunktInp);
  ShowGraph(w);
  return 0;
}

int CmLinCancel(int, int, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  if (PointsChanged(w) && !shell::MayDropEditedPoints(w)) return 0;
  ui::SetCtrlIndex(w.shell.linearHandle, LINEAR_FUNCTION, FunctionItem(w.session.edited.LinFunkt));
  ui::HidePanel(w.shell.linearHandle);
  shell::ShowMainPanel(w);
  return 0;
}

void RegisterEditorCallbacks() {
  // The names are plain strings, so the compiler does not notice one that no longer fits its
  // handler.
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
