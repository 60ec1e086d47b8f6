#pragma once
// The measured-value display MEASDISP and its recording runs: the polling
// timer, the sample buffers, the two strip charts, the recording options
// popup MEASOPT and the measurement file. InitMeasDisp, called by the
// measurement command once the panel is loaded, is declared in
// shell/modes_ui.h.
#include "measure/measfile.h"
#include "measure/run.h"

namespace measure {

constexpr int kUnitSize = 32;
constexpr int kAlarmTextSize = 20;
constexpr int kMeasFileSize = 260;

// The display's and the recording's program-wide state, with the run the
// display takes its samples into, in one place so that start-up and every
// test begin from the same values.
struct DisplayState {
  // ---- the display ----------------------------------------------------------
  int almdisp = 2;                         // trip state shown by the indicator; 2 none yet
  float interval = 1.0f;                   // seconds between ticks and samples
  char unit[kUnitSize] = {};               // unit of the measured value
  char alarmtext[2][kAlarmTextSize] = {};  // trip state off and on, as the file names it

  // ---- recording ------------------------------------------------------------
  int savetofile = 0;  // 1 when a run records to MeasFile
  char MeasFile[kMeasFileSize] = {};
  int MeasFileHandle = -1;  // -1 when no file is open
  int NewOptions = 0;       // 1 when the open popup changed N or the interval
  int optionimage = 0;      // the options popup while it is open, else 0
  // What the open options popup holds. They take effect when it closes:
  // until then the running samples keep the number and the times they
  // started with.
  int pendingSamples = 500;
  float pendingInterval = 1.0f;
  char start_time[kTimeSize] = "00:00:00";
  char akt_time[kTimeSize] = "00:00:00";
  char datum[kDateSize] = "01.01.2000";
  int sstd = 0, smin = 0, ssek = 0;  // start time of the run

  Run run;  // the samples of the display's recording runs

  // In place: the run's buffers are too large for a temporary on the stack.
  void Reset();
};

// The one instance, made on first use: safe to reach from any initializer.
DisplayState& displayState();

// Control callbacks of MEASDISP.
int CmReadMeas(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmEndDisplay(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int CmStartRec(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmStopRec(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmMeasOptions(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int CmPrintRecData(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
// Control callbacks of MEASOPT.
int CmSamples(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmInterval(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int SaveMeasToFile(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
int CmSelMeasFile(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int CmCloseOption(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);

// Starts the run's index, times and charts afresh.
void InitMeasRecording();
// Shows on the display the path of the measurement file a run is writing,
// or a dash when none is open.
void ShowFileBeingWritten();
// Numbers and labels on both charts for the run's interval and the display's unit.
void ShowChartAxes();
// seconds <= 0: the start time from the clock; else akt_time = start time
// plus the whole seconds.
void GetTimeString(float seconds);
// Today's date into datum and the text control.
void ShowDate(int panel, int control);
// The file selection dialog for MeasFile.
void GetMeasFileName();

// Registers the handlers of MEASDISP and MEASOPT with the panels.
void RegisterMeasDispCallbacks();

}  // namespace measure
