// Two sessions, each with its link on a port of its own, taking turns: what
// one line has learned (a late device, the attempts still open on it, the
// address echo), a stop asked for on it, its trace sink and its history
// stay with it.
// Before the link was the session's, switching ports forgot the line's
// history, so a late device was met with the short time-out again after
// every turn of the other port.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "emulator/qd517.h"
#include "link/fixture.h"
#include "link/kommun.h"
#include "link/operation_entry.h"
#include "link/port_table.h"
#include "link/trace.h"
#include "model/operation_log.h"
#include "model/session.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "runtime/texts_en.h"
#include "support/popups.h"

namespace linktest {
namespace {

// A factory-fresh in-process device behind port n of the session's table,
// on the port's own clock.
emulator::QD517* FreshDeviceOn(model::Session& s, int n) {
  s.link.ports.SetOverride(n, "emu:QD517-0,ex,fast,virtual");
  runtime::rs232::VirtualDevice(n, kommun::PortDevice(s.link.ports, n));
  s.link.ports.SetOverride(n, "emu:QD517-1,fast,virtual");
  return runtime::rs232::VirtualDevice(n, kommun::PortDevice(s.link.ports, n));
}

// Words 16..23 differ between the two devices, so that a word read over the
// wrong line shows.
void Mark(emulator::QD517& device, uint16_t base) {
  emulator::MemoryImage memory = device.Memory();
  for (int w = 16; w < 24; ++w) memory[static_cast<size_t>(w)] = static_cast<uint16_t>(base + w);
  device.SetMemory(memory);
}

struct Frames final : kommun::TraceSink {
  std::vector<kommun::TraceEntry> sent;
  void Frame(const kommun::TraceEntry& e) override {
    if (e.kind == kommun::TraceEntry::Kind::Sent) sent.push_back(e);
  }
};

class TwoLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLink(a);
    a.link.popups = b.link.popups = &popups;
    late = FreshDeviceOn(a, 1);
    prompt = FreshDeviceOn(b, 2);
    ASSERT_NE(late, nullptr);
    ASSERT_NE(prompt, nullptr);
    Mark(*late, 0x1100);
    Mark(*prompt, 0x2200);
    late->SetReplyDelay(std::chrono::milliseconds(700));
    a.link.CommPort = 1;
    b.link.CommPort = 2;
    kommun::SetTraceSink(a.link, &framesA);
    kommun::SetTraceSink(b.link, &framesB);
    ASSERT_EQ(kommun::InitInterface(a.link), 1);
    ASSERT_EQ(kommun::InitInterface(b.link), 1);
  }
  void TearDown() override {
    late->SetReplyDelay(std::chrono::milliseconds(0));
    kommun::CloseInterface(a.link);
    kommun::CloseInterface(b.link);
    a.link.popups = b.link.popups = nullptr;
    ResetLink(a);
  }

  model::Session a, b;
  emulator::QD517* late = nullptr;
  emulator::QD517* prompt = nullptr;
  Frames framesA, framesB;
  RecordingPopups popups;
};

TEST_F(TwoLinks, EachLineKeepsWhatItLearnedWhileTheOtherTakesItsTurn) {
  for (int turn = 0; turn < 4; ++turn) {
    const unsigned char address = static_cast<unsigned char>(2 * (16 + 2 * turn));
    ASSERT_EQ(kommun::RdEEProm(a, address, 2, 0), 0) << turn;
    // The late device's attempts may still be open when the other port's
    // turn comes; they are no business of that line.
    const auto openOnA = a.link.line.open.size();
    ASSERT_EQ(kommun::RdEEProm(b, address, 2, 0), 0) << turn;
    EXPECT_EQ(a.link.line.open.size(), openOnA) << turn;
    EXPECT_TRUE(b.link.line.open.empty()) << turn;

    EXPECT_GT(a.link.line.lateness, std::chrono::steady_clock::duration::zero()) << turn;
    EXPECT_GT(kommun::AttemptTimeoutSeconds(a.link), 0.5) << turn;
    EXPECT_EQ(b.link.line.lateness, std::chrono::steady_clock::duration::zero()) << turn;
    EXPECT_DOUBLE_EQ(kommun::AttemptTimeoutSeconds(b.link), 0.2) << turn;
    EXPECT_EQ(a.link.line.port, 1);
    EXPECT_EQ(b.link.line.port, 2);
  }
  for (int w = 16; w < 24; ++w) {
    EXPECT_EQ(a.image[w], 0x1100 + w) << w;
    EXPECT_EQ(b.image[w], 0x2200 + w) << w;
  }
  // Both devices echo the address; each line learned it from its own replies.
  EXPECT_EQ(a.link.line.echo, kommun::LineHistory::Echo::Yes);
  EXPECT_EQ(b.link.line.echo, kommun::LineHistory::Echo::Yes);
  // Only the late line needed more than one attempt a word.
  EXPECT_EQ(framesB.sent.size(), 8u);
  EXPECT_GT(framesA.sent.size(), 8u);
  for (const auto& e : framesB.sent) EXPECT_EQ(e.bytes[0], kommun::kCmdRead);
  EXPECT_TRUE(popups.errors.empty());
}

