#pragma once
// The measurement file (*.dat) of a recording run, without any panel: the
// header, the data lines, the sample times and the file itself. The
// measured-value display and qd517ctl record both write through these, so a
// file looks the same whichever of them made it.
//
// Every line ends with CR LF and reaches the disk before the call returns,
// so a crash or a power cut loses at most the line being written; a line
// that could not be written whole is taken back, so the file only ever holds
// complete lines.
#include <string>
#include <string_view>

#include "model/konfig.h"
#include "runtime/clock.h"

namespace measure {

// Longest run: N intervals take N + 1 samples plus the one that ends the run,
// and the sample buffers hold 10005 entries.
constexpr int kMaxSamples = 10003;
constexpr int kBufferSize = 10005;
// Shortest interval between samples. Reading the value and the trip state
// takes two exchanges of about 85 ms each at 1200 baud; half a second leaves
// room for a retried reply without the samples falling behind their times.
constexpr float kMinInterval = 0.5f;
constexpr float kMaxInterval = 3600.0f;

// "HH:MM:SS" and "DD.MM.YYYY" with their terminators.
constexpr int kTimeSize = 9;
constexpr int kDateSize = 11;

// Time of day of a sample taken `seconds` after a run that started at
// hour:minute:second: the whole seconds are added and carried into minutes
// and hours, the hour taken modulo 24 (the date is not advanced).
void SampleTime(int hour, int minute, int second, float seconds, char (&out)[kTimeSize]);
// The same for a run that started at `start` (whose date it does not use).
void SampleTime(const runtime::DateTime& start, float seconds, char (&out)[kTimeSize]);
void FormatTime(int hour, int minute, int second, char (&out)[kTimeSize]);
void FormatDate(unsigned day, unsigned month, unsigned year, char (&out)[kDateSize]);

// Creates the file anew (an existing one is emptied). Only a regular file is
// written: a path naming a device, a pipe or a directory is refused. Returns
// the handle, or -1.
int OpenMeasFile(const std::string& path);
// Writes the lines to an open stream instead (standard output, a pipe):
// a handle of its own on fd, or -1. A stream cannot take back a line cut
// short, and nothing on it waits for a disk.
int OpenMeasStream(int fd);
// Closes the file if open and sets the handle to -1.
void CloseMeasFile(int& handle);

// Writes text and CR LF and hands both to the disk. False when the line did
// not reach the file whole; the file is then left as it was before the call.
bool WriteMeasLine(int handle, std::string_view text);

// What the header says about the run. tripText is the on text that heads the
// trip-state column, or nullptr when the trip state is not recorded.
struct MeasHeader {
  const model::Konfig* cfg = nullptr;  // descriptor, tag and measuring range
  const char* unit = "";
  float interval = 1.0f;
  const char* date = "";
  const char* tripText = nullptr;
};
// Writes the six header lines (a descriptor with line breaks takes one line
// per part). False when a line failed.
bool WriteMeasHeader(int handle, const MeasHeader& header);

// One data line: "time,value,status", or "time,value,trip,status" when a
// trip text is given; the value as "%7.2f".
std::string MeasDataLine(const char* time, float value, const char* tripText, const char* status);

// Status texts of a sample.
inline constexpr const char* kSampleOk = "OK";
inline constexpr const char* kSampleFailed = "--";

}  // namespace measure
