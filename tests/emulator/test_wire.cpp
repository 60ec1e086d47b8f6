// The device's side of the line: CRC, every command byte for byte, framing
// and resynchronisation, line timing and the faults.
#include <gtest/gtest.h>

#include <string>

#include "emulator/frames.h"

namespace {

using namespace emutest;
using emulator::QD517;

TEST(EmuCrc8, CatalogueAndFrameValues) {
  const std::string abc = "abc", digits = "123456789";
  EXPECT_EQ(emulator::Crc8(reinterpret_cast<const uint8_t*>(abc.data()), abc.size()), 0x42);
  EXPECT_EQ(emulator::Crc8(reinterpret_cast<const uint8_t*>(digits.data()), digits.size()), 0xA1);
  const uint8_t readMode[] = {0x52, 0x3C, 0x00, 0x00};
  const uint8_t reset[] = {0x49, 0x00, 0x00, 0x00};
  EXPECT_EQ(emulator::Crc8(readMode, 4), 0xBA);
  EXPECT_EQ(emulator::Crc8(reset, 4), 0x73);
}

struct CommandCase {
  const char* name;
  Bytes request;
  Bytes reply;
};

// Replies of a new QD517-1 (100 mA input, input at mid-range 12 mA), with
// the CRCs worked out separately.
const CommandCase kCommands[] = {
    {"R word 24", {0x52, 0x30, 0x00, 0x00, 0x01}, {0x52, 0x30, 0x4F, 0xFF, 0xB7}},
    {"R word 30", {0x52, 0x3C, 0x00, 0x00, 0xBA}, {0x52, 0x3C, 0x0B, 0x03, 0x7B}},
    {"W word 24", {0x57, 0x30, 0x12, 0x34, 0x22}, {0x57, 0x30, 0x12, 0x34, 0x22}},
    {"B high byte of 33", {0x42, 0x42, 0x05, 0x00, 0x66}, {0x42, 0x42, 0x05, 0x00, 0x66}},
    {"r input code", {0x72, 0x54, 0x00, 0x00, 0x4A}, {0x72, 0x54, 0x2E, 0x14, 0xAB}},
    {"r trip state", {0x72, 0x4C, 0x00, 0x00, 0x25}, {0x72, 0x4C, 0x00, 0x00, 0x25}},
    {"r working word 24", {0x72, 0x30, 0x00, 0x00, 0x71}, {0x72, 0x30, 0x4F, 0xFF, 0xC7}},
    {"w delay", {0x77, 0x38, 0x00, 0x05, 0xEA}, {0x77, 0x38, 0x00, 0x05, 0xEA}},
    {"b response time", {0x62, 0x3F, 0x07, 0x00, 0x78}, {0x62, 0x3F, 0x07, 0x00, 0x78}},
    {"I", {0x49, 0x00, 0x00, 0x00, 0x73}, {0x49, 0x00, 0x00, 0x00, 0x73}},
    {"A", {0x41, 0x00, 0x1F, 0x40, 0xDD}, {0x41, 0x00, 0x1F, 0x40, 0xDD}},
};

TEST(EmuCommands, EachRepliesByteForByte) {
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(c.name);
    QD517 device;
    EXPECT_EQ(Exchange(device, c.request, kT0), c.reply);
  }
}