TEST_F(TwoLinks, AStopAskedForOnOneLinkStopsOnlyThatOne) {
  kommun::RequestStop(a.link);
  EXPECT_TRUE(kommun::StopRequested(a.link));
  EXPECT_FALSE(kommun::StopRequested(b.link));
  for (auto& w : a.image) w = 0xDEAD;
  EXPECT_EQ(kommun::RdEEProm(a, 2 * 16, 4, 0), -1);
  EXPECT_EQ(a.image[16], 0xDEAD) << "stopped before its first word";
  ASSERT_EQ(kommun::RdEEProm(b, 2 * 16, 4, 0), 0);
  EXPECT_EQ(b.image[19], 0x2200 + 19);
  // A stopped memory run tells nobody.
  EXPECT_TRUE(popups.errors.empty());

  kommun::ClearStopRequest(a.link);
  ASSERT_EQ(kommun::RdEEProm(a, 2 * 16, 4, 0), 0);
  EXPECT_EQ(a.image[19], 0x1100 + 19);
}

TEST_F(TwoLinks, ResettingOneSessionLeavesTheOtherLinkOpenAndTraced) {
  ASSERT_EQ(kommun::RdEEProm(b, 2 * 16, 1, 0), 0);
  kommun::CloseInterface(a.link);
  a.Reset();
  EXPECT_EQ(a.link.trace, nullptr);
  EXPECT_EQ(b.link.CommPortOpen, 1);
  ASSERT_EQ(kommun::RdEEProm(b, 2 * 17, 1, 0), 0);
  EXPECT_EQ(framesB.sent.size(), 2u);
  EXPECT_TRUE(framesA.sent.empty());
}

struct Entries final : model::OperationLog {
  std::vector<model::OperationEntry> recorded;
  void Record(const model::OperationEntry& e) override { recorded.push_back(e); }
};

// Each session's operations go to its own history, named by its own port.
TEST_F(TwoLinks, EachSessionRecordsItsOperationsInItsOwnHistory) {
  Entries historyA;
  a.operationLog = &historyA;
  {
    kommun::OperationEntry op(b, model::OperationKind::Receive);
    ASSERT_EQ(kommun::RdEEProm(b, 2 * 16, 1, 0), 0);
    op.End(model::OperationOutcome::Done);
  }
  EXPECT_TRUE(historyA.recorded.empty());
  {
    kommun::OperationEntry op(a, model::OperationKind::Compare);
    ASSERT_EQ(kommun::RdEEProm(a, 2 * 16, 1, 0), 0);
    op.End(model::OperationOutcome::Differs);
  }
  ASSERT_EQ(historyA.recorded.size(), 1u);
  EXPECT_EQ(historyA.recorded[0].kind, model::OperationKind::Compare);
  EXPECT_EQ(historyA.recorded[0].outcome, model::OperationOutcome::Differs);
  EXPECT_EQ(historyA.recorded[0].port, kommun::PortDevice(a.link.ports, 1));
}

