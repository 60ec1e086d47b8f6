#pragma once
// The widgets Designer does not know, made by the form loader: the LED, the
// strip chart, the timer control, and the numeric boxes that report an
// arrow step separately from typing.
#include <QColor>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace runtime::ui::detail {

class Led : public QWidget {
 public:
  explicit Led(QWidget* parent);
  void SetLit(bool lit);
  bool Lit() const { return lit_; }
  void SetOnColor(const QColor& c);
  QColor OnColor() const { return on_; }
  QSize sizeHint() const override { return {18, 18}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool lit_ = false;
  QColor on_{0, 255, 0};
};

// One point per call per trace, drawn incrementally into a cached image so
// that a point costs the same however many are on the screen; the data are
// a ring of the last points-per-screen values per trace. When the screen is
// full the chart sweeps: it starts again at the left, erasing ahead of the
// newest point.
class StripChart : public QWidget {
 public:
  explicit StripChart(QWidget* parent);
  void SetPointsPerScreen(int n);  // clears
  int PointsPerScreen() const { return pointsPerScreen_; }
  void SetTraceCount(int n);  // clears
  int TraceCount() const { return static_cast<int>(traces_.size()); }
  void SetTraceColor(int trace, int color);  // 1-based, VAL_ color
  int TraceColor(int trace) const;
  void SetYRange(double lo, double hi);
  // Numbered axes: the time of each point from the first (secondsPerPoint
  // apart) below, and on the left the plotted values as shown = offset +
  // scale * value, each with its label. Without a call the chart has none.
  void SetAxes(const QString& xLabel, double secondsPerPoint, const QString& yLabel, double scale,
               double offset);
  QString XLabel() const { return axes_.xLabel; }
  QString YLabel() const { return axes_.yLabel; }
  double SecondsPerPoint() const { return axes_.secondsPerPoint; }
  double Shown(double value) const { return axes_.offset + axes_.scale * value; }
  void Plot(const float* values, int count);  // one value per trace in turn
  void Clear();
  // Points held for trace (1-based), oldest first; colour VAL_TRANSPARENT for gaps.
  struct Point {
    float value;
    int color;
  };
  std::vector<Point> Points(int trace) const;
  long long Plotted() const { return plotted_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  struct Trace {
    int color;
    std::vector<Point> ring;  // capacity pointsPerScreen_
  };
  QRect PlotArea() const;
  QPointF Where(int slot, float value) const;
  void DrawBackground(QPainter& p, const QRect& r) const;
  void DrawSegment(int trace, int slot);
  void Redraw();
  int pointsPerScreen_ = 100;
  std::vector<Trace> traces_;
  long long plotted_ = 0;  // points plotted per trace since the last clear
  double lo_ = 0.0, hi_ = 100.0;
  struct Axes {
    bool on = false;
    QString xLabel, yLabel;
    double secondsPerPoint = 1.0, scale = 1.0, offset = 0.0;
  } axes_;
  QImage image_;
};

// A hidden control that ticks at its interval.
class TimerControl : public QWidget {
 public:
  explicit TimerControl(QWidget* parent);
  void SetEnabledTicking(bool on);
  bool EnabledTicking() const { return enabled_; }
  void SetIntervalSeconds(double s);
  double IntervalSeconds() const { return seconds_; }
  void Restart();
  std::function<void()> onTick;

 private:
  QTimer timer_;
  bool enabled_ = true;
  double seconds_ = 1.0;
};

// Numeric boxes: the loader makes these instead of the plain Qt classes so
// that an arrow step can commit at once.
// An entry that has no typing of its own to undo leaves the undo key to
// the panel (the characteristic editor's Ctrl+Z).
bool LeavesUndoToPanel(const QLineEdit* entry, QEvent* e);

class DoubleSpin : public QDoubleSpinBox {
 public:
  explicit DoubleSpin(QWidget* parent) : QDoubleSpinBox(parent) {}
  void stepBy(int steps) override;
  std::function<void()> onStep;

 protected:
  bool event(QEvent* e) override {
    return LeavesUndoToPanel(lineEdit(), e) ? false : QDoubleSpinBox::event(e);
  }
};
class IntSpin : public QSpinBox {
 public:
  explicit IntSpin(QWidget* parent) : QSpinBox(parent) {}
  void stepBy(int steps) override;
  std::function<void()> onStep;

 protected:
  bool event(QEvent* e) override {
    return LeavesUndoToPanel(lineEdit(), e) ? false : QSpinBox::event(e);
  }
};

}  // namespace runtime::ui::detail
