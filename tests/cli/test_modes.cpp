// qd517ctl simulate and adjust, run as a loop-check script runs them: a real
// process against the emulator, in process or on a pseudo-terminal whose
// frame log and memory the tests look at afterwards.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "files/configfile.h"
#include "model/calcpara.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "runtime/clock.h"
#include "runtime/texts_en.h"
#include "support/emu_tool.h"

namespace linktest {
namespace {

using namespace std::chrono_literals;
namespace mem = model::mem;

constexpr const char* kEnded = "simulation ended, the device restarted from its memory\n";

// The default QD517-1 measures 4..20 mA and trips above 90 %, 18.4 mA. The
// device reads back its input code, so the last digit may differ from the
// value simulated.
TEST(CliSimulate, PrintsWhatTheDeviceMeasuresThenResetsIt) {
  struct Case {
    const char* args;
    const char* out;  // a pattern of the first line
  };
  const Case cases[] = {
      {.args = "simulate input 12 --for 0 --device emu:QD517-1,fast",
       .out =
           R"(simulating 12\.000 mA: the device measures 1[12]\.\d{3} mA, trip output released)"},
      {.args = "simulate input 19.5 --for 0 --device emu:QD517-1,fast",
       .out = R"(simulating 19\.500 mA: the device measures 19\.\d{3} mA, trip output tripped)"},
      {.args = "simulate input 12 --for 0 --device emu:QD517-0,fast",
       .out = R"(simulating 12\.000 mA: the device measures 1[12]\.\d{3} mA)"},
      {.args = "simulate trip on --for 0 --device emu:QD517-1,fast",
       .out = R"(simulating trip output tripped: the device measures 18\.\d{3} mA, trip )"
              R"(output tripped)"},
      {.args = "simulate trip off --for 0 --device emu:QD517-1,fast",
       .out = R"(simulating trip output released: the device measures 18\.\d{3} mA, trip )"
              R"(output released)"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const CtlRun r = Ctl(dir, c.args);
    EXPECT_EQ(r.exitCode, 0) << c.args << "\n" << r.err;
    EXPECT_TRUE(std::regex_match(r.out, std::regex(std::string(c.out) + "\n" + kEnded)))
        << c.args << "\n"
        << r.out;
  }
}

TEST(CliSimulate, ADeviceWithoutTripOutputHasNoTripToSimulate) {
  TempDir dir;
  const CtlRun r = Ctl(dir, "simulate trip on --for 0 --device emu:QD517-0,fast");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "qd517ctl: simulate: the device has no trip output\n");
}

// A device with a trip output whose trip function is off reads no trip
// state back: there is nothing to simulate, and the tool says why.
TEST(CliSimulate, ATripFunctionThatIsOffHasNoTripToSimulate) {
  TempDir dir;
  EmuTool tool;
  ASSERT_TRUE(tool.Started());
  model::Konfig off;
  off.TripType = model::kTripTypeNone;
  files::Titles titles;
  for (int i = 0; i < files::kTitleCount; ++i)
    titles[static_cast<std::size_t>(i)] = runtime::texts_en::kFileColumnTitle[i];
  const std::string file = dir.path() + "/off.qd5";
  ASSERT_EQ(files::StoreConfig(file, false, off, 1, titles, "50 Hz", runtime::DateTime{}),
            files::FileResult::Ok);
  const CtlRun sent = Ctl(dir, "send " + file + " --yes --device " + tool.Pty());
  ASSERT_EQ(sent.exitCode, 0) << sent.err;
  const CtlRun r = Ctl(dir, "simulate trip on --for 0 --device " + tool.Pty());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "qd517ctl: simulate: the device's trip function is off\n");
}

TEST(CliModes, BadArgumentsAreRefusedBeforeThePortOpens) {
  TempDir dir;
  const char* cases[] = {
      "simulate input x --device emu:QD517-1,fast",
      "simulate input 1e99 --device emu:QD517-1,fast",
      "simulate input nan --device emu:QD517-1,fast",
      "simulate trip maybe --device emu:QD517-1,fast",
      "simulate volume 3 --device emu:QD517-1,fast",
      "simulate input --device emu:QD517-1,fast",
      "simulate input 12 --for -1 --device emu:QD517-1,fast",
      "simulate input 12 --for soon --device emu:QD517-1,fast",
      "adjust --device emu:QD517-1,fast",
      "adjust --zero one --device emu:QD517-1,fast",
      "adjust --span 1,5 --device emu:QD517-1,fast",
  };
  for (const char* args : cases) {
    const CtlRun r = Ctl(dir, args);
    EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.err;
    EXPECT_EQ(r.out, "") << args;
  }
}

// Over a real serial line: the simulation writes no memory word, and the
// device is restarted last.
TEST(CliSimulate, LeavesTheMemoryAsItWasAndRestartsTheDeviceLast) {
  TempDir dir;
  const std::string log = dir.path() + "/frames.log";
  EmuTool tool({"--log", log});
  ASSERT_TRUE(tool.Started());
  std::vector<uint16_t> before, after;
  ASSERT_TRUE(tool.Dump(before));
  const CtlRun r = Ctl(dir, "simulate input 5 --for 0.1 --device " + tool.Pty());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  ASSERT_TRUE(tool.Dump(after));
  EXPECT_EQ(after, before);
  const auto commands = LoggedCommands(log);
  EXPECT_EQ(Count(commands, "57"), 0) << "a memory word was written";
  EXPECT_EQ(Count(commands, "41"), 1) << "one simulated value";
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), "49");
}

