#pragma once
// A measurement run without any panel: one sample read from the device,
// scaled into the unit of its range, with the port opened afresh after a
// failed read; and the run's sample buffers, which the measured-value
// display fills tick by tick and then draws. The display and qd517ctl
// record both take their samples through ReadSample, so both scale and
// recover alike. Whoever runs a measurement owns its Run and hands it in.
#include "measure/measfile.h"
#include "model/konfig.h"
#include "model/session.h"

namespace measure {

// The samples of one recording run and where it stands.
struct Run {
  int MeasStarted = 0;                  // 1 while a recording run is active
  int measIX = 0;                       // index of the next sample of the run
  float meas[kBufferSize] = {};         // samples in % of the measuring range
  float alarm[kBufferSize] = {};        // trip state per sample, 0.0 or 1.0
  unsigned char err[kBufferSize] = {};  // 1 when the read of that sample failed
  int anzsamples = 500;                 // N: a run takes N + 1 samples

  // In place: the sample buffers are too large for a temporary on the stack.
  void Reset();
};

// One read of the device.
struct Reading {
  bool ok = false;  // false: the device gave no value
  // In the unit of the range. After a failure, whatever the link held last:
  // the file records it beside the failed status.
  float value = 0.0f;
  int trip = 0;           // trip output state as last read, 1 tripped
  bool reopened = false;  // the read failed, so the port was opened afresh
};

// Reads the measured value over the link of s, and the trip state when its
// ReqAlarmState asks for it, for the range of cfg; the link's Measurand then
// holds the value in that unit too. After a failed read the port is opened
// afresh (a simulation or adjustment keeps it as it is).
Reading ReadSample(model::Session& s, const model::Konfig& cfg);

// The value in percent of cfg's measuring range. An empty range (a damaged
// record) has no percentage: 0.
float PercentOfRange(const model::Konfig& cfg, float value);

// What a tick of a started run does with the sample it has read.
struct Step {
  int sample = 0;                  // index of the sample just taken
  bool draw = false;               // drawn on the charts; false for sample N + 1
  bool ended = false;              // sample N + 1 only ends the run: neither drawn nor recorded
  const char* status = kSampleOk;  // for the file
};

// Stores reading r as sample i of the started run `run` of n intervals and
// moves its measIX on; the sample after the last ends the run (measIX n + 3,
// MeasStarted 0). A failed read repeats the previous sample (sample 0 keeps
// what it held) and is marked failed.
Step TakeSample(Run& run, int i, int n, const Reading& r, const model::Konfig& cfg);

}  // namespace measure
