// A recorded run on a graph control: value and state over time, with zoom,
// pan and a tooltip, and the graph saved as a picture.
#include <QFileInfo>
#include <QHelpEvent>
#include <QPointF>
#include <QToolTip>
#include <cmath>

#include "qcustomplot.h"
#include "runtime/ui_internal.h"
#include "runtime/ui_qt.h"

namespace runtime::ui {

using namespace detail;

namespace {

// Shows the label and value of the point nearest the mouse.
class PointTips : public QObject {
 public:
  // Being a child of the plot, the filter dies with it and nobody else has to delete it. It keeps
  // its own labels and unit, so the series it was made from may go away while the graph stays up.
  PointTips(QCustomPlot* plot, std::vector<std::string> labels, std::string unit)
      : QObject(plot), plot_(plot), labels_(std::move(labels)), unit_(std::move(unit)) {
    setObjectName(QStringLiteral("qdPointTips"));
    plot->setMouseTracking(true);
    plot->installEventFilter(this);
  }

  // Returning false leaves the event to the plot, and true ends it here. Graph 0 is read because
  // PlotTimeSeries adds the value curve before the state curve.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::ToolTip || plot_->graphCount() == 0) return false;
    auto* help = static_cast<QHelpEvent*>(e);
    QCPGraph* g = plot_->graph(0);
    const double x = plot_->xAxis->pixelToCoord(help->pos().x());
    const auto data = g->data();
    if (data->isEmpty()) return false;
    // The expanded search gives the point before x, so the nearest point is either that one or the
    // next. With keys 0, 1, 2 and x = 1.6 it finds key 1; key 2 is 0.4 away against 0.6, so the
    // iterator moves on.
    auto it = data->findBegin(x, true);
    if (it == data->constEnd()) it = data->constEnd() - 1;
    if (it + 1 != data->constEnd() && std::fabs((it + 1)->key - x) < std::fabs(it->key - x)) ++it;
    // The position in the container serves as index into the labels, which holds only while the
    // data are stored in the order of the series. A point beyond the labels gets an empty one.
    const auto i = static_cast<size_t>(it - data->constBegin());
    const QString label = i < labels_.size() ? QString::fromStdString(labels_[i]) : QString();
    const QString value =
        std::isnan(it->value)
            ? QStringLiteral("--")
            : QString::number(it->value, 'f', 2) + QLatin1Char(' ') + QString::fromStdString(unit_);
    QToolTip::showText(help->globalPos(), label + QStringLiteral(": ") + value, plot_);
    return true;
  }

 private:
  QCustomPlot* plot_;
  std::vector<std::string> labels_;
  std::string unit_;
};

// Tells a missing control from a control of another kind through rc, which is 0 exactly when the
// result is not null.
QCustomPlot* Plot(int panel, int control, int* rc) {
  QWidget* w = CtrlWidget(panel, control);
  auto* plot = qobject_cast<QCustomPlot*>(w);
  *rc = w ? (plot ? 0 : UIE_BAD_ATTRIBUTE) : UIE_BAD_HANDLE;
  return plot;
}

}  // namespace

