#include "adjust/adjustment.h"

#include "link/kommun.h"
#include "link/operation_entry.h"
#include "model/calcpara.h"
#include "model/memmap.h"
#include "model/session.h"
#include "runtime/popup.h"

namespace adjust {

namespace mem = model::mem;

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

bool SendWorkingWord(model::Session& s, int word) {
  return kommun::TxRxCom(s.link, kommun::kCmdWriteWorking, Addr(word), High(s.image[word]),
                         Low(s.image[word])) == 0;
}

}  // namespace

Adjustment BeginAdjustment(model::Session& s, const model::Konfig& config) {
  Adjustment a;
  a.config = config;
  a.sent = CalibrationOf(s.image);
  a.found.hasConfig = true;
  a.found.config = config;
  a.found.tripSupport = (s.image[mem::DeviceOptions] & mem::kOptTripOutput) ? 1 : 0;
  model::TakeWords(a.found.memory, s.image, mem::DeviceOptions, 4);
  model::TakeWords(a.found.memory, s.image, mem::MulA, mem::OutBegin + 7 - mem::MulA);
  s.link.AdjustActive = 1;
  kommun::TxRxCom(s.link, kommun::kCmdWriteWorkingByte, Addr(mem::RespShift) + 1, 0, 0);
  a.linearized = (s.image[mem::OptionFlags] & mem::kLinearization) != 0;
  if (!a.linearized) return a;
  a.curve = a.config.LinFunkt;
  a.config.LinFunkt = model::kLinFunktLinear;
  kommun::TxRxCom(s.link, kommun::kCmdWriteWorkingByte, Addr(mem::OptionFlags),
                  FlagsWithoutLinearization(s.image[mem::OptionFlags]), 0);
  SendTrims(s, a);
  return a;
}

void SendTrims(model::Session& s, Adjustment& a) {
  const Calibration c = TrimmedCalibration(s, a.config);
  SendWorkingWord(s, mem::MulA);
  SendWorkingWord(s, mem::AddB);
  SendWorkingWord(s, mem::AddC);
  kommun::TxRxCom(s.link, kommun::kCmdWriteWorkingByte, Addr(mem::SftN), c.sftN, 0);
  a.sent = c;
}

float SetZeroTrim(model::Session& s, Adjustment& a, float typed) {
  a.config.TrimZero = model::TrimInRange(typed);
  SendTrims(s, a);
  return a.config.TrimZero;
}

float SetSpanTrim(model::Session& s, Adjustment& a, float typed) {
  a.config.TrimSpan = model::TrimInRange(typed);
  SendTrims(s, a);
  return a.config.TrimSpan;
}

StoreResult StoreAdjustment(model::Session& s, Adjustment& a) {
  kommun::OperationEntry op(s, model::OperationKind::Adjustment);
  op.entry().asFound = a.found;
  s.link.AdjustActive = 0;
  bool stored = true;
  if (a.linearized && a.config.LinFunkt == model::kLinFunktLinear) {
    // The table and the calibration words of the curve with the new trims.
    runtime::TransferWindow(s.link.popups, 0, 0, 0.0);
    a.config.LinFunkt = a.curve;
    model::Calculate(a.config, 1, s.image, s.maxInput);
    stored = kommun::WrEEProm(s, Addr(mem::LinCodes), model::kTablePoints, 1) == 0;
    runtime::TransferWindow(s.link.popups, 1, 0, 0.0);
  } else {
    PutCalibration(s.image, a.sent);
  }
  // The trims of this adjustment, whatever the image was given meanwhile (a
  // simulation opened beside it reads the device's stored words into it).
  s.image[mem::TrimZeroCode] = model::TrimCode(a.config.TrimZero);
  s.image[mem::TrimSpanCode] = model::TrimCode(a.config.TrimSpan);
  StoreResult r;
  r.trims = kommun::WrEEProm(s, Addr(mem::TrimZeroCode), 2, 0) == 0;
  stored = kommun::WrEEProm(s, Addr(mem::MulA), 2, 0) == 0 && stored;
  stored = kommun::WrEEProm(s, Addr(mem::AddC), 1, 0) == 0 && stored;
  stored = kommun::TxRxCom(s.link, kommun::kCmdWriteByte, Addr(mem::SftN), High(s.image[mem::SftN]),
                           0) == 0 &&
           stored;
  stored = kommun::ResetQD(s.link) == 0 && stored;
  r.stored = stored && r.trims;
  model::DeviceState& left = op.entry().asLeft;
  left.hasConfig = true;
  left.config = a.config;
  left.tripSupport = a.found.tripSupport;
  left.memory = a.found.memory;
  model::TakeWords(left.memory, s.image, mem::MulA, 2);
  model::TakeWords(left.memory, s.image, mem::AddC, 2);
  model::TakeWords(left.memory, s.image, mem::TrimZeroCode, 2);
  if (a.linearized) model::TakeWords(left.memory, s.image, mem::LinCodes, model::kTablePoints);
  op.End(r.stored ? model::OperationOutcome::Done : model::OperationOutcome::Failed,
         r.stored ? "" : "The device may hold part of the adjustment.");
  model::ForgetDevice(s);
  if (r.trims) {
    s.edited.TrimZero = a.config.TrimZero;
    s.edited.TrimSpan = a.config.TrimSpan;
  }
  return r;
}

bool DropAdjustment(model::Session& s) {
  // An adjustment left without storing is kept too: the device was trimmed
  // for a while and is back on what it had stored.
  kommun::OperationEntry op(s, model::OperationKind::Adjustment);
  s.link.AdjustActive = 0;
  const bool reset = kommun::ResetQD(s.link) == 0;
  op.End(reset ? model::OperationOutcome::Interrupted : model::OperationOutcome::Failed,
         "Not stored; the device runs on what it had stored.");
  return reset;
}

}  // namespace adjust
