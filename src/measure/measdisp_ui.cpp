// The measured-value display: opening, the polling tick that also takes the
// samples of a recording run, and closing.
#include "measure/measdisp_ui.h"

#include "link/kommun.h"
#include "measure/decimals.h"
#include "measure/measdisp_panel.h"
#include "measure/run.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/rs232.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/modes_ui.h"
#include "shell/qd517_ui.h"
#include "shell/window_ui.h"

using namespace ids;

namespace measure {

namespace ui = runtime::ui;

void DisplayState::Reset() {
  static const DisplayState fresh;
  *this = fresh;
}

namespace {

constexpr double kIdleLampSeconds = 0.1;

// The lamp's colour, the trip indicator and the value of a reading.
void ShowReading(shell::Window& w, int panel, const Reading& r) {
  DisplayState& d = w.measurement;
  ui::SetCtrlAttribute(panel, MEASDISP_COMLED, ui::ATTR_ON_COLOR,
                       r.ok ? ui::VAL_GREEN : ui::VAL_RED);
  if (w.session.link.ReqAlarmState && r.trip != d.almdisp) {
    d.almdisp = r.trip;
    ui::SetCtrlAttribute(panel, MEASDISP_TRIPPED, ui::ATTR_VISIBLE, d.almdisp == 1 ? 1 : 0);
  }
  ui::SetCtrlVal(panel, MEASDISP_VALUE, static_cast<double>(r.value));
}

void PlotSample(const shell::Window& w, int i) {
  const Run& run = w.measurement.run;
  const int p = w.shell.measdisp;
  const bool failed = run.err[i] != 0;
  ui::SetTraceAttribute(p, MEASDISP_CHART, 1, ui::ATTR_TRACE_COLOR,
                        failed ? ui::VAL_TRANSPARENT : ui::VAL_BLUE);
  ui::PlotStripChart(p, MEASDISP_CHART, &run.meas[i], 1);
  if (!w.session.link.ReqAlarmState) return;
  ui::SetTraceAttribute(p, MEASDISP_TRIPCHART, 1, ui::ATTR_TRACE_COLOR,
                        failed ? ui::VAL_TRANSPARENT : ui::VAL_RED);
  ui::PlotStripChart(p, MEASDISP_TRIPCHART, &run.alarm[i], 1);
}

// The data line of the sample just taken (measIX is already past it).
void RecordSample(shell::Window& w, const Reading& r, const char* status) {
  DisplayState& d = w.measurement;
  if (d.run.measIX > d.run.anzsamples + 1) {
    CloseMeasFile(d.MeasFileHandle);  // the tick that ends the run
    return;
  }
  char time[kTimeSize];
  SampleTime(d.start, static_cast<float>(d.run.measIX - 1) * d.interval, time);
  const char* trip = w.session.link.ReqAlarmState ? d.alarmtext[r.trip ? 1 : 0] : nullptr;
  // A line that cannot be written is lost and the run goes on; the file
  // keeps only whole lines.
  WriteMeasLine(d.MeasFileHandle, MeasDataLine(time, r.value, trip, status));
}

}  // namespace

void ShowRunSettings(const shell::Window& w) {
  const DisplayState& d = w.measurement;
  const model::Konfig& read = w.session.lastRead;
  const int p = w.shell.measdisp;
  ui::SetCtrlAttribute(p, MEASDISP_TIMER, ui::ATTR_INTERVAL, static_cast<double>(d.interval));
  ui::SetCtrlAttribute(p, MEASDISP_CHART, ui::ATTR_POINTS_PER_SCREEN, d.run.anzsamples + 1);
  ui::SetCtrlAttribute(p, MEASDISP_TRIPCHART, ui::ATTR_POINTS_PER_SCREEN, d.run.anzsamples + 1);
  std::string time;
  ui::GetLabelFromIndex(p, MEASDISP_AXES, 0, &time);
  // The chart holds percentages of the measuring range; its numbers are
  // the values in the unit of the display.
  const double span = static_cast<double>(read.MaxInp) - read.MinInp;
  ui::SetStripChartAxes(p, MEASDISP_CHART, time, d.interval, d.unit, span / 100.0, read.MinInp);
  ui::SetStripChartAxes(p, MEASDISP_TRIPCHART, time, d.interval, "", 1.0, 0.0);
}

void InitMeasDisp(shell::Window& w) {
  DisplayState& d = w.measurement;
  kommun::LinkState& link = w.session.link;
  const int p = w.shell.measdisp;
  const int main = w.shell.MainPanel;
  ui::SetCtrlAttribute(p, MEASDISP_TIMER, ui::ATTR_ENABLED, 1);
  // Each opening starts a display and a run of their own: no file, no
  // samples, 500 intervals of 1 s.
  d.Reset();
  runtime::rs232::FlushOutQ(link.CommPort);
  runtime::rs232::FlushInQ(link.CommPort);
  link.AlarmState = 0;
  ui::GetLabelFromIndex(main, MAIN_INPUNIT, w.session.lastRead.InpUnit, d.unit);
  ui::SetCtrlVal(p, MEASDISP_UNIT, d.unit);
  ui::SetCtrlAttribute(p, MEASDISP_TRIPCHART, ui::ATTR_DIMMED, link.ReqAlarmState ? 0 : 1);
  ShowRunSettings(w);
  ui::GetCtrlAttribute(main, MAIN_POWEROFF, ui::ATTR_OFF_TEXT, d.alarmtext[0]);
  ui::GetCtrlAttribute(main, MAIN_POWEROFF, ui::ATTR_ON_TEXT, d.alarmtext[1]);
  ui::SetCtrlAttribute(p, MEASDISP_VALUE, ui::ATTR_PRECISION, ValueDecimals(w.session.lastRead));
  ui::SetCtrlAttribute(p, MEASDISP_COMLED, ui::ATTR_ON_COLOR, ui::VAL_GREEN);
}

int CmReadMeas(int panel, int /*control*/, int event, void* callbackData, int /*eventData1*/,
               int /*eventData2*/) {
  if (event != ui::EVENT_TIMER_TICK) return 1;
  shell::Window& w = shell::WindowOf(callbackData);
  Run& run = w.measurement.run;
  const int i = run.measIX;
  ui::SetCtrlVal(panel, MEASDISP_COMLED, 1);
  const Reading r = ReadSample(w.session, w.session.lastRead);
  const bool started = run.MeasStarted != 0;
  const Step step = started ? TakeSample(run, i, run.anzsamples, r, w.session.lastRead) : Step{};
  ShowReading(w, panel, r);
  if (!started) {
    shell::WaitPainted(kIdleLampSeconds);  // the lamp stays lit long enough to be seen
  } else {
    if (step.draw) PlotSample(w, step.sample);
    // Only the run that opened the file holds it open; the check box takes
    // effect at the next start. The tick that ends the run closes it.
    if (w.measurement.MeasFileHandle != -1) RecordSample(w, r, step.status);
  }
  ShowFileBeingWritten(w);  // the run may just have ended and closed it
  ui::SetCtrlVal(panel, MEASDISP_COMLED, 0);
  return 1;
}

int CmEndDisplay(int /*panel*/, int /*control*/, int event, void* callbackData, int /*eventData1*/,
                 int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  ui::SetCtrlAttribute(w.shell.measdisp, MEASDISP_TIMER, ui::ATTR_ENABLED, 0);
  CloseMeasFile(w.measurement.MeasFileHandle);
  kommun::CloseInterface(w.session.link);
  ui::DiscardPanel(w.shell.measdisp);
  w.shell.measdisp = 0;
  shell::ShowMainPanel(w);
  return 0;
}

void RegisterMeasDispCallbacks() {
  ui::RegisterCtrlCallbacks({
      {"CmReadMeas", &CmReadMeas},
      {"CmEndDisplay", &CmEndDisplay},
      {"CmStartRec", &CmStartRec},
      {"CmStopRec", &CmStopRec},
      {"CmMeasOptions", &CmMeasOptions},
      {"CmPrintRecData", &CmPrintRecData},
      {"CmSamples", &CmSamples},
      {"CmInterval", &CmInterval},
      {"SaveMeasToFile", &SaveMeasToFile},
      {"CmSelMeasFile", &CmSelMeasFile},
      {"CmCloseOption", &CmCloseOption},
  });
}

}  // namespace measure
