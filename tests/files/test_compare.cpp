// Comparing configurations: what counts as a difference is what reaches the
// device, shown in the panel's units; the words are listed exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "files/compare.h"
#include "model/calcpara.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "support/session.h"

namespace {

using files::Field;

const files::Image kFactory = files::FactoryImage(0x8000, 10000, 20000, 10000);
const files::CompareTexts kTexts = files::EnglishCompareTexts();

std::vector<int> Words(const files::Comparison& c) {
  std::vector<int> w;
  for (const auto& d : c.words) w.push_back(d.word);
  return w;
}

model::Konfig WithTable() {
  model::Konfig k;
  k.LinFunkt = 1;
  return k;
}

TEST(Compare, IdenticalRecordsHaveNoDifference) {
  const model::Konfig a;
  EXPECT_TRUE(files::CompareRecords(a, a, kFactory, kTexts).Identical());
  const model::Konfig t = WithTable();
  EXPECT_TRUE(files::CompareRecords(t, t, kFactory, kTexts).Identical());
}

TEST(Compare, OneFieldIsNamedInPanelUnitsWithItsWords) {
  model::Konfig a, b;
  b.TripPoint = 80.0f;
  const auto c = files::CompareRecords(a, b, kFactory, kTexts);
  ASSERT_EQ(c.fields.size(), 1u);
  EXPECT_EQ(c.fields[0].field, Field::TripPoint);
  EXPECT_EQ(c.fields[0].name, "Trip point");
  EXPECT_EQ(c.fields[0].a, "90.000 %");
  EXPECT_EQ(c.fields[0].b, "80.000 %");
  EXPECT_EQ(Words(c), (std::vector<int>{model::mem::GrEin, model::mem::GrAus}));
  for (const auto& w : c.words) EXPECT_NE(w.a, w.b);
}

TEST(Compare, RingFieldsUseTheirTexts) {
  struct Case {
    void (*change)(model::Konfig&);
    const char* name;
    const char* a;
    const char* b;
  };
  const Case cases[] = {
      {[](model::Konfig& k) { k.TripType = 1; }, "Trip type", "High limit", "Low limit"},
      {[](model::Konfig& k) {
         k.OutpType = 1;
         k.MinOutp = 0;
         k.MaxOutp = 10;
       },
       "Output type", "Current", "Voltage"},
      {[](model::Konfig& k) { k.RespTime = 3; }, "Response time", "0.08 s", "0.72 s"},
      {[](model::Konfig& k) { k.Inversion = 1; }, "Inverted", "Normal", "Inverted"},
      {[](model::Konfig& k) {
         char text[model::kTagBytes / 3 * 4 + 1] = "TT-1";  // room for the blanks
         model::PackASCII(k.Tag, text, model::kTagBytes, 0);
       },
       "Tag", "", "TT-1"},
  };
  for (const auto& tc : cases) {
    model::Konfig a, b;
    tc.change(b);
    const auto c = files::CompareRecords(a, b, kFactory, kTexts);
    const auto it = std::find_if(c.fields.begin(), c.fields.end(),
                                 [&](const files::FieldDiff& d) { return d.name == tc.name; });
    ASSERT_NE(it, c.fields.end()) << tc.name;
    EXPECT_EQ(it->a, tc.a) << tc.name;
    EXPECT_EQ(it->b, tc.b) << tc.name;
    EXPECT_FALSE(c.words.empty()) << tc.name;
  }
}

// A value read back from a file's four decimals must not count as a change
// when the device would hold the same words.
TEST(Compare, NumberFormatAloneIsNoDifference) {
  model::Konfig a, b;
  b.TripPoint = 89.9994f;
  b.Hysteresis = 1.0004f;
  b.EnergDel = 0.2004f;
  b.TrimZero = 0.0001f;  // below the trim words' 0.001 %
  EXPECT_TRUE(files::CompareRecords(a, b, kFactory, kTexts).Identical());
  // The range ends are held as floats: the least change is a difference.
  b.MaxInp = 20.00001f;
  const auto c = files::CompareRecords(a, b, kFactory, kTexts);
  ASSERT_EQ(c.fields.size(), 1u);
  EXPECT_EQ(c.fields[0].a, "20.00000000 mA");  // more decimals where the panel's hide it
  EXPECT_EQ(c.fields[0].b, "20.00000954 mA");
}

TEST(Compare, ATableEntryIsOneFieldAndOneWord) {
  model::Konfig a = WithTable(), b = WithTable();
  b.LinTable[10] = 30.0f;
  const auto c = files::CompareRecords(a, b, kFactory, kTexts);
  ASSERT_EQ(c.fields.size(), 1u);
  EXPECT_EQ(c.fields[0].field, Field::LinTable);
  EXPECT_EQ(c.fields[0].point, 10);
  EXPECT_EQ(c.fields[0].name, "Characteristic 14 %");
  EXPECT_EQ(c.fields[0].a, "14.000 %");
  EXPECT_EQ(c.fields[0].b, "30.000 %");
  EXPECT_EQ(Words(c), (std::vector<int>{model::mem::LinCodes + 10}));
}

// Without a table in force the table entries reach no device word.
TEST(Compare, TableOfALinearConfigurationIsNoDifference) {
  model::Konfig a, b;
  b.LinTable[10] = 30.0f;
  EXPECT_TRUE(files::CompareRecords(a, b, kFactory, kTexts).Identical());
}

// The device keeps its password words and flags through a send, so they are
// no difference between the device and the configuration about to be sent.
TEST(Compare, DeviceOwnedWordsAreNoDifference) {
  files::Image device = files::SentWords(model::Konfig{}, kFactory);
  device[model::mem::PasswordWords] = 0x1234;
  device[model::mem::FunctionFlags] |= model::mem::kPasswordOn;
  EXPECT_TRUE(
      files::CompareWithDevice(model::Konfig{}, device, model::Konfig{}, kTexts).Identical());

  model::Konfig changed;
  changed.Hysteresis = 2.0f;
  const auto c = files::CompareWithDevice(model::Konfig{}, device, changed, kTexts);
  ASSERT_EQ(c.fields.size(), 1u);
  EXPECT_EQ(c.fields[0].field, Field::Hysteresis);
  ASSERT_EQ(Words(c), (std::vector<int>{model::mem::GrAus}));
  EXPECT_EQ(c.words[0].a, device[model::mem::GrAus]);  // the device's word first
}

// A table the device still holds from an earlier configuration is left
// alone by a send of a linear one: only the words a send writes count.
TEST(Compare, WordsASendLeavesAloneAreNoDifference) {
  files::Image device = files::SentWords(WithTable(), kFactory);
  device[model::mem::LinCodes] ^= 1;
  const auto w = Words(files::CompareWithDevice(WithTable(), device, model::Konfig{}, kTexts));
  EXPECT_EQ(std::find(w.begin(), w.end(), model::mem::LinCodes), w.end());
  EXPECT_NE(std::find(w.begin(), w.end(), model::mem::OptionFlags), w.end());
  EXPECT_NE(std::find(w.begin(), w.end(), model::mem::FunctionFlags), w.end());
}

// A ripple code no program writes (a hand-edited record) goes to the device
// as 50 Hz; the compare shows it so, with the response times of 50 Hz.
TEST(Compare, StrayRippleCodeReadsAsTheFrequencyTheDeviceGets) {
  model::Konfig fifty, sixty, stray;
  sixty.RippleSuppr = model::kRippleSuppr60Hz;
  stray.RippleSuppr = 2;
  for (model::Konfig* k : {&fifty, &sixty, &stray}) {
    k->RespTime = 3;
    k->EnergDel = 1.0f;
  }
  files::Image before;
  std::copy(std::begin(testsupport::TheSession().image), std::end(testsupport::TheSession().image),
            before.begin());
  testsupport::TheSession().image[model::mem::DeviceOptions] =
      model::mem::kOptTripOutput;  // the delays count
  model::BerechneParameter(testsupport::TheSession(), stray, 0);
  files::Image sent;
  std::copy(std::begin(testsupport::TheSession().image), std::end(testsupport::TheSession().image),
            sent.begin());
  model::BerechneParameter(testsupport::TheSession(), fifty, 0);
  EXPECT_TRUE(std::equal(sent.begin(), sent.end(), std::begin(testsupport::TheSession().image)));
  EXPECT_EQ(sent[model::mem::OptionFlags] & model::mem::kRipple60Hz, 0);
  EXPECT_EQ(sent[model::mem::EnergCount], 50);
  std::copy(before.begin(), before.end(), std::begin(testsupport::TheSession().image));

  EXPECT_EQ(files::ValueText(stray, Field::RippleSuppr, 0, kTexts), "50 Hz");
  EXPECT_EQ(files::ValueText(stray, Field::RespTime, 0, kTexts),
            files::ValueText(fifty, Field::RespTime, 0, kTexts));
  EXPECT_NE(files::ValueText(stray, Field::RespTime, 0, kTexts),
            files::ValueText(sixty, Field::RespTime, 0, kTexts));
  const auto c = files::CompareRecords(sixty, stray, kFactory, kTexts);
  const auto ripple = std::find_if(c.fields.begin(), c.fields.end(),
                                   [](const auto& d) { return d.field == Field::RippleSuppr; });
  ASSERT_NE(ripple, c.fields.end());
  EXPECT_EQ(ripple->a, "60 Hz");
  EXPECT_EQ(ripple->b, "50 Hz");
}

TEST(Compare, DamagedRecordsCompareWithoutHarmAndLeaveTheImageAlone) {
  for (auto& w : testsupport::TheSession().image) w = 0xBEEF;
  model::Konfig a, b;
  b.TripType = 7;
  b.LinFunkt = -3;
  b.RespTime = 200;
  b.MinInp = std::numeric_limits<float>::quiet_NaN();
  b.MaxOutp = 1e30f;
  const auto c = files::CompareRecords(a, b, kFactory, kTexts);
  EXPECT_FALSE(c.fields.empty());
  for (const auto& d : c.fields) {
    if (d.field == Field::TripType) {
      EXPECT_EQ(d.b, "7");
    }
  }
  for (auto w : testsupport::TheSession().image) ASSERT_EQ(w, 0xBEEF);
}

}  // namespace
