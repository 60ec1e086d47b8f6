// Graphs on QCustomPlot: XY plots by handle and cursors, one of which the
// user may drag; strip chart and timer operations by control number.
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "qcustomplot.h"
#include "runtime/ui_internal.h"
#include "runtime/ui_widgets.h"

namespace runtime::ui::detail {

namespace {

// Keeps the plots and cursors of a graph in a GraphState object that is a child of its QCustomPlot
// widget, and lets callers reach them by panel and control number. A graph call looks up the
// widget, finds its state, changes or reads it and, after a change, asks for a repaint.
// PrepareGraph must have run on the widget first, or no state is found. Mouse input takes the
// other direction: the state's event filter moves a cursor and reports it to the control's
// callback. The strip chart and timer calls use a similar lookup and forward to their own widgets.
QColor FromColor(int v) {
  // For example, 0xFF8000 gives red 255, green 128 and blue 0; bits above the lowest 24 are
  // ignored.
  return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

struct Cursor {
  QPointer<QCPItemTracer> tracer;
  double x = 0.0, y = 0.0;
  int pointStyle = VAL_EMPTY_CIRCLE;
  int crossStyle = VAL_LONG_CROSS;
  // A new cursor can be dragged until its mode is changed, so several may be in this mode at once;
  // DragCursor decides between them.
  int mode = VAL_DRAG_CURSOR;
  int color = VAL_RED;
};

// Plots and cursors of one graph; a child of the plot widget, so it goes
// with it.
class GraphState : public QObject {
 public:
  GraphState(QCustomPlot* plot, int panel, int control)
      : QObject(plot), plot_(plot), panel_(panel), control_(control) {
    // StateOf finds the state among the plot's children by this name, so the two must match.
    setObjectName(QStringLiteral("qdGraph"));
    plot->installEventFilter(this);
  }

  QCustomPlot* plot_;
  int panel_, control_;
  std::map<int, QPointer<QCPCurve>> plots;
  std::vector<Cursor> cursors;
  // Zero-based index into cursors, -1 while no drag is under way. It is not adjusted when the
  // count shrinks, which is why DragTo checks it.
  int dragging = -1;

  // Removes from the back and adds at the back, so the remaining cursors keep their numbers and
  // settings: going from 3 to 1 drops cursors 3 and 2.
  void SetCursorCount(int n) {
    while (static_cast<int>(cursors.size()) > n) {
      // The plot owns the tracer and deletes it here; dropping the entry alone would leave it
      // drawn.
      if (cursors.back().tracer) plot_->removeItem(cursors.back().tracer);
      cursors.pop_back();
    }
    while (static_cast<int>(cursors.size()) < n) {
      Cursor c;
      c.tracer = new QCPItemTracer(plot_);  // owned by the plot
      // Tied to no graph, the tracer stays at the coordinates Update gives it instead of following
      // a graph's data.
      c.tracer->setGraph(nullptr);
      c.tracer->position->setType(QCPItemPosition::ptPlotCoords);
      c.tracer->setSelectable(false);
      const QCPRange xr = plot_->xAxis->range(), yr = plot_->yAxis->range();
      c.x = xr.center();
      c.y = yr.center();
      cursors.push_back(c);
      // Update works on the stored entry by index, so the cursor has to be in the vector first.
      Update(static_cast<int>(cursors.size()) - 1);
    }
    plot_->replot(QCustomPlot::rpQueuedReplot);
  }

  // Copies a cursor's fields to its tracer. The index must be valid, and the caller asks for the
  // repaint.
  void Update(int i) {
    Cursor& c = cursors[static_cast<size_t>(i)];
    if (!c.tracer) return;
    const QColor color = FromColor(c.color);
    const bool solid = c.pointStyle == VAL_SOLID_CIRCLE || c.pointStyle == VAL_SOLID_SQUARE;
    // The long cross wins over the point style: a cursor with the defaults shows as a crosshair,
    // and its circle appears only once the cross style changes. A point style not handled below
    // stays a plus.
    QCPItemTracer::TracerStyle style = QCPItemTracer::tsPlus;
    if (c.crossStyle == VAL_LONG_CROSS)
      style = QCPItemTracer::tsCrosshair;
    else if (c.pointStyle == VAL_EMPTY_CIRCLE || c.pointStyle == VAL_SOLID_CIRCLE)
      style = QCPItemTracer::tsCircle;
    else if (c.pointStyle == VAL_EMPTY_SQUARE || c.pointStyle == VAL_SOLID_SQUARE)
      style = QCPItemTracer::tsSquare;
    c.tracer->setStyle(style);
    c.tracer->setSize(c.mode == VAL_DRAG_CURSOR ? 11 : 7);
    c.tracer->setPen(QPen(color, c.mode == VAL_DRAG_CURSOR ? 2 : 1));
    c.tracer->setBrush(solid ? QBrush(color) : QBrush(Qt::NoBrush));
    c.tracer->position->setCoords(c.x, c.y);
  }

  // With several draggable cursors the lowest-numbered one is taken.
  int DragCursor() const {
    for (size_t i = 0; i < cursors.size(); ++i) {
      if (cursors[i].mode == VAL_DRAG_CURSOR) return static_cast<int>(i);
    }
    return -1;
  }

  // Moves the dragged cursor to a pixel, kept inside the axes' ranges, and
  // tells the graph's callback; start 1 for the press that begins a drag.
  void DragTo(const QPointF& px, int start) {
    // A callback run by an earlier move may have lowered the cursor count: index 1 with one cursor
    // left stops here.
    if (dragging < 0 || dragging >= static_cast<int>(cursors.size())) return;
    const QCPRange xr = plot_->xAxis->range(), yr = plot_->yAxis->range();
    Cursor& c = cursors[static_cast<size_t>(dragging)];
    // With an x range of 0 to 10, a pointer left of the axis at -0.4 gives 0.
    c.x = std::clamp(plot_->xAxis->pixelToCoord(px.x()), xr.lower, xr.upper);
    c.y = std::clamp(plot_->yAxis->pixelToCoord(px.y()), yr.lower, yr.upper);
    Update(dragging);
    plot_->replot(QCustomPlot::rpQueuedReplot);
    // Comes last because the callback may change the cursors or discard the panel; c must not be
    // used after it. The callback already reads the new position through GetGraphCursor.
    RaiseCtrlEvent(panel_, control_, EVENT_VAL_CHANGED, start);
  }

  // A press starts the drag, moves follow it and the release ends it. True keeps the event from
  // the plot, false lets it through.
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton || !plot_->isEnabled()) return false;
        if (!plot_->axisRect()->rect().contains(me->position().toPoint())) return false;
        // The distance to the pointer plays no part: the cursor jumps to where the press was.
        dragging = DragCursor();
        if (dragging < 0) return false;
        DragTo(me->position(), kDragStart);
        return true;
      }
      case QEvent::MouseMove:
        if (dragging < 0) return false;
        DragTo(static_cast<QMouseEvent*>(e)->position(), 0);
        return true;
      case QEvent::MouseButtonRelease:
        if (dragging < 0) return false;
        // No event is raised here, as the press and each move have already reported their
        // position.
        dragging = -1;
        return true;
      default:
        return false;
    }
  }
};

