// The link's cost: the program's own overhead per exchange (against the
// in-process device and through qd517-emu on a pseudo-terminal, both without
// line timing), and a configuration read against the line-timed device as
// the share of the line's own time it reaches and the CPU it burns.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <memory>

#include "emulator/qd517.h"
#include "link/kommun.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "support/emu_tool.h"

namespace {

using Clock = std::chrono::steady_clock;

// Words of a configuration read: 16 to 19, 30, 24 to 63, 121 to 127.
constexpr int kConfigWords = 4 + 1 + 40 + 7;

// The process clock adds up the CPU time of every thread, so two readings around a stretch of work
// give what this whole process burned, but nothing spent in another process.
double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// Closes first, so that a port left open by an earlier benchmark cannot stay in use once the
// override for port 1 names another device.
bool OpenOn(const std::string& entry) {
  kommun::CloseInterface();
  runtime::SetPortOverride(1, entry);
  kommun::CommPort = 1;
  return kommun::InitInterface() == 1;
}

// One emulator tool per configuration for the whole run.
linktest::EmuTool& Tool(bool lineTiming) {
  // Each tool starts at its first use and then lives until the program exits, so repetitions share
  // one and its start-up stays out of the timed loops.
  static std::unique_ptr<linktest::EmuTool> plain, timed;
  auto& tool = lineTiming ? timed : plain;
  if (!tool) {
    tool = std::make_unique<linktest::EmuTool>(
        lineTiming ? std::vector<std::string>{"--line-timing"} : std::vector<std::string>{});
  }
  return *tool;
}

void Exchanges(benchmark::State& state, const std::string& entry) {
  if (!OpenOn(entry)) {
    state.SkipWithError("cannot open the port");
    return;
  }
  for (auto _ : state) {
    // The address counts bytes, two to a word, so 2 * 19 = 38 asks for word 19.
    if (kommun::TxRxCom(kommun::kCmdRead, 2 * 19, 0, 0) != 0) {
      state.SkipWithError("exchange failed");
      break;
    }
  }
  kommun::CloseInterface();
}

void BM_ExchangeInProcess(benchmark::State& state) {
  Exchanges(state, "emu:QD517-1,fast");
}

void BM_ExchangePty(benchmark::State& state) {
  auto& tool = Tool(false);
  if (!tool.Started()) {
    state.SkipWithError("qd517-emu did not start");
    return;
  }
  Exchanges(state, tool.Pty());
}

void ConfigRead(benchmark::State& state, const std::string& entry) {
  if (!OpenOn(entry)) {
    state.SkipWithError("cannot open the port");
    return;
  }
  // Each word costs a 5-byte request and a 5-byte reply, so 52 words take 520 byte times, about
  // 4.33 s at 83.3 ms a frame.
  const double limit =
      std::chrono::duration<double>(kConfigWords * 10 * emulator::kByteTime).count();
  double wall = 0.0, cpu = 0.0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const double cpuStart = CpuSeconds();
    runtime::rs232::FlushOutQ(1);
    runtime::rs232::FlushInQ(1);
    // The four runs must add up to kConfigWords (4 + 1 + 40 + 7 = 52), or the ratio is wrong. The
    // first failing run ends the chain.
    const bool ok = kommun::RdEEProm(2 * 16, 4, 0) == 0 && kommun::RdEEProm(2 * 30, 1, 0) == 0 &&
                    kommun::RdEEProm(2 * 24, 40, 1) == 0 && kommun::RdEEProm(2 * 121, 7, 0) == 0;
    cpu += CpuSeconds() - cpuStart;
    wall += std::chrono::duration<double>(Clock::now() - start).count();
    if (!ok) {
      state.SkipWithError("configuration read failed");
      break;
    }
  }
  kommun::CloseInterface();
  // Both times are sums over the iterations, so the limit for one read is scaled to match: one
  // read taking 4.40 s gives 4.33 / 4.40 = 0.98.
  const double n = static_cast<double>(state.iterations());
  state.counters["line_ratio"] = limit * n / wall;       // goal >= 0.98
  state.counters["cpu_share_pct"] = 100.0 * cpu / wall;  // goal < 5
}

void BM_ConfigReadLineTimedInProcess(benchmark::State& state) {
  // Without "fast" the device keeps the line's timing, which the limit in ConfigRead presumes.
  ConfigRead(state, "emu:QD517-1");
}

void BM_ConfigReadLineTimedPty(benchmark::State& state) {
  auto& tool = Tool(true);
  if (!tool.Started()) {
    state.SkipWithError("qd517-emu did not start");
    return;
  }
  ConfigRead(state, tool.Pty());
}

}  // namespace

BENCHMARK(BM_ExchangeInProcess)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ExchangePty)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
// One read already takes seconds, so the iteration count is fixed at one instead of being left to
// the library to raise.
BENCHMARK(BM_ConfigReadLineTimedInProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_ConfigReadLineTimedPty)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

BENCHMARK_MAIN();
