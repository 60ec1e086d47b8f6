#include "files/compare.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "files/configfile.h"
#include "model/calcpara.h"
#include "model/memmap.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/texts_en.h"

namespace files {

namespace mem = model::mem;

namespace {

constexpr int kApostrophe = 39;  // a line feed of the texts, as files and qd517ctl show it

// N is deduced from the table and must equal the size of the array assigned to, so a ring of the
// wrong length fails to compile. No entry may be null, since each becomes a std::string.
template <size_t N>
std::array<std::string, N> Copy(const char* const (&from)[N]) {
  std::array<std::string, N> to;
  for (size_t i = 0; i < N; ++i) to[i] = from[i];
  return to;
}

// A ring's text, or the bare number for a value no ring holds (a file is
// loaded without range checks).
template <size_t N>
std::string Item(const std::array<std::string, N>& items, int index) {
  // Negative values fail the first test and are printed as they are, such as -1.
  if (index >= 0 && index < static_cast<int>(N)) return items[static_cast<size_t>(index)];
  return std::to_string(index);
}

// For example, 4 with three decimals and mA gives "4.000 mA". The buffer size bounds the output,
// so an overlong number is cut.
std::string Number(double v, int decimals, const char* unit) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f %s", decimals, v, unit);
  return text;
}

std::string Unpacked(const unsigned char* packed, int nbytes) {
  // Three packed bytes hold four characters. The buffer is sized for the description plus a
  // closing zero, so nbytes must not exceed kDescrBytes.
  char text[model::kDescrBytes / 3 * 4 + 1] = {};
  model::UnpackASCII(packed, text, nbytes, kApostrophe);
  return text;
}

// The unit ring is indexed by the input unit code.
static_assert(std::size(runtime::texts_en::kInputUnit) == model::kInpUnitMillivolt + 1);
const char* InputUnit(const model::Konfig& r) {
  return runtime::texts_en::InputUnitText(r.InpUnit);
}
// Each output type other than current is shown in volts, even a value that no ring holds.
const char* OutputUnit(const model::Konfig& r) {
  return r.OutpType == model::kOutpTypeCurrent ? "mA" : "V";
}

// Where a field lives in a record. The unit of the input range goes with
// the measuring task and the range ends, which mean nothing without it.
struct Place {
  size_t offset, size;
};
Place PlaceOf(Field f, int point) {
  using K = model::Konfig;
  if (f == Field::LinTable)
    return {offsetof(K, LinTable) + static_cast<size_t>(point) * sizeof(float), sizeof(float)};
  switch (f) {
#define QD_PLACE_OF(name) \
  case Field::name:       \
    return {offsetof(K, name), sizeof(K::name)};
    QD_KONFIG_FIELDS(QD_PLACE_OF)
#undef QD_PLACE_OF
  }
  return {0, 0};
}

bool WithUnit(Field f) {
  return f == Field::MeasTask || f == Field::MinInp || f == Field::MaxInp;
}

const unsigned char* BytesOf(const model::Konfig& r) {
  return reinterpret_cast<const unsigned char*>(&r);
}

bool Same(const model::Konfig& a, const model::Konfig& b, Field f, int point) {
  const Place p = PlaceOf(f, point);
  if (std::memcmp(BytesOf(a) + p.offset, BytesOf(b) + p.offset, p.size) != 0) return false;
  // The task's ring shows no unit: a unit alone that differs is named by
  // the range ends, which show it.
  return !WithUnit(f) || f == Field::MeasTask || a.InpUnit == b.InpUnit;
}

// Replaces one field of `to` by the same field of `from`.
void Take(model::Konfig& to, const model::Konfig& from, Field f, int point) {
  const Place p = PlaceOf(f, point);
  std::memcpy(reinterpret_cast<unsigned char*>(&to) + p.offset, BytesOf(from) + p.offset, p.size);
  // The unit moves with the value; otherwise a range end would be calculated in the unit of the
  // other record.
  if (WithUnit(f)) to.InpUnit = from.InpUnit;
}

// Added to a field's usual decimals, so a percentage with three is then shown with seven.
constexpr int kMoreDecimals = 4;
// Declared ahead because DifferingFields needs it, while the definition stands further down in the
// same unnamed namespace.
std::string Text(const model::Konfig& r, Field field, int point, const CompareTexts& t, int more);

bool HasTable(const model::Konfig& r) {
  return r.LinFunkt != model::kLinFunktLinear;
}

// Whether field f of `other` would change what a send of `r` writes.
bool ChangesWords(const model::Konfig& r, const model::Konfig& other, Field f, int point,
                  const Image& base, const Image& words) {
  // Tries the swap on a copy and recalculates. `words` must be SentWords(r, base) for the same
  // base, or differences between the bases would be blamed on this field.
  model::Konfig changed = r;
  Take(changed, other, f, point);
  // Looks at both states, since swapping the function itself can switch the table on or off.
  const bool table = HasTable(r) || HasTable(changed);
  return !DifferingWords(words, SentWords(changed, base), table).empty();
}

// The fields whose difference reaches the device, looked at from both
// sides: a difference counts when taking it over into each record changes
// that record's words. One side alone is not enough: a trip point read
// back as 89.99937 % gives the same words as 90 % beside a 1 % hysteresis,
// yet may round one threshold differently beside another hysteresis, and
// that difference belongs to the hysteresis.
std::vector<FieldDiff> DifferingFields(const model::Konfig& a, const Image& baseA,
                                       const model::Konfig& b, const Image& baseB,
                                       const CompareTexts& texts) {
  const Image wordsA = SentWords(a, baseA);
  const Image wordsB = SentWords(b, baseB);
  std::vector<FieldDiff> out;
  auto consider = [&](Field f, int point) {
    if (Same(a, b, f, point)) return;
    if (!ChangesWords(a, b, f, point, baseA, wordsA) ||
        !ChangesWords(b, a, f, point, baseB, wordsB))
      return;
    FieldDiff d{f, point, texts.name[static_cast<size_t>(f)], ValueText(a, f, point, texts),
                ValueText(b, f, point, texts)};
    // Appended piece by piece: GCC 12 at -O3 warns falsely on a chain of +.
    if (f == Field::LinTable) d.name.append(" ").append(std::to_string(2 * point - 6)).append(" %");
    // The panel's decimals can hide a difference the device still sees.
    if (d.a == d.b) {
      d.a = Text(a, f, point, texts, kMoreDecimals);
      d.b = Text(b, f, point, texts, kMoreDecimals);
    }
    out.push_back(std::move(d));
  };
  for (Field f : model::kFields) {
    if (f == Field::InpUnit) continue;  // compared with the task and the range
    if (f != Field::LinTable) consider(f, -1);
  }
  for (int i = 0; i < model::kTablePoints; ++i) consider(Field::LinTable, i);
  return out;
}

}  // namespace

