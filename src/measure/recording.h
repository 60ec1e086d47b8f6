#pragma once
// Reading a measurement file (*.dat) back: the header that names the run
// and one sample per data line, for the recording viewer and qd517ctl csv.
// The file comes from outside the program, so every line is taken with
// care: an overlong line is cut, a line that is no sample is skipped and
// counted, and a file far beyond the longest run is read only so far.
#include <string>
#include <string_view>
#include <vector>

namespace measure {

struct Sample {
  std::string time;       // time of day as recorded, "HH:MM:SS"
  double seconds = 0;     // since the first sample: sample number times the interval
  bool ok = false;        // false: the device did not answer for this sample
  std::string valueText;  // the value as written, blanks trimmed; empty when failed
  double value = 0;
  int trip = -1;  // 1 tripped, 0 not, -1 not recorded or failed
};

struct Recording {
  std::string descriptor;  // line feeds between its lines
  std::string tag;
  std::string range;  // "4.00 <-> 20.00 [mA]"
  std::string date;
  std::string unit;
  std::string onText;  // heads the trip column; empty without one
  bool hasTrip = false;
  double interval = 0;  // seconds; 0 when the header does not say
  std::vector<Sample> samples;
  int skippedLines = 0;    // lines after the header that were no sample
  bool truncated = false;  // more lines than any run has; the rest was not read
};

// More data lines than this are no run of this program.
constexpr int kMaxRecordingLines = 1'000'000;

enum class RecordingResult { Ok, CannotOpen, NotARecording };

// Parses the lines of a file (without line ends).
RecordingResult ParseRecording(const std::vector<std::string>& lines, Recording& out);
// Reads a file (only a regular one) or, for "-", standard input.
RecordingResult LoadRecording(const std::string& path, Recording& out);

// What the value axis of a chart of the run spans. A value more than one
// span of the measuring range beyond either of its ends is no reading of
// this range (a damaged line, a number of another unit): fitting the axis to
// it would flatten every real value into a line, so it is counted instead.
// Without a readable range the axis takes every value (fitted is false).
struct ValueScale {
  bool fitted = false;
  double low = 0, high = 0;
  int beyond = 0;  // values outside [low, high] left out of the fit
};
ValueScale ChartScale(const Recording& r);

// The run as CSV: "time,value,unit,trip", then one row per sample; a failed
// sample has an empty value and trip, a run without trip column empty trips.
std::string RecordingCsv(const Recording& r);

}  // namespace measure
