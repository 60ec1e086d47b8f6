#pragma once
// The configuration record, its four program-wide instances and the other
// program-wide values of the device model.
#include <cstdint>

#include "model/options.h"

namespace model {

// Packed blanks: four blanks (6-bit code 32) fill three bytes 0x82 0x08 0x20.
inline constexpr unsigned char kPackedBlanks[3] = {0x82, 0x08, 0x20};

constexpr int kTablePoints = 57;   // support points -6 % .. 106 % in steps of 2 %
constexpr int kDescrBytes = 36;    // 48 characters
constexpr int kTagBytes = 6;       // 8 characters
constexpr int kPasswordBytes = 6;  // 8 characters

namespace detail {
template <int N>
struct Blanks {
  unsigned char b[N];
  constexpr Blanks() : b{} {
    for (int i = 0; i < N; ++i) b[i] = kPackedBlanks[i % 3];
  }
};
struct LinearTable {
  float v[kTablePoints];
  constexpr LinearTable() : v{} {
    for (int i = 0; i < kTablePoints; ++i) v[i] = static_cast<float>(2 * i - 6);
  }
};
}  // namespace detail

// Codes of the coded fields of Konfig. The fields themselves stay int:
// configuration files and device words carry these numbers, and a file may
// hold a number that has no name here.
enum OutpTypeCode : int { kOutpTypeCurrent = 0, kOutpTypeVoltage = 1 };  // mA, V
enum MeasTaskCode : int { kMeasTaskCurrent = 0, kMeasTaskVoltage = 1 };
enum InpUnitCode : int { kInpUnitMilliampere = 0, kInpUnitVolt = 1, kInpUnitMillivolt = 2 };
enum LinFunktCode : int {
  kLinFunktLinear = 0,
  kLinFunktUser = 1,  // the user's table
  kLinFunktSqrt = 2,
  kLinFunktPow15 = 3,  // x^1.5
  kLinFunktPow25 = 4,  // x^2.5
};
constexpr int kLinFunktCount = 5;
enum InversionCode : int { kInversionOff = 0, kInversionOn = 1 };  // rising, falling
enum TripTypeCode : int {
  kTripTypeNone = 0,
  kTripTypeLowLimit = 1,   // releases at trip point plus hysteresis
  kTripTypeHighLimit = 2,  // releases at trip point minus hysteresis
};
// State the trip output takes when the device loses its power.
enum PowerOffCode : int { kPowerOffNotTripped = 0, kPowerOffTripped = 1 };
enum AlarmFunctionCode : int { kAlarmFunctionOff = 0, kAlarmFunctionOn = 1 };
enum RippleSupprCode : int { kRippleSuppr50Hz = 0, kRippleSuppr60Hz = 1 };
// The mains frequency a ripple suppression code stands for, as the
// calculation sends it: only kRippleSuppr60Hz is 60 Hz. Any other code (the
// program writes none, a hand-edited record may hold one) reaches the
// device as 50 Hz, so it is shown as 50 Hz too, and its response times are
// those of 50 Hz. Also the row of the response-time texts and the item of
// the ripple ring.
constexpr RippleSupprCode SentRipple(int rippleSuppr) {
  return rippleSuppr == kRippleSuppr60Hz ? kRippleSuppr60Hz : kRippleSuppr50Hz;
}
// RespTime is an index into the device's 15 response times.
constexpr int kRespTimeCount = 15;
// Choosing a measuring task sets the unit of the same number.
static_assert(int{kMeasTaskCurrent} == int{kInpUnitMilliampere} &&
              int{kMeasTaskVoltage} == int{kInpUnitVolt});

using PackedDescr = unsigned char[kDescrBytes];
using PackedTag = unsigned char[kTagBytes];
using CharacteristicTable = float[kTablePoints];

// The members of a configuration, each once, in the order the record holds
// them: X(type, name, value of a new configuration). Everything that goes
// through every field (the comparison of two records, qd517ctl show) expands
// this list, so a new field is a new line here.
// MinInp and MaxInp start as the 100 mA input's range; the 1.5 mA input has
// its own (model::DefaultCurrentRange). Delays are in s; trip point and
// hysteresis in % of the measuring range; trims in % of the output span;
// RespTime is an index 0 .. kRespTimeCount - 1.
#define QD_KONFIG_MEMBERS(X)               \
  X(int, OutpType, kOutpTypeCurrent)       \
  X(int, MeasTask, kMeasTaskCurrent)       \
  X(int, InpUnit, kInpUnitMilliampere)     \
  X(float, MinOutp, 4.0f)                  \
  X(float, MaxOutp, 20.0f)                 \
  X(float, MinInp, 4.0f)                   \
  X(float, MaxInp, 20.0f)                  \
  X(int, LinFunkt, kLinFunktLinear)        \
  X(int, Inversion, kInversionOff)         \
  X(float, EnergDel, 0.2f)                 \
  X(float, DeenergDel, 0.2f)               \
  X(float, TripPoint, 90.0f)               \
  X(float, Hysteresis, 1.0f)               \
  X(int, TripType, kTripTypeHighLimit)     \
  X(int, PowerOff, kPowerOffTripped)       \
  X(int, AlarmFunction, kAlarmFunctionOff) \
  X(unsigned char, RespTime, 0)            \
  X(int, RippleSuppr, kRippleSuppr50Hz)    \
  X(PackedDescr, Descr, {})                \
  X(PackedTag, Tag, {})                    \
  X(float, TrimZero, 0.0f)                 \
  X(float, TrimSpan, 0.0f)                 \
  X(CharacteristicTable, LinTable, {})

// The same fields in the order the main panel, a configuration file and a
// comparison list them. The input unit follows the measuring task: a file
// carries it in the task's column and the range's numbers. Whatever lists
// fields for the technician switches over Field, so the compiler names every
// place a new field must be shown.
#define QD_KONFIG_FIELDS(X) \
  X(Tag)                    \
  X(Descr)                  \
  X(MeasTask)               \
  X(InpUnit)                \
  X(MinInp)                 \
  X(MaxInp)                 \
  X(RippleSuppr)            \
  X(RespTime)               \
  X(OutpType)               \
  X(MinOutp)                \
  X(MaxOutp)                \
  X(TrimZero)               \
  X(TrimSpan)               \
  X(TripType)               \
  X(TripPoint)              \
  X(Hysteresis)             \
  X(EnergDel)               \
  X(DeenergDel)             \
  X(AlarmFunction)          \
  X(PowerOff)               \
  X(LinFunkt)               \
  X(Inversion)              \
  X(LinTable)

enum class Field {
#define QD_FIELD_ENUMERATOR(name) name,
  QD_KONFIG_FIELDS(QD_FIELD_ENUMERATOR)
#undef QD_FIELD_ENUMERATOR
};
// Every field in the order of the main panel.
inline constexpr Field kFields[] = {
#define QD_FIELD_ITEM(name) Field::name,
    QD_KONFIG_FIELDS(QD_FIELD_ITEM)
#undef QD_FIELD_ITEM
};
constexpr int kFieldCount = static_cast<int>(sizeof kFields / sizeof kFields[0]);

// One device configuration in engineering units. Plain data, copied whole
// by assignment.
struct Konfig {
#define QD_DECLARE_MEMBER(type, name, init) type name = init;
  QD_KONFIG_MEMBERS(QD_DECLARE_MEMBER)
#undef QD_DECLARE_MEMBER

