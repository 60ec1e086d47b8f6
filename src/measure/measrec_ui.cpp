// Recording runs on the measured-value display: start, stop, the options
// popup, the file choice, the times of a run and printing.
#include <algorithm>
#include <cmath>

#include "measure/measdisp_panel.h"
#include "measure/measdisp_ui.h"
#include "model/konfig.h"
#include "model/message_ids.h"
#include "model/session.h"
#include "runtime/clock.h"
#include "runtime/popup.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/print_ui.h"
#include "shell/qd517_ui.h"
#include "shell/window_ui.h"

using namespace ids;

namespace measure {

namespace ui = runtime::ui;

namespace {

// The open file belongs to the run that opened it: it is closed whenever
// that run ends, whatever the check box says by then, so that no later run
// can write into it.
void CloseRunFile(DisplayState& d) {
  CloseMeasFile(d.MeasFileHandle);
}

void ApplyOptions(shell::Window& w) {
  DisplayState& d = w.measurement;
  d.run.anzsamples = d.pendingSamples;
  d.interval = d.pendingInterval;
  ShowRunSettings(w);
}

// The start, end and date of the run on the display.
void ShowRunTimes(const DisplayState& d, int panel) {
  char time[kTimeSize];
  SampleTime(d.start, 0.0f, time);
  ui::SetCtrlVal(panel, MEASDISP_STARTTIME, time);
  SampleTime(d.start, static_cast<float>(d.run.anzsamples) * d.interval, time);
  ui::SetCtrlVal(panel, MEASDISP_ENDTIME, time);
  char date[kDateSize];
  FormatDate(d.start.day, d.start.month, d.start.year, date);
  ui::SetCtrlVal(panel, MEASDISP_DATE, date);
}

// Starts the run's index, times and charts afresh; a started run gives up
// the file of the one before.
void InitMeasRecording(shell::Window& w) {
  DisplayState& d = w.measurement;
  const int p = w.shell.measdisp;
  if (d.run.MeasStarted) {
    CloseRunFile(d);
    d.start = runtime::Now();
    ShowRunTimes(d, p);
  }
  d.run.measIX = 0;
  ui::ClearStripChart(p, MEASDISP_CHART);
  if (w.session.link.ReqAlarmState) ui::ClearStripChart(p, MEASDISP_TRIPCHART);
  ShowFileBeingWritten(w);
}

// The file of a run that records, with its header; a file that cannot be
// opened leaves the run going on without one.
void OpenRunFile(shell::Window& w) {
  DisplayState& d = w.measurement;
  d.MeasFileHandle = OpenMeasFile(d.MeasFile);
  if (d.MeasFileHandle == -1) {
    d.savetofile = 0;
    runtime::Error(w.session.link.popups, model::kErrorKindFile, model::kMsgCannotOpenFile, 0.0f);
    return;
  }
  // Sample 0 one full interval on.
  ui::ResetTimer(w.shell.measdisp, MEASDISP_TIMER);
  MeasHeader header;
  header.cfg = &w.session.lastRead;
  header.unit = d.unit;
  header.interval = d.interval;
  char date[kDateSize];
  FormatDate(d.start.day, d.start.month, d.start.year, date);
  header.date = date;
  header.tripText = w.session.link.ReqAlarmState ? d.alarmtext[1] : nullptr;
  WriteMeasHeader(d.MeasFileHandle, header);
  ShowFileBeingWritten(w);
}

// The file selection dialog for MeasFile.
void GetMeasFileName(DisplayState& d) {
  char title[52] = {};
  ui::GetCtrlVal(d.optionimage, MEASOPT_FILETITLE, title);
  const int rc =
      ui::FileSelectPopup("", "*.dat", "*.dat", title, ui::VAL_OK_BUTTON, 0, 1, 1, 0, &d.MeasFile);
  if (rc <= 0 || d.MeasFile.empty()) d.savetofile = 0;
  ui::SetCtrlVal(d.optionimage, MEASOPT_SAVETOFILE, d.savetofile);
}

}  // namespace

void ShowFileBeingWritten(const shell::Window& w) {
  const DisplayState& d = w.measurement;
  if (w.shell.measdisp <= 0) return;
  ui::SetCtrlVal(w.shell.measdisp, MEASDISP_FILE, d.MeasFileHandle != -1 ? d.MeasFile : "–");
}

int CmStartRec(int /*panel*/, int /*control*/, int event, void* callbackData, int /*eventData1*/,
               int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  w.measurement.run.MeasStarted = 1;
  InitMeasRecording(w);
  if (w.measurement.savetofile) OpenRunFile(w);
  return 0;
}

int CmStopRec(int /*panel*/, int /*control*/, int event, void* callbackData, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  w.measurement.run.MeasStarted = 0;
  CloseRunFile(w.measurement);
  ShowFileBeingWritten(w);
  return 0;
}

int CmMeasOptions(int panel, int /*control*/, int event, void* callbackData, int /*eventData1*/,
                  int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  DisplayState& d = w.measurement;
  if (d.optionimage > 0) return 1;  // it is open already
  const int popup =
      ui::LoadLocalizedPanel(panel, shell::kResourceFile, MEASOPT, w.shell.LanguageFile);
  if (popup < 0) return 1;
  d.optionimage = popup;
  d.pendingSamples = d.run.anzsamples;
  d.pendingInterval = d.interval;
  ui::InstallPopup(popup);
  ui::SetCtrlVal(popup, MEASOPT_SAMPLES, d.run.anzsamples);
  ui::SetCtrlVal(popup, MEASOPT_INTERVAL, static_cast<double>(d.interval));
  ui::SetCtrlVal(popup, MEASOPT_SAVETOFILE, d.savetofile);
  return 1;
}

int CmSamples(int panel, int control, int event, void* callbackData, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  DisplayState& d = shell::WindowOf(callbackData).measurement;
  int value = d.pendingSamples;
  ui::GetCtrlVal(panel, control, &value);
  value = std::clamp(value, 1, kMaxSamples);
  ui::SetCtrlVal(panel, control, value);
  if (value != d.pendingSamples) {
    d.pendingSamples = value;
    d.NewOptions = 1;
  }
  return 0;
}

int CmInterval(int panel, int control, int event, void* callbackData, int /*eventData1*/,
               int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  DisplayState& d = shell::WindowOf(callbackData).measurement;
  double entered = d.pendingInterval;
  ui::GetCtrlVal(panel, control, &entered);
  // Faster than the exchanges can follow, the samples would fall behind the
  // times written for them.
  const float value = std::isfinite(entered)
                          ? std::clamp(static_cast<float>(entered), kMinInterval, kMaxInterval)
                          : d.pendingInterval;
  ui::SetCtrlVal(panel, control, static_cast<double>(value));
  if (value != d.pendingInterval) {
    d.pendingInterval = value;
    d.NewOptions = 1;
  }
  return 0;
}

int SaveMeasToFile(int panel, int control, int event, void* callbackData, int /*eventData1*/,
                   int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  DisplayState& d = shell::WindowOf(callbackData).measurement;
  ui::GetCtrlVal(panel, control, &d.savetofile);
  if (d.savetofile && d.MeasFile.empty()) GetMeasFileName(d);
  ui::SetCtrlVal(panel, control, d.savetofile);
  return 0;
}

int CmSelMeasFile(int /*panel*/, int /*control*/, int event, void* callbackData, int /*eventData1*/,
                  int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  GetMeasFileName(shell::WindowOf(callbackData).measurement);
  return 0;
}

int CmCloseOption(int /*panel*/, int /*control*/, int event, void* callbackData, int /*eventData1*/,
                  int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  DisplayState& d = w.measurement;
  if (d.optionimage <= 0) return 0;
  ui::RemovePopup(0);
  ui::DiscardPanel(d.optionimage);
  d.optionimage = 0;
  if (d.NewOptions) {
    ApplyOptions(w);
    d.NewOptions = 0;
    InitMeasRecording(w);
  }
  return 0;
}

int CmPrintRecData(int panel, int /*control*/, int event, void* /*callbackData*/,
                   int /*eventData1*/, int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  // The print command's setting and dialog.
  shell::PrintWithDialog(panel);
  return 0;
}

}  // namespace measure
