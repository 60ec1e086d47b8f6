// Recording runs on the measured-value display against the virtual device:
// the samples plotted and recorded, their times, failed samples, the file's
// header byte for byte, and the file closed on every way a run ends.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "adjust/adjust_ui.h"
#include "link/kommun.h"
#include "measure/measdisp_panel.h"
#include "measure/measdisp_ui.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/clock.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "runtime/ui_widgets.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/window_ui.h"
#include "simulate/simulat_ui.h"
#include "support/modes_fixture.h"
#include "transfer/transfer.h"

using namespace ids;

namespace modestest {
namespace {

namespace ui = runtime::ui;
using ui::detail::StripChart;

// Splits at CR LF. An end at the very last byte adds no empty line, so "a\r\nb\r\n" gives two
// lines. A tail without its line end is kept and marked, which lets RunEnd detect a line cut
// short.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(at) + "<no line end>");
      break;
    }
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

StripChart* Chart(int control) {
  return dynamic_cast<StripChart*>(ui::CtrlWidget(testsupport::Shell().measdisp, control));
}

// Whether descriptor fd is open on the file at path (a closed number may be
// taken again by anything else at once).
bool FdOnFile(int fd, const std::string& path) {
  // F_GETFD fails on a closed descriptor, which settles the case without looking at the path.
  if (fd < 0 || ::fcntl(fd, F_GETFD) == -1) return false;
  char target[4096] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  // readlink adds no terminator and returns the length, so the string below is built from n.
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
  // The link under /proc names the resolved path, so the expected path is resolved as well before
  // the two are compared. realpath allocates the result, which is freed below, and gives null for
  // a file that does not exist.
  char* real = ::realpath(path.c_str(), nullptr);
  const bool same = n > 0 && real && std::string(target, static_cast<std::size_t>(n)) == real;
  std::free(real);
  return same;
}

class Recording : public ModesTest {
 protected:
  // Opens the options popup, sets what is given and closes it again.
  void SetOptions(int samples, double seconds, const std::string& file) {
    Click(testsupport::Shell().measdisp, MEASDISP_OPTIONS);
    const int opt = testsupport::Measurement().optionimage;
    ASSERT_GT(opt, 0);
    if (samples > 0) Commit(opt, MEASOPT_SAMPLES, samples);
    if (seconds > 0) Commit(opt, MEASOPT_INTERVAL, seconds);
    if (!file.empty()) {
      ui::SetFileSelectAnswerer([file](const ui::FileSelectRequest&) { return file; });
      Click(opt, MEASOPT_SAVETOFILE);
    }
    Click(opt, MEASOPT_CLOSE);
    EXPECT_EQ(testsupport::Measurement().optionimage, 0);
  }
  void StartRun() { Click(testsupport::Shell().measdisp, MEASDISP_START); }
  // Opens the options popup, clicks "record to file" and closes it again.
  void ToggleRecordToFile() {
    Click(testsupport::Shell().measdisp, MEASDISP_OPTIONS);
    ASSERT_GT(testsupport::Measurement().optionimage, 0);
    Click(testsupport::Measurement().optionimage, MEASOPT_SAVETOFILE);
    Click(testsupport::Measurement().optionimage, MEASOPT_CLOSE);
  }
};

TEST_F(Recording, RunOfNIntervalsPlotsAndRecordsNPlusOneSamples) {
  Start();
  OpenDisplay();
  const std::string file = File("run.dat");
  SetOptions(3, 0, file);
  StartRun();
  ASSERT_NE(testsupport::Measurement().MeasFileHandle, -1);
  Tick(4);
  EXPECT_EQ(testsupport::Measurement().run.MeasStarted, 1);
  Tick();  // sample N + 1 ends the run
  EXPECT_EQ(testsupport::Measurement().run.MeasStarted, 0);
  EXPECT_EQ(testsupport::Measurement().run.measIX, 3 + 3);
  EXPECT_EQ(testsupport::Measurement().MeasFileHandle, -1);
  EXPECT_EQ(Chart(MEASDISP_CHART)->Plotted(), 4);
  EXPECT_EQ(Chart(MEASDISP_TRIPCHART)->Plotted(), 4);
  const std::string bytes = ReadFile(file);
  EXPECT_EQ(Lines(bytes).size(), 6u + 4u);
  // Later ticks only poll.
  Tick(3);
  EXPECT_EQ(ReadFile(file), bytes);
  EXPECT_EQ(Chart(MEASDISP_CHART)->Plotted(), 4);
  EXPECT_EQ(testsupport::Measurement().run.measIX, 6);
}

TEST_F(Recording, DefaultRunEndsFiveHundredSecondsAfterItsStart) {
  Start();
  OpenDisplay();
  StartRun();
  std::string start, end, date;
  ui::GetCtrlVal(testsupport::Shell().measdisp, MEASDISP_STARTTIME, &start);
  ui::GetCtrlVal(testsupport::Shell().measdisp, MEASDISP_ENDTIME, &end);
  ui::GetCtrlVal(testsupport::Shell().measdisp, MEASDISP_DATE, &date);
  EXPECT_EQ(start, "10:59:30");
  EXPECT_EQ(end, "11:07:50");
  EXPECT_EQ(date, "05.03.2026");
}

struct TimeCase {
  const char* name;
  runtime::DateTime start;
  int samples;
  double seconds;
  // The number of the sample whose line is checked, counted from 0.
  int sample;
  const char* expected;
};

class SampleTimes : public Recording, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(SampleTimes, FollowFromTheSampleNumber) {
  const TimeCase& c = GetParam();
  // The clock stands still at the start time while the ticks follow at once. A line can only show
  // a later time if it is worked out from the start, the sample number and the interval.
  runtime::FixClock(c.start);
  Start();
  OpenDisplay();
  const std::string file = File("times.dat");
  SetOptions(c.samples, c.seconds, file);
  StartRun();
  // N + 1 ticks take every sample but do not end the run. The file is read while still open, so
  // each line must have reached it by the end of its tick.
  Tick(c.samples + 1);
  const auto lines = Lines(ReadFile(file));
  ASSERT_EQ(lines.size(), 6u + c.samples + 1u);
  EXPECT_EQ(lines[6 + c.sample].substr(0, 9), std::string(c.expected) + ",");
}

// Fractions of a second are cut off, not rounded: with 0.5 s, sample 1 at 0.5 s still shows
// 08:00:00 and sample 3 at 1.5 s shows 08:00:01. Past midnight the time starts again from zero:
// 23:59:50 plus 15 s is 00:00:05.
INSTANTIATE_TEST_SUITE_P(
    Cases, SampleTimes,
    ::testing::Values(TimeCase{"AcrossTheHour", {2026, 3, 5, 10, 59, 30}, 40, 1.0, 40, "11:00:10"},
                      TimeCase{"AcrossMidnight", {2026, 3, 5, 23, 59, 50}, 15, 1.0, 15, "00:00:05"},
                      TimeCase{"HalfSecondSample0", {2026, 3, 5, 8, 0, 0}, 4, 0.5, 0, "08:00:00"},
                      TimeCase{"HalfSecondSample1", {2026, 3, 5, 8, 0, 0}, 4, 0.5, 1, "08:00:00"},
                      TimeCase{"HalfSecondSample2", {2026, 3, 5, 8, 0, 0}, 4, 0.5, 2, "08:00:01"},
                      TimeCase{"HalfSecondSample3", {2026, 3, 5, 8, 0, 0}, 4, 0.5, 3, "08:00:01"}),
    NameOf{});

TEST(SampleTimeText, CarriesRunsLongerThanAnHour) {
  char out[measure::kTimeSize];
  measure::SampleTime(10, 59, 30, 10003.0f, out);  // 2 h 46 min 43 s later
  EXPECT_STREQ(out, "13:46:13");
  // The options allow at most 10003 intervals of 3600 s, so this is the longest run. Whole days
  // are dropped: 23 h + 19 h = 42 h, less 24 h, is 18 h. The product, 36010800, is still exact as
  // a float.
  measure::SampleTime(23, 0, 0, 10003.0f * 3600.0f, out);
  EXPECT_STREQ(out, "18:00:00");  // 10003 h is 416 days and 19 h
}

TEST_F(Recording, HeaderWithTripColumnByteForByte) {
  // Descriptor with a line break and a tag, packed into the device's words
  // (first byte of each pair in the low byte).
  model::Konfig texts;
  char descr[49] = "LINE ONE\nPUMP 7";
  char tag[9] = "FT-101";
  model::PackASCII(texts.Descr, descr, model::kDescrBytes, '\n');
  model::PackASCII(texts.Tag, tag, model::kTagBytes, '\n');
  for (int w = 0; w < 18; ++w)
    Device().SetWord(40 + w,
                     static_cast<uint16_t>(texts.Descr[2 * w + 1] << 8 | texts.Descr[2 * w]));
  for (int w = 0; w < 3; ++w)
    Device().SetWord(58 + w, static_cast<uint16_t>(texts.Tag[2 * w + 1] << 8 | texts.Tag[2 * w]));
  Start();
  OpenDisplay();
  ASSERT_EQ(testsupport::TheWindow().session.link.ReqAlarmState, 1);
  const std::string file = File("header.dat");
  SetOptions(0, 0, file);
  StartRun();
  EXPECT_EQ(ReadFile(file),
            "LINE ONE\r\nPUMP 7\r\n"
            "========================\r\n"
            "TAG: FT-101\r\n"
            "   4.00 <->   20.00 [mA]\r\n"
            "   1.00 [s]\r\n"
            "05.03.2026,mA,Tripped,COM status\r\n");
}

TEST(MeasDataLine, ValueFillsSevenCharactersOrMore) {
  // The value has two decimals in a field of at least 7 characters: 4.00 is padded with three
  // spaces, 1234.57 just fits and 12345.00 widens the field rather than being cut. A null trip
  // text leaves out the column with its comma.
  EXPECT_EQ(measure::MeasDataLine("10:59:30", 1234.567f, "Tripped", "OK"),
            "10:59:30,1234.57,Tripped,OK");
  EXPECT_EQ(measure::MeasDataLine("10:59:30", 12345.0f, nullptr, "--"), "10:59:30,12345.00,--");
  EXPECT_EQ(measure::MeasDataLine("10:59:30", 4.0f, nullptr, "OK"), "10:59:30,   4.00,OK");
}

TEST_F(Recording, FailedSamplesAreRecordedWithDashesAndDrawnAsGaps) {
  Start();
  OpenDisplay();
  const std::string file = File("fail.dat");
  SetOptions(3, 0, file);
  StartRun();
  Device().DropNext(2);  // both tries of sample 0
  Tick();
  Tick();
  Device().DropNext(2);  // sample 2 repeats sample 1
  Tick();
  Tick();
  EXPECT_EQ(testsupport::Measurement().run.err[0], 1);
  EXPECT_EQ(testsupport::Measurement().run.err[1], 0);
  EXPECT_EQ(testsupport::Measurement().run.err[2], 1);
  EXPECT_FLOAT_EQ(testsupport::Measurement().run.meas[2], testsupport::Measurement().run.meas[1]);
  EXPECT_FLOAT_EQ(testsupport::Measurement().run.alarm[2], testsupport::Measurement().run.alarm[1]);
  EXPECT_NEAR(testsupport::Measurement().run.meas[1], 50.0f, 0.5f);  // 12 mA in 4 to 20 mA
  const auto points = Chart(MEASDISP_CHART)->Points(1);
  ASSERT_EQ(points.size(), 4u);
  const int expected[] = {ui::VAL_TRANSPARENT, ui::VAL_BLUE, ui::VAL_TRANSPARENT, ui::VAL_BLUE};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(points[k].color, expected[k]) << "sample " << k;
  const auto trips = Chart(MEASDISP_TRIPCHART)->Points(1);
  ASSERT_EQ(trips.size(), 4u);
  EXPECT_EQ(trips[0].color, ui::VAL_TRANSPARENT);
  EXPECT_EQ(trips[1].color, ui::VAL_RED);
  const auto lines = Lines(ReadFile(file));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[6].substr(lines[6].size() - 3), ",--");
  EXPECT_EQ(lines[7].substr(lines[7].size() - 3), ",OK");
  EXPECT_EQ(lines[8].substr(lines[8].size() - 3), ",--");
  // The failed sample's line keeps the value the last good read left.
  EXPECT_EQ(lines[8].substr(9, 7), lines[7].substr(9, 7));
}