TEST(EmuCommands, UpperCaseActsOnMemoryLowerCaseOnWorkingValues) {
  QD517 device;
  Exchange(device, 'W', 0x30, 0x12, 0x34, kT0);
  Exchange(device, 'B', 0x42, 0x05, 0, kT0 + 1s);
  EXPECT_EQ(device.Word(24), 0x1234);
  EXPECT_EQ(device.Word(33), 0x0500);
  EXPECT_EQ(device.WorkingWord(24), 20479);  // the running device goes on with its old words
  EXPECT_EQ(device.WorkingWord(33), 0x0100);

  Exchange(device, 'w', 0x38, 0x00, 0x05, kT0 + 2s);
  Exchange(device, 'b', 0x3F, 0x07, 0, kT0 + 3s);
  Exchange(device, 'b', 0x3C, 0x09, 0, kT0 + 4s);  // high byte of word 30
  EXPECT_EQ(device.WorkingWord(28), 5);
  EXPECT_EQ(device.WorkingWord(31), 0x0207);
  EXPECT_EQ(device.WorkingWord(30), 0x0903);
  EXPECT_EQ(device.Word(28), 10);
  EXPECT_EQ(device.Word(31), 0x0200);
  EXPECT_EQ(Exchange(device, 'r', 0x38, 0, 0, kT0 + 5s), Request('r', 0x38, 0x00, 0x05));

  // A reset runs the device from its memory: the new words now, the working changes gone.
  Exchange(device, 'I', 0, 0, 0, kT0 + 6s);
  EXPECT_EQ(device.WorkingWord(24), 0x1234);
  EXPECT_EQ(device.WorkingWord(28), 10);
  EXPECT_EQ(device.WorkingWord(31), 0x0200);
  EXPECT_EQ(device.WorkingWord(30), 0x0B03);
}

TEST(EmuCommands, ReadsEveryWordHighByteFirst) {
  QD517 device;
  for (int i = 0; i < emulator::kWords; ++i) {
    const uint16_t value = static_cast<uint16_t>(i * 0x0101 + 0x1000);
    device.SetWord(i, value);
    const Bytes reply = Exchange(device, 'R', static_cast<uint8_t>(2 * i), 0, 0, kT0 + i * 1s);
    ASSERT_EQ(reply.size(), 5u);
    EXPECT_EQ(reply[2] * 256 + reply[3], value) << "word " << i;
  }
}

TEST(EmuCommands, BadCrcAndUnknownCommandGetNoReply) {
  QD517 device;
  int frames = 0, answered = 0;
  device.onFrame = [&](const QD517::Frame& f) {
    ++frames;
    answered += f.answered;
  };
  Bytes write = Request('W', 0x30, 0x12, 0x34);
  write[4] ^= 0x01;
  EXPECT_TRUE(Exchange(device, write, kT0).empty());
  EXPECT_EQ(device.Word(24), 20479);  // not carried out
  EXPECT_TRUE(Exchange(device, 'X', 0, 0, 0, kT0 + 1s).empty());
  EXPECT_EQ(Exchange(device, 'R', 0x30, 0, 0, kT0 + 2s).size(), 5u);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(device.RequestCount(), 3);
  EXPECT_EQ(device.RequestCount('W'), 0);
  EXPECT_EQ(device.RequestCount('R'), 1);
}

TEST(EmuFraming, AGapDropsAPartialFrame) {
  QD517 device;
  const Bytes junk = {0x52, 0x30};
  const Bytes read = Request('R', 0x30, 0, 0);

  // Junk, then a frame after a pause: the pause starts a fresh frame.
  device.HostWrite(junk.data(), junk.size(), kT0);
  EXPECT_EQ(Exchange(device, read, kT0 + emulator::kResyncGap + 1ms).size(), 5u);

  // Junk straight ahead of a frame misaligns it; the device stays quiet
  // and the next attempt after the usual retry pause is understood.
  const Clock::time_point t1 = kT0 + 10s;
  device.HostWrite(junk.data(), junk.size(), t1);
  EXPECT_TRUE(Exchange(device, read, t1).empty());
  EXPECT_EQ(Exchange(device, read, t1 + 200ms).size(), 5u);

  // A frame split over two writes close together is one frame.
  const Clock::time_point t2 = kT0 + 20s;
  device.HostWrite(read.data(), 2, t2);
  device.HostWrite(read.data() + 2, 3, t2 + emulator::kResyncGap);
  EXPECT_EQ(ReadAt(device, t2 + 1s).size(), 5u);
}