  Konfig() {
    constexpr detail::Blanks<kDescrBytes> d;
    constexpr detail::Blanks<kTagBytes> t;
    constexpr detail::LinearTable l;
    for (int i = 0; i < kDescrBytes; ++i) Descr[i] = d.b[i];
    for (int i = 0; i < kTagBytes; ++i) Tag[i] = t.b[i];
    for (int i = 0; i < kTablePoints; ++i) LinTable[i] = l.v[i];
  }
};

namespace detail {
// Both lists hold the same names, each once: a member missing from the
// panel's order would be left out of every file and every comparison.
constexpr bool SameName(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}
inline constexpr const char* kMemberNames[] = {
#define QD_MEMBER_NAME(type, name, init) #name,
    QD_KONFIG_MEMBERS(QD_MEMBER_NAME)
#undef QD_MEMBER_NAME
};
inline constexpr const char* kFieldNames[] = {
#define QD_FIELD_NAME(name) #name,
    QD_KONFIG_FIELDS(QD_FIELD_NAME)
#undef QD_FIELD_NAME
};
constexpr bool ListsAgree() {
  constexpr int n = static_cast<int>(sizeof kMemberNames / sizeof kMemberNames[0]);
  if (n != kFieldCount) return false;
  for (const char* member : kMemberNames) {
    int found = 0;
    for (const char* field : kFieldNames) found += SameName(member, field) ? 1 : 0;
    if (found != 1) return false;
  }
  return true;
}
static_assert(ListsAgree(), "QD_KONFIG_MEMBERS and QD_KONFIG_FIELDS must name the same fields");
}  // namespace detail

// The field's name as the code and qd517ctl show name it.
constexpr const char* FieldName(Field f) {
  return detail::kFieldNames[static_cast<int>(f)];
}

// Words in the device's non-volatile memory.
constexpr int kEEWords = 128;

// Full-scale magnitudes of the four input ranges in V or A at start.
inline constexpr float kMaxInputAtStart[4] = {1.7f, 100.0f, 1000.0f, 0.1f};

// What the program knows of the configuration in the device on one port.
struct DeviceKnowledge {
  enum class State { Unknown, Holds, Differs };
  State state = State::Unknown;
  int port = 0;   // the port it was learnt on
  Konfig record;  // while Holds: the device's configuration
};

// Field by field; floats by their bits, so that a value that is not a
// number (from a hand-edited file) equals itself and -0 differs from 0.
bool SameConfiguration(const Konfig& a, const Konfig& b);

}  // namespace model
