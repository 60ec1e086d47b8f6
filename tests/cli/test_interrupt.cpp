// qd517ctl against devices that fail it part way: a send stopped by Ctrl-C,
// a recording whose samples fail, commands on a device that answers late.
// The tool runs as a script runs it, a real process on a pseudo-terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "emulator/qd517.h"
#include "support/emu_tool.h"

extern char** environ;

namespace linktest {
namespace {

using namespace std::chrono_literals;

// Ctrl-C in the middle of the writes: the word on the line is finished, the
// device restarted as after a failed write, and the tool says what the
// device may hold and fails.
TEST(CliInterrupt, CtrlCDuringASendRestartsTheDeviceAndFails) {
  TempDir dir;
  const std::string log = dir.path() + "/frames.log";
  EmuTool tool({"--line-timing", "--log", log});
  ASSERT_TRUE(tool.Started());
  const std::string file = dir.path() + "/device.qd5";
  const CtlRun read = Ctl(dir, "read --out " + file + " --device " + tool.Pty());
  ASSERT_EQ(read.exitCode, 0) << read.err;

  Background send(dir, {"send", file, "--yes", "--device", tool.Pty()});
  ASSERT_TRUE(send.Started());
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (Count(LoggedCommands(log), "57") < 5 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(20ms);
  send.Signal(SIGINT);
  EXPECT_EQ(send.Wait(60s), 1) << send.Err();

  std::vector<uint16_t> ignored;
  tool.Dump(ignored);  // the tool has logged every frame it took
  const auto commands = LoggedCommands(log);
  const long writes = Count(commands, "57");
  EXPECT_GE(writes, 5);
  EXPECT_LT(writes, 47) << "the send went on to the end";
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), "49") << "the device is restarted last";
  const std::string err = send.Err();
  EXPECT_NE(err.find("stopped by a signal"), std::string::npos) << err;
  EXPECT_NE(err.find("partly written"), std::string::npos) << err;
}

// A device that answers every memory read but gives no measured value: the
// run records each sample as failed, says how many failed, and fails.
TEST(CliInterrupt, RecordWithFailingSamplesReportsThemAndFails) {
  const emulator::MemoryImage memory = emulator::DefaultMemory({});
  ScriptedPty device([&](const uint8_t r[5]) {
    if (r[0] != 'R') return std::vector<uint8_t>{};
    const uint16_t w = memory[r[1] / 2];
    return Frame('R', r[1], static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w & 0xFF));
  });
  ASSERT_FALSE(device.Path().empty());
  TempDir dir;
  const std::string out = dir.path() + "/run.dat";
  const CtlRun r =
      Ctl(dir, "record --out " + out + " --samples 2 --interval 0.5 --device " + device.Path());
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("3 of 3 samples failed"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("sample 0, 1, 2"), std::string::npos) << r.err;
}

// Replies late by half a second: each command reads the device's own words
// or fails with a message; never wrong words with success.
TEST(CliInterrupt, CommandsOnALateDeviceGiveTrueWordsOrFail) {
  TempDir dir;
  EmuTool tool;
  ASSERT_TRUE(tool.Started());
  std::vector<uint16_t> memory;
  ASSERT_TRUE(tool.Dump(memory));
  ASSERT_TRUE(tool.Command("delay 500"));
  const CtlRun words = Ctl(dir, "words 16 6 --device " + tool.Pty());
  ASSERT_EQ(words.exitCode, 0) << words.err;
  std::string expected;
  for (int w = 16; w < 22; ++w) {
    char line[32];
    std::snprintf(line, sizeof line, "%3d 0x%04X\n", w, memory[static_cast<size_t>(w)]);
    expected += line;
  }
  EXPECT_EQ(words.out, expected);

  const CtlRun once = Ctl(dir, "measure-once --device " + tool.Pty());
  if (once.exitCode != 0) {
    EXPECT_EQ(once.exitCode, 1);
    EXPECT_FALSE(once.err.empty()) << "a failure is told";
  }
}

}  // namespace
}  // namespace linktest
