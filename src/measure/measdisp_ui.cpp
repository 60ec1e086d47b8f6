// The measured-value display: opening, the polling tick that also takes the
// samples of a recording run, and closing.
#include "measure/measdisp_ui.h"

#include <algorithm>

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

using namespace ids;

namespace measure {

namespace ui = runtime::ui;

DisplayState& displayState() {
  static DisplayState s;
  return s;
}

void DisplayState::Reset() {
  static const DisplayState start;
  *this = start;
}

namespace {

constexpr double kIdleLampSeconds = 0.1;

// The lamp's colour, the trip indicator and the value of a reading.
void ShowReading(DisplayState& d, int panel, const Reading& r) {
  ui::SetCtrlAttribute(panel, MEASDISP_COMLED, ui::ATTR_ON_COLOR,
                       r.ok ? ui::VAL_GREEN : ui::VAL_RED);
  if (model::session().link.ReqAlarmState && r.trip != d.almdisp) {
    d.almdisp = r.trip;
    ui::SetCtrlAttribute(panel, MEASDISP_TRIPPED, ui::ATTR_VISIBLE, d.almdisp == 1 ? 1 : 0);
  }
  ui::SetCtrlVal(panel, MEASDISP_VALUE, static_cast<double>(r.value));
}

void PlotSample(const Run& run, int i) {
  const bool failed = run.err[i] != 0;
  ui::SetTraceAttribute(shell::WindowInUse().shell.measdisp, MEASDISP_CHART, 1,
                        ui::ATTR_TRACE_COLOR, failed ? ui::VAL_TRANSPARENT : ui::VAL_BLUE);
  ui::PlotStripChart(shell::WindowInUse().shell.measdisp, MEASDISP_CHART, &run.meas[i], 1);
  if (!model::session().link.ReqAlarmState) return;
  ui::SetTraceAttribute(shell::WindowInUse().shell.measdisp, MEASDISP_TRIPCHART, 1,
                        ui::ATTR_TRACE_COLOR, failed ? ui::VAL_TRANSPARENT : ui::VAL_RED);
  ui::PlotStripChart(shell::WindowInUse().shell.measdisp, MEASDISP_TRIPCHART, &run.alarm[i], 1);
}

// The data line of the sample just taken (measIX is already past it).
void RecordSample(DisplayState& d, const Reading& r, const char* status) {
  if (d.run.measIX == 1) {
    std::copy(std::begin(d.start_time), std::end(d.start_time), d.akt_time);
  } else {
    GetTimeString(d, static_cast<float>(d.run.measIX - 1) * d.interval);
  }
  if (d.run.measIX > d.run.anzsamples + 1) {
    CloseMeasFile(d.MeasFileHandle);  // the tick that ends the run
    return;
  }
  const char* trip = model::session().link.ReqAlarmState ? d.alarmtext[r.trip ? 1 : 0] : nullptr;
  // A line that cannot be written is lost and the run goes on; the file
  // keeps only whole lines.
  WriteMeasLine(d.MeasFileHandle, MeasDataLine(d.akt_time, r.value, trip, status));
}

}  // namespace

void ShowChartAxes(const DisplayState& d) {
  const int p = shell::WindowInUse().shell.measdisp;
  std::string time;
  ui::GetLabelFromIndex(p, MEASDISP_AXES, 0, &time);
  // The chart holds percentages of the measuring range; its numbers are
  // the values in the unit of the display.
  const double span =
      static_cast<double>(model::session().lastRead.MaxInp) - model::session().lastRead.MinInp;
  ui::SetStripChartAxes(p, MEASDISP_CHART, time, d.interval, d.unit, span / 100.0,
                        model::session().lastRead.MinInp);
  ui::SetStripChartAxes(p, MEASDISP_TRIPCHART, time, d.interval, "", 1.0, 0.0);
}

void InitMeasDisp() {
  DisplayState& d = displayState();
  const int p = shell::WindowInUse().shell.measdisp;
  ui::SetCtrlAttribute(p, MEASDISP_TIMER, ui::ATTR_ENABLED, 1);
  // Each opening starts a display and a run of their own: no file, no
  // samples, 500 intervals of 1 s.
  d.Reset();
  runtime::rs232::FlushOutQ(model::session().link.CommPort);
  runtime::rs232::FlushInQ(model::session().link.CommPort);
  model::session().link.AlarmState = 0;
  ui::SetCtrlAttribute(p, MEASDISP_TIMER, ui::ATTR_INTERVAL, static_cast<double>(d.interval));
  ui::SetCtrlAttribute(p, MEASDISP_CHART, ui::ATTR_POINTS_PER_SCREEN, d.run.anzsamples + 1);
  ui::GetLabelFromIndex(shell::WindowInUse().shell.MainPanel, MAIN_INPUNIT,
                        model::session().lastRead.InpUnit, d.unit);
  ui::SetCtrlVal(p, MEASDISP_UNIT, d.unit);
  ui::SetCtrlAttribute(p, MEASDISP_TRIPCHART, ui::ATTR_DIMMED,
                       model::session().link.ReqAlarmState ? 0 : 1);
  ui::SetCtrlAttribute(p, MEASDISP_TRIPCHART, ui::ATTR_POINTS_PER_SCREEN, d.run.anzsamples + 1);
  ShowChartAxes(d);
  ui::GetCtrlAttribute(shell::WindowInUse().shell.MainPanel, MAIN_POWEROFF, ui::ATTR_OFF_TEXT,
                       d.alarmtext[0]);
  ui::GetCtrlAttribute(shell::WindowInUse().shell.MainPanel, MAIN_POWEROFF, ui::ATTR_ON_TEXT,
                       d.alarmtext[1]);
  ui::SetCtrlAttribute(p, MEASDISP_VALUE, ui::ATTR_PRECISION,
                       ValueDecimals(model::session().lastRead));
  ui::SetCtrlAttribute(p, MEASDISP_COMLED, ui::ATTR_ON_COLOR, ui::VAL_GREEN);
}

int CmReadMeas(int panel, int /*control*/, int event, void* /*callbackData*/, int /*eventData1*/,
               int /*eventData2*/) {
  if (event != ui::EVENT_TIMER_TICK) return 1;
  DisplayState& d = displayState();
  const int i = d.run.measIX;
  const int n = d.run.anzsamples;
  ui::SetCtrlVal(panel, MEASDISP_COMLED, 1);
  const Reading r = ReadSample(model::session().lastRead);
  const bool started = d.run.MeasStarted != 0;
  const Step step = started ? TakeSample(d.run, i, n, r, model::session().lastRead) : Step{};
  ShowReading(d, panel, r);
  if (!started) {
    shell::WaitPainted(kIdleLampSeconds);  // the lamp stays lit long enough to be seen
  } else {
    if (step.draw) PlotSample(d.run, step.sample);
    // Only the run that opened the file holds it open; the check box takes
    // effect at the next start. The tick that ends the run closes it.
    if (d.MeasFileHandle != -1) RecordSample(d, r, step.status);
  }
  ShowFileBeingWritten(d);  // the run may just have ended and closed it
  ui::SetCtrlVal(panel, MEASDISP_COMLED, 0);
  return 1;
}

int CmEndDisplay(int /*panel*/, int /*control*/, int event, void* /*callbackData*/,
                 int /*eventData1*/, int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  DisplayState& d = displayState();
  ui::SetCtrlAttribute(shell::WindowInUse().shell.measdisp, MEASDISP_TIMER, ui::ATTR_ENABLED, 0);
  CloseMeasFile(d.MeasFileHandle);
  kommun::CloseInterface(model::session().link);
  ui::DiscardPanel(shell::WindowInUse().shell.measdisp);
  shell::WindowInUse().shell.measdisp = 0;
  shell::ShowMainPanel();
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
