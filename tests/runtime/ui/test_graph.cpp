// Graph plots and cursors with a dragged cursor, and the strip chart.
#include <QTest>
#include <cmath>

#include "qcustomplot.h"
#include "runtime/ui/ui_fixture.h"
#include "runtime/ui_widgets.h"

using namespace runtime::ui;
using namespace uitest;

namespace {

// Each test gets a new panel, displayed so that the plot has a real size for pixel positions. The
// timer is stopped to keep its ticks out of events, and plot points to the widget behind
// CTRL_GRAPH, which belongs to the panel.
class Graphs : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    p = Load(0, CONTROLS);
    SetCtrlAttribute(p, CTRL_TIMER, ATTR_ENABLED, 0);
    DisplayPanel(p);
    plot = qobject_cast<QCustomPlot*>(CtrlWidget(p, CTRL_GRAPH));
    ASSERT_NE(plot, nullptr);
    events.clear();
  }
  int p = 0;
  QCustomPlot* plot = nullptr;
};

TEST_F(Graphs, PlotsKeepTheirOrderAndGoAllAtOnce) {
  float x[57], y[57];
  for (int i = 0; i < 57; ++i) {
    // x rises from -6 to 106 in steps of 2 while y falls from 106 to -6, so the first and last
    // points can be told apart in both directions.
    x[i] = -6.0f + 2.0f * i;
    y[i] = 100.0f - x[i];  // falling: an inverted characteristic
  }
  const int a = PlotXY(p, CTRL_GRAPH, x, y, 57, VAL_RED);
  const int b = PlotXY(p, CTRL_GRAPH, x, x, 57, VAL_BLUE);
  EXPECT_GT(a, 0);
  EXPECT_GT(b, a);
  ASSERT_EQ(plot->plottableCount(), 2);
  // A QCPCurve keeps its points in the order given, where a QCPGraph would sort them by x.
  auto* curve = qobject_cast<QCPCurve*>(plot->plottable(0));
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->data()->size(), 57);
  EXPECT_DOUBLE_EQ(curve->data()->at(0)->key, -6.0);
  EXPECT_DOUBLE_EQ(curve->data()->at(0)->value, 106.0);
  EXPECT_DOUBLE_EQ(curve->data()->at(56)->value, -6.0);
  EXPECT_EQ(curve->pen().color(), QColor(255, 0, 0));
  EXPECT_EQ(DeleteGraphPlot(p, CTRL_GRAPH, b, VAL_DELAYED_DRAW), 0);
  EXPECT_EQ(plot->plottableCount(), 1);
  // Plot number -1 deletes all plots. The handle a goes with them, so deleting it afterwards finds
  // nothing.
  EXPECT_EQ(DeleteGraphPlot(p, CTRL_GRAPH, -1, VAL_IMMEDIATE_DRAW), 0);
  EXPECT_EQ(plot->plottableCount(), 0);
  EXPECT_EQ(DeleteGraphPlot(p, CTRL_GRAPH, a, VAL_IMMEDIATE_DRAW), UIE_NOT_FOUND);
  EXPECT_EQ(PlotXY(p, CTRL_GRAPH, x, y, 0, VAL_RED), UIE_BAD_VALUE);
  EXPECT_EQ(PlotXY(p, CTRL_CHART, x, y, 57, VAL_RED), UIE_BAD_ATTRIBUTE);
}