// The ways a run ends: the file is closed and keeps exactly the lines written.
enum class Ending { RunOver, Stop, NewStart, OptionsChanged, DisplayClosed };
struct EndCase {
  const char* name;
  Ending ending;
  // Counts only what stands in the file after the ending, so a new start, which empties the file,
  // has 0.
  int dataLines;  // lines after the header
};

class RunEnd : public Recording, public ::testing::WithParamInterface<EndCase> {
 protected:
  void End(Ending ending) {
    switch (ending) {
      case Ending::RunOver:
        return Tick(5);
      case Ending::Stop:
        return Click(testsupport::Shell().measdisp, MEASDISP_STOP);
      case Ending::NewStart:
        return StartRun();
      case Ending::OptionsChanged:
        return SetOptions(7, 0, "");
      case Ending::DisplayClosed:
        return Click(testsupport::Shell().measdisp, MEASDISP_END);
    }
  }
};

TEST_P(RunEnd, ClosesTheFile) {
  Start();
  OpenDisplay();
  const std::string file = File("end.dat");
  SetOptions(5, 0, file);
  StartRun();
  const int fd = testsupport::Measurement().MeasFileHandle;
  ASSERT_TRUE(FdOnFile(fd, file));
  Tick(2);
  End(GetParam().ending);
  const auto lines = Lines(ReadFile(file));
  ASSERT_EQ(lines.size(), 6u + GetParam().dataLines);
  for (const auto& l : lines) EXPECT_EQ(l.find("<no line end>"), std::string::npos);
  if (GetParam().ending == Ending::NewStart) {
    EXPECT_TRUE(
        FdOnFile(testsupport::Measurement().MeasFileHandle, file));  // the same file, begun anew
  } else {
    EXPECT_EQ(testsupport::Measurement().MeasFileHandle, -1);
    EXPECT_FALSE(FdOnFile(fd, file));
  }
}

