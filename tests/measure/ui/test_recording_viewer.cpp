// The recording viewer on a recorded file: the points it plots, failed
// samples as gaps, the trip state on its own axis, and the CSV and pictures
// it exports, through its real buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>

#include "measure/measdisp_panel.h"
#include "measure/recording.h"
#include "measure/recview_ui.h"
#include "qcustomplot.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "support/modes_fixture.h"

using namespace ids;

namespace modestest {
namespace {

namespace ui = runtime::ui;

// Five samples 0.50 s apart, so sample i lies at i * 0.5 s: the tooltip probe at 1.5 s meets the
// fourth, 10:59:31 with 19.50 mA. The third has the status -- and is the one failed sample,
// although a number stands in its value column.
const char kRun[] =
    "PUMP 3\r\n========================\r\nTAG: FT-101\r\n   4.00 <->   20.00 [mA]\r\n"
    "   0.50 [s]\r\n05.03.2026,mA,Tripped,COM status\r\n"
    "10:59:30,   4.00,Not tripped,OK\r\n10:59:30,   8.00,Not tripped,OK\r\n"
    "10:59:31,   8.00,Not tripped,--\r\n10:59:31,  19.50,Tripped,OK\r\n"
    "10:59:32,  19.00,Tripped,OK\r\n";

struct Viewed {
  int shown = 0;
  size_t points = 0, gaps = 0, statePoints = 0;
  std::string xLabel, yLabel, y2Label, info, tip;
  bool zoomAndPan = false;
  bool zoomed = false, backHome = false;  // by the wheel; by a double-click
  double yLow = 0, yHigh = 0;             // the value axis as first shown
};

class RecordingViewer : public ModesTest {
 protected:
  // Opens the file in the viewer; while it waits, looks at it, presses the
  // given buttons and closes it.
  Viewed View(const std::string& path, std::vector<int> buttons = {}) {
    Viewed v;
    buttons.push_back(RECVIEW_CLOSE);
    ui::SetModalHook([&](ui::ModalMoment moment, int panel) {
      if (moment != ui::ModalMoment::WaitStarted || panel <= 0) return;
      auto* plot = qobject_cast<QCustomPlot*>(ui::CtrlWidget(panel, RECVIEW_GRAPH));
      if (!plot) return;
      // The viewer waits again after each button it handled: one press a wait.
      if (v.shown++) {
        if (!buttons.empty()) {
          const int b = buttons.front();
          buttons.erase(buttons.begin());
          Click(panel, b);
        }
        return;
      }
      v.points = static_cast<size_t>(plot->graph(0)->data()->size());
      for (auto it = plot->graph(0)->data()->constBegin(); it != plot->graph(0)->data()->constEnd();
           ++it)
        v.gaps += std::isnan(it->value) ? 1 : 0;
      if (plot->graphCount() > 1)
        v.statePoints = static_cast<size_t>(plot->graph(1)->data()->size());
      v.xLabel = plot->xAxis->label().toStdString();
      v.yLabel = plot->yAxis->label().toStdString();
      v.y2Label = plot->yAxis2->visible() ? plot->yAxis2->label().toStdString() : "";
      v.zoomAndPan = plot->interactions().testFlag(QCP::iRangeDrag) &&
                     plot->interactions().testFlag(QCP::iRangeZoom);
      // Zoomed in with the wheel, then back with a double-click.
      v.yLow = plot->yAxis->range().lower;
      v.yHigh = plot->yAxis->range().upper;
      const QCPRange home = plot->xAxis->range();
      const QPointF middle(plot->width() / 2.0, plot->height() / 2.0);
      QWheelEvent wheel(middle, plot->mapToGlobal(middle), QPoint(), QPoint(0, 480), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(plot, &wheel);
      v.zoomed = plot->xAxis->range().size() < home.size() * 0.9;
      QTest::mouseDClick(plot, Qt::LeftButton, Qt::NoModifier, middle.toPoint());
      v.backHome =
          plot->xAxis->range().lower == home.lower && plot->xAxis->range().upper == home.upper;
      ui::GetCtrlVal(panel, RECVIEW_INFO, &v.info);
      const QString shots = qEnvironmentVariable("QD_SCREENSHOTS");
      if (QWidget* window = ui::PanelWindow(panel); window && !shots.isEmpty())
        window->grab().save(shots + QStringLiteral("/recording_viewer_window.png"));
      // The tooltip of the sample under the mouse.
      const int px = static_cast<int>(plot->xAxis->coordToPixel(1.5));
      const QPoint at(px, plot->height() / 2);
      QHelpEvent tip(QEvent::ToolTip, at, plot->mapToGlobal(at));
      QCoreApplication::sendEvent(plot, &tip);
      v.tip = QToolTip::text().toStdString();
      const int b = buttons.front();
      buttons.erase(buttons.begin());
      Click(panel, b);
    });
    measure::ShowRecording(testsupport::TheWindow(), path);
    return v;
  }
};

TEST_F(RecordingViewer, PlotsEverySampleWithGapsAndTheTripState) {
  Start();
  const std::string dat = File("run.dat");
  std::ofstream(dat, std::ios::binary) << kRun;
  const Viewed v = View(dat);
  EXPECT_GE(v.shown, 1);
  EXPECT_EQ(v.points, 5u);
  EXPECT_EQ(v.gaps, 1u);  // the failed sample breaks the line
  EXPECT_EQ(v.statePoints, 5u);
  EXPECT_EQ(v.xLabel, "Time since the first sample [s]");
  EXPECT_EQ(v.yLabel, "Measured value [mA]");
  EXPECT_EQ(v.y2Label, "Trip state");
  EXPECT_TRUE(v.zoomAndPan);
  EXPECT_TRUE(v.zoomed);
  EXPECT_TRUE(v.backHome);
  EXPECT_NE(v.info.find("FT-101"), std::string::npos) << v.info;
  EXPECT_NE(v.info.find("5 samples, 1 failed"), std::string::npos) << v.info;
  EXPECT_EQ(v.tip, "10:59:31: 19.50 mA");
}

// A chart of part of a file passes for the whole run unless the viewer says
// what it left out: lines that were no sample, and lines past the limit.
TEST_F(RecordingViewer, SaysWhatItLeftOutOfTheFile) {
  Start();
  const std::string header(kRun, std::string_view(kRun).find("10:59:30"));
  struct Case {
    const char* what;
    std::string body;
    const char* cut;      // expected in the info line, or nullptr for absent
    const char* skipped;  // likewise
  };
  const std::string blanks(static_cast<size_t>(measure::kMaxRecordingLines) * 2, '\n');
  const Case cases[] = {
      {"whole and readable", kRun, nullptr, nullptr},
      {"two damaged lines",
       std::string(kRun) + "10:59:33,abc,Tripped,OK\r\n\x01\x02\r\n10:59:34,  18.00,Tripped,OK\r\n",
       nullptr, "Lines that could not be read as samples and were skipped: 2"},
      {"beyond the line limit", header + "10:59:30,   4.00,Not tripped,OK\r\n" + blanks,
       "only the first 1000000 were read.", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dat = File("cut.dat");
    std::ofstream(dat, std::ios::binary | std::ios::trunc) << c.body;
    const Viewed v = View(dat);
    ASSERT_GE(v.shown, 1);
    EXPECT_EQ(v.info.find("more lines than any recording") != std::string::npos, c.cut != nullptr)
        << v.info;
    if (c.cut) {
      EXPECT_NE(v.info.find(c.cut), std::string::npos) << v.info;
    }
    EXPECT_EQ(v.info.find("were skipped") != std::string::npos, c.skipped != nullptr) << v.info;
    if (c.skipped) {
      EXPECT_NE(v.info.find(c.skipped), std::string::npos) << v.info;
    }
  }
}

TEST_F(RecordingViewer, ExportsTheCsvBytesAndPictures) {
  Start();
  const std::string dat = File("run.dat");
  std::ofstream(dat, std::ios::binary) << kRun;
  // Handed out in the order of the buttons below: the CSV button gets the first name, the two
  // picture presses the other two. The same button thus writes PNG or PDF by the ending of the
  // name.
  std::vector<std::string> answers = {File("run.csv"), File("run.png"), File("run.pdf")};
  ui::SetFileSelectAnswerer([&](const ui::FileSelectRequest&) {
    std::string a = answers.front();
    answers.erase(answers.begin());
    return a;
  });
  View(dat, {RECVIEW_CSV, RECVIEW_PICTURE, RECVIEW_PICTURE});
  // The failed sample keeps its line with time and unit but has empty value and trip fields, so a
  // reader of the CSV cannot take its 8.00 for a measurement.
  EXPECT_EQ(ReadFile(File("run.csv")),
            "time,value,unit,trip\n10:59:30,4.00,mA,0\n10:59:30,8.00,mA,0\n10:59:31,,mA,\n"
            "10:59:31,19.50,mA,1\n10:59:32,19.00,mA,1\n");
  // The PNG signature has one byte before its letters, hence the offset 1.
  EXPECT_EQ(ReadFile(File("run.png")).substr(1, 3), "PNG");
  EXPECT_EQ(ReadFile(File("run.pdf")).substr(0, 4), "%PDF");
  const QString shots = qEnvironmentVariable("QD_SCREENSHOTS");
  if (!shots.isEmpty())
    QFile::copy(QString::fromStdString(File("run.png")), shots + "/recording_viewer.png");
}

// The first row from the top with a dark pixel in the middle third of a
// picture: where a centred caption (or, without one, the chart) begins.
int FirstDarkRow(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = image.width() / 3; x < image.width() * 2 / 3; ++x)
      if (qGray(image.pixel(x, y)) < 128) return y;
  return image.height();
}

// A damaged value of 10^30 would flatten the run into a line at the bottom
// of the chart: the axis keeps to the readings and the viewer counts it.
TEST_F(RecordingViewer, AValueFarOffTheScaleIsToldNotFitted) {
  Start();
  const std::string dat = File("far.dat");
  std::ofstream(dat, std::ios::binary)
      << kRun << "10:59:33,1000000000000000019884624838656.00,Tripped,OK\r\n";
  const Viewed v = View(dat);
  ASSERT_GE(v.shown, 1);
  EXPECT_EQ(v.points, 6u);  // still in the data: the tooltip shows it
  EXPECT_LT(v.yHigh, 25.0);
  EXPECT_GT(v.yLow, 0.0);
  EXPECT_NE(v.info.find("beyond the chart's scale: 1"), std::string::npos) << v.info;
  std::ofstream(dat, std::ios::binary | std::ios::trunc) << kRun;
  EXPECT_EQ(View(dat).info.find("beyond"), std::string::npos);
}

// A picture travels without the window: it names the run above the chart,
// and the chart on screen stays as it was.
TEST_F(RecordingViewer, APictureIsCaptionedWithTagFileAndDate) {
  Start();
  const std::string dat = File("pump3.dat");
  std::ofstream(dat, std::ios::binary) << kRun;
  ui::SetFileSelectAnswerer([&](const ui::FileSelectRequest&) { return File("pump3.png"); });
  int waits = 0, rowsAfter = -1;
  QImage plain;
  ui::SetModalHook([&](ui::ModalMoment moment, int panel) {
    if (moment != ui::ModalMoment::WaitStarted || panel <= 0) return;
    auto* plot = qobject_cast<QCustomPlot*>(ui::CtrlWidget(panel, RECVIEW_GRAPH));
    if (!plot) return;
    if (waits++ == 0) {
      Click(panel, RECVIEW_PICTURE);
      return;
    }
    rowsAfter = plot->plotLayout()->rowCount();
    plain = plot->toPixmap(std::max(plot->width(), 640), std::max(plot->height(), 400)).toImage();
    Click(panel, RECVIEW_CLOSE);
  });
  measure::ShowRecording(testsupport::TheWindow(), dat);
  ASSERT_EQ(waits, 2);
  EXPECT_EQ(rowsAfter, 1);  // the caption's row is gone again
  QImage picture(QString::fromStdString(File("pump3.png")));
  ASSERT_FALSE(picture.isNull());
  ASSERT_EQ(picture.size(), plain.size());
  // Text in the top band where the screen's chart has none there.
  EXPECT_LT(FirstDarkRow(picture), 12);
  EXPECT_GT(FirstDarkRow(plain), FirstDarkRow(picture) + 8);
  const QString shots = qEnvironmentVariable("QD_SCREENSHOTS");
  if (!shots.isEmpty()) picture.save(shots + "/recording_viewer_caption.png");
}

TEST_F(RecordingViewer, AFileThatIsNoRecordingGetsAMessage) {
  Start();
  std::string said;
  ui::SetGenericMessageAnswerer([&](const std::string&, const std::string& text) {
    said = text;
    return 1;
  });
  const std::string junk = File("junk.dat");
  // The explicit length is needed because the text starts with a zero byte, where a plain C string
  // would already end.
  std::ofstream(junk, std::ios::binary) << std::string("\x00\xff\x1b[2J\n,,,\n", 10);
  EXPECT_EQ(View(junk).shown, 0);
  EXPECT_EQ(said, "This is not a measurement file, or it cannot be read.");
  // Cleared so that the last check sees the message for the folder and not the one for the junk
  // file.
  said.clear();
  EXPECT_EQ(View(Dir()).shown, 0);  // a folder
  EXPECT_FALSE(said.empty());
}

// The menu item and the display's button both ask for the file.
TEST_F(RecordingViewer, MenuAndDisplayButtonOpenIt) {
  Start();
  const std::string dat = File("run.dat");
  std::ofstream(dat, std::ios::binary) << kRun;
  int asked = 0;
  ui::SetFileSelectAnswerer([&](const ui::FileSelectRequest& r) {
    ++asked;
    EXPECT_EQ(r.defaultSpec, "*.dat");
    return std::string();  // cancelled
  });
  QAction* item = ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_OPEN_RECORDING);
  ASSERT_NE(item, nullptr);
  item->trigger();
  OpenDisplay();
  Click(testsupport::Shell().measdisp, MEASDISP_VIEWREC);
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace modestest