TEST_F(Graphs, CursorsForEveryAnchor) {
  ASSERT_EQ(SetCtrlAttribute(p, CTRL_GRAPH, ATTR_NUM_CURSORS, 51), 0);
  // Each cursor is one item in the plot, so the item count shows whether cursors were really
  // created and removed.
  EXPECT_EQ(plot->itemCount(), 51);
  for (int c = 1; c <= 51; ++c) {
    SetCursorAttribute(p, CTRL_GRAPH, c, ATTR_CURSOR_POINT_STYLE, VAL_SOLID_CIRCLE);
    SetCursorAttribute(p, CTRL_GRAPH, c, ATTR_CROSS_HAIR_STYLE, VAL_NO_CROSS);
    SetCursorAttribute(p, CTRL_GRAPH, c, ATTR_CURSOR_MODE, 0);
    SetCursorAttribute(p, CTRL_GRAPH, c, ATTR_CURSOR_COLOR, VAL_RED);
    // Every cursor gets its own position, so a mix-up shows: cursor 51 must read back as 102 and
    // 153.
    SetGraphCursor(p, CTRL_GRAPH, c, 2.0 * c, 3.0 * c);
  }
  SetCursorAttribute(p, CTRL_GRAPH, 1, ATTR_CURSOR_MODE, 1);
  int v = 0;
  GetCursorAttribute(p, CTRL_GRAPH, 51, ATTR_CURSOR_POINT_STYLE, &v);
  EXPECT_EQ(v, VAL_SOLID_CIRCLE);
  GetCursorAttribute(p, CTRL_GRAPH, 1, ATTR_CURSOR_MODE, &v);
  EXPECT_EQ(v, 1);
  double x = 0, y = 0;
  GetGraphCursor(p, CTRL_GRAPH, 51, &x, &y);
  EXPECT_DOUBLE_EQ(x, 102.0);
  EXPECT_DOUBLE_EQ(y, 153.0);
  // Reducing the number removes cursors from the upper end. Cursor 1 stays, and number 2 is out of
  // range from here on.
  SetCtrlAttribute(p, CTRL_GRAPH, ATTR_NUM_CURSORS, 1);
  EXPECT_EQ(plot->itemCount(), 1);
  GetCtrlAttribute(p, CTRL_GRAPH, ATTR_NUM_CURSORS, &v);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(GetGraphCursor(p, CTRL_GRAPH, 2, &x, &y), UIE_BAD_VALUE);
  EXPECT_EQ(SetCtrlAttribute(p, CTRL_GRAPH, ATTR_NUM_CURSORS, kMaxCursors + 1), UIE_BAD_VALUE);
}

TEST_F(Graphs, DraggingTheUserCursorRaisesValueChangedWithItsNewPosition) {
  SetCtrlAttribute(p, CTRL_GRAPH, ATTR_NUM_CURSORS, 2);
  // Mode 1 lets the user drag the cursor, mode 0 fixes it to where the code put it.
  SetCursorAttribute(p, CTRL_GRAPH, 1, ATTR_CURSOR_MODE, 1);
  SetCursorAttribute(p, CTRL_GRAPH, 2, ATTR_CURSOR_MODE, 0);
  SetGraphCursor(p, CTRL_GRAPH, 1, 0.0, 0.0);
  SetGraphCursor(p, CTRL_GRAPH, 2, 100.0, 100.0);
  // Brings the axes and the plot area up to date, since the pixel positions below are computed
  // from them.
  plot->replot();
  auto pixel = [this](double x, double y) {
    return QPoint(int(std::lround(plot->xAxis->coordToPixel(x))),
                  int(std::lround(plot->yAxis->coordToPixel(y))));
  };
  QTest::mousePress(plot, Qt::LeftButton, {}, pixel(0.0, 0.0));
  QTest::mouseMove(plot, pixel(30.0, 40.0));
  QTest::mouseMove(plot, pixel(50.0, 75.0));
  QTest::mouseRelease(plot, Qt::LeftButton, {}, pixel(50.0, 75.0));
  // Two moves with the button held, so at least two events. Each must be a value change of the
  // graph itself, which doesn't say which cursor moved.
  ASSERT_GE(events.size(), 2u);
  for (const Event& e : events) EXPECT_EQ(e, (Event{p, CTRL_GRAPH, EVENT_VAL_CHANGED}));
  double x = 0, y = 0;
  GetGraphCursor(p, CTRL_GRAPH, 1, &x, &y);
  // The mouse works in whole pixels, so the position can be off by up to the value of one pixel. A
  // range of 100 over 400 pixels, for example, allows 0.25.
  const double perPixelX = plot->xAxis->range().size() / plot->axisRect()->width();
  const double perPixelY = plot->yAxis->range().size() / plot->axisRect()->height();
  EXPECT_NEAR(x, 50.0, perPixelX);
  EXPECT_NEAR(y, 75.0, perPixelY);
  GetGraphCursor(p, CTRL_GRAPH, 2, &x, &y);  // the fixed marker stays
  EXPECT_DOUBLE_EQ(x, 100.0);
  EXPECT_DOUBLE_EQ(y, 100.0);
  events.clear();
  QTest::mouseMove(plot, pixel(60.0, 60.0));  // released: moving does nothing
  EXPECT_TRUE(events.empty());
}