// A run that ends by itself keeps N + 1 = 6 lines; the ones cut off after two ticks keep 2.
INSTANTIATE_TEST_SUITE_P(Cases, RunEnd,
                         ::testing::Values(EndCase{"RunOver", Ending::RunOver, 6},
                                           EndCase{"Stop", Ending::Stop, 2},
                                           EndCase{"NewStart", Ending::NewStart, 0},
                                           EndCase{"OptionsChanged", Ending::OptionsChanged, 2},
                                           EndCase{"DisplayClosed", Ending::DisplayClosed, 2}),
                         NameOf{});

// The check box changes nothing during a run: the run that opened the file
// writes it to its end, and a later run never writes into it.
// The display names the file a run is writing for as long as it writes it,
// and plots from the first sample with or without one.
TEST_F(Recording, TheDisplayShowsTheFileBeingWritten) {
  Start();
  OpenDisplay();
  auto shown = [] {
    std::string text;
    ui::GetCtrlVal(testsupport::Shell().measdisp, MEASDISP_FILE, &text);
    return text;
  };
  EXPECT_EQ(shown(), "–");
  const std::string file = File("shown.dat");
  SetOptions(2, 0, file);
  EXPECT_EQ(shown(), "–");  // chosen, not yet written
  StartRun();
  EXPECT_EQ(shown(), file);
  Tick(3);
  EXPECT_EQ(shown(), file);
  const QString shots = qEnvironmentVariable("QD_SCREENSHOTS");
  if (QWidget* window = ui::PanelWindow(testsupport::Shell().measdisp); window && !shots.isEmpty())
    window->grab().save(shots + QStringLiteral("/measdisp_file_being_written.png"));
  Tick();  // the run ends and closes its file
  EXPECT_EQ(testsupport::Measurement().MeasFileHandle, -1);
  EXPECT_EQ(shown(), "–");
  StartRun();
  EXPECT_EQ(shown(), file);
  Click(testsupport::Shell().measdisp, MEASDISP_STOP);
  EXPECT_EQ(shown(), "–");

  ToggleRecordToFile();  // off: the next run plots without a file
  StartRun();
  Tick();
  EXPECT_EQ(shown(), "–");
  EXPECT_EQ(Chart(MEASDISP_CHART)->Plotted(), 1);
}

