// Soak of the configuration transfers: send-and-receive cycles against the
// in-process virtual device (no line timing) with a share of its replies
// damaged in varied ways, and now and then a reply that comes seconds late
// or a device that vanishes for a while and comes back. Every completed send
// must leave exactly the calculated words in the device, every completed
// receive must have read exactly what the device holds, and every failure
// must have been reported by a message. A cycle that makes no progress for
// two minutes ends the run.
//
//   soak_transfer [cycles (1000)] [damaged share in percent (5)] [seed (1)]
//                 [damage kinds as a bit mask (255): 1 drop, 2 bad CRC, 4 bad echo,
//                  8 partial, 16 noise, 64 stray bytes behind the reply (per reply);
//                  32 one reply 0.25 to 3 s late (in 10 % of the cycles),
//                  128 the device silent for 30 to 60 requests (in 5 % of the cycles)]
//                 [device timing: punctual (default), queue (one request at a time,
//                  0.5, 1 or 3 s late), random (late by 0 to 0.4, 0.2 to 0.45 or 0 to
//                  0.6 s at random), deaf (deaf while busy, 0.3, 0.5 or 1 s late),
//                  held (a reply held for the next opening of the port, each cycle);
//                  the port then runs on its own clock, so seconds cost nothing]
//
// Exit code 0 when all of that held, 1 otherwise.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "emulator/qd517.h"
#include "files/configfile.h"
#include "linear/linear.h"
#include "link/kommun.h"
#include "link/port_table.h"
#include "link/trace.h"
#include "model/calcpara.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/paths.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "transfer/transfer.h"

namespace {

namespace mem = model::mem;
using Clock = std::chrono::steady_clock;

// Counts the messages; a warning would mean a variant conflict the soak
// never sets up, so it is declined (and counted).
class CountingPopups final : public runtime::Popups {
 public:
  int Error(int, int, float) override {
    ++errors;
    return 1;
  }
  int Warning(int, int) override {
    ++warnings;
    return 0;
  }
  void TransferWindow(int, int, double) override {}
  long errors = 0;
  long warnings = 0;
};

// The last lines of the line's trace, shown when a run goes wrong (with the
// environment variable QD_SOAK_TRACE set).
class TraceRing final : public kommun::TraceSink {
 public:
  explicit TraceRing(const kommun::LinkState& link) : link_(link) {}
  void Frame(const kommun::TraceEntry& e) override {
    const auto& line = link_.line;
    lines_.push_back(text_.Line(e) + "  [echo " + std::to_string(static_cast<int>(line.echo)) +
                     ", open " + std::to_string(line.open.size()) + "]");
    if (lines_.size() > 300) lines_.erase(lines_.begin());
  }
  void Show(const char* what) {
    std::fprintf(stderr, "---- %s; the line before it:\n", what);
    for (const auto& l : lines_) std::fprintf(stderr, "%s\n", l.c_str());
    lines_.clear();
  }

