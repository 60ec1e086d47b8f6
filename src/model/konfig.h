#pragma once
// The configuration record, its four program-wide instances and the other
// program-wide values of the device model.
#include <cstdint>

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

// One device configuration in engineering units. Plain data, copied whole
// by assignment; the field order is the order the program lists fields in.
struct Konfig {
  int OutpType = 0;  // 0 current output (mA), 1 voltage output (V)
  int MeasTask = 0;  // 0 current input, 1 voltage input
  int InpUnit = 0;   // 0 mA, 1 V, 2 mV
  float MinOutp = 4.0f;
  float MaxOutp = 20.0f;
  float MinInp = 4.0f;   // 0.2 when the 1.5 mA input option is chosen
  float MaxInp = 20.0f;  // 1.0 likewise
  int LinFunkt = 0;      // 0 linear, 1 user table, 2 sqrt, 3 x^1.5, 4 x^2.5
  int Inversion = 0;
  float EnergDel = 0.2f;    // s
  float DeenergDel = 0.2f;  // s
  float TripPoint = 90.0f;  // % of the measuring range
  float Hysteresis = 1.0f;  // %
  int TripType = 2;         // 0 none, 1 low-limit, 2 high-limit
  int PowerOff = 1;
  int AlarmFunction = 0;
  unsigned char RespTime = 0;  // index 0..14
  int RippleSuppr = 0;         // 0 50 Hz, 1 60 Hz
  unsigned char Descr[kDescrBytes] = {};
  unsigned char Tag[kTagBytes] = {};
  float TrimZero = 0.0f;  // % of output span
  float TrimSpan = 0.0f;
  float LinTable[kTablePoints] = {};

  Konfig() {
    constexpr detail::Blanks<kDescrBytes> d;
    constexpr detail::Blanks<kTagBytes> t;
    constexpr detail::LinearTable l;
    for (int i = 0; i < kDescrBytes; ++i) Descr[i] = d.b[i];
    for (int i = 0; i < kTagBytes; ++i) Tag[i] = t.b[i];
    for (int i = 0; i < kTablePoints; ++i) LinTable[i] = l.v[i];
  }
};

// The four instances: edited, last read from the device, simulation, adjustment.
extern Konfig Save;
extern Konfig Lese;
extern Konfig Sim;
extern Konfig Adj;

// What Save was when it was last loaded, saved, received or sent (or made
// new): Save has unsaved changes exactly while it differs from this copy.
extern Konfig Kept;

// Field by field; floats by their bits, so that a value that is not a
// number (from a hand-edited file) equals itself and -0 differs from 0.
bool SameConfiguration(const Konfig& a, const Konfig& b);
inline bool Unsaved() {
  return !SameConfiguration(Save, Kept);
}
inline void KeepSave() {
  Kept = Save;
}

// Image of the device's non-volatile memory, 128 words, zero at start.
extern uint16_t EE[128];

// Full-scale magnitudes of the four input ranges in V or A; entry 3 is
// replaced by the device's own current-input full scale (word 19 / 100000).
extern float MaxInput[4];

}  // namespace model
