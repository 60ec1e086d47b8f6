// The record's defaults: what a fresh start shows with the 100 mA input.
#include <gtest/gtest.h>

#include <limits>

#include "model/konfig.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "support/session.h"

namespace model {
namespace {

// Pins the defaults of a record, the comparison of two records and the check for unsaved changes.
// The defaults are the base for the other tests: one alters a single field at a time and expects a
// difference, the other edits the global Save and compares it with what KeepSave last kept. A
// changed default has to be followed up here, and a new field needs its own line in the list of
// changes.
TEST(Konfig, FreshRecordIsTheDefaultConfiguration) {
  const Konfig k;
  EXPECT_EQ(k.MeasTask, 0);
  EXPECT_EQ(k.InpUnit, 0);
  EXPECT_EQ(k.MinInp, 4.0f);
  EXPECT_EQ(k.MaxInp, 20.0f);
  EXPECT_EQ(k.OutpType, 0);
  EXPECT_EQ(k.MinOutp, 4.0f);
  EXPECT_EQ(k.MaxOutp, 20.0f);
  EXPECT_EQ(k.TripType, 2);
  EXPECT_EQ(k.TripPoint, 90.0f);
  EXPECT_EQ(k.Hysteresis, 1.0f);
  EXPECT_EQ(k.EnergDel, 0.2f);
  EXPECT_EQ(k.DeenergDel, 0.2f);
  EXPECT_EQ(k.PowerOff, 1);
  EXPECT_EQ(k.AlarmFunction, 0);
  EXPECT_EQ(k.RespTime, 0);
  EXPECT_EQ(k.RippleSuppr, 0);
  EXPECT_EQ(k.LinFunkt, 0);
  EXPECT_EQ(k.Inversion, 0);
  EXPECT_EQ(k.TrimZero, 0.0f);
  EXPECT_EQ(k.TrimSpan, 0.0f);
  EXPECT_EQ(k.LinTable[0], -6.0f);
  EXPECT_EQ(k.LinTable[56], 106.0f);

  char text[49];
  UnpackASCII(k.Descr, text, kDescrBytes, 10);
  EXPECT_STREQ(text, "");
  // 0x82 0x08 0x20 is the six-bit code 32, a space, four times over. Unpacking drops trailing
  // spaces, which is why the text above is empty although the bytes are not zero.
  for (int i = 0; i < kDescrBytes; i += 3) {
    EXPECT_EQ(k.Descr[i], 0x82);
    EXPECT_EQ(k.Descr[i + 1], 0x08);
    EXPECT_EQ(k.Descr[i + 2], 0x20);
  }
  UnpackASCII(k.Tag, text, kTagBytes, 10);
  EXPECT_STREQ(text, "");
}

}  // namespace
}  // namespace model

namespace model {
namespace {

// Every field counts: a change to any one of them is an unsaved change, and
// a record equals a copy of itself even when a hand-edited file put a value
// into it that is not a number.
TEST(Konfig, EveryFieldMakesARecordDiffer) {
  struct Change {
    const char* field;
    void (*apply)(Konfig&);
  };
  // Each value must differ from the default, or the entry proves nothing. TrimZero gets -0.0,
  // which == calls equal to 0.0, so the comparison has to tell the two bit patterns apart.
  const Change changes[] = {
      {"OutpType", [](Konfig& k) { k.OutpType = 1; }},
      {"MeasTask", [](Konfig& k) { k.MeasTask = 1; }},
      {"InpUnit", [](Konfig& k) { k.InpUnit = 2; }},
      {"MinOutp", [](Konfig& k) { k.MinOutp = 0.0f; }},
      {"MaxOutp", [](Konfig& k) { k.MaxOutp = 10.0f; }},
      {"MinInp", [](Konfig& k) { k.MinInp = 4.5f; }},
      {"MaxInp", [](Konfig& k) { k.MaxInp = 21.0f; }},
      {"LinFunkt", [](Konfig& k) { k.LinFunkt = 2; }},
      {"Inversion", [](Konfig& k) { k.Inversion = 1; }},
      {"EnergDel", [](Konfig& k) { k.EnergDel = 1.0f; }},
      {"DeenergDel", [](Konfig& k) { k.DeenergDel = 1.0f; }},
      {"TripPoint", [](Konfig& k) { k.TripPoint = 50.0f; }},
      {"Hysteresis", [](Konfig& k) { k.Hysteresis = 2.0f; }},
      {"TripType", [](Konfig& k) { k.TripType = 0; }},
      {"PowerOff", [](Konfig& k) { k.PowerOff = 0; }},
      {"AlarmFunction", [](Konfig& k) { k.AlarmFunction = 1; }},
      {"RespTime", [](Konfig& k) { k.RespTime = 3; }},
      {"RippleSuppr", [](Konfig& k) { k.RippleSuppr = 1; }},
      {"Descr", [](Konfig& k) { k.Descr[35] = 0; }},
      {"Tag", [](Konfig& k) { k.Tag[0] = 0; }},
      {"TrimZero", [](Konfig& k) { k.TrimZero = -0.0f; }},
      {"TrimSpan", [](Konfig& k) { k.TrimSpan = 0.5f; }},
      {"LinTable last", [](Konfig& k) { k.LinTable[56] = 100.0f; }},
      {"LinTable first", [](Konfig& k) { k.LinTable[0] = -5.0f; }},
  };
  const Konfig base;
  EXPECT_TRUE(SameConfiguration(base, base));
  for (const Change& c : changes) {
    // Starting again from the base keeps changes from adding up; otherwise an ignored field would
    // pass because of an earlier one.
    Konfig changed = base;
    c.apply(changed);
    EXPECT_FALSE(SameConfiguration(base, changed)) << c.field;
    EXPECT_FALSE(SameConfiguration(changed, base)) << c.field;
    EXPECT_TRUE(SameConfiguration(changed, Konfig(changed))) << c.field;
  }
  Konfig odd;
  // NaN is unequal to itself under ==, so a plain float comparison would report this record as
  // changed for ever.
  odd.TripPoint = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(SameConfiguration(odd, Konfig(odd)));
}

TEST(Konfig, SaveIsUnsavedUntilKept) {
  testsupport::TheSession().edited = Konfig{};
  KeepSave(testsupport::TheSession());
  EXPECT_FALSE(Unsaved(testsupport::TheSession()));
  testsupport::TheSession().edited.TripPoint = 80.0f;
  EXPECT_TRUE(Unsaved(testsupport::TheSession()));
  testsupport::TheSession().edited.TripPoint = 90.0f;  // put back by hand: nothing left to save
  EXPECT_FALSE(Unsaved(testsupport::TheSession()));
  testsupport::TheSession().edited.TripPoint = 80.0f;
  KeepSave(testsupport::TheSession());
  EXPECT_FALSE(Unsaved(testsupport::TheSession()));
  testsupport::TheSession().edited = Konfig{};
  KeepSave(testsupport::TheSession());
}

}  // namespace
}  // namespace model