// Each session's messages, questions and progress go to the popups it
// has: the other technician's window never shows them, and a session with
// none shows nothing and answers no. Before the popups were the session's,
// whichever program part had installed its popups last saw them all.
TEST_F(TwoLinks, EachSessionsMessagesGoToItsOwnPopups) {
  RecordingPopups popupsA, popupsB;
  a.link.popups = &popupsA;
  b.link.popups = &popupsB;
  // The progress of a read with its window open.
  ASSERT_EQ(kommun::RdEEProm(b, 2 * 16, 8, 1), 0);
  EXPECT_FALSE(popupsB.progress.empty());
  EXPECT_TRUE(popupsA.progress.empty());
  // A device that stops answering: the failure is told on its own line's session.
  prompt->SetSilent(true);
  EXPECT_EQ(kommun::RdEEProm(b, 2 * 16, 1, 0), -1);
  prompt->SetSilent(false);
  EXPECT_EQ(popupsB.errors.size(), 1u);
  EXPECT_TRUE(popupsA.errors.empty());
  a.link.status = runtime::rs232::kOpenMissing;
  kommun::DisplayRS232Error(a.link);
  EXPECT_EQ(popupsA.errors.size(), 1u);
  EXPECT_EQ(popupsB.errors.size(), 1u);
  EXPECT_TRUE(popups.errors.empty()) << "the fixture's recorder is neither session's now";

  // No popups: the silent default.
  model::Session unwatched;
  unwatched.link.status = runtime::rs232::kTimeout;
  kommun::DisplayRS232Error(unwatched.link);
  EXPECT_EQ(runtime::Warning(unwatched.link.popups, 0, 0), 0);
  EXPECT_EQ(runtime::Error(unwatched.link.popups, 0, 0, 0.0f), 1);
  EXPECT_EQ(popupsA.errors.size() + popupsB.errors.size() + popups.errors.size(), 2u);
  a.link.popups = b.link.popups = &popups;
}

// An operation's history entry listens to the popups of its own session:
// what the other session says meanwhile is neither in its message nor
// makes its link count as failed, and each session has its own popups
// back when its entry ends, in whatever order the entries end.
TEST_F(TwoLinks, AnOperationEntryListensOnItsOwnSessionOnly) {
  namespace en = runtime::texts_en;
  RecordingPopups popupsA, popupsB;
  a.link.popups = &popupsA;
  b.link.popups = &popupsB;
  Entries historyA, historyB;
  a.operationLog = &historyA;
  b.operationLog = &historyB;
  {
    auto opA = std::make_unique<kommun::OperationEntry>(a, model::OperationKind::Receive);
    EXPECT_NE(a.link.popups, &popupsA);
    EXPECT_EQ(b.link.popups, &popupsB);
    kommun::OperationEntry opB(b, model::OperationKind::Compare);
    b.link.status = runtime::rs232::kTimeout;
    kommun::DisplayRS232Error(b.link);
    EXPECT_FALSE(opA->LinkFailed()) << "b's failure is not a's";
    EXPECT_TRUE(opB.LinkFailed());
    a.link.status = runtime::rs232::kPortNotOpen;
    kommun::DisplayRS232Error(a.link);
    EXPECT_TRUE(opA->LinkFailed());
    // Passed on to each session's own popups.
    ASSERT_EQ(popupsA.errors.size(), 1u);
    ASSERT_EQ(popupsB.errors.size(), 1u);
    opA->End(model::OperationOutcome::Failed);
    opA.reset();
    EXPECT_EQ(a.link.popups, &popupsA);
    EXPECT_NE(b.link.popups, &popupsB) << "b's entry still runs";
    opB.End(model::OperationOutcome::Failed);
    EXPECT_EQ(b.link.popups, &popupsB);
  }
  ASSERT_EQ(historyA.recorded.size(), 1u);
  ASSERT_EQ(historyB.recorded.size(), 1u);
  EXPECT_EQ(historyA.recorded[0].message, en::kErrorMessage[popupsA.errors[0].number]);
  EXPECT_EQ(historyB.recorded[0].message, en::kErrorMessage[popupsB.errors[0].number]);
  EXPECT_NE(historyA.recorded[0].message, historyB.recorded[0].message);
  EXPECT_TRUE(popups.errors.empty());
  a.link.popups = b.link.popups = &popups;
}

}  // namespace
}  // namespace linktest
