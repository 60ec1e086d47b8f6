// CRC-8/MAXIM of the frames: the catalogue values and two device frames.
#include <gtest/gtest.h>

#include <cstring>

#include "link/kommun.h"

namespace {

struct CrcCase {
  const char* name;
  std::vector<unsigned char> bytes;
  unsigned char crc;
};

// In the read frame 0x52 is 'R' and 0x3C is 60, the byte address 2 * 30 of word 30.
TEST(Crc8, KnownValues) {
  const CrcCase cases[] = {
      {"read word 30", {0x52, 0x3C, 0x00, 0x00}, 0xBA},
      {"reset", {0x49, 0x00, 0x00, 0x00}, 0x73},
      {"abc", {'a', 'b', 'c'}, 0x42},
      {"check value", {'1', '2', '3', '4', '5', '6', '7', '8', '9'}, 0xA1},
      {"nothing", {}, 0x00},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kommun::CalcCrc8(c.bytes.data(), static_cast<int>(c.bytes.size())), c.crc) << c.name;
  }
}

TEST(Crc8, RunningValueIsTheSameAsTheWhole) {
  const unsigned char text[] = "123456789";
  unsigned char crc = 0;
  // Each result is fed back in, starting from 0; the bound 9 leaves out the literal's terminating
  // zero, which would change the final value.
  for (int i = 0; i < 9; ++i) crc = kommun::Crc8(crc, text[i]);
  EXPECT_EQ(crc, 0xA1);
}

}  // namespace
