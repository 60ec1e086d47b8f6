// Recording runs on the measured-value display: start, stop, the options
// popup, the file choice, the times of a run and printing.
#include <algorithm>
#include <cmath>

#include "link/kommun.h"
#include "measure/measdisp_panel.h"
#include "measure/measdisp_ui.h"
#include "model/konfig.h"
#include "model/message_ids.h"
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

// What the open options popup holds. They take effect when it closes: until
// then the running samples keep the number and the times they started with.
int pendingSamples = 500;
float pendingInterval = 1.0f;

// The open file belongs to the run that opened it: it is closed whenever
// that run ends, whatever the check box says by then, so that no later run
// can write into it.
void CloseRunFile() {
  CloseMeasFile(MeasFileHandle);
}

void ApplyOptions() {
  anzsamples = pendingSamples;
  interval = pendingInterval;
  const int p = shell::measdisp;
  ui::SetCtrlAttribute(p, MEASDISP_TIMER, ui::ATTR_INTERVAL, static_cast<double>(interval));
  ui::SetCtrlAttribute(p, MEASDISP_CHART, ui::ATTR_POINTS_PER_SCREEN, anzsamples + 1);
  ui::SetCtrlAttribute(p, MEASDISP_TRIPCHART, ui::ATTR_POINTS_PER_SCREEN, anzsamples + 1);
  ShowChartAxes();
}

}  // namespace

void GetTimeString(float seconds) {
  if (seconds <= 0.0f) {
    const runtime::DateTime now = runtime::Now();
    sstd = static_cast<int>(now.hour);
    smin = static_cast<int>(now.minute);
    ssek = static_cast<int>(now.second);
    FormatTime(sstd, smin, ssek, start_time);
  } else {
    SampleTime(sstd, smin, ssek, seconds, akt_time);
  }
}

void ShowDate(int panel, int control) {
  const runtime::DateTime now = runtime::Now();
  FormatDate(now.day, now.month, now.year, datum);
  ui::SetCtrlVal(panel, control, datum);
}

void InitMeasRecording() {
  const int p = shell::measdisp;
  if (MeasStarted) {
    CloseRunFile();
    GetTimeString(0.0f);
    ui::SetCtrlVal(p, MEASDISP_STARTTIME, start_time);
    GetTimeString(static_cast<float>(anzsamples) * interval);
    ui::SetCtrlVal(p, MEASDISP_ENDTIME, akt_time);
    ShowDate(p, MEASDISP_DATE);
  }
  measIX = 0;
  ui::ClearStripChart(p, MEASDISP_CHART);
  if (kommun::ReqAlarmState) ui::ClearStripChart(p, MEASDISP_TRIPCHART);
  ShowFileBeingWritten();
}

void ShowFileBeingWritten() {
  if (shell::measdisp <= 0) return;
  ui::SetCtrlVal(shell::measdisp, MEASDISP_FILE, MeasFileHandle != -1 ? MeasFile : "–");
}

int CmStartRec(int /*panel*/, int /*control*/, int event, void* /*callbackData*/,
               int /*eventData1*/, int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  if (MeasStarted) CloseRunFile();
  MeasStarted = 1;
  InitMeasRecording();
  if (!savetofile) return 0;
  MeasFileHandle = OpenMeasFile(MeasFile);
  if (MeasFileHandle == -1) {
    savetofile = 0;
    runtime::Error(model::kErrorKindFile, model::kMsgCannotOpenFile, 0.0f);
    return 0;
  }
  ui::ResetTimer(shell::measdisp, MEASDISP_TIMER);  // sample 0 one full interval on
  MeasHeader header;
  header.cfg = &model::Lese;
  header.unit = unit;
  header.interval = interval;
  header.date = datum;
  header.tripText = kommun::ReqAlarmState ? alarmtext[1] : nullptr;
  WriteMeasHeader(MeasFileHandle, header);
  ShowFileBeingWritten();
  return 0;
}

int CmStopRec(int /*panel*/, int /*control*/, int event, void* /*callbackData*/, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  MeasStarted = 0;
  CloseRunFile();
  ShowFileBeingWritten();
  return 0;
}

int CmMeasOptions(int panel, int /*control*/, int event, void* /*callbackData*/, int /*eventData1*/,
                  int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  if (optionimage > 0) return 1;  // it is open already
  const int popup =
      ui::LoadLocalizedPanel(panel, shell::kResourceFile, MEASOPT, shell::LanguageFile);
  if (popup < 0) return 1;
  optionimage = popup;
  pendingSamples = anzsamples;
  pendingInterval = interval;
  ui::InstallPopup(popup);
  ui::SetCtrlVal(popup, MEASOPT_SAMPLES, anzsamples);
  ui::SetCtrlVal(popup, MEASOPT_INTERVAL, static_cast<double>(interval));
  ui::SetCtrlVal(popup, MEASOPT_SAVETOFILE, savetofile);
  return 1;
}

int CmSamples(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  int value = pendingSamples;
  ui::GetCtrlVal(panel, control, &value);
  value = std::clamp(value, 1, kMaxSamples);
  ui::SetCtrlVal(panel, control, value);
  if (value != pendingSamples) {
    pendingSamples = value;
    NewOptions = 1;
  }
  return 0;
}

int CmInterval(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
               int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  double entered = pendingInterval;
  ui::GetCtrlVal(panel, control, &entered);
  // Faster than the exchanges can follow, the samples would fall behind the
  // times written for them.
  const float value = std::isfinite(entered)
                          ? std::clamp(static_cast<float>(entered), kMinInterval, kMaxInterval)
                          : pendingInterval;
  ui::SetCtrlVal(panel, control, static_cast<double>(value));
  if (value != pendingInterval) {
    pendingInterval = value;
    NewOptions = 1;
  }
  return 0;
}

int SaveMeasToFile(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
                   int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  ui::GetCtrlVal(panel, control, &savetofile);
  if (savetofile && MeasFile[0] == '\0') GetMeasFileName();
  ui::SetCtrlVal(panel, control, savetofile);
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
  if (event != ui::EVENT_COMMIT || optionimage <= 0) return 0;
  ui::RemovePopup(0);
  ui::DiscardPanel(optionimage);
  optionimage = 0;
  if (NewOptions) {
    ApplyOptions();
    NewOptions = 0;
    InitMeasRecording();
  }
  return 0;
}

void GetMeasFileName() {
  char title[52] = {};
  ui::GetCtrlVal(optionimage, MEASOPT_FILETITLE, title);
  const int rc =
      ui::FileSelectPopup("", "*.dat", "*.dat", title, ui::VAL_OK_BUTTON, 0, 1, 1, 0, MeasFile);
  if (rc <= 0 || MeasFile[0] == '\0') savetofile = 0;
  ui::SetCtrlVal(optionimage, MEASOPT_SAVETOFILE, savetofile);
}

int CmPrintRecData(int panel, int /*control*/, int event, void* /*callbackData*/,
                   int /*eventData1*/, int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  // The print command's setting and dialog.
  shell::PrintWithDialog(panel);
  return 0;
}

}  // namespace measure
