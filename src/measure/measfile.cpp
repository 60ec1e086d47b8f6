#include "measure/measfile.h"

#include <cmath>
#include <cstdio>

#include "model/pacascii.h"
#include "runtime/platform.h"

namespace measure {

namespace platform = runtime::platform;

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr int kDescrChars = model::kDescrBytes / 3 * 4;
constexpr int kTagChars = model::kTagBytes / 3 * 4;

}  // namespace

void FormatTime(int hour, int minute, int second, char (&out)[kTimeSize]) {
  std::snprintf(out, sizeof out, "%02u:%02u:%02u", static_cast<unsigned>(hour) % 100u,
                static_cast<unsigned>(minute) % 100u, static_cast<unsigned>(second) % 100u);
}

void FormatDate(unsigned day, unsigned month, unsigned year, char (&out)[kDateSize]) {
  std::snprintf(out, sizeof out, "%02u.%02u.%04u", day % 100u, month % 100u, year % 10000u);
}

void SampleTime(int hour, int minute, int second, float seconds, char (&out)[kTimeSize]) {
  // A run lasts at most 10003 intervals of an hour: whole seconds fit a long
  // long whatever the product, and an unusable one counts as the start.
  const long long w = std::isfinite(seconds) && seconds > 0.0f
                          ? static_cast<long long>(std::fmin(seconds, 1e15f))
                          : 0;
  // Carried in full: a run of more than an hour adds more than 59 minutes.
  long long s = second + w % 60;
  long long m = minute + w / 60 % 60 + s / 60;
  long long h = hour + w / 3600 + m / 60;
  FormatTime(static_cast<int>(h % 24), static_cast<int>(m % 60), static_cast<int>(s % 60), out);
}

void SampleTime(const runtime::DateTime& start, float seconds, char (&out)[kTimeSize]) {
  SampleTime(static_cast<int>(start.hour), static_cast<int>(start.minute),
             static_cast<int>(start.second), seconds, out);
}

int OpenMeasFile(const std::string& path) {
  if (path.empty()) return -1;
  return platform::OpenRegularForWriting(path);
}

int OpenMeasStream(int fd) {
  return platform::CopyHandle(fd);
}

void CloseMeasFile(int& handle) {
  if (handle >= 0) platform::CloseFile(handle);  // every line is on the disk already
  handle = -1;
}

bool WriteMeasLine(int handle, std::string_view text) {
  if (handle < 0) return false;
  bool stream = false;
  const std::int64_t before = platform::FileSize(handle, stream);
  if (before < 0 && !stream) return false;
  std::string line;
  line.reserve(text.size() + 2);
  line.append(text).append(kLineEnd);
  // A pipe or terminal keeps no lines to take back or put on a disk.
  if (stream) return platform::WriteAll(handle, line);
  if (platform::WriteAll(handle, line) && platform::SyncToDisk(handle)) return true;
  // A line cut short (disk full) would run into the next one: take it back.
  platform::TruncateTo(handle, before);
  return false;
}

bool WriteMeasHeader(int handle, const MeasHeader& header) {
  char descr[kDescrChars + 1];
  char tag[kTagChars + 1];
  model::UnpackASCII(header.cfg->Descr, descr, model::kDescrBytes, '\n');
  model::UnpackASCII(header.cfg->Tag, tag, model::kTagBytes, '\n');
  // The descriptor's line breaks become line ends of the file, so that
  // every line of it ends with CR LF.
  std::string first;
  for (const char* c = descr; *c; ++c) {
    if (*c == '\n')
      first += kLineEnd;
    else
      first += *c;
  }
  char range[160];
  std::snprintf(range, sizeof range, "%7.2f <-> %7.2f [%s]",
                static_cast<double>(header.cfg->MinInp), static_cast<double>(header.cfg->MaxInp),
                header.unit);
  char interval[80];
  std::snprintf(interval, sizeof interval, "%7.2f [s]", static_cast<double>(header.interval));
  std::string columns = std::string(header.date) + "," + header.unit + ",";
  if (header.tripText) columns += std::string(header.tripText) + ",";
  columns += "COM status";

  bool ok = WriteMeasLine(handle, first);
  ok = WriteMeasLine(handle, "========================") && ok;
  ok = WriteMeasLine(handle, std::string("TAG: ") + tag) && ok;
  ok = WriteMeasLine(handle, range) && ok;
  ok = WriteMeasLine(handle, interval) && ok;
  return WriteMeasLine(handle, columns) && ok;
}

std::string MeasDataLine(const char* time, float value, const char* tripText, const char* status) {
  // "%7.2f" of the largest float is 48 characters.
  char number[64];
  std::snprintf(number, sizeof number, "%7.2f", static_cast<double>(value));
  std::string line = std::string(time) + "," + number + ",";
  if (tripText) line += std::string(tripText) + ",";
  return line + status;
}

}  // namespace measure
