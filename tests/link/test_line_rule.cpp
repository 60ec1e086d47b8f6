// Devices whose replies come late in the ways real ones do: one request at a
// time, late by a different time each reply, deaf while busy, in pieces, a
// reply left on the line for whoever opens the port next. A run reads and
// writes the device's true words, or fails with a message; it never takes
// one request's reply for another's and reports success.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "emulator/control.h"
#include "link/fixture.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/paths.h"
#include "runtime/ports.h"
#include "support/timed_pty.h"

namespace linktest {
namespace {

constexpr int kFirstWritten = 24;

uint16_t Distinct(int word) {
  return static_cast<uint16_t>(0x0101 * word ^ 0x5A00);
}

// Writes `writes` words from word 24 with values unlike their neighbours',
// then reads `reads` words from word 20 over them. The words the device
// holds afterwards come from `memory`.
struct RunResult {
  int write = -1;
  int read = -1;
};
RunResult WriteThenRead(model::Session& session, int writes, int reads) {
  RunResult r;
  for (int w = kFirstWritten; w < kFirstWritten + writes; ++w) session.image[w] = Distinct(w);
  r.write = kommun::WrEEProm(session, 2 * kFirstWritten, writes, 0);
  for (int w = 20; w < 20 + reads; ++w) session.image[w] = 0xDEAD;
  r.read = kommun::RdEEProm(session, 2 * 20, reads, 0);
  return r;
}

void ExpectTrueWords(const model::Session& session, const RunResult& r,
                     const std::vector<uint16_t>& memory, int writes, int reads,
                     const std::string& what) {
  ASSERT_EQ(memory.size(), 128u);
  EXPECT_EQ(r.write, 0) << what << ": a slow device is no broken one";
  EXPECT_EQ(r.read, 0) << what;
  for (int w = kFirstWritten; w < kFirstWritten + writes; ++w)
    EXPECT_EQ(memory[static_cast<size_t>(w)], Distinct(w)) << what << ", word " << w << " written";
  for (int w = 20; w < 20 + reads; ++w)
    EXPECT_EQ(session.image[w], memory[static_cast<size_t>(w)])
        << what << ", word " << w << " read";
}

// ---- the emulator's models -------------------------------------------------------

struct Model {
  const char* name;
  std::vector<std::string> commands;  // qd517-emu's language
  bool overPty;                       // also in real time through the tool (short lateness only)
};

const Model kModels[] = {
    {"OneAtATime500", {"busy queue", "delay 500"}, true},
    {"OneAtATime1000", {"busy queue", "delay 1000"}, false},
    {"OneAtATime3000", {"busy queue", "delay 3000"}, false},
    {"Random0To400", {"random 0 400 7"}, true},
    {"Random200To450", {"random 200 450 11"}, true},
    {"Random0To600", {"random 0 600 5"}, true},
    {"DeafWhileBusy500", {"busy deaf", "delay 500"}, true},
    {"DeafWhileBusyRandom", {"busy deaf", "random 0 600 3"}, false},
    {"Late1000", {"delay 1000"}, false},
    // The reply's bytes straddle the 0.2 s time-out, and the retry goes to
    // a device that hears nothing while it still answers.
    {"DeafCutByTheTimeOut", {"busy deaf", "delay 138"}, true},
};

// In-process on the virtual clock, line timing and all, so that seconds of
// lateness cost nothing; through qd517-emu in real time for the short ones.
class DeviceTiming : public ::testing::TestWithParam<std::tuple<Model, Wire>> {
 protected:
  void SetUp() override {
    ResetLink(session);
    runtime::SetProgramDir(dir.path());
    session.link.popups = &popups;
    if (std::get<1>(GetParam()) == Wire::kPty) {
      tool = std::make_unique<EmuTool>(std::vector<std::string>{"--line-timing"});
      ASSERT_TRUE(tool->Started());
      session.link.ports.SetOverride(1, tool->Pty());
    } else {
      device = FreshDevice(session.link.ports, "emu:QD517-1,virtual");
      ASSERT_NE(device, nullptr);
    }
  }
  void TearDown() override {
    ResetLink(session);
    session.link.popups = nullptr;
  }
  void Device(const std::string& command) {
    if (tool) {
      ASSERT_TRUE(tool->Command(command)) << command;
    } else {
      std::string answer;
      emulator::Control(*device, command, answer);
      ASSERT_EQ(answer, "ok\n") << command;
    }
  }
  std::vector<uint16_t> Memory() {
    if (!tool) return {device->Memory().begin(), device->Memory().end()};
    std::vector<uint16_t> words;
    EXPECT_TRUE(tool->Dump(words));
    return words;
  }
  TempDir dir;
  model::Session session;  // the test's own, its link on port 1
  RecordingPopups popups;
  std::unique_ptr<EmuTool> tool;
  emulator::QD517* device = nullptr;
};

TEST_P(DeviceTiming, RunsReadAndWriteTheTrueWords) {
  const auto& [model, wire] = GetParam();
  if (wire == Wire::kPty && !model.overPty) GTEST_SKIP() << "seconds of real time";
  for (const auto& c : model.commands) Device(c);
  const int writes = wire == Wire::kPty ? 6 : 12;
  const int reads = wire == Wire::kPty ? 12 : 24;
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  const RunResult r = WriteThenRead(session, writes, reads);
  kommun::CloseInterface(session.link);
  Device("busy parallel");
  Device("delay 0");
  ExpectTrueWords(session, r, Memory(), writes, reads, model.name);
  EXPECT_TRUE(popups.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Models, DeviceTiming,
                         ::testing::Combine(::testing::ValuesIn(kModels),
                                            ::testing::Values(Wire::kInProcess, Wire::kPty)),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param).name) +
                                  (std::get<1>(p.param) == Wire::kPty ? "Pty" : "InProcess");
                         });