// The charts number their axes: seconds of the run below, the values in
// the display's unit at the left, following a changed interval.
TEST_F(Recording, TheChartsNumberTimeAndValue) {
  Start();
  OpenDisplay();
  auto* chart = Chart(MEASDISP_CHART);
  EXPECT_EQ(chart->XLabel().toStdString(), "Time since the start of the run [s]");
  EXPECT_EQ(chart->YLabel().toStdString(), "mA");
  // The chart's points are percent of the range, and Shown turns them into axis values: 0 % is 4
  // mA and 100 % is 20 mA.
  EXPECT_DOUBLE_EQ(chart->Shown(0.0), 4.0);
  EXPECT_DOUBLE_EQ(chart->Shown(100.0), 20.0);
  EXPECT_DOUBLE_EQ(chart->SecondsPerPoint(), 1.0);
  EXPECT_EQ(Chart(MEASDISP_TRIPCHART)->XLabel(), chart->XLabel());
  // Closing the popup is enough to change the time axis; no run has to be started.
  SetOptions(0, 2.5, "");
  EXPECT_DOUBLE_EQ(chart->SecondsPerPoint(), 2.5);
}

TEST_F(Recording, AFileIsWrittenOnlyByTheRunThatOpenedIt) {
  Start();
  OpenDisplay();
  const std::string file = File("first.dat");
  SetOptions(3, 0, file);
  StartRun();
  Tick(2);
  ToggleRecordToFile();  // off, during the run
  EXPECT_EQ(testsupport::Measurement().savetofile, 0);
  Tick(3);  // the run's last samples and its end
  EXPECT_EQ(testsupport::Measurement().run.MeasStarted, 0);
  EXPECT_EQ(testsupport::Measurement().MeasFileHandle, -1);
  const std::string first = ReadFile(file);
  EXPECT_EQ(Lines(first).size(), 6u + 4u);

  StartRun();  // without a file
  Tick();
  ToggleRecordToFile();  // on again, during the second run
  EXPECT_EQ(testsupport::Measurement().savetofile, 1);
  Tick(2);
  Click(testsupport::Shell().measdisp, MEASDISP_STOP);
  EXPECT_EQ(ReadFile(file), first);
  EXPECT_EQ(testsupport::Measurement().MeasFileHandle, -1);
}

