// A late device is slow, not broken: a configuration receive (52 words) and
// a send (55 exchanges) against qd517-emu on a pseudo-terminal, with line
// timing and every reply late by 0, 250, 500 or 1000 ms. Each is reported
// against the line's limit, exchanges x (83.3 ms + lateness), the exchanges
// counted on the punctual device. Goal: at most 1.05 x the limit, and the
// punctual device as fast as before. bench/late_reference.py runs the same
// exchanges with a plain adaptive rule, for comparison (bench/run-late).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "emulator/qd517.h"
#include "files/configfile.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/paths.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "support/emu_tool.h"
#include "transfer/transfer.h"

namespace {

using Clock = std::chrono::steady_clock;

// The benchmark's own session on port 1 (without password prompts: the
// device is unprotected) and a program directory of its own.
struct Setup {
  Setup() {
    char dirTemplate[] = "/tmp/qd-bench-late-XXXXXX";
    if (mkdtemp(dirTemplate)) dir = dirTemplate;
    runtime::SetProgramDir(dir);
    session.options.TripSupport = 1;
    session.options.Inp100mA = 1;
    session.options.EXSupport = 0;
    session.link.CommPort = 1;
  }
  ~Setup() {
    tools.clear();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  // One tool per lateness, logging every request it hears.
  linktest::EmuTool& Tool(int ms) {
    auto& tool = tools[ms];
    if (!tool) {
      tool = std::make_unique<linktest::EmuTool>(std::vector<std::string>{
          "--line-timing", "--delay", std::to_string(ms), "--log", Log(ms)});
    }
    return *tool;
  }
  std::string Log(int ms) const { return dir + "/frames-" + std::to_string(ms) + ".log"; }
  long Frames(int ms) const {
    std::ifstream in(Log(ms));
    long n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
  }
  model::Session session;
  std::string dir;
  std::map<int, std::unique_ptr<linktest::EmuTool>> tools;
};

Setup& Bench() {
  static Setup setup;
  return setup;
}

constexpr double kExchangeSeconds = 10 * 10 / 1200.0;  // request and reply

// The request frames of the punctual run, as hex lines, for the reference
// script (into the folder QD_LATE_FRAMES names, when it is set).
void KeepFrames(const std::string& name, int ms, long from) {
  const char* folder = std::getenv("QD_LATE_FRAMES");
  if (!folder) return;
  std::ifstream in(Bench().Log(ms));
  std::ofstream out(std::string(folder) + "/" + name + ".frames");
  long n = 0;
  for (std::string line; std::getline(in, line); ++n)
    if (n >= from) out << line << "\n";
}

std::map<std::string, long>& Exchanges() {
  static std::map<std::string, long> counted;
  return counted;
}

template <typename Transfer>
void Measure(benchmark::State& state, const std::string& name, Transfer transfer) {
  const int ms = static_cast<int>(state.range(0));
  auto& tool = Bench().Tool(ms);
  if (!tool.Started()) {
    state.SkipWithError("qd517-emu did not start");
    return;
  }
  // Each lateness has a pseudo-terminal of its own, so the link learns it
  // afresh, as a new run would.
  model::Session& s = Bench().session;
  s.link.ports.SetOverride(1, tool.Pty());
  files::InitNeueDatei(s);
  double wall = 0.0;
  long frames = 0;
  for (auto _ : state) {
    const long before = Bench().Frames(ms);
    const auto start = Clock::now();
    const bool ok = transfer(s);
    wall += std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<uint16_t> ignored;
    tool.Dump(ignored);  // every frame logged
    frames += Bench().Frames(ms) - before;
    if (ms == 0) {
      Exchanges()[name] = frames;
      KeepFrames(name, ms, before);
    }
    if (!ok) {
      state.SkipWithError("transfer failed");
      break;
    }
  }
  const double n = static_cast<double>(state.iterations());
  const double exchanges = static_cast<double>(Exchanges()[name]);
  const double limit = exchanges * (kExchangeSeconds + ms / 1000.0);
  state.counters["limit_s"] = limit;
  state.counters["ratio"] = wall / n / limit;  // goal <= 1.05
  state.counters["frames"] = static_cast<double>(frames) / n;
  state.counters["exchanges"] = exchanges;
}

// Each transfer runs first on the punctual device, which counts its
// exchanges.
void BM_LateReceive(benchmark::State& state) {
  Measure(state, "receive",
          [](model::Session& session) { return transfer::ReceiveConfiguration(session) == 1; });
}

void BM_LateSend(benchmark::State& state) {
  Measure(state, "send", [](model::Session& session) {
    return transfer::SendConfiguration(session) == transfer::SendResult::Sent;
  });
}

}  // namespace

BENCHMARK(BM_LateReceive)
    ->Arg(0)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_LateSend)
    ->Arg(0)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK_MAIN();
