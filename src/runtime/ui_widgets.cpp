// The LED, the strip chart, the timer control and the numeric boxes.
#include "runtime/ui_widgets.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "runtime/ui.h"

namespace runtime::ui::detail {

// --- LED ------------------------------------------------------------------

Led::Led(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Led::SetLit(bool lit) {
  if (lit_ == lit) return;
  lit_ = lit;
  update();
}

void Led::SetOnColor(const QColor& c) {
  on_ = c;
  update();
}

void Led::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // An LED of 18 by 18 gets a circle of 16, centred with one pixel free all round for the outline.
  // The floor of 4 applies to very small widgets.
  const int d = std::max(4, std::min(width(), height()) - 2);
  const QRectF r((width() - d) / 2.0, (height() - d) / 2.0, d, d);
  p.setPen(QPen(palette().color(QPalette::Dark), 1.0));
  // Unlit, the lamp shows its own colour at 1/3.5 of the brightness, so its hue can still be told.
  p.setBrush(lit_ ? on_ : on_.darker(350));
  p.drawEllipse(r);
}

// --- strip chart ------------------------------------------------------------

namespace {
constexpr int kMaxPointsPerScreen = 100000;  // keeps the ring bounded whatever is asked
constexpr int kMaxTraces = 8;
constexpr int kMargin = 2;
constexpr int kGridDivisions = 10;
}  // namespace

StripChart::StripChart(QWidget* parent) : QWidget(parent) {
  // Qt no longer clears the background before a paint, so the cached image has to cover the whole
  // widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // From here on there is at least one trace. Plot relies on it, since it advances by the trace
  // count and would not end with zero.
  SetTraceCount(1);
}

// The slot of a point is its number modulo this length, so points held under another length would
// be misplaced; hence the clear.
void StripChart::SetPointsPerScreen(int n) {
  pointsPerScreen_ = std::clamp(n, 1, kMaxPointsPerScreen);
  Clear();
}

void StripChart::SetTraceCount(int n) {
  const int count = std::clamp(n, 1, kMaxTraces);
  std::vector<Trace> traces;
  for (int i = 0; i < count; ++i) {
    // TraceCount() still counts the old traces here, because the new list is built aside. Traces
    // that remain keep their colour, added ones start blue.
    traces.push_back({i < TraceCount() ? traces_[static_cast<size_t>(i)].color : VAL_BLUE, {}});
  }
  traces_ = std::move(traces);
  Clear();
}

// Each point stores the colour it was plotted with, so a change affects later points only and
// needs no redraw.
void StripChart::SetTraceColor(int trace, int color) {
  if (trace >= 1 && trace <= TraceCount()) traces_[static_cast<size_t>(trace - 1)].color = color;
}

int StripChart::TraceColor(int trace) const {
  if (trace < 1 || trace > TraceCount()) return VAL_BLACK;
  return traces_[static_cast<size_t>(trace - 1)].color;
}

void StripChart::SetYRange(double lo, double hi) {
  // Written this way the test turns away NaN as well, and Where can divide by hi_ - lo_.
  if (!(hi > lo)) return;
  lo_ = lo;
  hi_ = hi;
  Redraw();
}

void StripChart::Clear() {
  for (Trace& t : traces_) {
    t.ring.clear();
    t.ring.shrink_to_fit();
  }
  plotted_ = 0;
  Redraw();
}

std::vector<StripChart::Point> StripChart::Points(int trace) const {
  std::vector<Point> out;
  if (trace < 1 || trace > TraceCount()) return out;
  const std::vector<Point>& ring = traces_[static_cast<size_t>(trace - 1)].ring;
  const auto n = static_cast<long long>(ring.size());
  // A ring that has wrapped starts at the slot to be overwritten next. With 4 slots and 6 points
  // plotted, first is 2 and the order is 2, 3, 0, 1.
  const long long first = plotted_ > n ? plotted_ % n : 0;
  for (long long i = 0; i < n; ++i) out.push_back(ring[static_cast<size_t>((first + i) % n)]);
  return out;
}

QRect StripChart::PlotArea() const {
  if (!axes_.on) return rect().adjusted(kMargin, kMargin, -kMargin - 1, -kMargin - 1);
  // Room for the numbers and labels at the left and below.
  const int line = fontMetrics().height();
  // The margins come from the font, so the numbers keep their room when the font changes.
  return rect().adjusted(line + fontMetrics().horizontalAdvance(QStringLiteral("-00000.0")) + 4,
                         line / 2, -fontMetrics().horizontalAdvance(QStringLiteral("0000")) / 2 - 1,
                         -2 * line - 4);
}

void StripChart::SetAxes(const QString& xLabel, double secondsPerPoint, const QString& yLabel,
                         double scale, double offset) {
  axes_ = {true, xLabel, yLabel, secondsPerPoint, scale, offset};
  Redraw();
}

// Maps a slot and a value to image coordinates, with the first slot at the left edge and the last
// at the right. For a range of 0 to 100, 25 lies a quarter of the way up. Values out of range are
// held 2 % beyond the frame, and a chart of one point per screen draws at the left edge.
QPointF StripChart::Where(int slot, float value) const {
  const QRect a = PlotArea();
  const double x = pointsPerScreen_ > 1
                       ? a.left() + slot * double(a.width()) / (pointsPerScreen_ - 1)
                       : a.left();
  double f = (double(value) - lo_) / (hi_ - lo_);
  f = std::clamp(f, -0.02, 1.02);
  return {x, a.bottom() - f * a.height()};
}

// Everything is laid out from the whole widget and merely clipped to r. An erased band therefore
// gets back the very grid and text that stood there.
void StripChart::DrawBackground(QPainter& p, const QRect& r) const {
  p.save();
  p.setClipRect(r);
  p.fillRect(r, Qt::white);
  const QRect a = PlotArea();
  p.setPen(QPen(QColor(220, 220, 220), 0));
  for (int i = 0; i <= kGridDivisions; ++i) {
    const double x = a.left() + i * double(a.width()) / kGridDivisions;
    const double y = a.top() + i * double(a.height()) / kGridDivisions;
    p.drawLine(QPointF(x, a.top()), QPointF(x, a.bottom()));
    p.drawLine(QPointF(a.left(), y), QPointF(a.right(), y));
  }
  p.setPen(QPen(QColor(128, 128, 128), 0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(a);
  if (axes_.on) {
    p.setPen(palette().color(QPalette::WindowText));
    const int line = fontMetrics().height();
    // n points span n - 1 intervals: 101 points 0.5 s apart make 50 s, numbered 0, 10, 20 up to
    // 50.
    const double span = (pointsPerScreen_ - 1) * axes_.secondsPerPoint;
    for (int i = 0; i <= kGridDivisions; i += 2) {
      const double x = a.left() + i * double(a.width()) / kGridDivisions;
      const QString t = QString::number(span * i / kGridDivisions, 'g', 4);
      p.drawText(QRectF(x - 40, a.bottom() + 2, 80, line), Qt::AlignHCenter | Qt::AlignTop, t);
      const double y = a.bottom() - i * double(a.height()) / kGridDivisions;
      // With a range of 0 to 100, scale 0.1 and offset 4, the number at i = 4 is 4 + 0.1 * 40 = 8.
      const double v = axes_.offset + axes_.scale * (lo_ + (hi_ - lo_) * i / kGridDivisions);
      p.drawText(QRectF(0, y - line / 2.0, a.left() - 3, line), Qt::AlignRight | Qt::AlignVCenter,
                 QString::number(v, 'g', 4));
    }
    p.drawText(QRectF(a.left(), a.bottom() + line + 2, a.width(), line), Qt::AlignHCenter,
               axes_.xLabel);
    p.save();
    p.translate(0, a.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-a.height() / 2.0, 0, a.height(), line), Qt::AlignHCenter, axes_.yLabel);
    p.restore();
  }
  p.restore();
}

// Draws the newest point of slot `slot` of a trace: a segment from the
// point before it in this sweep, or a dot when it opens the sweep.
void StripChart::DrawSegment(int trace, int slot) {
  // Without an image the point is still in the ring, and Redraw draws it once the widget has a
  // size.
  if (image_.isNull()) return;
  const Trace& t = traces_[static_cast<size_t>(trace)];
  const Point& pt = t.ring[static_cast<size_t>(slot)];
  if (pt.color == VAL_TRANSPARENT || std::isnan(pt.value)) return;
  QPainter p(&image_);
  p.setClipRect(PlotArea().adjusted(0, 0, 1, 1));
  p.setPen(QPen(QColor::fromRgb(static_cast<QRgb>(pt.color)), 1.0));
  const QPointF to = Where(slot, pt.value);
  QRectF dirty(to, QSizeF(1, 1));
  // Slot 0 is not joined to the last slot, which would draw a line back across the chart. After a
  // NaN the curve starts again with a dot.
  if (slot > 0 && !std::isnan(t.ring[static_cast<size_t>(slot - 1)].value)) {
    const QPointF from = Where(slot - 1, t.ring[static_cast<size_t>(slot - 1)].value);
    p.drawLine(from, to);
    dirty = QRectF(from, to).normalized();
  } else {
    p.drawPoint(to);
  }
  update(dirty.toAlignedRect().adjusted(-2, -2, 2, 2));
}

// Values come in groups of one per trace, and an incomplete last group is dropped: 5 values for 2
// traces plot 2 points.
void StripChart::Plot(const float* values, int count) {
  if (!values || count <= 0) return;
  const int traces = TraceCount();
  for (int i = 0; i + traces <= count; i += traces) {
    const int slot = static_cast<int>(plotted_ % pointsPerScreen_);
    const bool wrapped = plotted_ >= pointsPerScreen_;
    if (wrapped && !image_.isNull()) {
      // Erase the band ahead of the newest point, where the last sweep's
      // line still stands.
      const int x0 = int(std::floor(Where(slot, 0).x())) + (slot == 0 ? 0 : 1);
      const int x1 = slot + 1 < pointsPerScreen_ ? int(std::floor(Where(slot + 1, 0).x()))
                                                 : PlotArea().right();
      // When slots lie closer than a pixel the band can be empty: with x at 10.2 and 10.6, x0 is
      // 11 and x1 is 10.
      if (x1 >= x0) {
        QPainter p(&image_);
        const QRect band(x0, 0, x1 - x0 + 1, height());
        DrawBackground(p, band);
        update(band);
      }
    }
    for (int tr = 0; tr < traces; ++tr) {
      Trace& t = traces_[static_cast<size_t>(tr)];
      const Point pt{values[i + tr], t.color};
      // While the ring fills, its size equals slot, so both branches write the same index.
      if (static_cast<int>(t.ring.size()) < pointsPerScreen_) {
        t.ring.push_back(pt);
      } else {
        t.ring[static_cast<size_t>(slot)] = pt;
      }
    }
    ++plotted_;
    // Drawing waits until the band is erased and all rings hold the new point; later traces lie on
    // top.
    for (int tr = 0; tr < traces; ++tr) DrawSegment(tr, slot);
  }
}

void StripChart::Redraw() {
  if (width() <= 0 || height() <= 0) {
    image_ = QImage();
    return;
  }
  image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image_);
  DrawBackground(p, rect());
  // DrawSegment opens its own painter on the image, and an image takes only one at a time.
  p.end();
  const int held = static_cast<int>(std::min<long long>(plotted_, pointsPerScreen_));
  const int newest = held > 0 ? static_cast<int>((plotted_ - 1) % pointsPerScreen_) : -1;
  for (int tr = 0; tr < TraceCount(); ++tr) {
    for (int s = 0; s < held; ++s) {
      // With 100 slots and 130 points the newest is in slot 29. Slot 30 holds the oldest, and its
      // segment would join the two across the gap.
      if (s == newest + 1 && plotted_ > pointsPerScreen_) continue;  // the erased band
      DrawSegment(tr, s);
    }
  }
  update();
}

void StripChart::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  if (image_.size() != size()) Redraw();
  if (image_.isNull()) return;
  p.drawImage(e->rect(), image_, e->rect());
}

