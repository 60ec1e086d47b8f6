// The frame exchange and its retries against the virtual device, in-process
// and through qd517-emu on a pseudo-terminal.
#include <gtest/gtest.h>

#include "link/fixture.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/ports.h"

namespace linktest {
namespace {

// A path no port can be opened on: every re-open after it fails at once.
constexpr const char* kNoDevice = "/nonexistent/qd-tty";

// The exchange's attempts and re-opens are counted, not timed: the
// in-process device runs on the port's own clock.
class Exchange : public LinkTest {
 protected:
  Exchange() { entry = kVirtualEntry; }
};

TEST_P(Exchange, ReadsAWord) {
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  ASSERT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 2 * 19, 0, 0), 0);
  EXPECT_EQ(session.link.RxStr[0], 'R');
  EXPECT_EQ(session.link.RxStr[2] * 256 + session.link.RxStr[3],
            10000);  // 100 mA input
  EXPECT_EQ(session.link.TxStr[4], kommun::CalcCrc8(session.link.TxStr, 4));
  EXPECT_TRUE(popups.errors.empty());
}

// Four bad replies of each kind are retried silently; the fifth counts.
TEST_P(Exchange, SucceedsOnTheFifthAttemptWithoutPopup) {
  const char* faults[] = {"drop 4", "badcrc 4", "badecho 4", "partial 4 3"};
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  for (const char* fault : faults) {
    const long before = Requests();
    Device(fault);
    EXPECT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 2 * 16, 0, 0), 0) << fault;
    EXPECT_EQ(Requests() - before, 5) << fault;
    EXPECT_EQ(session.link.RxStr[2], 0x80) << fault;  // trip output variant
  }
  EXPECT_TRUE(popups.errors.empty());
}

// A device that never answers costs 30 attempts and one popup: nothing came
// (6), or only part of each frame (4).
TEST_P(Exchange, SilentDeviceGivesOnePopupAfterThirtyAttempts) {
  struct Case {
    const char* fault;
    int message;
  };
  const Case cases[] = {{"silent on", 6}, {"partial 30 2", 4}};
  for (const auto& c : cases) {
    popups.errors.clear();
    ASSERT_EQ(kommun::InitInterface(session.link), 1);
    const long before = Requests();
    Device(c.fault);
    EXPECT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 0x3C, 0, 0), -1) << c.fault;
    EXPECT_EQ(Requests() - before, 30) << c.fault;
    ASSERT_EQ(popups.errors.size(), 1u) << c.fault;
    EXPECT_EQ(popups.errors[0].kind, 0);
    EXPECT_EQ(popups.errors[0].number, c.message) << c.fault;
    EXPECT_EQ(session.link.CommPortOpen, 1) << "the last re-open left the port open";
    Device("silent off");
  }
}

// The port is closed and opened again after the 9th, 17th and 25th failure.
// With the entry pointing nowhere each re-open fails with its own popup at
// once, and the attempts after it find the port closed.
TEST_P(Exchange, ReopensThreeTimesBeforeGivingUp) {
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  session.link.ports.SetOverride(1, kNoDevice);
  Device("silent on");
  EXPECT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 0, 0, 0), -1);
  EXPECT_EQ(Requests(), 9);
  // Each failed re-open says the device is not there.
  EXPECT_EQ(popups.ErrorNumbers(), (std::vector<int>{21, 21, 21, 1}));
  EXPECT_EQ(session.link.CommPortOpen, 0);
}

// While a simulation or an adjustment runs the port is never closed: the
// retries go on on the open port and the exchange succeeds after them.
TEST_P(Exchange, KeepsThePortOpenDuringSimulationAndAdjustment) {
  int* flags[] = {&session.link.SimActive, &session.link.AdjustActive};
  for (int* flag : flags) {
    ASSERT_EQ(kommun::InitInterface(session.link), 1);
    *flag = 1;
    session.link.ports.SetOverride(1, kNoDevice);
    const long before = Requests();
    Device("drop 12");
    EXPECT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 0, 0, 0), 0);
    EXPECT_EQ(Requests() - before, 13);
    kommun::CloseInterface(session.link);
    EXPECT_EQ(session.link.CommPortOpen, 1);
    EXPECT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 0, 0, 0), 0) << "still open";
    *flag = 0;
    kommun::CloseInterface(session.link);
    EXPECT_EQ(session.link.CommPortOpen, 0);
    session.link.ports.SetOverride(1, tool ? tool->Pty() : entry);
  }
  EXPECT_TRUE(popups.errors.empty());
}

