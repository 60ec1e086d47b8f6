// Packed text: the byte patterns, the in-place normalisation and the
// field limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/pacascii.h"

namespace model {
namespace {

// Checks text packing against known bytes and odd field sizes, and the conversion of typed UTF-8
// to one byte per character. PackASCII also rewrites the caller's text to what the field will
// hold, so the tests look at the buffer as well as the bytes and then unpack them. The last
// argument of both calls names the character that travels as an apostrophe.
constexpr int kLineFeed = 10;
constexpr int kApostrophe = 39;

std::string Unpacked(const unsigned char* packed, int nbytes, int special) {
  char text[kPackedMaxBytes / 3 * 4 + 1];
  UnpackASCII(packed, text, nbytes, special);
  return text;
}

TEST(PackASCII, PacksAndNormalises) {
  const struct {
    const char* text;
    // Four six-bit codes fill three bytes: A, B, C and space are 1, 2, 3 and 32, which gives 0x04
    // 0x20 0xE0. An empty list means that the bytes are not compared.
    std::vector<unsigned char> bytes;
    const char* normalised;
    // Only the low six bits survive, so a tab (9) comes back as I (0x49) while the normalised text
    // still shows the tab.
    const char* unpacked;  // special line feed
  } cases[] = {
      {"abc", {0x04, 0x20, 0xE0, 0x82, 0x08, 0x20}, "ABC     ", "ABC"},
      {"", {0x82, 0x08, 0x20, 0x82, 0x08, 0x20}, "        ", ""},
      {"ABCDEFGHIJ", {}, "ABCDEFGH", "ABCDEFGH"},
      {"  a b", {}, "  A B   ", "  A B"},
      {"`{~\t", {}, "`{~\t    ", " ;>I"},
      {"QD517-1!", {}, "QD517-1!", "QD517-1!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Packing pads in place, so the buffer needs room for eight characters and the end mark even
    // when the text is empty.
    char text[16] = {};
    std::strcpy(text, c.text);
    unsigned char packed[6] = {};
    PackASCII(packed, text, 6, kLineFeed);
    EXPECT_STREQ(text, c.normalised);
    if (!c.bytes.empty()) {
      EXPECT_EQ(std::vector<unsigned char>(packed, packed + 6), c.bytes);
    }
    EXPECT_EQ(Unpacked(packed, 6, kLineFeed), c.unpacked);
  }
}

TEST(PackASCII, LineFeedTravelsAsApostrophe) {
  char text[9] = "AB\nC";
  unsigned char packed[6];
  PackASCII(packed, text, 6, kLineFeed);
  EXPECT_STREQ(text, "AB'C    ");
  EXPECT_EQ(Unpacked(packed, 6, kLineFeed), "AB\nC");
  EXPECT_EQ(Unpacked(packed, 6, kApostrophe), "AB'C");
}

TEST(PackASCII, DescriptorFieldRoundTrip) {
  char text[49] = "measuring point 17, tank 3";
  unsigned char packed[36];
  PackASCII(packed, text, 36, kLineFeed);
  EXPECT_EQ(std::strlen(text), 48u);
  EXPECT_EQ(Unpacked(packed, 36, kLineFeed), "MEASURING POINT 17, TANK 3");
}

TEST(UnpackASCII, ZeroBytesAreAtSigns) {
  const unsigned char zeros[36] = {};
  // Code 0 is a character and not an end mark, and only spaces are dropped at the end.
  EXPECT_EQ(Unpacked(zeros, 36, kLineFeed), std::string(48, '@'));
}

TEST(UnpackASCII, EveryCodeMapsIntoItsHalf) {
  // 0xFF bytes are code 63 throughout: "?".
  const unsigned char ones[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Unpacked(ones, 6, kLineFeed), "????????");
}

// No nbytes makes either operation run past buffers sized for the largest
// field; exact-size heap buffers let the address sanitizer see any overrun.
TEST(PackASCII, FieldSizeIsCutToTheLargestField) {
  for (int nbytes : {-3, 0, 1, 2, 7, 60, 61, 63, 1000}) {
    SCOPED_TRACE(nbytes);
    std::vector<char> text(kPackedMaxBytes / 3 * 4 + 1, 'x');
    text.back() = 0;
    std::vector<unsigned char> packed(kPackedMaxBytes, 0);
    PackASCII(packed.data(), text.data(), nbytes, kLineFeed);
    std::vector<char> out(kPackedMaxBytes / 3 * 4 + 1, '#');
    UnpackASCII(packed.data(), out.data(), nbytes, kLineFeed);
    // Sizes are clamped first and then cut to whole groups: 7 gives 8 characters, 61 and 1000 both
    // give 80.
    const size_t n = static_cast<size_t>(std::clamp(nbytes, 0, 60) / 3 * 4);
    EXPECT_EQ(std::strlen(text.data()), n);
    EXPECT_EQ(std::string(out.data()), std::string(n, 'X'));
  }
}

struct TypedCase {
  const char* name;
  const char* typed;
  // Size of the output buffer with its end mark, so 4 leaves room for three characters.
  int size;
  const char* latin1;
};

// Typed text becomes one byte per character before a field takes its
// characters.
TEST(Latin1FromTyped, OneBytePerTypedCharacter) {
  // Well-formed sequences count as one character: C3 BC becomes FC, and anything above FF a single
  // question mark. Malformed bytes pass through unchanged.
  const TypedCase cases[] = {
      {"ascii", "Tank 3", 16, "Tank 3"},
      {"umlaut", "M\xC3\xBCller", 16, "M\xFCller"},
      {"eight of twelve bytes",
       "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"
       "abcd",
       9,
       "\xE4\xF6\xFC\xDF"
       "abcd"},
      {"beyond Latin-1", "\xE2\x82\xAC 5 \xF0\x9F\x98\x80", 16, "? 5 ?"},
      {"Latin-1 byte as typed", "M\xFCller", 16, "M\xFCller"},
      {"sequence cut short", "ab\xC3", 16, "ab\xC3"},
      {"overlong form", "\xC0\xAF", 16, "\xC0\xAF"},
      {"cut to the buffer", "abcdef", 4, "abc"},
      {"empty", "", 4, ""},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<char> out(static_cast<size_t>(c.size), '#');
    Latin1FromTyped(c.typed, out.data(), c.size);
    EXPECT_EQ(std::string(out.data()), c.latin1);
  }
}

}  // namespace
}  // namespace model
