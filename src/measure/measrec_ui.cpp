// Recording runs on the measured-value display: start, stop, the options
// popup, the file choice, the times of a run and printing.
#include <algorithm>
#include <cmath>

#include "link/kommun.h"
#include "measure/measdisp_panel.h"
#include "measure/measdisp_ui.h"
#include "model/konfig.h"
#include "model/message_ids.h"
#include "model/session.h"
#include "runtime/clock.h"
#include "runtime/popup.h"
#include "runtime/ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/print_ui.h"
#include "shell/qd517_ui.h"

using namespace ids;

namespace measure {

namespace ui = runtime::ui;

namespace {

// The open file belongs to the run that opened it: it is closed whenever
// that run ends, whatever the check box says by then, so that no later run
// can write into it.
void CloseRunFile() {
  CloseMeasFile(displayState().MeasFileHandle);
}

void ApplyOptions() {
  displayState().run.anzsamples = displayState().pendingSamples;
  displayState().interval = displayState().pendingInterval;
  const int p = shell::measdisp;
  ui::SetCtrlAttribute(p, MEASDISP_TIMER, ui::ATTR_INTERVAL,
                       static_cast<double>(displayState().interval));
  ui::SetCtrlAttribute(p, MEASDISP_CHART, ui::ATTR_POINTS_PER_SCREEN,
                       displayState().run.anzsamples + 1);
  ui::SetCtrlAttribute(p, MEASDISP_TRIPCHART, ui::ATTR_POINTS_PER_SCREEN,
                       displayState().run.anzsamples + 1);
  ShowChartAxes();
}

}  // namespace

void GetTimeString(float seconds) {
  if (seconds <= 0.0f) {
    const runtime::DateTime now = runtime::Now();
    displayState().sstd = static_cast<int>(now.hour);
    displayState().smin = static_cast<int>(now.minute);
    displayState().ssek = static_cast<int>(now.second);
    FormatTime(displayState().sstd, displayState().smin, displayState().ssek,
               displayState().start_time);
  } else {
    SampleTime(displayState().sstd, displayState().smin, displayState().ssek, seconds,
               displayState().akt_time);
  }
}

void ShowDate(int panel, int control) {
  const runtime::DateTime now = runtime::Now();
  FormatDate(now.day, now.month, now.year, displayState().datum);
  ui::SetCtrlVal(panel, control, displayState().datum);
}

void InitMeasRecording() {
  const int p = shell::measdisp;
  if (displayState().run.MeasStarted) {
    CloseRunFile();
    GetTimeString(0.0f);
    ui::SetCtrlVal(p, MEASDISP_STARTTIME, displayState().start_time);
    GetTimeString(static_cast<float>(displayState().run.anzsamples) * displayState().interval);
    ui::SetCtrlVal(p, MEASDISP_ENDTIME, displayState().akt_time);
    ShowDate(p, MEASDISP_DATE);
  }
  displayState().run.measIX = 0;
  ui::ClearStripChart(p, MEASDISP_CHART);
  if (kommun::ReqAlarmState) ui::ClearStripChart(p, MEASDISP_TRIPCHART);
  ShowFileBeingWritten();
}

void ShowFileBeingWritten() {
  if (shell::measdisp <= 0) return;
  ui::SetCtrlVal(shell::measdisp, MEASDISP_FILE,
                 displayState().MeasFileHandle != -1 ? displayState().MeasFile : "–");
}

int CmStartRec(int /*panel*/, int /*control*/, int event, void* /*callbackData*/,
               int /*eventData1*/, int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  if (displayState().run.MeasStarted) CloseRunFile();
  displayState().run.MeasStarted = 1;
  InitMeasRecording();
  if (!displayState().savetofile) return 0;
  displayState().MeasFileHandle = OpenMeasFile(displayState().MeasFile);
  if (displayState().MeasFileHandle == -1) {
    displayState().savetofile = 0;
    runtime::Error(model::kErrorKindFile, model::kMsgCannotOpenFile, 0.0f);
    return 0;
  }
  ui::ResetTimer(shell::measdisp, MEASDISP_TIMER);  // sample 0 one full interval on
  MeasHeader header;
  header.cfg = &model::session().lastRead;
  header.unit = displayState().unit;
  header.interval = displayState().interval;
  header.date = displayState().datum;
  header.tripText = kommun::ReqAlarmState ? displayState().alarmtext[1] : nullptr;
  WriteMeasHeader(displayState().MeasFileHandle, header);
  ShowFileBeingWritten();
  return 0;
}

int CmStopRec(int /*panel*/, int /*control*/, int event, void* /*callbackData*/, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  displayState().run.MeasStarted = 0;
  CloseRunFile();
  ShowFileBeingWritten();
  return 0;
}

int CmMeasOptions(int panel, int /*control*/, int event, void* /*callbackData*/, int /*eventData1*/,
                  int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  if (displayState().optionimage > 0) return 1;  // it is open already
  const int popup =
      ui::LoadLocalizedPanel(panel, shell::kResourceFile, MEASOPT, shell::LanguageFile);
  if (popup < 0) return 1;
  displayState().optionimage = popup;
  displayState().pendingSamples = displayState().run.anzsamples;
  displayState().pendingInterval = displayState().interval;
  ui::InstallPopup(popup);
  ui::SetCtrlVal(popup, MEASOPT_SAMPLES, displayState().run.anzsamples);
  ui::SetCtrlVal(popup, MEASOPT_INTERVAL, static_cast<double>(displayState().interval));
  ui::SetCtrlVal(popup, MEASOPT_SAVETOFILE, displayState().savetofile);
  return 1;
}

int CmSamples(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  int value = displayState().pendingSamples;
  ui::GetCtrlVal(panel, control, &value);
  value = std::clamp(value, 1, kMaxSamples);
  ui::SetCtrlVal(panel, control, value);
  if (value != displayState().pendingSamples) {
    displayState().pendingSamples = value;
    displayState().NewOptions = 1;
  }
  return 0;
}

int CmInterval(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
               int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  double entered = displayState().pendingInterval;
  ui::GetCtrlVal(panel, control, &entered);
  // Faster than the exchanges can follow, the samples would fall behind the
  // times written for them.
  const float value = std::isfinite(entered)
                          ? std::clamp(static_cast<float>(entered), kMinInterval, kMaxInterval)
                          : displayState().pendingInterval;
  ui::SetCtrlVal(panel, control, static_cast<double>(value));
  if (value != displayState().pendingInterval) {
    displayState().pendingInterval = value;
    displayState().NewOptions = 1;
  }
  return 0;
}

int SaveMeasToFile(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
                   int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  ui::GetCtrlVal(panel, control, &displayState().savetofile);
  if (displayState().savetofile && displayState().MeasFile[0] == '\0') GetMeasFileName();
  ui::SetCtrlVal(panel, control, displayState().savetofile);
  return 0;
}

int CmSelMeasFile(int /*panel*/, int /*control*/, int event, void* /*callbackData*/,
                  int /*eventData1*/, int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  GetMeasFileName();
  return 0;
}

int CmCloseOption(int /*panel*/, int /*control*/, int event, void* /*callbackData*/,
                  int /*eventData1*/, int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT || displayState().optionimage <= 0) return 0;
  ui::RemovePopup(0);
  ui::DiscardPanel(displayState().optionimage);
  displayState().optionimage = 0;
  if (displayState().NewOptions) {
    ApplyOptions();
    displayState().NewOptions = 0;
    InitMeasRecording();
  }
  return 0;
}

void GetMeasFileName() {
  char title[52] = {};
  ui::GetCtrlVal(displayState().optionimage, MEASOPT_FILETITLE, title);
  const int rc = ui::FileSelectPopup("", "*.dat", "*.dat", title, ui::VAL_OK_BUTTON, 0, 1, 1, 0,
                                     displayState().MeasFile);
  if (rc <= 0 || displayState().MeasFile[0] == '\0') displayState().savetofile = 0;
  ui::SetCtrlVal(displayState().optionimage, MEASOPT_SAVETOFILE, displayState().savetofile);
}

int CmPrintRecData(int panel, int /*control*/, int event, void* /*callbackData*/,
                   int /*eventData1*/, int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  // The print command's setting and dialog.
  shell::PrintWithDialog(panel);
  return 0;
}

}  // namespace measure
