// qd517ctl record: an unattended recording run into a measurement file, in
// the same format as the measured-value display writes. Sample k is taken
// k intervals after the start, and its line is on the disk before the next
// sample; Ctrl-C (or SIGTERM) ends the run after the line in progress.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cli/commands.h"
#include "cli/popups.h"
#include "cli/records.h"
#include "cli/session.h"
#include "link/kommun.h"
#include "measure/measfile.h"
#include "measure/run.h"
#include "model/konfig.h"
#include "model/message_ids.h"
#include "model/session.h"
#include "runtime/clock.h"
#include "runtime/platform.h"
#include "runtime/popup.h"
#include "runtime/texts_en.h"
#include "transfer/transfer.h"

namespace cli {

namespace {

namespace en = runtime::texts_en;
using Clock = std::chrono::steady_clock;

bool StopRequested() {
  return runtime::platform::StopRequests::Requested();
}

// The samples the device gave no reading for: how many, and the first few.
struct FailedSamples {
  static constexpr size_t kShown = 10;
  long count = 0;
  std::vector<long> first;
  void Add(long sample) {
    ++count;
    if (first.size() < kShown) first.push_back(sample);
  }
  std::string Report(long taken) const {
    std::string text = "qd517ctl: record: " + std::to_string(count) + " of " +
                       std::to_string(taken) + " samples failed (no reading from the device): ";
    for (size_t i = 0; i < first.size(); ++i)
      text.append(i ? ", " : "sample ").append(std::to_string(first[i]));
    if (count > static_cast<long>(first.size())) text += ", ...";
    return text + "\n";
  }
};

// Sleeps until `when`, in short steps so that a stop request is seen soon.
void WaitUntil(Clock::time_point when) {
  while (!StopRequested() && Clock::now() < when)
    std::this_thread::sleep_for(
        std::min<Clock::duration>(when - Clock::now(), std::chrono::milliseconds(50)));
}

bool ParseSeconds(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0') return false;
  out = v;
  return true;
}

struct RecordOptions {
  std::string out;
  std::string samples = "500";
  std::string interval = "1.0";
};

int Record(model::Session& session, const RecordOptions& o) {
  const std::string& out = o.out;
  if (out.empty()) throw UsageError("record needs --out FILE");
  const long samples = IntegerOf(o.samples);
  float interval = 0.0f;
  if (!ParseSeconds(o.interval, interval) || !(interval >= measure::kMinInterval) ||
      !(interval <= measure::kMaxInterval))
    throw UsageError("--interval takes seconds from 0.5 to 3600");

  UseStderrPopups popups(session);
  // Reading the configuration opens the port and leaves it open.
  if (!transfer::LeseKonfig(session, session.lastRead, 0)) return kExitLink;
  const bool toStdout = out == "-";
  errno = 0;
  int file = toStdout ? measure::OpenMeasStream(runtime::platform::kStandardOutput)
                      : measure::OpenMeasFile(out);
  if (file == -1) {
    const int error = errno;
    std::fprintf(stderr, "qd517ctl: %s: %s\n", toStdout ? "standard output" : out.c_str(),
                 CannotOpenText(toStdout ? std::string() : out, error).c_str());
    kommun::CloseInterface(session.link);
    return kExitLink;
  }

  const runtime::DateTime start = runtime::Now();
  const Clock::time_point t0 = Clock::now();
  char date[measure::kDateSize];
  measure::FormatDate(start.day, start.month, start.year, date);
  const bool trip = session.link.ReqAlarmState != 0;
  const char* unit = en::InputUnitText(session.lastRead.InpUnit);
  measure::MeasHeader header;
  header.cfg = &session.lastRead;
  header.unit = unit;
  header.interval = interval;
  header.date = date;
  header.tripText = trip ? en::kPowerOff[1] : nullptr;
  bool written = measure::WriteMeasHeader(file, header);

  // Ctrl-C and SIGTERM end the run after the line in progress.
  runtime::platform::StopRequests stops;
  session.link.AlarmState = 0;
  long taken = 0;
  long lost = 0;
  FailedSamples failed;
  for (long k = 0; k <= samples && !StopRequested(); ++k) {
    WaitUntil(t0 + std::chrono::duration_cast<Clock::duration>(
                       std::chrono::duration<double>(static_cast<double>(k) * interval)));
    if (StopRequested()) break;
    // The display's read: scaled alike, and the port opened afresh after a failure.
    const measure::Reading r = measure::ReadSample(session, session.lastRead);
    if (!r.ok) failed.Add(k);
    char time[measure::kTimeSize];
    measure::SampleTime(start, static_cast<float>(k) * interval, time);
    const char* tripText = trip ? en::kPowerOff[r.trip ? 1 : 0] : nullptr;
    const std::string line = measure::MeasDataLine(
        time, r.value, tripText, r.ok ? measure::kSampleOk : measure::kSampleFailed);
    if (!measure::WriteMeasLine(file, line)) {
      ++lost;
      std::fprintf(stderr, "qd517ctl: sample %ld could not be written to %s\n", k, out.c_str());
    }
    ++taken;
  }
  measure::CloseMeasFile(file);
  kommun::CloseInterface(session.link);
  written = written && lost == 0;
  // With the samples on standard output, the summary goes beside them.
  std::fprintf(toStdout ? stderr : stdout, "%ld of %ld samples recorded to %s%s\n", taken - lost,
               samples + 1, toStdout ? "standard output" : out.c_str(),
               StopRequested() ? " (stopped)" : "");
  if (failed.count > 0) std::fprintf(stderr, "%s", failed.Report(taken).c_str());
  return written && failed.count == 0 ? kExitOk : kExitLink;
}

}  // namespace

void AddRecordCommand(CommandLine& cl, model::Session& session) {
  auto o = std::make_shared<RecordOptions>();
  CLI::App& cmd =
      cl.Add("record", "record a measurement file; Ctrl-C ends the run with every line kept",
             Works::OnDevice, [o, &session] { return Record(session, *o); });
  cmd.add_option("--out", o->out,
                 "the measurement file (*.dat) to write, - for standard output (required)")
      ->type_name("FILE");
  cmd.add_option("--samples", o->samples, "the number of intervals, 1 to 10003 (default 500)")
      ->type_name("N")
      ->check(IntegerIn(1, measure::kMaxSamples, "a number of intervals 1 to 10003"));
  cmd.add_option("--interval", o->interval, "seconds between samples, 0.5 to 3600 (default 1.0)")
      ->type_name("S");
}

}  // namespace cli