TEST_P(Exchange, InitInterfaceOnAnOpenPortLeavesItAlone) {
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  session.link.ports.SetOverride(1, kNoDevice);  // an open would fail now
  EXPECT_EQ(kommun::InitInterface(session.link), 1);
  EXPECT_EQ(session.link.CommPortOpen, 1);
  EXPECT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 0, 0, 0), 0);
  EXPECT_TRUE(popups.errors.empty());
}

TEST_P(Exchange, ResetAnsweredOnlyAtTheThirdTry) {
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  // Bad replies fail at once, so 60 of them cost no time-outs.
  Device("badcrc 60");
  EXPECT_EQ(kommun::ResetQD(session.link), 0);
  EXPECT_EQ(popups.ErrorNumbers(), (std::vector<int>{5, 5}));
}

TEST_P(Exchange, ReadAndWriteRunsShowProgressInStepsOfTen) {
  struct Case {
    int first;
    int count;
    std::vector<int> shown;
  };
  const std::vector<int> tens{10, 20, 30, 40, 50, 60, 70, 80, 90};
  const Case cases[] = {
      {24, 40, tens},
      {64, 57, {10, 21, 31, 42, 52, 63, 73, 84, 94}},
      {24, 97, tens},
  };
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  for (const auto& c : cases) {
    const auto address = static_cast<unsigned char>(2 * c.first);
    popups.progress.clear();
    ASSERT_EQ(kommun::RdEEProm(session, address, c.count, 1), 0);
    EXPECT_EQ(popups.progress, c.shown) << "read of " << c.count;
    const auto memory = Memory();
    for (int w = c.first; w < c.first + c.count; ++w) ASSERT_EQ(session.image[w], memory[w]) << w;

    for (int w = c.first; w < c.first + c.count; ++w)
      session.image[w] = static_cast<uint16_t>(0x1000 + w);
    popups.progress.clear();
    ASSERT_EQ(kommun::WrEEProm(session, address, c.count, 1), 0);
    EXPECT_EQ(popups.progress, c.shown) << "write of " << c.count;
    const auto written = Memory();
    for (int w = c.first; w < c.first + c.count; ++w) ASSERT_EQ(written[w], 0x1000 + w) << w;
  }
  popups.progress.clear();
  ASSERT_EQ(kommun::RdEEProm(session, 2 * 121, 7, 0), 0);
  EXPECT_TRUE(popups.progress.empty()) << "no progress asked for";
  EXPECT_TRUE(popups.errors.empty());
}

TEST_P(Exchange, WordsAndValuesTravelHighByteFirst) {
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  ASSERT_EQ(kommun::Wr2ByteToEE(session.link, 2 * 126, -1234), 0);
  EXPECT_EQ(session.link.TxStr[0], 'W');
  EXPECT_EQ(session.link.TxStr[2], 0xFB);
  EXPECT_EQ(session.link.TxStr[3], 0x2E);
  EXPECT_EQ(Memory()[126], 0xFB2E);
  ASSERT_EQ(kommun::SetSimulation(session.link, -2), 0);
  EXPECT_EQ(session.link.TxStr[0], 'A');
  EXPECT_EQ(session.link.TxStr[1], 0);
  EXPECT_EQ(session.link.TxStr[2], 0xFF);
  EXPECT_EQ(session.link.TxStr[3], 0xFE);
}

INSTANTIATE_TEST_SUITE_P(Wires, Exchange, ::testing::Values(Wire::kInProcess, Wire::kPty),
                         WireName);

}  // namespace
}  // namespace linktest