GraphState* StateOf(QWidget* w) {
  auto* plot = qobject_cast<QCustomPlot*>(w);
  if (!plot) return nullptr;
  for (QObject* child : plot->children()) {
    // GraphState has no Q_OBJECT macro, so qobject_cast could not tell it from a plain QObject.
    if (child->objectName() == QStringLiteral("qdGraph")) return dynamic_cast<GraphState*>(child);
  }
  return nullptr;
}

// All four limits must be set; with only three the graph counts as scaling itself.
bool FixedRanges(QCustomPlot* plot) {
  return plot->property("xMin").isValid() && plot->property("xMax").isValid() &&
         plot->property("yMin").isValid() && plot->property("yMax").isValid();
}

// Shared by all graphs, so a handle is not repeated on another graph, and counting from 1 keeps it
// apart from the -1 that means all plots.
int plotCounter = 0;

// An unknown panel is reported before an unknown control, and that before a control that is no
// prepared graph. StateOf accepts a null widget.
GraphState* Graph(int panel, int control, int* rc) {
  QWidget* w = FindCtrl(panel, control);
  *rc = !FindPanel(panel) ? UIE_BAD_HANDLE : !w ? UIE_NOT_FOUND : 0;
  GraphState* g = StateOf(w);
  if (w && !g) *rc = UIE_BAD_ATTRIBUTE;
  return g;
}

// Cursor numbers start at 1, so cursor 1 is index 0. A null graph passes through with rc as Graph
// set it, which lets callers chain both lookups. The pointer is good only until the cursor count
// changes.
Cursor* CursorOf(GraphState* g, int cursor, int* rc) {
  if (!g) return nullptr;
  if (cursor < 1 || cursor > static_cast<int>(g->cursors.size())) {
    *rc = UIE_BAD_VALUE;
    return nullptr;
  }
  return &g->cursors[static_cast<size_t>(cursor - 1)];
}

template <typename T>
T* Widget(int panel, int control, int* rc) {
  QWidget* w = FindCtrl(panel, control);
  *rc = !FindPanel(panel) ? UIE_BAD_HANDLE : !w ? UIE_NOT_FOUND : 0;
  T* t = dynamic_cast<T*>(w);
  if (w && !t) *rc = UIE_BAD_ATTRIBUTE;
  return t;
}

}  // namespace

