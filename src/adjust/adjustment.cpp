#include "adjust/adjustment.h"

#include "link/kommun.h"
#include "model/calcpara.h"
#include "model/memmap.h"
#include "runtime/popup.h"

namespace adjust {

namespace mem = model::mem;
using model::EE;

namespace {

constexpr unsigned char Addr(int word) {
  return static_cast<unsigned char>(mem::ByteAddress(word));
}
constexpr unsigned char High(uint16_t word) {
  return static_cast<unsigned char>(word >> 8);
}
constexpr unsigned char Low(uint16_t word) {
  return static_cast<unsigned char>(word & 0xFF);
}

bool SendWorkingWord(int word) {
  return kommun::TxRxCom(kommun::kCmdWriteWorking, Addr(word), High(EE[word]), Low(EE[word])) == 0;
}

}  // namespace

Adjustment BeginAdjustment(const model::Konfig& config) {
  Adjustment a;
  a.config = config;
  a.sent = CalibrationOf(EE);
  kommun::AdjustActive = 1;
  kommun::TxRxCom(kommun::kCmdWriteWorkingByte, Addr(mem::RespShift) + 1, 0, 0);
  a.linearized = (EE[mem::OptionFlags] & mem::kLinearization) != 0;
  if (!a.linearized) return a;
  a.curve = a.config.LinFunkt;
  a.config.LinFunkt = model::kLinFunktLinear;
  kommun::TxRxCom(kommun::kCmdWriteWorkingByte, Addr(mem::OptionFlags),
                  FlagsWithoutLinearization(EE[mem::OptionFlags]), 0);
  SendTrims(a);
  return a;
}

void SendTrims(Adjustment& a) {
  const Calibration c = TrimmedCalibration(a.config);
  SendWorkingWord(mem::MulA);
  SendWorkingWord(mem::AddB);
  SendWorkingWord(mem::AddC);
  kommun::TxRxCom(kommun::kCmdWriteWorkingByte, Addr(mem::SftN), c.sftN, 0);
  a.sent = c;
}

float SetZeroTrim(Adjustment& a, float typed) {
  a.config.TrimZero = model::TrimInRange(typed);
  SendTrims(a);
  return a.config.TrimZero;
}

float SetSpanTrim(Adjustment& a, float typed) {
  a.config.TrimSpan = model::TrimInRange(typed);
  SendTrims(a);
  return a.config.TrimSpan;
}

StoreResult StoreAdjustment(Adjustment& a) {
  kommun::AdjustActive = 0;
  bool stored = true;
  if (a.linearized && a.config.LinFunkt == model::kLinFunktLinear) {
    // The table and the calibration words of the curve with the new trims.
    runtime::TransferWindow(0, 0, 0.0);
    a.config.LinFunkt = a.curve;
    model::BerechneParameter(a.config, 1);
    stored = kommun::WrEEProm(Addr(mem::LinCodes), model::kTablePoints, 1) == 0;
    runtime::TransferWindow(1, 0, 0.0);
  } else {
    PutCalibration(EE, a.sent);
  }
  // The trims of this adjustment, whatever the image was given meanwhile (a
  // simulation opened beside it reads the device's stored words into it).
  EE[mem::TrimZeroCode] = model::TrimCode(a.config.TrimZero);
  EE[mem::TrimSpanCode] = model::TrimCode(a.config.TrimSpan);
  StoreResult r;
  r.trims = kommun::WrEEProm(Addr(mem::TrimZeroCode), 2, 0) == 0;
  stored = kommun::WrEEProm(Addr(mem::MulA), 2, 0) == 0 && stored;
  stored = kommun::WrEEProm(Addr(mem::AddC), 1, 0) == 0 && stored;
  stored = kommun::TxRxCom(kommun::kCmdWriteByte, Addr(mem::SftN), High(EE[mem::SftN]), 0) == 0 &&
           stored;
  stored = kommun::ResetQD() == 0 && stored;
  r.stored = stored && r.trims;
  return r;
}

bool DropAdjustment() {
  kommun::AdjustActive = 0;
  return kommun::ResetQD() == 0;
}

}  // namespace adjust