// Without --for the simulation holds until Ctrl-C, then resets the device.
TEST(CliSimulate, CtrlCEndsAHeldSimulationWithAReset) {
  TempDir dir;
  const std::string log = dir.path() + "/frames.log";
  EmuTool tool({"--log", log});
  ASSERT_TRUE(tool.Started());
  Background run(dir, {"simulate", "input", "16", "--device", tool.Pty()});
  ASSERT_TRUE(run.Started());
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (run.Err().find("held until Ctrl-C") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(20ms);
  ASSERT_NE(run.Err().find("held until Ctrl-C"), std::string::npos) << run.Err();
  EXPECT_EQ(Count(LoggedCommands(log), "49"), 0) << "reset before Ctrl-C";
  run.Signal(SIGINT);
  EXPECT_EQ(run.Wait(60s), 0) << run.Err();
  EXPECT_TRUE(std::regex_match(
      run.Out(), std::regex(R"(simulating 16\.000 mA: the device measures 1[56]\.\d{3} mA, trip )"
                            R"(output released\n)" +
                            std::string(kEnded))))
      << run.Out();
  std::vector<uint16_t> ignored;
  tool.Dump(ignored);  // the tool has logged every frame it took
  const auto commands = LoggedCommands(log);
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), "49");
}

// The trims reach the device's memory; a trim not given stays as the
// device holds it; one beyond its range is taken at its limit, as the
// panel corrects it.
TEST(CliAdjust, StoresTheTrimsInTheDevice) {
  TempDir dir;
  const std::string log = dir.path() + "/frames.log";
  EmuTool tool({"--log", log});
  ASSERT_TRUE(tool.Started());
  const std::string device = " --device " + tool.Pty();

  CtlRun r = Ctl(dir, "adjust --span -0.5" + device);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out,
            "zero trim 0.000 %, span trim -0.500 %\n"
            "stored in the device, which restarted from its memory\n");
  r = Ctl(dir, "adjust --zero 1.5" + device);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "zero trim 1.500 %, span trim -0.500 %");
  std::vector<uint16_t> words;
  ASSERT_TRUE(tool.Dump(words));
  EXPECT_EQ(words[mem::TrimZeroCode], model::TrimCode(1.5f));
  EXPECT_EQ(words[mem::TrimSpanCode], model::TrimCode(-0.5f));
  const auto commands = LoggedCommands(log);
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), "49");

  r = Ctl(dir, "adjust --zero 99" + device);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "zero trim 32.767 %, span trim -0.500 %");
  ASSERT_TRUE(tool.Dump(words));
  EXPECT_EQ(words[mem::TrimZeroCode], model::TrimCode(32.767f));
}

}  // namespace
}  // namespace linktest