TEST_F(Recording, OptionsRestartARunWithoutItsFile) {
  Start();
  OpenDisplay();
  const std::string file = File("opt.dat");
  SetOptions(5, 0, file);
  StartRun();
  Tick(2);
  SetOptions(9, 0, "");
  EXPECT_EQ(testsupport::Measurement().run.MeasStarted, 1);
  EXPECT_EQ(testsupport::Measurement().run.measIX, 0);
  EXPECT_EQ(testsupport::Measurement().run.anzsamples, 9);
  Tick(3);
  EXPECT_EQ(Lines(ReadFile(file)).size(), 6u + 2u);  // nothing more after the restart
  EXPECT_EQ(Chart(MEASDISP_CHART)->PointsPerScreen(), 10);
}

TEST_F(Recording, OptionsTakeEffectOnlyWhenThePopupCloses) {
  Start();
  OpenDisplay();
  const std::string file = File("pending.dat");
  SetOptions(5, 0, file);
  StartRun();
  Tick();
  Click(testsupport::Shell().measdisp, MEASDISP_OPTIONS);
  Commit(testsupport::Measurement().optionimage, MEASOPT_SAMPLES, 1);
  Commit(testsupport::Measurement().optionimage, MEASOPT_INTERVAL, 60.0);
  Tick(2);  // the display goes on ticking with the run's settings
  EXPECT_EQ(testsupport::Measurement().run.anzsamples, 5);
  EXPECT_FLOAT_EQ(testsupport::Measurement().interval, 1.0f);
  EXPECT_EQ(testsupport::Measurement().run.MeasStarted, 1);
  const auto lines = Lines(ReadFile(file));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[8].substr(0, 8), "10:59:32");
  Click(testsupport::Measurement().optionimage, MEASOPT_CLOSE);
  EXPECT_EQ(testsupport::Measurement().run.anzsamples, 1);
  EXPECT_FLOAT_EQ(testsupport::Measurement().interval, 60.0f);
}

TEST_F(Recording, IntervalAndSamplesAreKeptToWhatTheDeviceCanServe) {
  Start();
  OpenDisplay();
  Click(testsupport::Shell().measdisp, MEASDISP_OPTIONS);
  const int opt = testsupport::Measurement().optionimage;
  Commit(opt, MEASOPT_INTERVAL, 0.1);
  double shown = 0;
  ui::GetCtrlVal(opt, MEASOPT_INTERVAL, &shown);
  EXPECT_DOUBLE_EQ(shown, 0.5);
  Click(opt, MEASOPT_CLOSE);
  EXPECT_FLOAT_EQ(testsupport::Measurement().interval, 0.5f);
  double timer = 0;
  ui::GetCtrlAttribute(testsupport::Shell().measdisp, MEASDISP_TIMER, ui::ATTR_INTERVAL, &timer);
  EXPECT_DOUBLE_EQ(timer, 0.5);
}

// Typed as a person types, every key lands and the rule corrects the
// number: 20000 intervals become 10003 (not 2000), 0.1 s becomes 0.5 s.
TEST_F(Recording, OptionsTypedBeyondTheirLimitsAreCorrected) {
  Start();
  OpenDisplay();
  Click(testsupport::Shell().measdisp, MEASDISP_OPTIONS);
  const int opt = testsupport::Measurement().optionimage;
  ASSERT_GT(opt, 0);
  struct Typed {
    int control;
    const char* text;
    double want;
  };
  for (const Typed& t :
       {Typed{MEASOPT_SAMPLES, "20000", 10003}, Typed{MEASOPT_SAMPLES, "0", 1},
        Typed{MEASOPT_INTERVAL, "0.1", 0.5}, Typed{MEASOPT_INTERVAL, "7200", 3600}}) {
    SCOPED_TRACE(t.text);
    auto* spin = qobject_cast<QAbstractSpinBox*>(ui::CtrlWidget(opt, t.control));
    ASSERT_NE(spin, nullptr);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::fromLatin1(t.text));
    QTest::keyClick(spin, Qt::Key_Return);
    double shown = -1;
    ui::GetCtrlVal(opt, t.control, &shown);
    EXPECT_DOUBLE_EQ(shown, t.want);
  }
  Click(opt, MEASOPT_CLOSE);
  EXPECT_EQ(testsupport::Measurement().run.anzsamples, 1);
  EXPECT_FLOAT_EQ(testsupport::Measurement().interval, 3600.0f);
}

