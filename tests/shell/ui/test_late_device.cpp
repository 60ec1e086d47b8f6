// The window's Receive and Send against devices that answer late in the
// ways real ones do: one request at a time, late by a different time each
// reply, deaf while busy, a reply left in the line for the next opening of
// the port. The configuration that arrives is the device's, the words that
// go out are the configuration's, and no message comes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emulator/control.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/session.h"
#include "shell/mainpan_panel.h"
#include "support/session.h"
#include "support/xfer_fixture.h"

using namespace ids;

namespace xfertest {
namespace {

namespace mem = model::mem;
using emulator::MemoryImage;

struct LateCase {
  const char* name;
  std::vector<std::string> commands;  // qd517-emu's language
};

const LateCase kCases[] = {
    {"one request at a time, 1 s late", {"busy queue", "delay 1000"}},
    {"late by 0.2 to 0.45 s at random", {"random 200 450 3"}},
    {"late by 0 to 0.6 s at random", {"random 0 600 4"}},
    {"deaf while busy, 0.5 s late", {"busy deaf", "delay 500"}},
    {"a reply left for the next opening", {"delay 350", "hold 2"}},
};

// In process on the port's own clock: seconds of lateness cost nothing.
TEST_F(XferTest, ReceiveAndSendToALateDeviceMoveTheTrueWords) {
  for (const LateCase& c : kCases) {
    MemoryImage before = Factory("QD517-1");
    // Trip words unlike each other, so a reply taken one request late shows.
    before[26] = 0x4F34;
    before[27] = 0x4E12;
    UseDevice(Line::InProcess, before);
    seen_.clear();
    for (const std::string& command : c.commands) {
      std::string answer;
      emulator::Control(*dev_, command, answer);
      ASSERT_EQ(answer, "ok\n") << command;
    }
    testsupport::TheSession().saved =
        testsupport::TheSession().edited;  // nothing unsaved: no question first
    Choose(MENUBAR_RECEIVE);
    for (int w = 16; w < 20; ++w)
      EXPECT_EQ(testsupport::TheSession().image[w], before[w]) << c.name << ", word " << w;
    for (int w = mem::MulA; w < 64; ++w)
      EXPECT_EQ(testsupport::TheSession().image[w], before[w]) << c.name << ", word " << w;
    for (int w = mem::OutBegin; w < 128; ++w)
      EXPECT_EQ(testsupport::TheSession().image[w], before[w]) << c.name << ", word " << w;
    ExpectClosedDown();

    testsupport::TheSession().edited.MinInp = 2.0f;
    testsupport::TheSession().edited.TripPoint = 60.0f;
    const MemoryImage expected = ExpectedAfterSend(testsupport::TheSession().edited, before);
    Choose(MENUBAR_SEND);
    EXPECT_TRUE(seen_.empty()) << c.name << ": " << (seen_.empty() ? 0 : seen_[0].message);
    ExpectClosedDown();
    ExpectMemory(expected);
  }
}

}  // namespace
}  // namespace xfertest
