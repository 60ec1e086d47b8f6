#pragma once
// Comparing two configurations as the technician sees them and as the
// device would hold them: field by field in the main panel's units and
// texts, and word by word in what a send would write. A field counts as
// different only when the difference reaches the device: 89.9994 read back
// from a file against 90.0 gives the same trip-point words and is no
// difference, while the words themselves are always listed exactly.
// No panel is used here; the compare window and qd517ctl diff both show
// what these functions find.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/konfig.h"

namespace files {

// The fields in the order the main panel lists them; LinTable stands for
// each of the 57 support points of the characteristic, and the input unit
// is compared with the measuring task and the range it gives the unit of.
using model::Field;
using model::kFieldCount;

// The names of the fields and the texts of their rings. The command-line
// tool uses the English ones; the window takes them from the panels in the
// user's language.
struct CompareTexts {
  std::array<std::string, kFieldCount> name;
  std::array<std::string, 2> signalKind;  // measuring task and output type
  std::array<std::string, 2> ripple;
  std::array<std::string, 3> tripType;
  std::array<std::string, 2> offOn;  // alarm function
  std::array<std::string, 2> powerOff;
  std::array<std::string, 2> inversion;
  std::array<std::string, 5> function;
};
CompareTexts EnglishCompareTexts();

struct FieldDiff {
  Field field;
  int point = -1;  // support point 0..56 of the LinTable, else -1
  std::string name, a, b;
};

struct WordDiff {
  int word;
  uint16_t a, b;
};

struct Comparison {
  std::vector<FieldDiff> fields;
  std::vector<WordDiff> words;
  bool Identical() const { return fields.empty() && words.empty(); }
};

using Image = std::array<uint16_t, 128>;

// The memory a send of `record` leaves in a device whose memory was `base`:
// the calculated configuration words over base, the device's password
// words and flags kept. Only the factory words 16..19 of base and the words
// a send does not write matter. The program's own image EE is not touched.
Image SentWords(const model::Konfig& record, const Image& base);

// The words of a send that differ between a and b: 24..63 and 121..127,
// and the characteristic codes 64..120 when `table` is set.
std::vector<WordDiff> DifferingWords(const Image& a, const Image& b, bool table);

// The value of a field as the panel shows it, with its unit.
std::string ValueText(const model::Konfig& r, Field field, int point, const CompareTexts& texts);

// Two records as a send would put them into a device whose memory is base
// (for two files: the factory words of the device they are meant for).
Comparison CompareRecords(const model::Konfig& a, const model::Konfig& b, const Image& base,
                          const CompareTexts& texts);

// The device against a record: `device` is what a receive made of its
// memory, `deviceWords` the memory as read; the words listed are the
// device's against those a send of `record` would write.
Comparison CompareWithDevice(const model::Konfig& device, const Image& deviceWords,
                             const model::Konfig& record, const CompareTexts& texts);

// A memory of a device of the usual kind (trip output, 10 V, 20 mA, 100 mA
// input) for comparing files that name no device.
Image FactoryImage(uint16_t options, uint16_t voltFullScale, uint16_t currFullScale,
                   uint16_t inputFullScale);

}  // namespace files