// A reply the line still holds when the port is opened anew: the port
// closed and opened again, or another port in between. The first request
// after the open must not take it.
TEST(HeldReply, APortOpenedAnewDoesNotTakeWhatWasLeftOnIt) {
  model::Session session;
  struct Case {
    const char* name;
    bool otherPortBetween;
  };
  for (const Case c : {Case{"re-open", false}, Case{"port switch", true}}) {
    ResetLink(session);
    RecordingPopups popups;
    session.link.popups = &popups;
    session.link.ports.SetOverride(2, "emu:QD517-0,virtual");
    emulator::QD517* device = FreshDevice(session.link.ports, "emu:QD517-1,virtual");
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(kommun::InitInterface(session.link), 1);
    // The reply to word 30's first attempt stays in the line adapter.
    device->HoldNext(1);
    ASSERT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 2 * 30, 0, 0), 0) << c.name;
    kommun::CloseInterface(session.link);
    if (c.otherPortBetween) {
      session.link.CommPort = 2;
      ASSERT_EQ(kommun::InitInterface(session.link), 1);
      ASSERT_EQ(kommun::RdEEProm(session, 2 * 16, 1, 0), 0);
      kommun::CloseInterface(session.link);
      session.link.CommPort = 1;
    }
    ASSERT_EQ(kommun::InitInterface(session.link), 1);
    for (int w = 16; w < 20; ++w) session.image[w] = 0xDEAD;
    ASSERT_EQ(kommun::RdEEProm(session, 2 * 16, 4, 0), 0) << c.name;
    for (int w = 16; w < 20; ++w)
      EXPECT_EQ(session.image[w], device->Word(w)) << c.name << " " << w;
    EXPECT_TRUE(popups.errors.empty()) << c.name;
    ResetLink(session);
    session.link.popups = nullptr;
  }
}

// ---- a device of the tests' own ----------------------------------------------------

