// Whole configuration transfers against the line-timed in-process device:
// a send (password check, reads, 47 or 104 words written, restart) and a
// receive (52 or 109 words read), each reported as the ratio of the time
// its frames take on the line (request and reply, 10 bytes of 10 bits at
// 1200 baud: 83.3 ms a frame) to the time it took. Goal: >= 0.98.
#include "transfer/transfer.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "emulator/qd517.h"
#include "files/configfile.h"
#include "linear/linear.h"
#include "link/kommun.h"
#include "link/port_table.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/paths.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"

namespace {

using Clock = std::chrono::steady_clock;

// The benchmark's own session on port 1, and a program directory of its
// own for the settings file a receive writes. The session has no password
// prompts: the device is unprotected, so none is asked.
struct Setup {
  Setup() {
    char dirTemplate[] = "/tmp/qd-bench-transfer-XXXXXX";
    if (mkdtemp(dirTemplate)) dir = dirTemplate;
    runtime::SetProgramDir(dir);
    session.options.TripSupport = 1;
    session.options.Inp100mA = 1;
    session.options.EXSupport = 0;
    session.link.CommPort = 1;
    session.link.ports.SetOverride(1, "emu:QD517-1");  // with line timing
    device = runtime::rs232::VirtualDevice(1, kommun::PortDevice(session.link.ports, 1));
    if (device) device->SetMemory(emulator::DefaultMemory(emulator::Options{}));
  }
  ~Setup() {
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  model::Session session;
  std::string dir;
  emulator::QD517* device = nullptr;
};

Setup& Bench() {
  static Setup setup;
  return setup;
}

void UseConfiguration(model::Session& s, int function) {
  files::InitNeueDatei(s);
  s.edited.LinFunkt = function;
  linear::BerechneFunktion(function, s.edited.LinTable, s.edited);
}

template <typename Transfer>
void Measure(benchmark::State& state, Transfer transfer) {
  model::Session& s = Bench().session;
  emulator::QD517* dev = Bench().device;
  if (!dev) {
    state.SkipWithError("no virtual device");
    return;
  }
  double wall = 0.0;
  long frames = 0;
  for (auto _ : state) {
    const long before = dev->RequestCount();
    const auto start = Clock::now();
    const bool ok = transfer(s);
    wall += std::chrono::duration<double>(Clock::now() - start).count();
    frames += dev->RequestCount() - before;
    if (!ok) {
      state.SkipWithError("transfer failed");
      break;
    }
  }
  const double line =
      std::chrono::duration<double>(10 * emulator::kByteTime).count() * static_cast<double>(frames);
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["line_ratio"] = line / wall;  // goal >= 0.98
}

void BM_SendLineTimed(benchmark::State& state) {
  UseConfiguration(Bench().session, static_cast<int>(state.range(0)));
  Measure(state, [](model::Session& session) {
    return transfer::SendConfiguration(session) == transfer::SendResult::Sent;
  });
}

void BM_ReceiveLineTimed(benchmark::State& state) {
  model::Session& s = Bench().session;
  UseConfiguration(s, static_cast<int>(state.range(0)));
  // The device holds what it would after a send of this configuration.
  if (transfer::SendConfiguration(s) != transfer::SendResult::Sent) {
    state.SkipWithError("preparing send failed");
    return;
  }
  Measure(state,
          [](model::Session& session) { return transfer::ReceiveConfiguration(session) == 1; });
}

}  // namespace

// Argument: the characteristic function (0: 47 words sent, 52 read;
// 2: 104 words sent, 109 read).
BENCHMARK(BM_SendLineTimed)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_ReceiveLineTimed)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

BENCHMARK_MAIN();
