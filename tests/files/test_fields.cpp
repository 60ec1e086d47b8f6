// Every field of a configuration reaches everything that goes through all
// fields: a record changed in one field only is no longer the same
// configuration, comes back from its file line changed, and the comparison
// names that field. The table of cases holds one row per field; a field
// added to the record without a row here fails the first test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "files/compare.h"
#include "files/configfile.h"
#include "model/konfig.h"
#include "model/pacascii.h"

namespace {

using model::Field;
using model::Konfig;

void PackTag(Konfig& k, const char* text) {
  char work[model::kTagBytes / 3 * 4 + 1] = {};
  std::strncpy(work, text, sizeof work - 1);
  model::PackASCII(k.Tag, work, model::kTagBytes, 10);
}

void PackDescr(Konfig& k, const char* text) {
  char work[model::kDescrBytes / 3 * 4 + 1] = {};
  std::strncpy(work, text, sizeof work - 1);
  model::PackASCII(k.Descr, work, model::kDescrBytes, 10);
}

void Volts(Konfig& k) {
  k.MeasTask = model::kMeasTaskVoltage;
  k.InpUnit = model::kInpUnitVolt;
  k.MinInp = 0.0f;
  k.MaxInp = 10.0f;
}

void Nothing(Konfig&) {}

struct FieldCase {
  Field field;
  void (*base)(Konfig&);    // what the field's change needs around it
  void (*change)(Konfig&);  // a value a file keeps and a send writes
  // The fields a comparison names for the change (the unit goes with the
  // range it is the unit of).
  std::initializer_list<Field> named;
};

const FieldCase kCases[] = {
    {.field = Field::Tag,
     .base = Nothing,
     .change = [](Konfig& k) { PackTag(k, "TT-101"); },
     .named = {Field::Tag}},
    {.field = Field::Descr,
     .base = Nothing,
     .change = [](Konfig& k) { PackDescr(k, "BOILER FEED"); },
     .named = {Field::Descr}},
    {.field = Field::MeasTask,
     .base = Nothing,
     .change =
         [](Konfig& k) {
           k.MeasTask = model::kMeasTaskVoltage;
           k.InpUnit = model::kInpUnitVolt;
         },
     .named = {Field::MeasTask, Field::MinInp, Field::MaxInp}},
    {.field = Field::InpUnit,
     .base = Volts,
     .change = [](Konfig& k) { k.InpUnit = model::kInpUnitMillivolt; },
     .named = {Field::MinInp, Field::MaxInp}},
    {.field = Field::MinInp,
     .base = Nothing,
     .change = [](Konfig& k) { k.MinInp = 5.0f; },
     .named = {Field::MinInp}},
    {.field = Field::MaxInp,
     .base = Nothing,
     .change = [](Konfig& k) { k.MaxInp = 18.0f; },
     .named = {Field::MaxInp}},
    {.field = Field::RippleSuppr,
     .base = Nothing,
     .change = [](Konfig& k) { k.RippleSuppr = model::kRippleSuppr60Hz; },
     .named = {Field::RippleSuppr}},
    {.field = Field::RespTime,
     .base = Nothing,
     .change = [](Konfig& k) { k.RespTime = 4; },
     .named = {Field::RespTime}},
    {.field = Field::OutpType,
     .base = Nothing,
     .change =
         [](Konfig& k) {
           k.OutpType = model::kOutpTypeVoltage;
           k.MinOutp = 0.0f;
           k.MaxOutp = 10.0f;
         },
     .named = {Field::OutpType, Field::MinOutp, Field::MaxOutp}},
    {.field = Field::MinOutp,
     .base = Nothing,
     .change = [](Konfig& k) { k.MinOutp = 0.0f; },
     .named = {Field::MinOutp}},
    {.field = Field::MaxOutp,
     .base = Nothing,
     .change = [](Konfig& k) { k.MaxOutp = 16.0f; },
     .named = {Field::MaxOutp}},
    {.field = Field::TrimZero,
     .base = Nothing,
     .change = [](Konfig& k) { k.TrimZero = 0.5f; },
     .named = {Field::TrimZero}},
    {.field = Field::TrimSpan,
     .base = Nothing,
     .change = [](Konfig& k) { k.TrimSpan = -0.5f; },
     .named = {Field::TrimSpan}},
    {.field = Field::TripType,
     .base = Nothing,
     .change = [](Konfig& k) { k.TripType = model::kTripTypeLowLimit; },
     .named = {Field::TripType}},
    {.field = Field::TripPoint,
     .base = Nothing,
     .change = [](Konfig& k) { k.TripPoint = 75.0f; },
     .named = {Field::TripPoint}},
    {.field = Field::Hysteresis,
     .base = Nothing,
     .change = [](Konfig& k) { k.Hysteresis = 2.5f; },
     .named = {Field::Hysteresis}},
    {.field = Field::EnergDel,
     .base = Nothing,
     .change = [](Konfig& k) { k.EnergDel = 3.0f; },
     .named = {Field::EnergDel}},
    {.field = Field::DeenergDel,
     .base = Nothing,
     .change = [](Konfig& k) { k.DeenergDel = 4.0f; },
     .named = {Field::DeenergDel}},
    {.field = Field::AlarmFunction,
     .base = Nothing,
     .change = [](Konfig& k) { k.AlarmFunction = model::kAlarmFunctionOn; },
     .named = {Field::AlarmFunction}},
    {.field = Field::PowerOff,
     .base = Nothing,
     .change = [](Konfig& k) { k.PowerOff = model::kPowerOffNotTripped; },
     .named = {Field::PowerOff}},
    {.field = Field::LinFunkt,
     .base = Nothing,
     .change = [](Konfig& k) { k.LinFunkt = model::kLinFunktUser; },
     .named = {Field::LinFunkt}},
    {.field = Field::Inversion,
     .base = Nothing,
     .change = [](Konfig& k) { k.Inversion = model::kInversionOn; },
     .named = {Field::Inversion}},
    {.field = Field::LinTable,
     .base = [](Konfig& k) { k.LinFunkt = model::kLinFunktUser; },
     .change = [](Konfig& k) { k.LinTable[30] = 60.0f; },
     .named = {Field::LinTable}},
};

TEST(EveryField, HasOneCaseInThePanelsOrder) {
  ASSERT_EQ(std::size(kCases), static_cast<std::size_t>(model::kFieldCount));
  for (int i = 0; i < model::kFieldCount; ++i)
    EXPECT_EQ(kCases[i].field, model::kFields[i]) << model::FieldName(model::kFields[i]);
}

TEST(EveryField, ReachesTheComparisonTheFileAndTheCompare) {
  const files::Image factory = files::FactoryImage(0x8000, 10000, 20000, 10000);
  const files::CompareTexts texts = files::EnglishCompareTexts();
  const runtime::DateTime when{
      .year = 2024, .month = 3, .day = 5, .hour = 9, .minute = 7, .second = 1};
  for (const FieldCase& c : kCases) {
    SCOPED_TRACE(model::FieldName(c.field));
    Konfig base;
    c.base(base);
    Konfig changed = base;
    c.change(changed);

    EXPECT_FALSE(model::SameConfiguration(base, changed));

    const files::LoadedConfig fromBase =
        files::ParseConfigLine(files::DataLine(base, 1, "50 Hz", when));
    const files::LoadedConfig fromChanged = files::ParseConfigLine(files::DataLine(
        changed, 1, changed.RippleSuppr == model::kRippleSuppr60Hz ? "60 Hz" : "50 Hz", when));
    EXPECT_TRUE(model::SameConfiguration(fromBase.record, base));
    EXPECT_TRUE(model::SameConfiguration(fromChanged.record, changed));

    const files::Comparison cmp = files::CompareRecords(base, changed, factory, texts);
    std::vector<Field> named;
    for (const files::FieldDiff& d : cmp.fields) {
      named.push_back(d.field);
      EXPECT_FALSE(d.name.empty());
      EXPECT_NE(d.a, d.b);
    }
    EXPECT_EQ(named, std::vector<Field>(c.named));
    EXPECT_FALSE(cmp.words.empty());
  }
}

}  // namespace