TEST(EmuFraming, FlushDropsReceivedBytesAndThePartialFrame) {
  QD517 device;
  const Bytes read = Request('R', 0x30, 0, 0);
  device.HostWrite(read.data(), read.size(), kT0);
  device.HostWrite(read.data(), 3, kT0);
  device.FlushHostInput(kT0);
  EXPECT_TRUE(ReadAt(device, kT0 + 1s).empty());
  EXPECT_EQ(device.NextByteTime(), Clock::time_point::max());
  EXPECT_EQ(Exchange(device, read, kT0 + 1ms).size(), 5u);  // no leftover bytes in front
}

TEST(EmuLineTiming, ReplyCompleteTenByteTimesAfterTheWriteBegins) {
  emulator::Options options;
  options.lineTiming = true;
  QD517 device(options);
  Clock::time_point carriedOut{};
  device.onFrame = [&](const QD517::Frame& f) { carriedOut = f.time; };
  const Bytes read = Request('R', 0x30, 0, 0);
  device.HostWrite(read.data(), read.size(), kT0);

  EXPECT_EQ(carriedOut, kT0 + 5 * emulator::kByteTime);  // 41.67 ms
  EXPECT_EQ(device.NextByteTime(), kT0 + 6 * emulator::kByteTime);
  const Clock::time_point last = kT0 + 10 * emulator::kByteTime;
  EXPECT_GT(last - kT0, 83333us);
  EXPECT_LT(last - kT0, 83334us);
  EXPECT_EQ(ReadAt(device, last - 1ns), Bytes({0x52, 0x30, 0x4F, 0xFF}));
  EXPECT_EQ(device.NextByteTime(), last);
  EXPECT_EQ(ReadAt(device, last), Bytes({0xB7}));

  // A second request written at once waits for the line: its reply ends
  // five byte times after the first.
  device.HostWrite(read.data(), read.size(), kT0 + 1s);
  device.HostWrite(read.data(), read.size(), kT0 + 1s);
  EXPECT_EQ(ReadAt(device, kT0 + 1s + 15 * emulator::kByteTime - 1ns).size(), 9u);
  EXPECT_EQ(ReadAt(device, kT0 + 1s + 15 * emulator::kByteTime).size(), 1u);
}

// ---- faults ------------------------------------------------------------------

class EmuFaults : public ::testing::Test {
 protected:
  // The reply to "R" word 24 at the n-th second.
  Bytes Read(int n) { return Exchange(device, 'R', 0x30, 0, 0, kT0 + n * 1s); }
  static bool Valid(const Bytes& r) { return r.size() == 5 && emulator::Crc8(r.data(), 4) == r[4]; }
  QD517 device;
  const Bytes good = {0x52, 0x30, 0x4F, 0xFF, 0xB7};
};

TEST_F(EmuFaults, DropCountsAnsweredRequestsAndStillCarriesThemOut) {
  device.DropNext(2);
  Bytes badCrc = Request('R', 0x30, 0, 0);
  badCrc[4] ^= 0xFF;
  EXPECT_TRUE(Exchange(device, badCrc, kT0).empty());  // not one of the two
  EXPECT_TRUE(Exchange(device, 'W', 0x30, 0x00, 0x07, kT0 + 1s).empty());
  EXPECT_EQ(device.Word(24), 7);
  EXPECT_TRUE(Read(2).empty());
  EXPECT_EQ(Read(3),
            Bytes({0x52, 0x30, 0x00, 0x07, emulator::Crc8(Bytes({0x52, 0x30, 0, 7}).data(), 4)}));
}

TEST_F(EmuFaults, BadCrcAndBadEcho) {
  device.BadCrcNext(1);
  Bytes r = Read(0);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(Bytes(r.begin(), r.begin() + 4), Bytes(good.begin(), good.begin() + 4));
  EXPECT_NE(r[4], good[4]);
  EXPECT_EQ(Read(1), good);

  device.BadEchoNext(1);
  r = Read(2);
  EXPECT_TRUE(Valid(r));  // the CRC fits: only the echo check can catch it
  EXPECT_NE(r[0], 0x52);
  EXPECT_EQ(Bytes(r.begin() + 1, r.end() - 1), Bytes(good.begin() + 1, good.end() - 1));
  EXPECT_EQ(Read(3), good);
}

