// Devices that answer after the time-out, and junk behind good replies: a
// reply is only ever taken as the answer to the request that asked for it,
// so a run reads and writes the device's true words or fails with a message.
#include <gtest/gtest.h>

#include <string>

#include "link/fixture.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/popup.h"

namespace linktest {
namespace {

using SlowDevice = LinkTest;

// Words 24 and 25 get values that differ from each other and from their
// neighbours, so that a reply taken one request late shows as a wrong word.
TEST_P(SlowDevice, LateRepliesNeverShiftTheWordsOfARun) {
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  for (const int ms : {250, 500, 1000}) {
    Device("delay " + std::to_string(ms));
    session.image[24] = static_cast<uint16_t>(0x1100 + ms);
    session.image[25] = static_cast<uint16_t>(0x2200 + ms);
    ASSERT_EQ(kommun::WrEEProm(session, 2 * 24, 2, 0), 0) << ms;
    for (int w = 22; w < 27; ++w) session.image[w] = 0xDEAD;
    ASSERT_EQ(kommun::RdEEProm(session, 2 * 22, 5, 0), 0) << ms;
    Device("delay 0");
    const auto memory = Memory();
    EXPECT_EQ(memory[24], 0x1100 + ms);
    EXPECT_EQ(memory[25], 0x2200 + ms);
    for (int w = 22; w < 27; ++w)
      EXPECT_EQ(session.image[w], memory[w]) << "word " << w << ", " << ms;
  }
  // The device answers at its normal speed again, and the first request
  // after the slow ones gets its own reply.
  ASSERT_EQ(kommun::RdEEProm(session, 2 * 16, 4, 0), 0);
  const auto memory = Memory();
  for (int w = 16; w < 20; ++w) EXPECT_EQ(session.image[w], memory[w]) << w;
  EXPECT_TRUE(popups.errors.empty());
}

// Three seconds late: each reply comes back only after a dozen attempts.
TEST_P(SlowDevice, RepliesThreeSecondsLateStillReadTrueWords) {
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  Device("delay 3000");
  for (int w = 17; w < 19; ++w) session.image[w] = 0xDEAD;
  const int rc = kommun::RdEEProm(session, 2 * 17, 2, 0);
  Device("delay 0");
  const auto memory = Memory();
  if (rc == 0) {
    EXPECT_EQ(session.image[17], memory[17]);
    EXPECT_EQ(session.image[18], memory[18]);
    EXPECT_TRUE(popups.errors.empty());
  } else {
    EXPECT_FALSE(popups.errors.empty()) << "a failure is told";
  }
}

// Junk right behind every reply, delivered at once (no line timing): the
// next request must not take it for its answer.
TEST_P(SlowDevice, StrayBytesBehindRepliesAreNotTakenForTheNextReply) {
  for (const int bytes : {5, 100, 300}) {
    ASSERT_EQ(kommun::InitInterface(session.link), 1);
    Device("stray 1000 " + std::to_string(bytes));
    for (auto& w : session.image) w = 0xDEAD;
    ASSERT_EQ(kommun::RdEEProm(session, 0, 128, 0), 0) << bytes;
    Device("stray 0 1");
    const auto memory = Memory();
    int wrong = 0;
    for (int w = 0; w < 128; ++w) wrong += session.image[w] != memory[w];
    EXPECT_EQ(wrong, 0) << bytes << " stray bytes";
    kommun::CloseInterface(session.link);
  }
  EXPECT_TRUE(popups.errors.empty());
}

// A late device that also drops a reply leaves a gap in the train of late
// replies twice as long as the attempts were apart; the line must not be
// taken as quiet in it.
TEST(SlowDeviceInProcess, ADroppedReplyAmongLateOnesIsNoEndOfThem) {
  model::Session session;
  ResetLink(session);
  RecordingPopups popups;
  session.link.popups = &popups;
  emulator::QD517* device = FreshDevice(session.link.ports, "emu:QD517-1,fast");
  ASSERT_NE(device, nullptr);
  emulator::MemoryImage memory = device->Memory();
  for (int w = 24; w < 30; ++w) memory[static_cast<size_t>(w)] = static_cast<uint16_t>(0x0101 * w);
  device->SetMemory(memory);
  for (const int ms : {1000, 3000}) {
    device->SetReplyDelay(std::chrono::milliseconds(ms));
    long frames = 0;
    // The reply to each word's second attempt goes missing.
    device->onFrame = [&](const emulator::QD517::Frame&) {
      if (++frames % 100 == 1) device->DropNext(1);
    };
    ASSERT_EQ(kommun::InitInterface(session.link), 1);
    for (int w = 24; w < 27; ++w) session.image[w] = 0xDEAD;
    const int rc = kommun::RdEEProm(session, 2 * 24, 3, 0);
    kommun::CloseInterface(session.link);
    device->onFrame = nullptr;
    if (rc == 0) {
      for (int w = 24; w < 27; ++w)
        EXPECT_EQ(session.image[w], memory[w]) << w << ", " << ms << " ms";
    } else {
      EXPECT_FALSE(popups.errors.empty());
    }
  }
  device->SetReplyDelay(std::chrono::milliseconds(0));
  ResetLink(session);
  session.link.popups = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Wires, SlowDevice, ::testing::Values(Wire::kInProcess, Wire::kPty),
                         WireName);

}  // namespace
}  // namespace linktest