bool IsGraph(const QWidget* w) {
  return qobject_cast<const QCustomPlot*>(w) != nullptr;
}

void PrepareGraph(int panel, int control, QWidget* w) {
  auto* plot = qobject_cast<QCustomPlot*>(w);
  if (!plot) return;
  new GraphState(plot, panel, control);  // owned by the plot
  // Turns off the plot's own dragging and zooming, so the mouse does not shift the axes.
  plot->setInteractions(QCP::Interactions());
  if (FixedRanges(plot)) {
    plot->xAxis->setRange(plot->property("xMin").toDouble(), plot->property("xMax").toDouble());
    plot->yAxis->setRange(plot->property("yMin").toDouble(), plot->property("yMax").toDouble());
  }
  plot->xAxis->setLabel(plot->property("xLabel").toString());
  plot->yAxis->setLabel(plot->property("yLabel").toString());
}

int SetGraphAttribute(QWidget* w, int attribute, int value) {
  GraphState* g = StateOf(w);
  if (!g || attribute != ATTR_NUM_CURSORS) return UIE_BAD_ATTRIBUTE;
  if (value < 0 || value > kMaxCursors) return UIE_BAD_VALUE;
  g->SetCursorCount(value);
  return 0;
}

int GetGraphAttribute(QWidget* w, int attribute, int* value) {
  GraphState* g = StateOf(w);
  if (!g || attribute != ATTR_NUM_CURSORS) return UIE_BAD_ATTRIBUTE;
  *value = static_cast<int>(g->cursors.size());
  return 0;
}

}  // namespace runtime::ui::detail

namespace runtime::ui {

using namespace detail;

int PlotXY(int panel, int control, const float* x, const float* y, int count, int color,
           int plotStyle, int lineStyle, int /*pointFrequency*/) {
  int rc = 0;
  GraphState* g = Graph(panel, control, &rc);
  if (!g) return rc;
  if (!x || !y || count < 1) return UIE_BAD_VALUE;
  QVector<double> t(count), xs(count), ys(count);
  for (int i = 0; i < count; ++i) {
    t[i] = i;  // in the order given, not sorted by x
    xs[i] = x[i];
    ys[i] = y[i];
  }
  auto* curve = new QCPCurve(g->plot_->xAxis, g->plot_->yAxis);  // owned by the plot
  // The last argument says the data is already sorted by t, which holds because t counts up from
  // 0.
  curve->setData(t, xs, ys, true);
  QPen pen(FromColor(color), plotStyle == VAL_FAT_LINE ? 2.5 : 1.0);
  pen.setStyle(lineStyle == VAL_DASH  ? Qt::DashLine
               : lineStyle == VAL_DOT ? Qt::DotLine
                                      : Qt::SolidLine);
  curve->setPen(pen);
  if (plotStyle == VAL_SCATTER) {
    curve->setLineStyle(QCPCurve::lsNone);
    curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, FromColor(color), 4));
  }
  // Without fixed limits the axes are fitted to all plots of the graph. Cursors keep their
  // coordinates, so they may move on screen.
  if (!FixedRanges(g->plot_)) g->plot_->rescaleAxes();
  g->plot_->replot(QCustomPlot::rpQueuedReplot);
  const int handle = ++plotCounter;
  g->plots[handle] = curve;
  return handle;
}

int DeleteGraphPlot(int panel, int control, int plot, int refresh) {
  int rc = 0;
  GraphState* g = Graph(panel, control, &rc);
  if (!g) return rc;
  if (plot == -1) {
    // Removing a curve deletes it and nulls its pointer but leaves the map alone, so the loop
    // stays valid until the clear.
    for (auto& [h, curve] : g->plots) {
      if (curve) g->plot_->removePlottable(curve);
    }
    g->plots.clear();
  } else {
    auto it = g->plots.find(plot);
    if (it == g->plots.end()) return UIE_NOT_FOUND;
    if (it->second) g->plot_->removePlottable(it->second);
    g->plots.erase(it);
  }
  g->plot_->replot(refresh == VAL_IMMEDIATE_DRAW ? QCustomPlot::rpImmediateRefresh
                                                 : QCustomPlot::rpQueuedReplot);
  return 0;
}