CompareTexts EnglishCompareTexts() {
  namespace en = runtime::texts_en;
  CompareTexts t;
  // The column titles of a file are the labels of the main panel; the unit
  // is named with the measuring task it goes with.
  for (Field f : model::kFields) {
    const int column = FileColumn(f == Field::InpUnit ? Field::MeasTask : f);
    t.name[static_cast<size_t>(f)] = en::kFileColumnTitle[column];
  }
  t.signalKind = Copy(en::kSignalKind);
  t.ripple = Copy(en::kRipple);
  t.tripType = Copy(en::kTripType);
  t.offOn = Copy(en::kOffOn);
  t.powerOff = Copy(en::kPowerOff);
  t.inversion = Copy(en::kInversion);
  t.function = Copy(en::kLinearText);
  return t;
}

// Gives the usual number of decimals; only DifferingFields asks for more.
std::string ValueText(const model::Konfig& r, Field field, int point, const CompareTexts& t) {
  return Text(r, field, point, t, 0);
}

namespace {

std::string Text(const model::Konfig& r, Field field, int point, const CompareTexts& t, int more) {
  namespace en = runtime::texts_en;
  switch (field) {
    case Field::Tag:
      return Unpacked(r.Tag, model::kTagBytes);
    case Field::Descr:
      return Unpacked(r.Descr, model::kDescrBytes);
    case Field::MeasTask:
      return Item(t.signalKind, r.MeasTask);
    case Field::InpUnit:
      return InputUnit(r);
    case Field::MinInp:
      return Number(r.MinInp, 4 + more, InputUnit(r));
    case Field::MaxInp:
      return Number(r.MaxInp, 4 + more, InputUnit(r));
    case Field::RippleSuppr:
      return Item(t.ripple, model::SentRipple(r.RippleSuppr));
    case Field::RespTime:
      return r.RespTime < model::kRespTimeCount
                 ? en::kRespTime[model::SentRipple(r.RippleSuppr)][r.RespTime]
                 : std::to_string(r.RespTime);
    case Field::OutpType:
      return Item(t.signalKind, r.OutpType);
    case Field::MinOutp:
      return Number(r.MinOutp, 3 + more, OutputUnit(r));
    case Field::MaxOutp:
      return Number(r.MaxOutp, 3 + more, OutputUnit(r));
    case Field::TrimZero:
      return Number(r.TrimZero, 3 + more, "%");
    case Field::TrimSpan:
      return Number(r.TrimSpan, 3 + more, "%");
    case Field::TripType:
      return Item(t.tripType, r.TripType);
    case Field::TripPoint:
      return Number(r.TripPoint, 3 + more, "%");
    case Field::Hysteresis:
      return Number(r.Hysteresis, 3 + more, "%");
    case Field::EnergDel:
      return Number(r.EnergDel, 2 + more, "s");
    case Field::DeenergDel:
      return Number(r.DeenergDel, 2 + more, "s");
    case Field::AlarmFunction:
      return Item(t.offOn, r.AlarmFunction);
    case Field::PowerOff:
      return Item(t.powerOff, r.PowerOff);
    case Field::LinFunkt:
      return Item(t.function, r.LinFunkt);
    case Field::Inversion:
      return Item(t.inversion, r.Inversion);
    case Field::LinTable:
      return point >= 0 && point < model::kTablePoints ? Number(r.LinTable[point], 3 + more, "%")
                                                       : "";
  }
  return {};
}

}  // namespace