// What the technician types into the options popup is held by the display
// until the popup closes, and then it is what the next run takes: its number
// of samples, its times and its file.
TEST_F(Recording, OptionsTypedIntoThePopupMakeTheNextRun) {
  Start();
  OpenDisplay();
  Click(testsupport::Shell().measdisp, MEASDISP_OPTIONS);
  const int opt = testsupport::Measurement().optionimage;
  ASSERT_GT(opt, 0);
  for (const auto& [control, text] : {std::pair{MEASOPT_SAMPLES, "4"}, {MEASOPT_INTERVAL, "2.5"}}) {
    auto* spin = qobject_cast<QAbstractSpinBox*>(ui::CtrlWidget(opt, control));
    ASSERT_NE(spin, nullptr);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::fromLatin1(text));
    QTest::keyClick(spin, Qt::Key_Return);
  }
  const std::string file = File("typed.dat");
  ui::SetFileSelectAnswerer([file](const ui::FileSelectRequest&) { return file; });
  Click(opt, MEASOPT_SAVETOFILE);
  Click(opt, MEASOPT_CLOSE);

  StartRun();
  Tick(5);
  EXPECT_EQ(testsupport::Measurement().run.MeasStarted, 1);  // 4 intervals take 5 samples
  Tick();
  EXPECT_EQ(testsupport::Measurement().run.MeasStarted, 0);
  const auto lines = Lines(ReadFile(file));
  ASSERT_EQ(lines.size(), 6u + 5u);
  EXPECT_EQ(lines[4], "   2.50 [s]");
  const char* times[] = {"10:59:30", "10:59:32", "10:59:35", "10:59:37", "10:59:40"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(lines[6 + k].substr(0, 8), times[k]) << "sample " << k;
  EXPECT_EQ(Chart(MEASDISP_CHART)->PointsPerScreen(), 5);
}

// The display's handlers serve the window its panel was loaded for, handed
// in by the panel: with another window over another session beside it, the
// run, its options, its file and its reads are still the display's own, and
// the other window and session see none of them.
TEST_F(Recording, TheDisplaysHandlersServeTheWindowOfItsPanel) {
  Start();
  OpenDisplay();
  model::Session otherSession;
  shell::Window other(otherSession);
  const std::string file = File("own.dat");
  SetOptions(2, 0.5, file);
  StartRun();
  Tick(4);
  EXPECT_EQ(testsupport::Measurement().run.MeasStarted, 0);  // 2 intervals, then the end
  EXPECT_EQ(testsupport::Measurement().run.measIX, 2 + 3);
  EXPECT_EQ(testsupport::Measurement().run.anzsamples, 2);
  EXPECT_FLOAT_EQ(testsupport::Measurement().interval, 0.5f);
  EXPECT_EQ(Lines(ReadFile(file)).size(), 6u + 3u);
  EXPECT_EQ(Chart(MEASDISP_CHART)->Plotted(), 3);

  const measure::DisplayState& untouched = other.measurement;
  EXPECT_EQ(untouched.run.measIX, 0);
  EXPECT_EQ(untouched.run.anzsamples, 500);
  EXPECT_FLOAT_EQ(untouched.interval, 1.0f);
  EXPECT_EQ(untouched.optionimage, 0);
  EXPECT_EQ(untouched.savetofile, 0);
  EXPECT_EQ(untouched.MeasFile, "");
  EXPECT_EQ(untouched.MeasFileHandle, -1);
  EXPECT_EQ(untouched.almdisp, 2);
  EXPECT_EQ(otherSession.link.CommPortOpen, 0);
  EXPECT_EQ(otherSession.link.Measurand, 0.0f);
  EXPECT_NE(testsupport::TheWindow().session.link.Measurand, 0.0f);
}