int SetCursorAttribute(int panel, int control, int cursor, int attribute, int value) {
  int rc = 0;
  GraphState* g = Graph(panel, control, &rc);
  Cursor* c = CursorOf(g, cursor, &rc);
  if (!c) return rc;
  switch (attribute) {
    case ATTR_CURSOR_POINT_STYLE:
      c->pointStyle = value;
      break;
    case ATTR_CROSS_HAIR_STYLE:
      c->crossStyle = value;
      break;
    case ATTR_CURSOR_MODE:
      // Any nonzero value makes the cursor draggable; the other cursors keep their mode.
      c->mode = value ? VAL_DRAG_CURSOR : VAL_FIXED_CURSOR;
      break;
    case ATTR_CURSOR_COLOR:
      c->color = value;
      break;
    default:
      return UIE_BAD_ATTRIBUTE;
  }
  g->Update(cursor - 1);
  g->plot_->replot(QCustomPlot::rpQueuedReplot);
  return 0;
}

int GetCursorAttribute(int panel, int control, int cursor, int attribute, int* value) {
  int rc = 0;
  GraphState* g = Graph(panel, control, &rc);
  Cursor* c = CursorOf(g, cursor, &rc);
  if (!c) return rc;
  if (!value) return UIE_BAD_VALUE;
  switch (attribute) {
    case ATTR_CURSOR_POINT_STYLE:
      *value = c->pointStyle;
      return 0;
    case ATTR_CROSS_HAIR_STYLE:
      *value = c->crossStyle;
      return 0;
    case ATTR_CURSOR_MODE:
      *value = c->mode;
      return 0;
    case ATTR_CURSOR_COLOR:
      *value = c->color;
      return 0;
    default:
      return UIE_BAD_ATTRIBUTE;
  }
}

// Unlike a drag, this neither limits the position to the axis ranges nor raises an event, so a
// callback may call it without calling itself again.
int SetGraphCursor(int panel, int control, int cursor, double x, double y) {
  int rc = 0;
  GraphState* g = Graph(panel, control, &rc);
  Cursor* c = CursorOf(g, cursor, &rc);
  if (!c) return rc;
  // Checked before either coordinate is stored, so a refused call leaves the cursor where it was.
  if (!std::isfinite(x) || !std::isfinite(y)) return UIE_BAD_VALUE;
  c->x = x;
  c->y = y;
  g->Update(cursor - 1);
  g->plot_->replot(QCustomPlot::rpQueuedReplot);
  return 0;
}

int GetGraphCursor(int panel, int control, int cursor, double* x, double* y) {
  int rc = 0;
  GraphState* g = Graph(panel, control, &rc);
  Cursor* c = CursorOf(g, cursor, &rc);
  if (!c) return rc;
  // Either pointer may be null when only one coordinate is wanted.
  if (x) *x = c->x;
  if (y) *y = c->y;
  return 0;
}

int PlotStripChart(int panel, int control, const float* values, int count) {
  int rc = 0;
  auto* chart = Widget<StripChart>(panel, control, &rc);
  if (!chart) return rc;
  if (!values || count < 1) return UIE_BAD_VALUE;
  chart->Plot(values, count);
  return 0;
}

int SetStripChartAxes(int panel, int control, std::string_view xLabel, double secondsPerPoint,
                      std::string_view yLabel, double scale, double offset) {
  int rc = 0;
  auto* chart = Widget<StripChart>(panel, control, &rc);
  if (!chart) return rc;
  if (!std::isfinite(secondsPerPoint) || !std::isfinite(scale) || !std::isfinite(offset))
    return UIE_BAD_VALUE;
  // A string_view need not end in a zero, so the lengths are passed along.
  chart->SetAxes(
      QString::fromUtf8(xLabel.data(), static_cast<qsizetype>(xLabel.size())), secondsPerPoint,
      QString::fromUtf8(yLabel.data(), static_cast<qsizetype>(yLabel.size())), scale, offset);
  return 0;
}

int ClearStripChart(int panel, int control) {
  int rc = 0;
  auto* chart = Widget<StripChart>(panel, control, &rc);
  if (!chart) return rc;
  chart->Clear();
  return 0;
}

int SetTraceAttribute(int panel, int control, int trace, int attribute, int value) {
  int rc = 0;
  auto* chart = Widget<StripChart>(panel, control, &rc);
  if (!chart) return rc;
  if (attribute != ATTR_TRACE_COLOR) return UIE_BAD_ATTRIBUTE;
  if (trace < 1 || trace > chart->TraceCount()) return UIE_BAD_VALUE;
  // VAL_TRANSPARENT is tested first so that the mask cannot alter it; other values keep their low
  // 24 bits, 0x12FF8000 becoming 0xFF8000.
  chart->SetTraceColor(trace, value == VAL_TRANSPARENT ? VAL_TRANSPARENT : value & 0xFFFFFF);
  return 0;
}

int ResetTimer(int panel, int control) {
  int rc = 0;
  auto* timer = Widget<TimerControl>(panel, control, &rc);
  if (!timer) return rc;
  timer->Restart();
  return 0;
}

}  // namespace runtime::ui
