// The serial operations' results, the link's open and close rules and the
// in-process device behind emu: entries.
#include <gtest/gtest.h>

#include <chrono>

#include "emulator/qd517.h"
#include "link/fixture.h"
#include "link/kommun.h"
#include "link/port_table.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"

namespace linktest {
namespace {

namespace rs = runtime::rs232;
using Clock = std::chrono::steady_clock;

class Port : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLink(session);
    session.link.popups = &popups;
  }
  void TearDown() override {
    ResetLink(session);
    session.link.popups = nullptr;
  }
  int Open(int port, const char* name = "COM1") {
    return rs::OpenComConfig(port, name, kommun::PortDevices(session.link.ports), 1200, 0, 8, 1,
                             512, 512);
  }
  model::Session session;  // the test's own, its link on port 1
  RecordingPopups popups;
};

TEST_F(Port, InvalidPortNumberIsMessageZero) {
  for (int port : {0, 17, -1}) {
    popups.errors.clear();
    session.link.CommPort = port;
    EXPECT_EQ(kommun::InitInterface(session.link), 0) << port;
    EXPECT_EQ(session.link.status, rs::kInvalidPort) << port;
    EXPECT_EQ(session.link.CommPortOpen, 0);
    ASSERT_EQ(popups.errors.size(), 1u);
    EXPECT_EQ(popups.errors[0].kind, 0);
    EXPECT_EQ(popups.errors[0].number, 0) << port;
  }
}

TEST_F(Port, StatusCodesBecomeMessages) {
  struct Case {
    int status, kind, number;
  };
  const Case cases[] = {{-2, 0, 0}, {-3, 0, 1}, {-99, 1, 2}, {99, 0, 5},
                        {0, 0, 6},  {-1, 0, 3}, {-4, 0, 3},  {3, 0, 4}};
  for (const auto& c : cases) {
    popups.errors.clear();
    session.link.status = c.status;
    kommun::DisplayRS232Error(session.link);
    ASSERT_EQ(popups.errors.size(), 1u);
    EXPECT_EQ(popups.errors[0].kind, c.kind) << c.status;
    EXPECT_EQ(popups.errors[0].number, c.number) << c.status;
    EXPECT_EQ(popups.errors[0].value, 0.0f);
  }
}

TEST_F(Port, OperationsOnBadOrClosedPorts) {
  unsigned char buf[5] = {};
  for (int port : {0, 17}) {
    EXPECT_EQ(Open(port), rs::kInvalidPort);
    EXPECT_EQ(rs::SetComTime(port, 0.2), rs::kInvalidPort);
    EXPECT_EQ(rs::ComWrt(port, buf, 5), rs::kInvalidPort);
    EXPECT_EQ(rs::ComRd(port, buf, 5), rs::kInvalidPort);
    EXPECT_EQ(rs::FlushInQ(port), rs::kInvalidPort);
    EXPECT_EQ(rs::FlushOutQ(port), rs::kInvalidPort);
    EXPECT_EQ(rs::CloseCom(port), rs::kInvalidPort);
  }
  EXPECT_EQ(rs::ComWrt(2, buf, 5), rs::kPortNotOpen);
  EXPECT_EQ(rs::ComRd(2, buf, 5), rs::kPortNotOpen);
  EXPECT_EQ(rs::FlushInQ(2), rs::kPortNotOpen);
  EXPECT_EQ(rs::CloseCom(2), rs::kPortNotOpen);
  EXPECT_EQ(Open(1, "LPT1"), rs::kInvalidPort);
  EXPECT_EQ(Open(1, "COM17"), rs::kInvalidPort);
  session.link.ports.SetOverride(3, "/nonexistent/qd-tty");
  EXPECT_EQ(Open(3, "COM3"), rs::kOpenMissing);
  session.link.ports.SetOverride(3, "emu:QD517-7");
  EXPECT_EQ(Open(3, "COM3"), rs::kOpenFailed);
}

TEST_F(Port, SilentReadReturnsWhatArrivedAfterTheTimeOut) {
  auto* device = FreshDevice(session.link.ports, "emu:QD517-1,fast");
  ASSERT_EQ(Open(1), 0);
  rs::SetComTime(1, 0.2);
  ASSERT_NE(device, nullptr);
  static int hookCalls;
  hookCalls = 0;
  rs::SetWaitHook([] { ++hookCalls; });

  unsigned char request[5] = {'R', 0, 0, 0, 0};
  request[4] = kommun::CalcCrc8(request, 4);
  unsigned char reply[5] = {};
  struct Case {
    const char* what;
    int arrived;
  };
  const Case cases[] = {{"silent", 0}, {"partial", 3}};
  for (const auto& c : cases) {
    if (c.arrived == 0)
      device->SetSilent(true);
    else
      device->PartialNext(1, c.arrived);
    hookCalls = 0;
    const auto start = Clock::now();
    ASSERT_EQ(rs::ComWrt(1, request, 5), 5);
    EXPECT_EQ(rs::ComRd(1, reply, 5), c.arrived) << c.what;
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(195)) << c.what;
    EXPECT_GE(hookCalls, 5) << "the shell is called while the read waits";
    device->SetSilent(false);
  }
  rs::CloseCom(1);
}

