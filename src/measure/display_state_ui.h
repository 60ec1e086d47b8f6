#pragma once
// The state of the measured-value display and its recording runs, on its own
// so that whoever owns a display includes it without the display's handlers.
#include <string>

#include "measure/measfile.h"
#include "measure/run.h"
#include "runtime/clock.h"

namespace measure {

constexpr int kUnitSize = 32;
constexpr int kAlarmTextSize = 20;

// What one measured-value display holds: the unit and trip texts it shows,
// the recording options, the open measurement file and the times of a run,
// with the run it takes its samples into. Its owner hands it to the display's
// functions.
struct DisplayState {
  // ---- the display ----------------------------------------------------------
  int almdisp = 2;                         // trip state shown by the indicator; 2 none yet
  float interval = 1.0f;                   // seconds between ticks and samples
  char unit[kUnitSize] = {};               // unit of the measured value
  char alarmtext[2][kAlarmTextSize] = {};  // trip state off and on, as the file names it

  // ---- recording ------------------------------------------------------------
  int savetofile = 0;       // 1 when a run records to MeasFile
  std::string MeasFile;     // as chosen, however long a path the system takes
  int MeasFileHandle = -1;  // -1 when no file is open
  int NewOptions = 0;       // 1 when the open popup changed N or the interval
  int optionimage = 0;      // the options popup while it is open, else 0
  // What the open options popup holds. They take effect when it closes:
  // until then the running samples keep the number and the times they
  // started with.
  int pendingSamples = 500;
  float pendingInterval = 1.0f;
  // When the run started, by the clock: its samples' times and its file's
  // date follow from it.
  runtime::DateTime start;

  Run run;  // the samples of the display's recording runs

  // In place: the run's buffers are too large for a temporary on the stack.
  void Reset();
};

}  // namespace measure