 private:
  const kommun::LinkState& link_;
  kommun::TraceText text_;
  std::vector<std::string> lines_;
};

enum Damage { kDrop, kBadCrc, kBadEcho, kPartial, kNoise, kLate, kStray, kVanish, kKinds };
const char* const kDamageNames[kKinds] = {"drop",  "bad CRC", "bad echo", "partial",
                                          "noise", "late",    "stray",    "vanished"};
// Faults that cost seconds come once in a while per cycle, not per reply.
constexpr bool PerCycle(int kind) {
  return kind == kLate || kind == kVanish;
}
constexpr int kLatePercent = 10;
constexpr int kVanishPercent = 5;
constexpr int kCycleFrames = 100;  // a cycle sends and reads about this many frames

// The configurations the cycles go through in turn, from the new
// configuration of s.
std::vector<model::Konfig> Configurations(model::Session& s) {
  std::vector<model::Konfig> out;
  files::InitNeueDatei(s);
  out.push_back(s.edited);
  model::Konfig k = s.edited;
  k.LinFunkt = 2;
  k.Inversion = 1;
  linear::BerechneFunktion(2, k.LinTable, k);
  out.push_back(k);
  k = s.edited;
  k.MeasTask = 1;
  k.InpUnit = 1;
  k.MinInp = 0.0f;
  k.MaxInp = 10.0f;
  k.OutpType = 1;
  k.MinOutp = 0.0f;
  k.MaxOutp = 10.0f;
  k.TrimZero = 0.5f;
  k.TrimSpan = -1.0f;
  k.TripType = 1;
  k.TripPoint = 20.0f;
  k.RippleSuppr = 1;
  out.push_back(k);
  k = s.edited;
  k.MeasTask = 1;
  k.InpUnit = 2;
  k.MinInp = 0.0f;
  k.MaxInp = 500.0f;
  k.LinFunkt = 4;
  linear::BerechneFunktion(4, k.LinTable, k);
  out.push_back(k);
  return out;
}

// What a send of cfg leaves in a device that holds `before`, calculated on
// the image of s as the send does.
emulator::MemoryImage Expected(model::Session& s, const model::Konfig& cfg,
                               const emulator::MemoryImage& before) {
  std::copy(before.begin(), before.end(), std::begin(s.image));
  model::BerechneParameter(s, cfg, 0);
  emulator::MemoryImage m = before;
  const int last = cfg.LinFunkt ? 120 : 63;
  for (int w = 24; w <= last; ++w) {
    if (w < mem::PasswordWords || w >= mem::PasswordWords + 3) m[w] = s.image[w];
  }
  for (int w = 121; w <= 127; ++w) m[w] = s.image[w];
  m[125] = static_cast<uint16_t>(m[125] | (before[125] & mem::kPasswordFlags));
  return m;
}

// The words a receive read into the image of s must be the device's own.
bool ReadAsHeld(const model::Session& s, const emulator::MemoryImage& device) {
  const int last = (s.image[mem::OptionFlags] & mem::kLinearization) ? 120 : 63;
  for (int w = 16; w <= 19; ++w) {
    if (s.image[w] != device[w]) return false;
  }
  for (int w = 24; w <= last; ++w) {
    if (s.image[w] != device[w]) return false;
  }
  for (int w = 121; w <= 127; ++w) {
    if (s.image[w] != device[w]) return false;
  }
  return true;
}

int Arg(int argc, char** argv, int i, int fallback) {
  return argc > i ? std::atoi(argv[i]) : fallback;
}

enum class Timing { kPunctual, kQueue, kRandom, kDeaf, kHeld };

bool ParseTiming(const std::string& name, Timing& out) {
  const std::pair<const char*, Timing> names[] = {{"punctual", Timing::kPunctual},
                                                  {"queue", Timing::kQueue},
                                                  {"random", Timing::kRandom},
                                                  {"deaf", Timing::kDeaf},
                                                  {"held", Timing::kHeld}};
  for (const auto& [n, t] : names) {
    if (name == n) {
      out = t;
      return true;
    }
  }
  return false;
}

// The device's timing for cycle i: the models go through their latenesses
// in turn.
void SetTiming(emulator::QD517& dev, Timing timing, int i, unsigned seed) {
  using ms = std::chrono::milliseconds;
  const int pick = i % 3;
  switch (timing) {
    case Timing::kPunctual:
      break;
    case Timing::kQueue:
      dev.SetBusy(emulator::QD517::Busy::OneAtATime);
      dev.SetReplyDelay(ms(std::array{500, 1000, 3000}[static_cast<size_t>(pick)]));
      break;
    case Timing::kRandom: {
      constexpr std::array<std::pair<int, int>, 3> bounds{{{0, 400}, {200, 450}, {0, 600}}};
      const auto [low, high] = bounds[static_cast<size_t>(pick)];
      dev.SetRandomDelay(ms(low), ms(high), seed + static_cast<unsigned>(i));
      break;
    }
    case Timing::kDeaf:
      dev.SetBusy(emulator::QD517::Busy::DeafWhileBusy);
      dev.SetReplyDelay(ms(std::array{300, 500, 1000}[static_cast<size_t>(pick)]));
      break;
    case Timing::kHeld:
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int cycles = Arg(argc, argv, 1, 1000);
  const int percent = Arg(argc, argv, 2, 5);
  const unsigned seed = static_cast<unsigned>(Arg(argc, argv, 3, 1));
  std::vector<int> kinds;
  const int mask = Arg(argc, argv, 4, 255);
  for (int k = 0; k < kKinds; ++k) {
    if ((mask & (1 << k)) && !PerCycle(k)) kinds.push_back(k);
  }
  if (kinds.empty()) kinds.push_back(kDrop);
  Timing timing = Timing::kPunctual;
  if (argc > 5 && !ParseTiming(argv[5], timing)) {
    std::fprintf(stderr, "unknown device timing %s\n", argv[5]);
    return 2;
  }

  char dirTemplate[] = "/tmp/qd-soak-XXXXXX";
  if (!mkdtemp(dirTemplate)) {
    std::perror("mkdtemp");
    return 1;
  }
  runtime::SetProgramDir(dirTemplate);
  CountingPopups popups;
  // The soak's own session, without password prompts: the device is
  // unprotected, so none is asked.
  model::Session session;
  session.options.TripSupport = 1;
  session.options.Inp100mA = 1;
  session.options.EXSupport = 0;
  session.link.CommPort = 1;
  session.link.popups = &popups;
  // The port runs on its own clock, so that seconds of lateness and the
  // time-outs of a vanished device cost nothing; a late device with its
  // line timing.
  session.link.ports.SetOverride(
      1, timing == Timing::kPunctual ? "emu:QD517-1,fast,virtual" : "emu:QD517-1,virtual");
  emulator::QD517* dev =
      runtime::rs232::VirtualDevice(1, kommun::PortDevice(session.link.ports, 1));
  if (!dev) {
    std::fprintf(stderr, "no virtual device\n");
    return 1;
  }
  emulator::Options options;
  dev->SetMemory(emulator::DefaultMemory(options));

  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> share(0, 99);
  std::uniform_int_distribution<size_t> kind(0, kinds.size() - 1);
  std::array<long, kKinds> damaged{};
  long frames = 0, retries = 0;
  std::array<uint8_t, 5> last{};
  long lateAt = -1, vanishAt = -1;  // frame numbers at which those faults are armed
  bool delayed = false;
  std::atomic<long> progress{0};
  dev->onFrame = [&](const emulator::QD517::Frame& f) {
    ++frames;
    if (delayed) {  // the late reply was the one before
      dev->SetReplyDelay(std::chrono::milliseconds(0));
      delayed = false;
      SetTiming(*dev, timing, static_cast<int>(progress), seed);
    }
    if (frames == lateAt) {
      dev->SetReplyDelay(std::chrono::milliseconds(250 + static_cast<int>(rng() % 2751)));
      delayed = true;
      ++damaged[kLate];
    }
    if (frames == vanishAt) {
      dev->DropNext(30 + static_cast<int>(rng() % 31));
      ++damaged[kVanish];
    }
    // The program never sends the same frame twice in a row except to try
    // it again.
    if (std::equal(last.begin(), last.end(), f.request)) ++retries;
    std::copy(f.request, f.request + 5, last.begin());
    if (!f.crcOk || share(rng) >= percent) return;
    // Armed here, the fault takes the next reply.
    const int k = kinds[kind(rng)];
    ++damaged[static_cast<size_t>(k)];
    switch (k) {
      case kDrop:
        dev->DropNext(1);
        break;
      case kBadCrc:
        dev->BadCrcNext(1);
        break;
      case kBadEcho:
        dev->BadEchoNext(1);
        break;
      case kPartial:
        dev->PartialNext(1, 1 + static_cast<int>(rng() % 4));
        break;
      case kStray:
        dev->StrayAfterNext(1, 1 + static_cast<int>(rng() % 300));
        break;
      default:
        dev->NoiseBeforeNext(1, 1 + static_cast<int>(rng() % 8));
        break;
    }
  };

  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    long seen = -1;
    auto since = Clock::now();
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (progress != seen) {
        seen = progress;
        since = Clock::now();
      } else if (Clock::now() - since > std::chrono::minutes(2)) {
        std::fprintf(stderr, "no progress for two minutes in cycle %ld: hang\n", seen);
        std::_Exit(2);
      }
    }
  });

  TraceRing ring(session.link);
  const bool traced = std::getenv("QD_SOAK_TRACE") != nullptr;
  if (traced) kommun::SetTraceSink(session.link, &ring);
  const std::vector<model::Konfig> configs = Configurations(session);
  long sent = 0, sendFailed = 0, received = 0, receiveFailed = 0;
  long wrongWords = 0, wrongReads = 0, unreported = 0;
  const auto start = Clock::now();
  for (int i = 0; i < cycles; ++i) {
    const model::Konfig& cfg = configs[static_cast<size_t>(i) % configs.size()];
    session.edited = cfg;
    const emulator::MemoryImage before = dev->Memory();
    const emulator::MemoryImage expected = Expected(session, cfg, before);
    if ((mask & (1 << kLate)) && share(rng) < kLatePercent)
      lateAt = frames + 1 + static_cast<long>(rng() % kCycleFrames);
    if ((mask & (1 << kVanish)) && share(rng) < kVanishPercent)
      vanishAt = frames + 1 + static_cast<long>(rng() % kCycleFrames);
    SetTiming(*dev, timing, i, seed);
    // The reply to one of the send's requests stays in the line adapter until
    // the receive opens the port.
    if (timing == Timing::kHeld) dev->HoldNext(1 + static_cast<int>(rng() % 3));
    long shownBefore = popups.errors + popups.warnings;
    const transfer::SendResult r = transfer::SendConfiguration(session);
    if (r == transfer::SendResult::Sent) {
      ++sent;
      const long wrongBefore = wrongWords;
      for (int w = 0; w < 128; ++w) wrongWords += dev->Word(w) != expected[w];
      if (traced && wrongWords != wrongBefore) ring.Show("wrong words after a send");
    } else {
      ++sendFailed;
      if (traced && std::getenv("QD_SOAK_TRACE_FAILURES")) ring.Show("a failed send");
      if (popups.errors + popups.warnings == shownBefore) ++unreported;
    }
    if (session.link.CommPortOpen) ++unreported;  // the port must be closed on every way out

    shownBefore = popups.errors + popups.warnings;
    if (transfer::ReceiveConfiguration(session)) {
      ++received;
      if (!ReadAsHeld(session, dev->Memory())) {
        ++wrongReads;
        if (traced) {
          ring.Show("a wrong read");
          for (int w = 0; w < 128; ++w) {
            if (session.image[w] != dev->Word(w))
              std::fprintf(stderr, "word %d read 0x%04X, holds 0x%04X\n", w, session.image[w],
                           dev->Word(w));
          }
        }
      }
    } else {
      ++receiveFailed;
      if (popups.errors + popups.warnings == shownBefore) ++unreported;
    }
    progress = i + 1;
    if ((i + 1) % 100 == 0) {
      std::fprintf(stderr, "%d cycles, %.0f s\n", i + 1,
                   std::chrono::duration<double>(Clock::now() - start).count());
    }
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  done = true;
  watchdog.join();
  dev->onFrame = nullptr;

  long damagedAll = 0;
  for (long d : damaged) damagedAll += d;
  std::printf("cycles            %d (seed %u, %d %% of replies damaged)\n", cycles, seed, percent);
  std::printf("request frames    %ld, %ld of them retries\n", frames, retries);
  std::printf("damaged replies   %ld:", damagedAll);
  for (int k = 0; k < kKinds; ++k)
    std::printf(" %s %ld%s", kDamageNames[k], damaged[static_cast<size_t>(k)],
                k + 1 < kKinds ? "," : "\n");
  std::printf("sends             %ld completed, %ld failed\n", sent, sendFailed);
  std::printf("receives          %ld completed, %ld failed\n", received, receiveFailed);
  // A warning means a damaged read made the device look like another
  // variant; it is declined, so nothing is written.
  std::printf("messages shown    %ld errors, %ld warnings\n", popups.errors, popups.warnings);
  std::printf("wrong words       %ld after completed sends, %ld wrong reads\n", wrongWords,
              wrongReads);
  std::printf("unreported        %ld failures without a message or with the port left open\n",
              unreported);
  std::printf("wall time         %.1f s\n", wall);
  kommun::SetTraceSink(session.link, nullptr);
  session.link.popups = nullptr;
  std::filesystem::remove_all(dirTemplate);
  return wrongWords == 0 && wrongReads == 0 && unreported == 0 && popups.warnings == 0 ? 0 : 1;
}