TEST_F(Recording, RecordingToFileNeedsAChosenFile) {
  Start();
  OpenDisplay();
  Click(testsupport::Shell().measdisp, MEASDISP_OPTIONS);
  const int opt = testsupport::Measurement().optionimage;
  std::vector<ui::FileSelectRequest> asked;
  ui::SetFileSelectAnswerer([&asked](const ui::FileSelectRequest& r) {
    asked.push_back(r);
    return std::string();  // cancelled
  });
  Click(opt, MEASOPT_SAVETOFILE);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].defaultSpec, "*.dat");
  EXPECT_EQ(asked[0].title, "Measurement file");
  EXPECT_TRUE(asked[0].restrictExt);
  EXPECT_EQ(testsupport::Measurement().savetofile, 0);
  int box = -1;
  ui::GetCtrlVal(opt, MEASOPT_SAVETOFILE, &box);
  EXPECT_EQ(box, 0);
  // Choosing a file alone does not switch recording on.
  const std::string file = File("chosen.dat");
  ui::SetFileSelectAnswerer([file](const ui::FileSelectRequest&) { return file; });
  Click(opt, MEASOPT_SELECTFILE);
  EXPECT_EQ(std::string(testsupport::Measurement().MeasFile), file);
  EXPECT_EQ(testsupport::Measurement().savetofile, 0);
  Click(opt, MEASOPT_CLOSE);
}

// A measurement file deep in a folder tree is recorded where it was chosen,
// its whole path shown: nothing in the display cuts or refuses a path the
// system takes.
TEST_F(Recording, ALongPathIsRecordedToAsChosen) {
  std::string folder = Dir();
  while (folder.size() < 600) folder += "/measurements-of-the-pump-station-line-7";
  ASSERT_TRUE(std::filesystem::create_directories(folder));
  const std::string file = folder + "/run.dat";
  Start();
  OpenDisplay();
  SetOptions(2, 0, file);
  StartRun();
  Tick(3);
  EXPECT_EQ(testsupport::Measurement().MeasFile, file);
  std::string shown;
  ui::GetCtrlVal(testsupport::Shell().measdisp, MEASDISP_FILE, &shown);
  EXPECT_EQ(shown, file);
  EXPECT_EQ(Lines(ReadFile(file)).size(), 6u + 3u);
}

TEST_F(Recording, FileThatCannotBeOpenedLeavesTheRunWithoutFile) {
  Start();
  OpenDisplay();
  SetOptions(3, 0, File("no/such/dir/run.dat"));
  StartRun();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].kind, 6);
  EXPECT_EQ(errors_[0].message, 11);
  EXPECT_EQ(testsupport::Measurement().savetofile, 0);
  EXPECT_EQ(testsupport::Measurement().run.MeasStarted, 1);
  Tick(2);
  EXPECT_EQ(Chart(MEASDISP_CHART)->Plotted(), 2);
}

TEST_F(Recording, ADirectoryIsNoMeasurementFile) {
  EXPECT_EQ(measure::OpenMeasFile(Dir()), -1);
  EXPECT_EQ(measure::OpenMeasFile(""), -1);
}

TEST_F(Recording, PrintsThePanel) {
  Start();
  OpenDisplay();
  const std::string pdf = File("print.pdf");
  ui::SetPrintToFile(pdf);
  Click(testsupport::Shell().measdisp, MEASDISP_PRINT);
  EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");
}

// A device without trip output: no trip column, no trip chart.
class RecordingNoTrip : public Recording {
 protected:
  const char* Variant() const override { return "QD517-0"; }
};

TEST_F(RecordingNoTrip, HeaderAndLinesHaveThreeFields) {
  testsupport::TheWindow().session.options.TripSupport = 0;
  Start();
  OpenDisplay();
  ASSERT_EQ(testsupport::TheWindow().session.link.ReqAlarmState, 0);
  int dimmed = -1;
  QWidget* tripChart = ui::CtrlWidget(testsupport::Shell().measdisp, MEASDISP_TRIPCHART);
  ASSERT_NE(tripChart, nullptr);
  dimmed = tripChart->isEnabled() ? 0 : 1;
  EXPECT_EQ(dimmed, 1);
  const std::string file = File("notrip.dat");
  SetOptions(1, 0, file);
  StartRun();
  Tick(3);
  const auto lines = Lines(ReadFile(file));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[2], "TAG: ");
  EXPECT_EQ(lines[5], "05.03.2026,mA,COM status");
  EXPECT_EQ(lines[6].substr(0, 17), "10:59:30,  12.00,");
  EXPECT_EQ(lines[6].substr(17), "OK");
  EXPECT_EQ(Chart(MEASDISP_TRIPCHART)->Plotted(), 0);
}

}  // namespace
}  // namespace modestest