TEST_F(EmuFaults, PartialAndNoise) {
  device.PartialNext(2, 3);
  EXPECT_EQ(Read(0), Bytes(good.begin(), good.begin() + 3));
  EXPECT_EQ(Read(1), Bytes(good.begin(), good.begin() + 3));
  EXPECT_EQ(Read(2), good);

  device.NoiseBeforeNext(1, 4);
  const Bytes r = Read(3);
  ASSERT_EQ(r.size(), 9u);
  EXPECT_EQ(Bytes(r.begin() + 4, r.end()), good);
  EXPECT_EQ(Read(4), good);
}

// A stuttering device repeats its good reply: the stray bytes hold frames
// that pass the CRC and the echo check, cut off after the count asked for.
TEST_F(EmuFaults, StrayBytesRepeatTheReply) {
  device.StrayAfterNext(1, 12);
  Bytes expected = good;
  for (int i = 0; i < 12; ++i) expected.push_back(good[static_cast<size_t>(i % 5)]);
  EXPECT_EQ(Read(0), expected);
  EXPECT_EQ(Read(1), good);

  device.StrayAfterNext(1, 7);  // with a reply cut short, only what was sent repeats
  device.PartialNext(1, 2);
  EXPECT_EQ(Read(2), Bytes({0x52, 0x30, 0x52, 0x30, 0x52, 0x30, 0x52, 0x30, 0x52}));
  device.StrayAfterNext(1, 7);
  device.PartialNext(1, 0);
  EXPECT_TRUE(Read(3).empty());
  EXPECT_EQ(Read(4), good);
}

TEST_F(EmuFaults, SilentUntilSwitchedOff) {
  device.SetSilent(true);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Read(i).empty());
  EXPECT_EQ(device.RequestCount('R'), 5);  // it hears them
  device.SetSilent(false);
  EXPECT_EQ(Read(5), good);
}

TEST_F(EmuFaults, ReplyDelay) {
  device.SetReplyDelay(150ms);
  const Bytes read = Request('R', 0x30, 0, 0);
  device.HostWrite(read.data(), read.size(), kT0);
  EXPECT_EQ(device.NextByteTime(), kT0 + 150ms);
  EXPECT_TRUE(ReadAt(device, kT0 + 149ms).empty());
  EXPECT_EQ(ReadAt(device, kT0 + 150ms), good);
  device.SetReplyDelay(0ms);
  EXPECT_EQ(Read(1), good);
}

TEST_F(EmuFaults, CombineOnOneReply) {
  device.PartialNext(1, 4);
  device.NoiseBeforeNext(1, 2);
  device.BadEchoNext(1);
  const Bytes r = Read(0);
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[2], 0x72);  // "r" for "R"
  EXPECT_EQ(Read(1), good);
}

TEST(EmuDevice, TimesAtTheClocksEndsAreHarmless) {
  QD517 device;
  EXPECT_TRUE(ReadAt(device, Clock::time_point::max()).empty());  // does not start its clock
  device.SetInput(0.02);
  EXPECT_FALSE(device.Tripped(kT0));
  EXPECT_TRUE(device.Tripped(kT0 + 1s));
  EXPECT_TRUE(device.Tripped(Clock::time_point::max()));
  EXPECT_TRUE(device.Tripped(Clock::time_point::min()));
  device.HostWrite(Request('R', 0x30, 0, 0).data(), 5, Clock::time_point::min());
  EXPECT_EQ(ReadAt(device, Clock::time_point::max()).size(), 5u);
}

TEST(EmuDevice, MovesAsOneDevice) {
  QD517 first;
  first.SetWord(24, 0x4242);
  QD517 second = std::move(first);
  EXPECT_EQ(second.Word(24), 0x4242);
  EXPECT_EQ(second.Word(-1), 0);  // outside the memory
  EXPECT_EQ(second.Word(128), 0);
  second.SetWord(500, 1);
}

}  // namespace
