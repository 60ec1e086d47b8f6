// qd517ctl, run as a script runs it, against devices that answer late in
// the ways real ones do, one run after the other on the same line: what it
// reads is the device's, what it writes reaches the device, and a run never
// takes the reply a run before it left on the line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "emulator/qd517.h"
#include "support/emu_tool.h"
#include "support/timed_pty.h"

namespace linktest {
namespace {

// "words" prints " 16 0x8000" a line; the words as the device holds them.
std::string WordLines(const std::vector<uint16_t>& memory, int first, int count) {
  std::string out;
  char line[32];
  for (int w = first; w < first + count; ++w) {
    std::snprintf(line, sizeof line, "%3d 0x%04X\n", w, memory[static_cast<size_t>(w)]);
    out += line;
  }
  return out;
}

// The device behind the line: qd517-emu with line timing, or the tests' own.
class LateCli : public ::testing::Test {
 protected:
  void StartTool(const std::vector<std::string>& commands) {
    tool_ = std::make_unique<EmuTool>(std::vector<std::string>{"--line-timing"});
    ASSERT_TRUE(tool_->Started());
    for (const auto& c : commands) ASSERT_TRUE(tool_->Command(c)) << c;
    path_ = tool_->Pty();
  }
  void StartScripted(const Timing& timing) {
    scripted_ = std::make_unique<TimedPty>(timing);
    ASSERT_FALSE(scripted_->Path().empty());
    const auto factory = emulator::DefaultMemory(emulator::Options{});
    scripted_->SetMemory({factory.begin(), factory.end()});
    path_ = scripted_->Path();
  }
  std::vector<uint16_t> Memory() {
    if (scripted_) return scripted_->Memory();
    std::vector<uint16_t> words;
    EXPECT_TRUE(tool_->Dump(words));
    return words;
  }
  CtlRun Run(const std::string& args, const std::string& input = "") {
    return Ctl(dir_, args + " --device " + path_, input);
  }

  // words, then the password switched on and off again, round after round:
  // each run starts where the one before may have left a reply on its way.
  // With `held`, the device keeps the reply to the last word's first
  // attempt in the line adapter for whoever opens the port next.
  void WordsThenPassword(int rounds, bool held = false) {
    const std::vector<uint16_t> before = Memory();
    ASSERT_EQ(before.size(), 128u);
    for (int round = 0; round < rounds; ++round) {
      if (held) {
        ASSERT_TRUE(tool_->Command("hold 1"));
      }
      const int first = held ? 127 : 121;
      const CtlRun words =
          Run("words " + std::to_string(first) + " " + std::to_string(128 - first));
      EXPECT_EQ(words.exitCode, 0) << words.err;
      EXPECT_EQ(words.out, WordLines(before, first, 128 - first)) << "round " << round;
      const CtlRun on = Run("password activate --password-stdin", "\n");
      EXPECT_EQ(on.exitCode, 0) << on.err;
      std::vector<uint16_t> expected = before;
      expected[125] |= 0x1000;
      EXPECT_EQ(Memory(), expected) << "round " << round << ", password on";
      const CtlRun off = Run("password deactivate --password-stdin", "\n");
      EXPECT_EQ(off.exitCode, 0) << off.err;
      EXPECT_EQ(Memory(), before) << "round " << round << ", password off";
    }
    const CtlRun changed = Run("password change --password-stdin", "\nsesame\nsesame\n");
    EXPECT_EQ(changed.exitCode, 0) << changed.err;
    const std::vector<uint16_t> after = Memory();
    for (int w = 0; w < 128; ++w) {
      if (w >= 61 && w <= 63) continue;  // the new password
      EXPECT_EQ(after[static_cast<size_t>(w)], before[static_cast<size_t>(w)]) << "word " << w;
    }
    EXPECT_NE(after[61], before[61]) << "the new password";
  }

  TempDir dir_;
  std::unique_ptr<EmuTool> tool_;
  std::unique_ptr<TimedPty> scripted_;
  std::string path_;
};

// A device 0.35 s late: each run ends with replies still on their way.
TEST_F(LateCli, AReplyLeftByTheRunBeforeIsNotTheNextRunsAnswer) {
  StartTool({"delay 350"});
  WordsThenPassword(3);
}

// The run before left word 127's reply in the adapter: the password
// command's first read, of word 125, must not take it.
TEST_F(LateCli, AReplyHeldForTheNextOpeningIsNotTheNextRunsAnswer) {
  StartTool({});
  WordsThenPassword(2, true);
}

TEST_F(LateCli, ScriptedDeviceServingOneRequestAtATime) {
  StartScripted({Timing::Busy::Queue, 450, 450, true, false, 21});
  WordsThenPassword(2);
}

TEST_F(LateCli, ScriptedDeviceLateAtRandomWithoutAddressEcho) {
  StartScripted({Timing::Busy::Parallel, 0, 500, false, false, 22});
  WordsThenPassword(2);
}

// The measured value and the trip state are read one after the other with
// the same command byte: a late reply of one must not stand for the other.
TEST_F(LateCli, RecordWritesTheMeasuredValueOfADeviceServingOneRequestAtATime) {
  StartTool({"busy queue", "delay 300", "input 0.01256"});
  const CtlRun r = Run("record --out - --samples 2 --interval 0.5");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::istringstream lines(r.out);
  int samples = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 9 || line[2] != ':' || line[5] != ':') continue;  // the header
    ++samples;
    EXPECT_NE(line.find(",  12.56,"), std::string::npos) << line;
    EXPECT_NE(line.find(",OK"), std::string::npos) << line;
  }
  EXPECT_EQ(samples, 3) << r.out;
}

// The whole configuration compared with the device, and sent and read
// back, on a device late by 0 to 0.3 s at random; the file comes from the
// device while it was still punctual.
class LateCliConfiguration : public LateCli {
 protected:
  void SetUp() override {
    StartTool({});
    before_ = Memory();
    file_ = dir_.path() + "/device.qd5";
    const CtlRun read = Run("read --out " + file_);
    ASSERT_EQ(read.exitCode, 0) << read.err;
    ASSERT_TRUE(tool_->Command("random 0 300 9"));
  }
  std::vector<uint16_t> before_;
  std::string file_;
};

TEST_F(LateCliConfiguration, DiffFindsNoDifference) {
  const CtlRun diff = Run("diff " + file_);
  EXPECT_EQ(diff.exitCode, 0) << diff.err << diff.out;
  EXPECT_EQ(diff.out, "");
}

TEST_F(LateCliConfiguration, VerifiedSendWritesTheWordsItReadsBack) {
  const CtlRun sent = Run("send " + file_ + " --verify");
  EXPECT_EQ(sent.exitCode, 0) << sent.err << sent.out;
  EXPECT_EQ(Memory(), before_) << "the device's own configuration sent back";
}

TEST_F(LateCli, WordsFromADeviceDeafWhileBusy) {
  StartTool({"busy deaf", "delay 400"});
  const CtlRun r = Run("words 16 12");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, WordLines(Memory(), 16, 12));
}

}  // namespace
}  // namespace linktest
