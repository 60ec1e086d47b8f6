// Replies the virtual device never gives, from a scripted device on a
// pseudo-terminal of our own: exact measured-value codes, trip bytes,
// foreign address bytes and a run that breaks off at a chosen word.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "link/fixture.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/session.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"

namespace linktest {
namespace {

namespace mem = model::mem;

class Scripted : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLink(session);
    session.link.popups = &popups;
  }
  void TearDown() override {
    ResetLink(session);
    session.link.popups = nullptr;
  }
  void Open(ScriptedPty& device) {
    ASSERT_FALSE(device.Path().empty());
    session.link.ports.SetOverride(1, device.Path());
    ASSERT_EQ(kommun::InitInterface(session.link), 1);
  }
  model::Session session;  // the test's own, its link on port 1
  RecordingPopups popups;
};

TEST_F(Scripted, AReplyWithAnotherAddressByteIsAccepted) {
  ScriptedPty device([](const uint8_t r[5]) { return Frame(r[0], r[1] ^ 0x55, 0x12, 0x34); });
  Open(device);
  ASSERT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 0x20, 0, 0), 0);
  EXPECT_EQ(session.link.RxStr[1], 0x20 ^ 0x55);
  EXPECT_TRUE(popups.errors.empty());
}

TEST_F(Scripted, MeasuredValueScalesByRangeAndShift) {
  struct Case {
    int16_t raw;
    uint16_t word30, word31, word19;
    float expected;
  };
  const Case cases[] = {
      {24576, 0x0000, 0x0200, 0, 0.425f},       // 1.7 V / 4
      {-12288, 0x0B03, 0x0000, 10000, -50.0f},  // mA on the 100 mA input
      {24576, 0x0001, 0x0100, 0, 50.0f},        // 100 V / 2
      {12288, 0x0002, 0x0000, 0, 500.0f},       // 1000 V range, half scale
      {24576, 0x0003, 0x0000, 150, 1.5f},       // mA on the 1.5 mA input
  };
  std::atomic<int16_t> raw{0};
  ScriptedPty device([&](const uint8_t r[5]) {
    const auto v = static_cast<uint16_t>(raw.load());
    return Frame(r[0], r[1], static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v & 0xFF));
  });
  Open(device);
  for (const auto& c : cases) {
    raw = c.raw;
    session.image[mem::OptionFlags] = c.word30;
    session.image[mem::RespShift] = c.word31;
    session.image[mem::InpCurrFullScale] = c.word19;
    ASSERT_EQ(kommun::ReadMeasurand(session), 1);
    EXPECT_FLOAT_EQ(session.link.Measurand, c.expected) << c.raw << " " << c.word30;
  }
  EXPECT_FLOAT_EQ(session.maxInput[3], 0.0015f);
  EXPECT_TRUE(popups.errors.empty());
}

TEST_F(Scripted, TripStateIsBitThreeOfTheLastDataByte) {
  struct Case {
    uint8_t byte3;
    int state;
  };
  const Case cases[] = {{0x08, 1}, {0x0F, 1}, {0x07, 0}, {0xF7, 0}};
  std::atomic<uint8_t> trip{0};
  ScriptedPty device([&](const uint8_t r[5]) {
    return r[1] == kommun::kAddrTripState ? Frame(r[0], r[1], 0, trip) : Frame(r[0], r[1], 0, 0);
  });
  Open(device);
  session.link.ReqAlarmState = 1;
  for (const auto& c : cases) {
    trip = c.byte3;
    session.link.AlarmState = 1 - c.state;
    ASSERT_EQ(kommun::ReadMeasurand(session), 1);
    EXPECT_EQ(session.link.AlarmState, c.state) << int{c.byte3};
  }
}

