/*
 * Checks that ports 1 to 16 map to the platform's device names and other numbers to an empty
 * string. Overrides persist between calls, so the test clears them before and after.
 */
#include <gtest/gtest.h>

#include "runtime/ports.h"

namespace {

TEST(PortTable, NamesThePlatformsSerialPortsAndTakesOverrides) {
  runtime::ClearPortOverrides();
#ifdef _WIN32
  EXPECT_EQ(runtime::PortDevice(1), "\\\\.\\COM1");
  EXPECT_EQ(runtime::PortDevice(16), "\\\\.\\COM16");
#else
  EXPECT_EQ(runtime::PortDevice(1), "/dev/ttyS0");
  EXPECT_EQ(runtime::PortDevice(16), "/dev/ttyS15");
#endif
  EXPECT_EQ(runtime::PortDevice(0), "");
  EXPECT_EQ(runtime::PortDevice(17), "");
  runtime::SetPortOverride(3, "emu:QD517-0");
  EXPECT_EQ(runtime::PortDevice(3), "emu:QD517-0");
  runtime::ClearPortOverrides();
}

}  // namespace
