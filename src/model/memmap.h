#pragma once
// Words and bits of the device memory that the program touches. Word N sits
// at byte address 2N; bits count from 0 at the least significant bit.
#include <cstdint>

namespace model::mem {

constexpr int ByteAddress(int word) {
  return 2 * word;
}

// Factory words, read but never written.
constexpr int DeviceOptions = 16;
constexpr uint16_t kOptTripOutput = 0x8000;  // QD517-1
constexpr uint16_t kOptEx = 0x2000;          // Ex variant
constexpr int VoltFullScale = 17;            // mV at output code 24576
constexpr int CurrFullScale = 18;            // uA at output code 24576
constexpr int InpCurrFullScale = 19;         // 10 uA units: 10000 or 150
constexpr uint16_t kInput100mA = 10000;
constexpr uint16_t kInput1_5mA = 150;

// Calibration and control words.
constexpr int MulA = 24;
constexpr int AddB = 25;
constexpr int GrEin = 26;
constexpr int GrAus = 27;
constexpr int EnergCount = 28;
constexpr int DeenergCount = 29;
constexpr int OptionFlags = 30;  // low byte InpRange, high byte flags
constexpr uint16_t kHighLimit = 0x0100;
constexpr uint16_t kPowerOff = 0x0200;
constexpr uint16_t kAlarmFunction = 0x0400;
constexpr uint16_t kCurrentOutput = 0x0800;
constexpr uint16_t kRipple60Hz = 0x1000;
constexpr uint16_t kLinearization = 0x2000;
constexpr int RespShift = 31;  // low byte RespTime, high byte InpShift
constexpr int AddC = 32;
constexpr int SftN = 33;  // high byte
constexpr int LimOben = 34;
constexpr int LimUnten = 35;
constexpr int InpBegin = 36;        // float in 36, 37
constexpr int InpEnd = 38;          // float in 38, 39
constexpr int DescrWords = 40;      // 18 words
constexpr int TagWords = 58;        // 3 words
constexpr int PasswordWords = 61;   // 3 words
constexpr int LinCodes = 64;        // 57 words, 64..120
constexpr int OutBegin = 121;       // float in 121, 122
constexpr int OutEnd = 123;         // float in 123, 124
constexpr int FunctionFlags = 125;  // high byte: function, inversion, password flags
constexpr uint16_t kInverted = 0x0800;
constexpr uint16_t kPasswordOn = 0x1000;
constexpr uint16_t kSendExempt = 0x4000;
constexpr uint16_t kPasswordFlags = 0xF000;
constexpr int TrimZeroCode = 126;
constexpr int TrimSpanCode = 127;

// Input and output code of full scale.
constexpr int kFullScaleCode = 24576;
// Threshold words of a switched-off trip function.
constexpr int16_t kTripOff = 30000;

}  // namespace model::mem