// Each reading gets two tries; a second failure is a failed reading with no
// popup and no retries beyond the two.
TEST_F(Scripted, MeasuredValueTakesTwoTriesSilently) {
  std::atomic<int> badFirst{0};
  std::atomic<int> requests{0};
  ScriptedPty device([&](const uint8_t r[5]) {
    ++requests;
    if (badFirst > 0) {
      --badFirst;
      return Frame(r[0] ^ 0x20, r[1], 0x60, 0x00);  // wrong echo
    }
    return Frame(r[0], r[1], 0x60, 0x00);
  });
  Open(device);
  badFirst = 1;
  ASSERT_EQ(kommun::ReadMeasurand(session), 1);
  EXPECT_FLOAT_EQ(session.link.Measurand, 1.7f);
  EXPECT_EQ(requests.load(), 2);

  session.link.Measurand = 9.0f;
  badFirst = 2;
  requests = 0;
  EXPECT_EQ(kommun::ReadMeasurand(session), 0);
  EXPECT_EQ(requests.load(), 2);
  EXPECT_FLOAT_EQ(session.link.Measurand, 9.0f);
  EXPECT_TRUE(popups.errors.empty());
  EXPECT_EQ(session.link.CommPortOpen, 1);
}

// A reading whose trip state does not come is a failed reading as a whole:
// the value that came before it is not taken, so the last good value and
// trip state stand.
TEST_F(Scripted, AFailedTripStateLeavesTheLastGoodReading) {
  ScriptedPty device([](const uint8_t r[5]) {
    return r[1] == kommun::kAddrTripState ? Frame(r[0] ^ 0x20, r[1], 0, 0x08)  // wrong echo
                                          : Frame(r[0], r[1], 0x60, 0x00);
  });
  Open(device);
  session.link.ReqAlarmState = 1;
  session.link.Measurand = 9.0f;
  session.link.AlarmState = 0;
  EXPECT_EQ(kommun::ReadMeasurand(session), 0);
  EXPECT_FLOAT_EQ(session.link.Measurand, 9.0f);
  EXPECT_EQ(session.link.AlarmState, 0);
  EXPECT_TRUE(popups.errors.empty());
}

// Words outside the scaling tables give a failed reading: no frame, no
// change to the value or to the current-input full scale.
TEST_F(Scripted, MeasuredValueRefusesUnknownRangeOrShift) {
  std::atomic<int> requests{0};
  ScriptedPty device([&](const uint8_t r[5]) {
    ++requests;
    return Frame(r[0], r[1], 0x60, 0x00);
  });
  Open(device);
  const uint16_t words[][2] = {{0x0004, 0x0000}, {0x0003, 0x0800}, {0x00FF, 0xFF00}};
  for (const auto& w : words) {
    session.image[mem::OptionFlags] = w[0];
    session.image[mem::RespShift] = w[1];
    session.image[mem::InpCurrFullScale] = 150;
    session.link.Measurand = 7.0f;
    EXPECT_EQ(kommun::ReadMeasurand(session), 0);
    EXPECT_FLOAT_EQ(session.link.Measurand, 7.0f);
    EXPECT_FLOAT_EQ(session.maxInput[3], 0.1f);
  }
  EXPECT_EQ(requests.load(), 0);
}

// A read run that fails at its fifth word keeps the four words before it
// and leaves the rest of the image as it was.
TEST_F(Scripted, ReadRunStopsAtTheFailingWord) {
  std::atomic<int> words{0};
  ScriptedPty device([&](const uint8_t r[5]) {
    // Bad CRCs fail at once, so the 30 attempts cost no time-outs.
    auto reply = Frame(r[0], r[1], 0xAB, static_cast<uint8_t>(r[1] / 2));
    if (r[0] == 'R' && words.fetch_add(1) >= 4) reply[4] ^= 0xFF;
    return reply;
  });
  Open(device);
  for (int w = 24; w < 34; ++w) session.image[w] = 0x5555;
  EXPECT_EQ(kommun::RdEEProm(session, 2 * 24, 10, 1), -1);
  for (int w = 24; w < 28; ++w) EXPECT_EQ(session.image[w], 0xAB00 + w) << w;
  for (int w = 28; w < 34; ++w) EXPECT_EQ(session.image[w], 0x5555) << w;
  EXPECT_EQ(popups.ErrorNumbers(), (std::vector<int>{5}));
  EXPECT_EQ(words.load(), 4 + 30);
}

}  // namespace
}  // namespace linktest