// The in-process device takes the line time of 10 bytes at 1200 baud for an
// exchange, like a real device on a real line.
TEST_F(Port, LineTimedDeviceRepliesAfterTheLineTime) {
  session.link.ports.SetOverride(1, "emu:QD517-1");
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  const auto start = Clock::now();
  ASSERT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 2 * 16, 0, 0), 0);
  EXPECT_GE(Clock::now() - start, 10 * emulator::kByteTime - std::chrono::milliseconds(1));
  EXPECT_TRUE(popups.errors.empty());
}

// ",virtual": the port's own clock jumps where a read would wait, so a
// silent device's 30 attempts take no time, yet the line's clock has run
// through every time-out; a late reply still comes, late on that clock.
TEST_F(Port, VirtualTimeCostsNoTime) {
  auto* device = FreshDevice(session.link.ports, "emu:QD517-1,fast,virtual");
  ASSERT_NE(device, nullptr);
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  const auto realStart = Clock::now();
  const auto lineStart = rs::LineClock(1);
  device->SetSilent(true);
  EXPECT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 2 * 16, 0, 0), -1);
  device->SetSilent(false);
  device->SetReplyDelay(std::chrono::milliseconds(700));
  EXPECT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 2 * 16, 0, 0), 0);
  EXPECT_EQ(session.link.RxStr[2], 0x80);
  device->SetReplyDelay(std::chrono::milliseconds(0));
  EXPECT_LT(Clock::now() - realStart, std::chrono::seconds(2));
  EXPECT_GE(rs::LineClock(1) - lineStart, std::chrono::seconds(6));
}

// The in-process device belongs to its port entry for the whole run: what
// was written survives closing and opening the port.
TEST_F(Port, VirtualDeviceKeepsItsMemoryAcrossReopening) {
  auto* device = FreshDevice(session.link.ports, "emu:QD517-0,ex,1.5mA,fast");
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->Word(16), 0x2000);
  EXPECT_EQ(device->Word(19), 150);
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  ASSERT_EQ(kommun::Wr2ByteToEE(session.link, 2 * 127, 0x1234), 0);
  kommun::CloseInterface(session.link);
  EXPECT_EQ(rs::VirtualDevice(1, kommun::PortDevice(session.link.ports, 1)), device);
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  session.image[127] = 0;
  ASSERT_EQ(kommun::RdEEProm(session, 2 * 127, 1, 0), 0);
  EXPECT_EQ(session.image[127], 0x1234);
}

TEST_F(Port, FlushDropsARepliesNotYetRead) {
  FreshDevice(session.link.ports, "emu:QD517-1,fast");
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  unsigned char request[5] = {'R', 2 * 19, 0, 0, 0};
  request[4] = kommun::CalcCrc8(request, 4);
  ASSERT_EQ(rs::ComWrt(1, request, 5), 5);
  rs::FlushOutQ(1);
  rs::FlushInQ(1);
  unsigned char reply[5];
  EXPECT_EQ(rs::ComRd(1, reply, 5), 0);
}

// Runs that would leave the 128 words are refused before any frame; empty
// runs do nothing.
TEST_F(Port, RunsOutsideTheMemoryAreRefused) {
  auto* device = FreshDevice(session.link.ports, "emu:QD517-1,fast");
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  const long before = device->RequestCount();
  EXPECT_EQ(kommun::RdEEProm(session, 2 * 120, 9, 0), -1);
  EXPECT_EQ(kommun::WrEEProm(session, 2 * 127, 2, 1), -1);
  EXPECT_EQ(kommun::RdEEProm(session, 0, 0, 1), 0);
  EXPECT_EQ(kommun::WrEEProm(session, 0, -3, 1), 0);
  EXPECT_EQ(device->RequestCount(), before);
  EXPECT_TRUE(popups.progress.empty());
  EXPECT_EQ(kommun::RdEEProm(session, 2 * 120, 8, 0), 0);
}

// The same run break-off as on the scripted device, on the emulator: the
// fifth word's replies fail from then on.
TEST_F(Port, ReadRunStopsAtTheFifthWordOnTheEmulator) {
  auto* device = FreshDevice(session.link.ports, "emu:QD517-1,fast");
  int frames = 0;
  device->onFrame = [&](const emulator::QD517::Frame&) {
    if (++frames == 4) device->BadCrcNext(1000);
  };
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  for (int w = 16; w < 26; ++w) session.image[w] = 0x5555;
  EXPECT_EQ(kommun::RdEEProm(session, 2 * 16, 10, 0), -1);
  device->onFrame = nullptr;
  for (int w = 16; w < 20; ++w) EXPECT_EQ(session.image[w], device->Word(w)) << w;
  for (int w = 20; w < 26; ++w) EXPECT_EQ(session.image[w], 0x5555) << w;
  EXPECT_EQ(popups.ErrorNumbers(), (std::vector<int>{5}));
}

// The demo input on an emu: port read through the whole chain: device
// words, raw code and scaling agree.
TEST_F(Port, MeasuredValueFromTheEmulator) {
  auto* device = FreshDevice(session.link.ports, "emu:QD517-1,fast");
  device->SetDemo(false);
  device->SetInput(0.012);  // 12 mA on the 100 mA input, default memory
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  ASSERT_EQ(kommun::RdEEProm(session, 2 * 16, 4, 0), 0);
  ASSERT_EQ(kommun::RdEEProm(session, 2 * 30, 2, 0), 0);
  session.link.ReqAlarmState = 1;
  ASSERT_EQ(kommun::ReadMeasurand(session), 1);
  EXPECT_NEAR(session.link.Measurand, 12.0f, 0.01f);
  EXPECT_EQ(session.link.AlarmState, 0);
}

}  // namespace
}  // namespace linktest