void StripChart::resizeEvent(QResizeEvent*) {
  Redraw();
}

// --- timer control ---------------------------------------------------------------

TimerControl::TimerControl(QWidget* parent) : QWidget(parent) {
  setVisible(false);
  timer_.setTimerType(Qt::PreciseTimer);
  // Ticks before onTick is set pass without effect.
  QObject::connect(&timer_, &QTimer::timeout, this, [this] {
    if (onTick) onTick();
  });
  SetIntervalSeconds(seconds_);
  timer_.start();
}

void TimerControl::SetEnabledTicking(bool on) {
  enabled_ = on;
  if (!on) {
    // An active timer is left alone below, since starting it again would put off the tick that is
    // due.
    timer_.stop();
  } else if (!timer_.isActive()) {
    timer_.start();
  }
}

void TimerControl::SetIntervalSeconds(double s) {
  if (!(s > 0.0)) return;
  seconds_ = s;
  // The timer is held between 1 ms and 24 hours, while seconds_ keeps what was asked: 0.0004 ticks
  // every 1 ms but reads back as 0.0004. Zero, negative and NaN intervals change nothing.
  const double ms = std::clamp(s * 1000.0, 1.0, 24.0 * 3600.0 * 1000.0);
  timer_.setInterval(static_cast<int>(std::lround(ms)));
}

// Starts a full interval from now; a disabled timer stays stopped.
void TimerControl::Restart() {
  if (enabled_) timer_.start();
}

// --- numeric boxes ---------------------------------------------------------------

bool LeavesUndoToPanel(const QLineEdit* entry, QEvent* e) {
  // Qt asks with ShortcutOverride whether the focused widget wants a key before a shortcut gets
  // it. The boxes must skip their base class when this returns true, as that could accept the key
  // again.
  if (e->type() != QEvent::ShortcutOverride || !entry || entry->isUndoAvailable()) return false;
  if (!static_cast<QKeyEvent*>(e)->matches(QKeySequence::Undo)) return false;
  e->ignore();  // the window's shortcut may take the key
  return true;
}

void DoubleSpin::stepBy(int steps) {
  const double before = value();
  QDoubleSpinBox::stepBy(steps);
  // A step against a limit changes nothing and is not reported. The callback runs after the step,
  // so it can read the new value.
  if (value() != before && onStep) onStep();
}

void IntSpin::stepBy(int steps) {
  const int before = value();
  QSpinBox::stepBy(steps);
  if (value() != before && onStep) onStep();
}

}  // namespace runtime::ui::detail