Image SentWords(const model::Konfig& record, const Image& base) {
  // The calculation works on a copy: the program's image stays as it is.
  uint16_t ee[model::kEEWords];
  // The voltage ranges' full scales are fixed and the calculation takes the
  // current input's from base's word 19: the words depend on record and
  // base alone, not on what the program last measured.
  float maxInput[4];
  std::copy(std::begin(model::kMaxInputAtStart), std::end(model::kMaxInputAtStart), maxInput);
  std::copy(base.begin(), base.end(), ee);
  model::Calculate(record, 0, ee, maxInput);
  ee[mem::FunctionFlags] |= base[mem::FunctionFlags] & mem::kPasswordFlags;
  Image out;
  std::copy(std::begin(ee), std::end(ee), out.begin());
  return out;
}

// Words come out in ascending order, each with the value of a before that of b. Words outside MulA
// to TrimSpanCode are not looked at.
std::vector<WordDiff> DifferingWords(const Image& a, const Image& b, bool table) {
  std::vector<WordDiff> out;
  // With a table the whole stretch is compared. Without one the first part ends at PasswordWords +
  // 2, and the comparison resumes at OutBegin.
  const int last = table ? mem::TrimSpanCode : mem::PasswordWords + 2;
  for (int w = mem::MulA; w <= mem::TrimSpanCode; ++w) {
    if (w > last && w < mem::OutBegin) continue;
    // Keeps the table codes out even if LinCodes should lie at or below `last`. Leftover codes
    // mean nothing while no table is in use.
    if (!table && w >= mem::LinCodes && w < mem::OutBegin) continue;
    const auto i = static_cast<size_t>(w);
    if (a[i] != b[i]) out.push_back({w, a[i], b[i]});
  }
  return out;
}

Comparison CompareRecords(const model::Konfig& a, const model::Konfig& b, const Image& base,
                          const CompareTexts& texts) {
  Comparison c;
  c.fields = DifferingFields(a, base, b, base, texts);
  // One record with a table is enough to compare the codes, since sending that record writes them.
  c.words = DifferingWords(SentWords(a, base), SentWords(b, base), HasTable(a) || HasTable(b));
  return c;
}

// Fields and words are judged differently here. The fields compare two calculated results, while
// the words set what was read from the device against what a send would write. Words can thus
// differ with no field listed, when the device holds values that Calculate would not give for its
// own record.
Comparison CompareWithDevice(const model::Konfig& device, const Image& deviceWords,
                             const model::Konfig& record, const CompareTexts& texts) {
  Comparison c;
  c.fields = DifferingFields(device, deviceWords, record, deviceWords, texts);
  // Whether the device uses a table is read from its own flags, not from the record made from
  // them.
  const bool deviceTable = (deviceWords[mem::OptionFlags] & mem::kLinearization) != 0;
  c.words =
      DifferingWords(deviceWords, SentWords(record, deviceWords), deviceTable || HasTable(record));
  return c;
}

// Builds a base image for SentWords from four given words, with no device read. The remaining
// words stay zero, so two images made from the same arguments are equal.
Image FactoryImage(uint16_t options, uint16_t voltFullScale, uint16_t currFullScale,
                   uint16_t inputFullScale) {
  Image image{};
  image[mem::DeviceOptions] = options;
  image[mem::VoltFullScale] = voltFullScale;
  image[mem::CurrFullScale] = currFullScale;
  image[mem::InpCurrFullScale] = inputFullScale;
  return image;
}

}  // namespace files