TEST_F(Graphs, StripChartKeepsOnePointPerCallWithItsColourAndIsBounded) {
  // The stored points can't be read through the control functions used here, so the test looks
  // into the chart widget itself.
  auto* chart = dynamic_cast<runtime::ui::detail::StripChart*>(CtrlWidget(p, CTRL_CHART));
  ASSERT_NE(chart, nullptr);
  SetCtrlAttribute(p, CTRL_CHART, ATTR_POINTS_PER_SCREEN, 5);
  const float values[] = {10, 20, 30, 30, 50, 60, 70};
  // A point takes the trace colour in force when it is plotted. Later changes must leave the
  // earlier points alone, as the mix of colours below shows.
  SetTraceAttribute(p, CTRL_CHART, 1, ATTR_TRACE_COLOR, VAL_BLUE);
  for (int i = 0; i < 3; ++i) PlotStripChart(p, CTRL_CHART, &values[i], 1);
  SetTraceAttribute(p, CTRL_CHART, 1, ATTR_TRACE_COLOR, VAL_TRANSPARENT);  // a failed sample
  // A transparent sample is stored like any other and uses up one of the five places.
  PlotStripChart(p, CTRL_CHART, &values[3], 1);
  SetTraceAttribute(p, CTRL_CHART, 1, ATTR_TRACE_COLOR, VAL_RED);
  PlotStripChart(p, CTRL_CHART, &values[4], 1);
  auto pts = chart->Points(1);
  ASSERT_EQ(pts.size(), 5u);
  const int colours[] = {VAL_BLUE, VAL_BLUE, VAL_BLUE, VAL_TRANSPARENT, VAL_RED};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(pts[i].value, values[i]);
    EXPECT_EQ(pts[i].color, colours[i]);
  }
  // Passes values[5] and values[6] in one call. Seven points against a limit of five drop 10 and
  // 20, so the oldest left is 30.
  PlotStripChart(p, CTRL_CHART, &values[5], 2);  // two more: the oldest two go
  pts = chart->Points(1);
  ASSERT_EQ(pts.size(), 5u);
  EXPECT_EQ(pts.front().value, 30.0f);
  EXPECT_EQ(pts.back().value, 70.0f);
  ClearStripChart(p, CTRL_CHART);
  EXPECT_TRUE(chart->Points(1).empty());

  SetCtrlAttribute(p, CTRL_CHART, ATTR_POINTS_PER_SCREEN, 1000);
  for (int i = 0; i < 10003; ++i) {
    const float v = float(i % 100);
    PlotStripChart(p, CTRL_CHART, &v, 1);
  }
  EXPECT_EQ(chart->Points(1).size(), 1000u);
  // The last i is 10002, and 10002 % 100 is 2.
  EXPECT_EQ(chart->Points(1).back().value, 2.0f);
}

TEST_F(Graphs, ATransparentPointLeavesAGapOnTheScreen) {
  auto* chart = CtrlWidget(p, CTRL_CHART);
  // With three points per screen the samples lie at the left edge, the middle and the right edge,
  // so a quarter and three quarters of the width fall between two samples.
  SetCtrlAttribute(p, CTRL_CHART, ATTR_POINTS_PER_SCREEN, 3);
  const float v = 50.0f;
  SetTraceAttribute(p, CTRL_CHART, 1, ATTR_TRACE_COLOR, VAL_BLUE);
  PlotStripChart(p, CTRL_CHART, &v, 1);
  SetTraceAttribute(p, CTRL_CHART, 1, ATTR_TRACE_COLOR, VAL_TRANSPARENT);
  PlotStripChart(p, CTRL_CHART, &v, 1);
  SetTraceAttribute(p, CTRL_CHART, 1, ATTR_TRACE_COLOR, VAL_BLUE);
  PlotStripChart(p, CTRL_CHART, &v, 1);
  const QImage image = chart->grab().toImage();
  const int y = chart->height() / 2;  // 50 of 0..100
  // Looks two pixels up and down from the middle, and accepts any clearly blue shade, so that
  // rounding and smoothed line edges don't decide the result.
  auto blueAround = [&](int x) {
    for (int dy = -2; dy <= 2; ++dy) {
      const QColor c = image.pixelColor(x, y + dy);
      if (c.blue() > 200 && c.red() < 100) return true;
    }
    return false;
  };
  // A line piece takes the colour of the sample it leads to: the transparent sample 1 hides the
  // piece before it, the blue sample 2 shows the one after.
  EXPECT_FALSE(blueAround(chart->width() / 4));     // between samples 0 and 1
  EXPECT_TRUE(blueAround(chart->width() * 3 / 4));  // between samples 1 and 2
}

}  // namespace
