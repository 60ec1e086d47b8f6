#include "cli/compare.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>

#include "cli/popups.h"
#include "cli/records.h"
#include "files/compare.h"
#include "files/configfile.h"
#include "measure/recording.h"
#include "model/memmap.h"
#include "model/message_ids.h"
#include "model/session.h"
#include "runtime/texts_en.h"
#include "transfer/transfer.h"

namespace cli {

namespace {

namespace mem = model::mem;

// Texts that a terminal would take as commands are shown as '?'.
std::string Shown(const std::string& text) {
  std::string out;
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and every
  // non-ASCII letter would turn into question marks.
  for (char c : text) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  return out;
}

void PrintWords(const std::vector<files::WordDiff>& words, bool swap) {
  // The word number is padded to three places and the values to four hex digits: word 24 with
  // 0xFA0 and 0xFA1 prints as " 24 0x0FA0 | 0x0FA1".
  for (const auto& w : words)
    std::printf("%3d 0x%04X | 0x%04X\n", w.word, static_cast<unsigned>(swap ? w.b : w.a),
                static_cast<unsigned>(swap ? w.a : w.b));
}

// Fields as "FIELD: A-value | B-value", then the words; swap when the
// comparison holds B first.
int Print(const files::Comparison& c, bool swap) {
  for (const auto& f : c.fields)
    std::printf("%s: %s | %s\n", Shown(f.name).c_str(), Shown(swap ? f.b : f.a).c_str(),
                Shown(swap ? f.a : f.b).c_str());
  PrintWords(c.words, swap);
  // Printing nothing and returning 0 go together: identical means neither fields nor words differ.
  return c.Identical() ? kDiffSame : kDiffDiffer;
}

}  // namespace

int DiffRecords(const files::LoadedConfig& a, const files::LoadedConfig& b) {
  // Two files name no device: they are compared as a send would put them
  // into a device of the usual kind, with a trip output when either is
  // meant for one.
  const uint16_t options = a.tripSupport || b.tripSupport ? mem::kOptTripOutput : 0;
  const files::Image base = files::FactoryImage(options, 10000, 20000, mem::kInput100mA);
  return Print(files::CompareRecords(a.record, b.record, base, files::EnglishCompareTexts()),
               false);
}

int DiffWithDevice(model::Session& session, const files::LoadedConfig& a) {
  UseStderrPopups popups(session);
  model::Konfig device;
  files::Image words{};
  if (!transfer::ReadForCompare(session, a.record, device, words)) return kDiffError;
  return Print(files::CompareWithDevice(device, words, a.record, files::EnglishCompareTexts()),
               true);
}

int CsvOfRecording(const std::string& path) {
  measure::Recording r;
  errno = 0;
  const measure::RecordingResult result = measure::LoadRecording(path, r);
  const int error = errno;
  const std::string name = Shown(path == "-" ? "standard input" : path);
  if (result == measure::RecordingResult::CannotOpen) {
    std::fprintf(stderr, "qd517ctl: %s: %s\n", name.c_str(), CannotOpenText(path, error).c_str());
    return 1;
  }
  if (result == measure::RecordingResult::NotARecording) {
    std::fprintf(stderr, "qd517ctl: %s: this is not a measurement file (no column heading)\n",
                 name.c_str());
    return 1;
  }
  const std::string csv = measure::RecordingCsv(r);
  if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "qd517ctl: csv: the output could not be written\n");
    return 1;
  }
  if (r.skippedLines > 0)
    std::fprintf(stderr, "qd517ctl: %s: %d lines are no sample and were left out\n", name.c_str(),
                 r.skippedLines);
  if (r.truncated)
    std::fprintf(stderr, "qd517ctl: %s: only the first %d lines were read\n", name.c_str(),
                 measure::kMaxRecordingLines);
  return 0;
}

int VerifyAfterSend(model::Session& session) {
  std::vector<files::WordDiff> differing;
  switch (transfer::VerifySend(session, differing)) {
    case transfer::VerifyResult::Verified:
      std::fprintf(stderr, "qd517ctl: send: verified, every word reads back as sent\n");
      return 0;
    case transfer::VerifyResult::ReadFailed:
      std::fprintf(stderr, "qd517ctl: send: the words could not be read back to verify them\n");
      return 1;
    case transfer::VerifyResult::Differs:
      break;
  }
  std::fprintf(stderr,
               "qd517ctl: send: %zu words read back otherwise than sent "
               "(word, device | sent):\n",
               differing.size());
  PrintWords(differing, false);
  return 1;
}

}  // namespace cli

namespace cli {

namespace {

struct DiffOptions {
  Picked a, b;
};

int Diff(model::Session& session, const DiffOptions& o) {
  files::LoadedConfig a, b;
  if (!LoadPicked(o.a, false, a)) return kDiffError;
  if (o.b.file.empty()) {
    session.fileName = o.a.file == "-" ? std::string("standard input") : o.a.file;
    return DiffWithDevice(session, a);
  }
  if (!LoadPicked(o.b, false, b)) return kDiffError;
  return DiffRecords(a, b);
}

}  // namespace

void AddCompareCommands(CommandLine& cl, model::Session& session) {
  {
    auto o = std::make_shared<DiffOptions>();
    CLI::App& cmd =
        cl.Add("diff",
               "compare configuration A with B, or with the device when B is not given; exit 0 "
               "identical, 1 different, 2 error",
               Works::OnDevice, [o, &session] { return Diff(session, *o); });
    cmd.add_option("A", o->a.file, "the configuration file (*.qd5), - for standard input")
        ->required();
    cmd.add_option("B", o->b.file,
                   "the configuration file to compare with; without it, the device "
                   "(--device PATH or --port N)");
    cmd.add_option("--pick", o->a.pick, "the configuration of A, 1 for the first (default)")
        ->type_name("N")
        ->check(IntegerIn(1, INT_MAX, "a configuration number from 1"));
    cmd.add_option("--pick2", o->b.pick, "the configuration of B, 1 for the first (default)")
        ->type_name("N")
        ->check(IntegerIn(1, INT_MAX, "a configuration number from 1"));
    cmd.footer(
        "Prints one line per differing field, FIELD: A-value | B-value, in the main panel's "
        "units, then the differing words a send writes, %3d 0x%04X | 0x%04X. A difference "
        "below the device's resolution (a file's 89.9994 against 90) is no difference.");
  }
  {
    auto path = std::make_shared<std::string>();
    CLI::App& cmd = cl.Add("csv", "print a measurement file (*.dat) as CSV", Works::OnFiles,
                           [path] { return CsvOfRecording(*path); });
    cmd.add_option("FILE", *path, "the measurement file, - for standard input")->required();
    cmd.footer(
        "Columns time, value, unit, trip: the time of day as recorded, the value (empty for a "
        "sample the device did not answer), the unit, the trip state as 1 or 0 (empty when "
        "the run did not record it or the sample failed).");
  }
}

}  // namespace cli
