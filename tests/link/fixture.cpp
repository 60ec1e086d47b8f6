#include "link/fixture.h"

#include <fstream>

#include "emulator/control.h"
#include "link/kommun.h"
#include "model/session.h"
#include "runtime/paths.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "support/program.h"

namespace linktest {

std::string WireName(const ::testing::TestParamInfo<Wire>& info) {
  return info.param == Wire::kInProcess ? "InProcess" : "Pty";
}

void ResetLink(model::Session& session) {
  session.link.SimActive = 0;
  session.link.AdjustActive = 0;
  kommun::CloseInterface(session.link);
  testsupport::ResetProgram();
  session.link.ports = {};
  runtime::rs232::SetWaitHook(nullptr);
}

void LinkTest::SetUp() {
  ResetLink(session);
  runtime::SetProgramDir(dir.path());
  session.link.popups = &popups;
  if (GetParam() == Wire::kPty) {
    log = dir.path() + "/frames.log";
    tool = std::make_unique<EmuTool>(std::vector<std::string>{"--log", log});
    ASSERT_TRUE(tool->Started()) << "qd517-emu did not start from " << QD_BIN_DIR;
    session.link.ports.SetOverride(1, tool->Pty());
  } else {
    device = FreshDevice(session.link.ports, entry);
    ASSERT_NE(device, nullptr);
  }
}

void LinkTest::TearDown() {
  ResetLink(session);
  session.link.popups = nullptr;
  tool.reset();
}

void LinkTest::Device(const std::string& command) {
  if (tool) {
    ASSERT_TRUE(tool->Command(command)) << command;
  } else {
    std::string answer;
    emulator::Control(*device, command, answer);
    // A failed command is known by its answer starting with error:, not merely containing it.
    ASSERT_EQ(answer.rfind("error:", 0), std::string::npos) << command << ": " << answer;
  }
}

std::vector<uint16_t> LinkTest::Memory() {
  if (!tool) return {device->Memory().begin(), device->Memory().end()};
  std::vector<uint16_t> words;
  EXPECT_TRUE(tool->Dump(words));
  return words;
}

long LinkTest::Requests() {
  if (!tool) return device->RequestCount();
  // The tool logs one line per complete request; a dump makes sure it has
  // taken everything the program sent so far.
  std::vector<uint16_t> ignored;
  tool->Dump(ignored);
  std::ifstream in(log);
  long lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

}  // namespace linktest