namespace modestest {
namespace {

TEST_F(Recording, MillivoltRangeShowsAndRecordsTheReadingTimesAThousand) {
  Start();
  testsupport::TheWindow().session.edited.MeasTask = 1;
  testsupport::TheWindow().session.edited.InpUnit = 2;
  testsupport::TheWindow().session.edited.MinInp = 0.0f;
  testsupport::TheWindow().session.edited.MaxInp = 100.0f;
  ASSERT_EQ(transfer::SendConfiguration(testsupport::TheWindow().session),
            transfer::SendResult::Sent);
  Device().SetInput(0.05);  // V
  OpenDisplay();
  int decimals = -1;
  ui::GetCtrlAttribute(testsupport::Shell().measdisp, MEASDISP_VALUE, ui::ATTR_PRECISION,
                       &decimals);
  EXPECT_EQ(decimals, 3);
  const std::string file = File("mv.dat");
  SetOptions(1, 0, file);
  StartRun();
  Tick();
  double shown = 0;
  ui::GetCtrlVal(testsupport::Shell().measdisp, MEASDISP_VALUE, &shown);
  EXPECT_NEAR(shown, 50.0, 0.01);
  const auto lines = Lines(ReadFile(file));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3], "   0.00 <->  100.00 [mV]");
  EXPECT_EQ(lines[6].substr(0, 17), "10:59:30,  50.00,");
  EXPECT_NEAR(testsupport::Measurement().run.meas[0], 50.0f, 0.01f);
}

TEST(Registration, EveryHandlerOfTheModePanelsIsKnown) {
  measure::RegisterMeasDispCallbacks();
  simulate::RegisterSimulatCallbacks();
  adjust::RegisterAdjustCallbacks();
  // Lists the callback names the panel file uses that have no handler. Only the names below are
  // looked up in it, so handlers of other panels may be missing without failing this test.
  const auto missing = ui::UnregisteredCallbackNames(QD_BIN_DIR "/MainPan.uir");
  for (const char* name :
       {"CmReadMeas", "CmEndDisplay", "CmStartRec", "CmStopRec", "CmMeasOptions", "CmPrintRecData",
        "CmSamples", "CmInterval", "SaveMeasToFile", "CmSelMeasFile", "CmCloseOption", "CmSimMeas",
        "CmTripState", "CmSimDone", "CmZeroAdjust", "CmSpanAdjust", "CmAdjReset", "CmAdjDone",
        "CmAdjEsc"})
    EXPECT_EQ(std::count(missing.begin(), missing.end(), name), 0) << name;
}

}  // namespace
}  // namespace modestest

namespace modestest {
namespace {

// A line that does not fit the disk any more is taken back whole, so that
// the next line does not run into a fragment of it.
TEST(MeasFileLines, ALineCutShortIsTakenBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("full.dat")).toStdString();
  int fd = measure::OpenMeasFile(path);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(measure::WriteMeasLine(fd, "10:59:30,  12.00,OK"));
  // The file may grow by 10 bytes only: the next line is cut short.
  struct sigaction ignore {
  }, saved{};
  // Writing past the size limit raises SIGXFSZ, which would end the test process. Ignored, the
  // signal is dropped and the write reports the failure itself.
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &saved);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // The first line has 19 characters and CR LF, 21 bytes in all. Only the soft limit is lowered,
  // so it can be raised again without special rights.
  small.rlim_cur = 21 + 10;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The result is kept and checked after the limit is lifted, because the limit holds for the
  // whole process, including test output sent to a file.
  const bool written = measure::WriteMeasLine(fd, "10:59:31,  12.01,OK");
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::sigaction(SIGXFSZ, &saved, nullptr);
  EXPECT_FALSE(written);
  // Succeeds only at the right place if the 10 bytes of the cut line are gone: the new line has to
  // begin at byte 21.
  EXPECT_TRUE(measure::WriteMeasLine(fd, "10:59:32,  12.02,OK"));
  measure::CloseMeasFile(fd);
  // CloseMeasFile also sets the caller's variable to -1, so a closed descriptor number is not used
  // again.
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(ReadFile(path), "10:59:30,  12.00,OK\r\n10:59:32,  12.02,OK\r\n");
}

TEST(MeasFileLines, AWriteThatFailsIsReportedNotFatal) {
  EXPECT_FALSE(measure::WriteMeasLine(-1, "x"));
  // This device can be opened for writing, but its writes fail as on a full disk. Where it does
  // not exist, the rest of the test is skipped.
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  EXPECT_FALSE(measure::WriteMeasLine(full, "10:59:30,  12.00,OK"));
  ::close(full);
  EXPECT_EQ(measure::OpenMeasFile("/dev/full"), -1);  // only regular files are written
}

}  // namespace
}  // namespace modestest
