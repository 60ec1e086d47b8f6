#include "measure/recording.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "runtime/textfile.h"

namespace measure {

namespace {

constexpr std::string_view kStatusHeading = ",COM status";
constexpr std::string_view kEquals = "========================";
constexpr std::string_view kTagPrefix = "TAG: ";

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool IsDate(std::string_view s) {
  if (s.size() != 10 || s[2] != '.' || s[5] != '.') return false;
  for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// A whole number in the text, and nothing else but blanks.
bool ToNumber(std::string_view text, double& v) {
  const std::string s(Trim(text));
  if (s.empty()) return false;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(v);
}

// The column heading: "date,unit,COM status" or "date,unit,on text,COM status".
bool ParseHeading(std::string_view line, Recording& r) {
  // Ten date characters, a comma and at least one more character before the status heading: this
  // keeps the fixed positions below inside the line.
  if (line.size() < kStatusHeading.size() + 12 || !line.ends_with(kStatusHeading)) return false;
  if (!IsDate(line.substr(0, 10)) || line[10] != ',') return false;
  std::string_view rest = line.substr(11, line.size() - 11 - kStatusHeading.size());
  const size_t comma = rest.find(',');
  r.date = std::string(line.substr(0, 10));
  r.unit = std::string(rest.substr(0, comma));
  r.hasTrip = comma != std::string_view::npos;
  r.onText = r.hasTrip ? std::string(rest.substr(comma + 1)) : std::string();
  return true;
}

// "time,value,status" or "time,value,trip,status"; false for anything else.
bool ParseSample(std::string_view line, const Recording& r, Sample& s) {
  // The outer commas split off time and status, so a trip text may itself hold commas. From
  // "12:00:05,  12.34,ON,OK" the middle is "  12.34,ON", which is then divided at its first comma
  // into value and trip text.
  const size_t first = line.find(',');
  const size_t last = line.rfind(',');
  if (first == std::string_view::npos || first == last) return false;
  s.time = std::string(Trim(line.substr(0, first)));
  const std::string_view status = Trim(line.substr(last + 1));
  std::string_view middle = line.substr(first + 1, last - first - 1);
  std::string_view tripText;
  if (r.hasTrip) {
    const size_t comma = middle.find(',');
    if (comma == std::string_view::npos) return false;
    tripText = middle.substr(comma + 1);
    middle = middle.substr(0, comma);
  }
  if (status == "--") {
    s.ok = false;
    return true;
  }
  if (status != "OK" || !ToNumber(middle, s.value)) return false;
  s.ok = true;
  s.valueText = std::string(Trim(middle));
  if (r.hasTrip) s.trip = tripText == r.onText ? 1 : 0;
  return true;
}

// Quoted when it holds a comma, a quote or a line end; control characters,
// which no recording writes, are left out so that nothing reaches a
// terminal as a command.
std::string CsvField(std::string_view text) {
  // Line ends are dropped here too, so only commas and quotes are left to check for. The cast
  // keeps bytes from 0x80 up, which a signed char would make negative.
  std::string clean;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
  if (clean.find_first_of(",\"") == std::string::npos) return clean;
  std::string quoted = "\"";
  for (char c : clean) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

RecordingResult ParseRecording(const std::vector<std::string>& lines, Recording& out) {
  Recording r;
  size_t heading = 0;
  // The heading follows the tag, range and interval lines, which follow the
  // descriptor and the line of equals signs.
  while (heading < lines.size() && !(heading >= 4 && ParseHeading(lines[heading], r))) ++heading;
  if (heading >= lines.size()) return RecordingResult::NotARecording;
  const std::string& tagLine = lines[heading - 3];
  r.tag = tagLine.starts_with(kTagPrefix) ? tagLine.substr(kTagPrefix.size()) : tagLine;
  r.range = std::string(Trim(lines[heading - 2]));
  std::string_view intervalLine = lines[heading - 1];
  if (const size_t unit = intervalLine.find('['); unit != std::string_view::npos)
    intervalLine = intervalLine.substr(0, unit);
  // ToNumber can fail and still leave a value behind, as 12.5 from "12.5x"; the reset to 0 clears
  // that too.
  if (!ToNumber(intervalLine, r.interval) || r.interval <= 0 || r.interval > 1e6) r.interval = 0;
  size_t descrEnd = heading - 4;
  if (lines[descrEnd] != kEquals) ++descrEnd;  // no equals line: a damaged header
  for (size_t i = 0; i < descrEnd; ++i) r.descriptor += (i ? "\n" : "") + lines[i];

  for (size_t i = heading + 1; i < lines.size(); ++i) {
    if (Trim(lines[i]).empty()) continue;
    Sample s;
    if (!ParseSample(lines[i], r, s)) {
      ++r.skippedLines;
      continue;
    }
    // Counted before the push: at an interval of 0.5 the first sample is at 0 and the third at
    // 1.0. Failed samples advance the time, skipped lines do not.
    const double n = static_cast<double>(r.samples.size());
    s.seconds = r.interval > 0 ? n * r.interval : n;
    r.samples.push_back(std::move(s));
  }
  // Written only on success, so without a heading the caller's samples stay as they were.
  out = std::move(r);
  return RecordingResult::Ok;
}

RecordingResult LoadRecording(const std::string& path, Recording& out) {
  std::vector<std::string> lines;
  bool truncated = false;
  auto keep = [&](std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // The line over the limit is stored and ends the reading; it is removed again below, which
    // leaves exactly kMaxRecordingLines, header lines included.
    truncated = lines.size() > static_cast<size_t>(kMaxRecordingLines);
    return !truncated;
  };
  if (path == "-") {
    std::string line;
    int c = 0;
    while ((c = std::getchar()) != EOF) {
      if (c != '\n') {
        // The rest of an overlong line is read and dropped; otherwise it would come out as a line
        // of its own.
        if (line.size() < runtime::kMaxLineChars) line += static_cast<char>(c);
        continue;
      }
      if (!keep(std::move(line))) break;
      line.clear();
    }
    if (!line.empty() && !truncated) keep(std::move(line));
  } else {
    // Opening a pipe for reading would wait for a writer: only a regular
    // file is opened at all.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return RecordingResult::CannotOpen;
    runtime::TextFile file;
    if (!file.Open(path, runtime::TextFile::Mode::Read)) return RecordingResult::CannotOpen;
    std::string line;
    while (file.ReadLine(line) && keep(line)) {
    }
    file.Close();
  }
  if (truncated) lines.pop_back();
  const RecordingResult result = ParseRecording(lines, out);
  // Set after parsing, which replaces out as a whole and would reset the flag.
  out.truncated = truncated;
  return result;
}

ValueScale ChartScale(const Recording& r) {
  ValueScale scale;
  double a = 0, b = 0;
  if (std::sscanf(r.range.c_str(), "%lf <-> %lf", &a, &b) != 2 || !std::isfinite(a) ||
      !std::isfinite(b) || a == b || !std::isfinite(b - a))
    return scale;
  const double lo = std::fmin(a, b), hi = std::fmax(a, b), span = hi - lo;
  const double bandLow = lo - span, bandHigh = hi + span;
  bool any = false;
  for (const Sample& s : r.samples) {
    if (!s.ok) continue;
    if (!(s.value >= bandLow && s.value <= bandHigh)) {
      ++scale.beyond;
      continue;
    }
    scale.low = any ? std::fmin(scale.low, s.value) : s.value;
    scale.high = any ? std::fmax(scale.high, s.value) : s.value;
    any = true;
  }
  // Nothing readable inside: the measuring range itself.
  if (!any) scale.low = lo, scale.high = hi;
  scale.fitted = true;
  return scale;
}

std::string RecordingCsv(const Recording& r) {
  std::string csv = "time,value,unit,trip\n";
  const std::string unit = CsvField(r.unit);
  for (const Sample& s : r.samples) {
    csv += CsvField(s.time) + ',' + (s.ok ? s.valueText : std::string()) + ',' + unit + ',';
    // A trip of -1 leaves the field empty, and the row keeps its four fields.
    if (s.trip >= 0) csv += s.trip ? '1' : '0';
    csv += '\n';
  }
  return csv;
}

}  // namespace measure
