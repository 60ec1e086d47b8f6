#pragma once
// The device behind port 1 for the link tests: the virtual QD517 in-process
// (an emu: port entry) or the same device served by qd517-emu on a
// pseudo-terminal, so that every behaviour is seen through both the
// in-process port and a real serial driver.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "emulator/qd517.h"
#include "model/session.h"
#include "support/emu_tool.h"
#include "support/fresh_device.h"

namespace linktest {

enum class Wire { kInProcess, kPty };

std::string WireName(const ::testing::TestParamInfo<Wire>& info);

// A session of its own on a fresh link, the popup recorder and a temporary
// program directory; the device comes from the parameter.
class LinkTest : public ::testing::TestWithParam<Wire> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fault or control command in qd517-emu's language ("drop 4").
  void Device(const std::string& command);
  // The device's non-volatile memory.
  std::vector<uint16_t> Memory();
  // Complete request frames the device has received so far.
  long Requests();

  // The port entry of the in-process device. A suite whose rules do not
  // depend on how long a wait takes sets kVirtualEntry in its constructor:
  // on the port's own clock a silent device's attempts cost no time.
  static constexpr const char* kRealTimeEntry = "emu:QD517-1,fast";
  static constexpr const char* kVirtualEntry = "emu:QD517-1,fast,virtual";
  std::string entry = kRealTimeEntry;

  // What the test works on: its link on port 1, its image.
  model::Session session;
  TempDir dir;
  RecordingPopups popups;
  std::unique_ptr<EmuTool> tool;
  std::string log;                    // the tool's frame log
  emulator::QD517* device = nullptr;  // in-process only
};

// The common start and end of every test: the session's port closed, the
// port table and the program as they start.
void ResetLink(model::Session& session);

using testsupport::FreshDevice;

}  // namespace linktest