int PlotTimeSeries(int panel, int control, const TimeSeries& s, const std::string& unit) {
  int rc = 0;
  QCustomPlot* plot = Plot(panel, control, &rc);
  if (!plot) return rc;
  plot->clearGraphs();
  // The tooltip of an earlier run goes (found by name: it has no meta-object of its own).
  delete plot->findChild<QObject*>(QStringLiteral("qdPointTips"), Qt::FindDirectChildrenOnly);
  const int n = static_cast<int>(std::min(s.seconds.size(), s.values.size()));
  QVector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    x[i] = s.seconds[static_cast<size_t>(i)];
    y[i] = s.values[static_cast<size_t>(i)];
  }
  QCPGraph* value = plot->addGraph(plot->xAxis, plot->yAxis);
  value->setPen(QPen(QColor(0, 90, 170), 1.5));
  // Data in time order is taken as it stands; a failed sample (NaN) breaks the line.
  value->setData(x, y, true);
  plot->xAxis->setLabel(QString::fromStdString(s.timeAxis));
  plot->yAxis->setLabel(QString::fromStdString(s.valueAxis));
  const bool withState = !s.state.empty();
  plot->yAxis2->setVisible(withState);
  if (withState) {
    QVector<double> st(n);
    for (int i = 0; i < n; ++i)
      st[i] = static_cast<size_t>(i) < s.state.size() ? s.state[static_cast<size_t>(i)] : qQNaN();
    QCPGraph* state = plot->addGraph(plot->xAxis, plot->yAxis2);
    state->setPen(QPen(QColor(200, 40, 40), 1.2));
    state->setLineStyle(QCPGraph::lsStepLeft);
    state->setData(x, st, true);
    plot->yAxis2->setLabel(QString::fromStdString(s.stateAxis));
    plot->yAxis2->setRange(-0.2, 1.2);
    QSharedPointer<QCPAxisTickerText> ticks(new QCPAxisTickerText);
    ticks->addTick(0, QStringLiteral("0"));
    ticks->addTick(1, QStringLiteral("1"));
    plot->yAxis2->setTicker(ticks);
  }
  plot->xAxis->rescale();
  if (std::isfinite(s.valueLow) && std::isfinite(s.valueHigh) && s.valueLow <= s.valueHigh)
    plot->yAxis->setRange(s.valueLow, s.valueHigh);
  else
    plot->yAxis->rescale();
  const QCPRange r = plot->yAxis->range();
  const double margin = r.size() > 0 ? r.size() * 0.05 : 1.0;
  plot->yAxis->setRange(r.lower - margin, r.upper + margin);
  if (plot->xAxis->range().size() <= 0)
    plot->xAxis->setRange(plot->xAxis->range().lower - 1, plot->xAxis->range().upper + 1);
  // A double-click is the way back from zooming and dragging: the ranges
  // the run was first shown in.
  plot->setProperty("qdHomeX", QPointF(plot->xAxis->range().lower, plot->xAxis->range().upper));
  plot->setProperty("qdHomeY", QPointF(plot->yAxis->range().lower, plot->yAxis->range().upper));
  if (!plot->property("qdHomeOnDoubleClick").toBool()) {
    plot->setProperty("qdHomeOnDoubleClick", true);
    QObject::connect(plot, &QCustomPlot::mouseDoubleClick, plot, [plot](QMouseEvent*) {
      const QPointF homeX = plot->property("qdHomeX").toPointF();
      const QPointF homeY = plot->property("qdHomeY").toPointF();
      plot->xAxis->setRange(homeX.x(), homeX.y());
      plot->yAxis->setRange(homeY.x(), homeY.y());
      plot->replot();
    });
  }
  plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
  plot->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
  plot->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
  plot->axisRect()->setRangeDragAxes(plot->xAxis, plot->yAxis);
  plot->axisRect()->setRangeZoomAxes(plot->xAxis, plot->yAxis);
  new PointTips(plot, s.labels, unit);
  plot->replot();
  return 0;
}

int SaveGraphPicture(int panel, int control, const std::string& path, const std::string& caption) {
  int rc = 0;
  QCustomPlot* plot = Plot(panel, control, &rc);
  if (!plot) return rc;
  const QString file = QString::fromStdString(path);
  const int w = std::max(plot->width(), 640), h = std::max(plot->height(), 400);
  // A picture travels without the window around it: the caption says what
  // run it shows, in a row above the chart only while the picture is made.
  QCPTextElement* title = nullptr;
  if (!caption.empty()) {
    plot->plotLayout()->insertRow(0);
    QFont font = plot->font();
    font.setBold(true);
    title = new QCPTextElement(plot, QString::fromStdString(caption), font);
    plot->plotLayout()->addElement(0, 0, title);
  }
  const bool ok = QFileInfo(file).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0
                      ? plot->savePdf(file, w, h)
                      : plot->savePng(file, w, h);
  if (title) {
    plot->plotLayout()->remove(title);
    plot->plotLayout()->simplify();
    plot->replot();
  }
  return ok ? 0 : UIE_FAILED;
}

}  // namespace runtime::ui
