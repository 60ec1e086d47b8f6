// The port table each session's link holds: what a port number stands for,
// and that two sessions each open the device of their own table.
#include <gtest/gtest.h>

#include <string>

#include "link/fixture.h"
#include "link/kommun.h"
#include "link/port_table.h"
#include "model/session.h"
#include "runtime/rs232.h"
#include "support/session.h"

namespace linktest {
namespace {

TEST(PortTable, NamesThePlatformsSerialPortsAndTakesOverrides) {
  kommun::PortTable table;
#ifdef _WIN32
  EXPECT_EQ(kommun::PortDevice(table, 1), "\\\\.\\COM1");
  EXPECT_EQ(kommun::PortDevice(table, 16), "\\\\.\\COM16");
#else
  EXPECT_EQ(kommun::PortDevice(table, 1), "/dev/ttyS0");
  EXPECT_EQ(kommun::PortDevice(table, 16), "/dev/ttyS15");
#endif
  EXPECT_EQ(kommun::PortDevice(table, 0), "");
  EXPECT_EQ(kommun::PortDevice(table, 17), "");
  table.SetOverride(3, "emu:QD517-0");
  EXPECT_EQ(kommun::PortDevice(table, 3), "emu:QD517-0");
}

// The run's device stands in before the settings' override, and only the
// override is what the settings file keeps; numbers outside the table
// change nothing and find nothing.
TEST(PortTable, TheRunsDeviceComesBeforeTheOverride) {
  struct Case {
    const char* what;
    int n;
    const char* override;
    const char* runDevice;
    const char* device;
    const char* kept;
  };
  const std::string com4 = kommun::PortDevice(kommun::PortTable{}, 4);
  const Case cases[] = {
      {.what = "neither",
       .n = 4,
       .override = "",
       .runDevice = "",
       .device = com4.c_str(),
       .kept = ""},
      {.what = "override",
       .n = 4,
       .override = "emu:QD517-1",
       .runDevice = "",
       .device = "emu:QD517-1",
       .kept = "emu:QD517-1"},
      {.what = "run only",
       .n = 4,
       .override = "",
       .runDevice = "/dev/ttyUSB3",
       .device = "/dev/ttyUSB3",
       .kept = ""},
      {.what = "both",
       .n = 4,
       .override = "emu:QD517-1",
       .runDevice = "/dev/ttyUSB3",
       .device = "/dev/ttyUSB3",
       .kept = "emu:QD517-1"},
      {.what = "below",
       .n = 0,
       .override = "emu:QD517-1",
       .runDevice = "/dev/ttyUSB3",
       .device = "",
       .kept = ""},
      {.what = "above",
       .n = 17,
       .override = "emu:QD517-1",
       .runDevice = "/dev/ttyUSB3",
       .device = "",
       .kept = ""},
  };
  for (const Case& c : cases) {
    kommun::PortTable table;
    table.SetOverride(c.n, c.override);
    table.SetRunDevice(c.n, c.runDevice);
    EXPECT_EQ(kommun::PortDevice(table, c.n), c.device) << c.what;
    EXPECT_EQ(table.Override(c.n), c.kept) << c.what;
    // No other entry took anything.
    for (int n = 1; n <= kommun::kPortCount; ++n) {
      if (n != c.n) {
        EXPECT_EQ(table.Chosen(n), "") << c.what << " COM" << n;
      }
    }
  }
}

class TwoTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLink(a);
    a.link.popups = b.link.popups = &popups;
  }
  void TearDown() override {
    kommun::CloseInterface(a.link);
    kommun::CloseInterface(b.link);
    a.link.popups = b.link.popups = nullptr;
    ResetLink(a);
    ResetLink(b);
  }
  model::Session a, b;
  RecordingPopups popups;
};

// Two technicians' settings name different devices for COM1: each session
// opens the one of its own table, and the session in use learns nothing of
// either. Before the table was the session's, the second session's entries
// replaced the first one's for the whole program.
TEST_F(TwoTables, EachSessionOpensTheDeviceOfItsOwnCom1) {
  const std::string entryA = "emu:QD517-0,ex,fast,virtual";
  const std::string entryB = "emu:QD517-1,fast,virtual";
  a.link.ports.SetOverride(1, entryA);
  b.link.ports.SetOverride(1, entryB);
  EXPECT_EQ(testsupport::TheSession().link.ports.Chosen(1), "");

  uint16_t word16[2] = {};
  model::Session* sessions[2] = {&a, &b};
  const std::string* entries[2] = {&entryA, &entryB};
  for (int i = 0; i < 2; ++i) {
    model::Session& s = *sessions[i];
    ASSERT_EQ(kommun::InitInterface(s.link), 1) << i;
    emulator::QD517* device = runtime::rs232::VirtualDevice(1, *entries[i]);
    ASSERT_NE(device, nullptr) << i;
    ASSERT_EQ(kommun::RdEEProm(s, 2 * 16, 1, 0), 0) << i;
    EXPECT_EQ(s.image[16], device->Word(16)) << i;
    EXPECT_EQ(s.link.line.device, *entries[i]) << i;
    word16[i] = s.image[16];
    kommun::CloseInterface(s.link);
  }
  // The ex variant's type word is not the other one's: each read reached its own device.
  EXPECT_NE(word16[0], word16[1]);
  EXPECT_TRUE(popups.errors.empty());
}

// qd517ctl --device is a device for the run of one session: another
// session's COM1 stays what its own table says.
TEST_F(TwoTables, ARunsDeviceStaysWithItsSession) {
  a.link.ports.SetOverride(1, "/nonexistent/qd-settings-port");
  b.link.ports = a.link.ports;  // the same settings file
  a.link.ports.SetRunDevice(1, "emu:QD517-1,fast,virtual");
  ASSERT_EQ(kommun::InitInterface(a.link), 1);
  kommun::CloseInterface(a.link);
  EXPECT_EQ(kommun::InitInterface(b.link), 0) << "b opens its settings' device, which is missing";
  EXPECT_EQ(b.link.status, runtime::rs232::kOpenMissing);
  EXPECT_EQ(kommun::PortDevice(b.link), "/nonexistent/qd-settings-port");
  EXPECT_EQ(b.link.ports.Chosen(1), "/nonexistent/qd-settings-port");
  ASSERT_EQ(popups.errors.size(), 1u) << "only b's open failed";
}

}  // namespace
}  // namespace linktest
