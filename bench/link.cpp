// The link's cost: the program's own overhead per exchange (against the
// in-process device, through qd517-emu on a pseudo-terminal and through
// ser2net in front of it, all without line timing), a configuration read
// against the line-timed device as the share of the line's own time it
// reaches and the CPU it burns (locally and through ser2net, raw and with
// RFC 2217), and the time from a refused connection or an unknown host to
// the message.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <memory>

#include "emulator/qd517.h"
#include "link/kommun.h"
#include "model/session.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "support/emu_tool.h"
#include "support/net_servers.h"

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

// The benchmark's own session for the whole run: its link keeps what it
// learned of a line from one benchmark to the next, as one program run does.
model::Session& BenchSession() {
  static model::Session session;
  return session;
}

bool OpenOn(kommun::LinkState& link, const std::string& entry) {
  kommun::CloseInterface(link);
  link.ports.SetOverride(1, entry);
  link.CommPort = 1;
  return kommun::InitInterface(link) == 1;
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
  kommun::LinkState& link = BenchSession().link;
  if (!OpenOn(link, entry)) {
    state.SkipWithError("cannot open the port");
    return;
  }
  for (auto _ : state) {
    if (kommun::TxRxCom(link, kommun::kCmdRead, 2 * 19, 0, 0) != 0) {
      state.SkipWithError("exchange failed");
      break;
    }
  }
  kommun::CloseInterface(link);
}

// A ser2net in front of its own qd517-emu for the whole run.
struct Served {
  std::unique_ptr<linktest::EmuTool> tool;
  std::unique_ptr<linktest::Ser2net> server;
};
// ser2net's default waits two character times after the last byte from
// the device before it sends (17 ms at 1200 baud); `prompt` turns that off.
Served& Server(bool lineTiming, linktest::Ser2net::Mode mode, bool prompt) {
  static Served served[2][2][2];
  Served& s = served[lineTiming][mode == linktest::Ser2net::Mode::Rfc2217][prompt];
  if (!s.tool) {
    s.tool = std::make_unique<linktest::EmuTool>(
        lineTiming ? std::vector<std::string>{"--line-timing"} : std::vector<std::string>{});
    if (s.tool->Started())
      s.server = std::make_unique<linktest::Ser2net>(s.tool->Pty(), mode, 0, !prompt);
  }
  return s;
}
// The entry of a served device, or empty with the reason in `why`.
std::string ServedEntry(bool lineTiming, linktest::Ser2net::Mode mode, bool prompt,
                        std::string& why) {
  Served& s = Server(lineTiming, mode, prompt);
  if (!s.tool->Started()) {
    why = "qd517-emu did not start";
    return {};
  }
  if (!s.server->Error().empty()) {
    why = s.server->Error();
    return {};
  }
  return s.server->Entry();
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

void RunServed(benchmark::State& state, bool lineTiming, linktest::Ser2net::Mode mode,
               void (*run)(benchmark::State&, const std::string&), bool prompt = false) {
  std::string why;
  const std::string entry = ServedEntry(lineTiming, mode, prompt, why);
  if (entry.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  run(state, entry);
}

void BM_ExchangeSer2netRaw(benchmark::State& state) {
  RunServed(state, false, linktest::Ser2net::Mode::Raw, &Exchanges);
}

void BM_ExchangeSer2netRfc2217(benchmark::State& state) {
  RunServed(state, false, linktest::Ser2net::Mode::Rfc2217, &Exchanges);
}

void ConfigRead(benchmark::State& state, const std::string& entry) {
  model::Session& s = BenchSession();
  if (!OpenOn(s.link, entry)) {
    state.SkipWithError("cannot open the port");
    return;
  }
  const double limit =
      std::chrono::duration<double>(kConfigWords * 10 * emulator::kByteTime).count();
  double wall = 0.0, cpu = 0.0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const double cpuStart = CpuSeconds();
    runtime::rs232::FlushOutQ(1);
    runtime::rs232::FlushInQ(1);
    const bool ok =
        kommun::RdEEProm(s, 2 * 16, 4, 0) == 0 && kommun::RdEEProm(s, 2 * 30, 1, 0) == 0 &&
        kommun::RdEEProm(s, 2 * 24, 40, 1) == 0 && kommun::RdEEProm(s, 2 * 121, 7, 0) == 0;
    cpu += CpuSeconds() - cpuStart;
    wall += std::chrono::duration<double>(Clock::now() - start).count();
    if (!ok) {
      state.SkipWithError("configuration read failed");
      break;
    }
  }
  kommun::CloseInterface(s.link);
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

void BM_ConfigReadLineTimedSer2netRaw(benchmark::State& state) {
  RunServed(state, true, linktest::Ser2net::Mode::Raw, &ConfigRead);
}

void BM_ConfigReadLineTimedSer2netRfc2217(benchmark::State& state) {
  RunServed(state, true, linktest::Ser2net::Mode::Rfc2217, &ConfigRead);
}

void BM_ConfigReadLineTimedSer2netRawNoCharDelay(benchmark::State& state) {
  RunServed(state, true, linktest::Ser2net::Mode::Raw, &ConfigRead, true);
}

void BM_ConfigReadLineTimedSer2netRfc2217NoCharDelay(benchmark::State& state) {
  RunServed(state, true, linktest::Ser2net::Mode::Rfc2217, &ConfigRead, true);
}

// The time from opening a network port that cannot be opened to the
// message, which is all the user waits for.
struct Silent final : runtime::Popups {
  int Error(int, int, float) override { return 1; }
  int Warning(int, int) override { return 0; }
  void TransferWindow(int, int, double) override {}
};

void FailedOpen(benchmark::State& state, const std::string& entry, int expected) {
  Silent silent;
  kommun::LinkState& link = BenchSession().link;
  link.popups = &silent;
  kommun::CloseInterface(link);
  link.ports.SetOverride(1, entry);
  link.CommPort = 1;
  for (auto _ : state) {
    if (kommun::InitInterface(link) != 0 || link.status != expected) {
      state.SkipWithError("the open did not fail as it should");
      break;
    }
  }
  link.popups = nullptr;
}

void BM_ConnectionRefusedToMessage(benchmark::State& state) {
  FailedOpen(state, "tcp://127.0.0.1:" + std::to_string(linktest::FreeLoopbackPort()),
             runtime::rs232::kOpenRefused);
}

// A label longer than a name may have: refused before any name server is
// asked, so the figure stays on this machine.
void BM_HostUnknownToMessage(benchmark::State& state) {
  FailedOpen(state, "tcp://" + std::string(64, 'q') + ".invalid:4001",
             runtime::rs232::kOpenHostUnknown);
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
BENCHMARK(BM_ExchangeSer2netRaw)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ExchangeSer2netRfc2217)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ConnectionRefusedToMessage)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_HostUnknownToMessage)->Unit(benchmark::kMicrosecond)->UseRealTime();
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

BENCHMARK(BM_ConfigReadLineTimedSer2netRaw)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_ConfigReadLineTimedSer2netRfc2217)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

BENCHMARK(BM_ConfigReadLineTimedSer2netRawNoCharDelay)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_ConfigReadLineTimedSer2netRfc2217NoCharDelay)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

BENCHMARK_MAIN();