// A stuttering device repeats a reply ahead of the next one, before the link
// has seen enough replies to know that byte 1 echoes the address: a reply
// naming the address the request before asked for is that request's.
TEST(ScriptedRepeat, AReplyRepeatedAheadOfTheNextIsNotItsAnswer) {
  model::Session session;
  ResetLink(session);
  RecordingPopups popups;
  session.link.popups = &popups;
  int requests = 0;
  ScriptedPty device([&requests](const uint8_t r[5]) {
    auto reply = Frame(r[0], r[1], 0x40, static_cast<uint8_t>(r[1] / 2));
    if (++requests == 2) {
      auto repeated = Frame(r[0], 2 * 125, 0x40, 125);
      repeated.insert(repeated.end(), reply.begin(), reply.end());
      return repeated;
    }
    return reply;
  });
  session.link.ports.SetOverride(1, device.Path());
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  ASSERT_EQ(kommun::RdEEProm(session, 2 * 125, 1, 0), 0);
  for (int w = 16; w < 20; ++w) session.image[w] = 0xDEAD;
  ASSERT_EQ(kommun::RdEEProm(session, 2 * 16, 4, 0), 0);
  for (int w = 16; w < 20; ++w) EXPECT_EQ(session.image[w], 0x4000 + w) << w;
  EXPECT_TRUE(popups.errors.empty());
  ResetLink(session);
  session.link.popups = nullptr;
}

// Noise that passes the checks by chance (one frame in 65536: a good CRC
// and the request's command byte) ahead of the true reply: once the device
// has shown that byte 1 echoes the address, a frame with an address nothing
// asked for is no answer, and the true reply behind it is taken.
TEST(ScriptedNoise, AFrameWithAnAddressNothingAskedForIsNoAnswer) {
  model::Session session;
  ResetLink(session);
  RecordingPopups popups;
  session.link.popups = &popups;
  ScriptedPty device([](const uint8_t r[5]) {
    auto reply = Frame(r[0], r[1], 0x40, static_cast<uint8_t>(r[1] / 2));
    if (r[1] == 2 * 18) {
      auto noise = Frame(r[0], 0xA5, 0x12, 0x34);
      noise.insert(noise.end(), reply.begin(), reply.end());
      return noise;
    }
    return reply;
  });
  session.link.ports.SetOverride(1, device.Path());
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  for (int w = 16; w < 20; ++w) session.image[w] = 0xDEAD;
  ASSERT_EQ(kommun::RdEEProm(session, 2 * 16, 4, 0), 0);
  for (int w = 16; w < 20; ++w) EXPECT_EQ(session.image[w], 0x4000 + w) << w;
  EXPECT_TRUE(popups.errors.empty());
  ResetLink(session);
  session.link.popups = nullptr;
}

struct Scripted {
  const char* name;
  Timing timing;
};

const Scripted kScripted[] = {
    {"OneAtATime500", {Timing::Busy::Queue, 500, 500, true, false, 1}},
    {"OneAtATime500NoEcho", {Timing::Busy::Queue, 500, 500, false, false, 2}},
    {"Random0To600", {Timing::Busy::Parallel, 0, 600, true, false, 3}},
    {"Random0To600NoEcho", {Timing::Busy::Parallel, 0, 600, false, false, 4}},
    {"Random200To450NoEcho", {Timing::Busy::Parallel, 200, 450, false, false, 5}},
    {"Deaf300", {Timing::Busy::Deaf, 300, 300, true, false, 6}},
    {"DeafRandomNoEcho", {Timing::Busy::Deaf, 0, 400, false, false, 7}},
    {"InPiecesLate", {Timing::Busy::Parallel, 150, 300, true, true, 8}},
    {"InPiecesPunctualNoEcho", {Timing::Busy::Parallel, 0, 0, false, true, 9}},
};

class ScriptedTiming : public ::testing::TestWithParam<Scripted> {
 protected:
  void SetUp() override {
    ResetLink(session);
    runtime::SetProgramDir(dir.path());
    session.link.popups = &popups;
  }
  void TearDown() override {
    ResetLink(session);
    session.link.popups = nullptr;
  }
  TempDir dir;
  model::Session session;  // the test's own, its link on port 1
  RecordingPopups popups;
};

TEST_P(ScriptedTiming, RunsReadAndWriteTheTrueWords) {
  TimedPty device(GetParam().timing);
  ASSERT_FALSE(device.Path().empty());
  session.link.ports.SetOverride(1, device.Path());
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  const RunResult r = WriteThenRead(session, 6, 12);
  kommun::CloseInterface(session.link);
  ExpectTrueWords(session, r, device.Memory(), 6, 12, GetParam().name);
  EXPECT_TRUE(popups.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, ScriptedTiming, ::testing::ValuesIn(kScripted),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace linktest
