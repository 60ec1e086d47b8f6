// Zero and span adjustment on the running device.
#include "adjust/adjust_ui.h"

#include "adjust/adjust_panel.h"
#include "adjust/calibration.h"
#include "link/kommun.h"
#include "model/calcpara.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "runtime/popup.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/modes_ui.h"
#include "shell/qd517_ui.h"
#include "simulate/simdisp_panel.h"
#include "simulate/simulat_ui.h"

using namespace ids;

namespace adjust {

namespace ui = runtime::ui;
namespace mem = model::mem;
using model::Adj;
using model::EE;

AdjustState& state() {
  static AdjustState s;
  return s;
}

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

bool DeviceLinearized() {
  return (EE[mem::OptionFlags] & mem::kLinearization) != 0;
}

void SendWorkingWord(int word) {
  kommun::TxRxCom(kommun::kCmdWriteWorking, Addr(word), High(EE[word]), Low(EE[word]));
}

void Take(const Calibration& c) {
  MulA = c.mulA;
  AddB = c.addB;
  AddC = c.addC;
  SftN = c.sftN;
}

void ShowTrims(int panel) {
  ui::SetCtrlVal(panel, ADJUST_ZERO, static_cast<double>(Adj.TrimZero));
  ui::SetCtrlVal(panel, ADJUST_SPAN, static_cast<double>(Adj.TrimSpan));
}

// Drives the device's input to the begin of the range through the
// simulation, opening it when it is not open yet.
void SimulateRangeBegin() {
  if (!kommun::SimActive) {
    model::Sim = Adj;
    if (!shell::LadePanel(SIMDISP, 1)) return;  // nothing to drive without the panel
    simulate::InitSimulation();
  }
  ui::SetCtrlVal(shell::simdisp, SIMDISP_VALUE, static_cast<double>(Adj.MinInp));
  simulate::CmSimMeas(shell::simdisp, SIMDISP_VALUE, ui::EVENT_COMMIT, nullptr, 0, 0);
  ui::SetCtrlAttribute(shell::simdisp, SIMDISP_ADJUSTNOTE, ui::ATTR_VISIBLE, 1);
}

// Changes one trim from its control and sends the result.
int ChangeTrim(int panel, int control, float& trim) {
  ui::SetCtrlVal(panel, ADJUST_BUSY, 1);
  double value = trim;
  ui::GetCtrlVal(panel, control, &value);
  trim = model::TrimInRange(static_cast<float>(value));
  TemporaryModification();
  ui::SetCtrlVal(panel, control, static_cast<double>(trim));
  ui::SetCtrlVal(panel, ADJUST_BUSY, 0);
  return 0;
}

void LeaveAdjustment() {
  ui::DiscardPanel(shell::adjdisp);
  shell::adjdisp = 0;
  shell::ShowMainPanel();
  kommun::CloseInterface();
}

}  // namespace

void TemporaryModification() {
  const Calibration c = TrimmedCalibration(Adj);
  SendWorkingWord(mem::MulA);
  SendWorkingWord(mem::AddB);
  SendWorkingWord(mem::AddC);
  kommun::TxRxCom(kommun::kCmdWriteWorkingByte, Addr(mem::SftN), c.sftN, 0);
  Take(c);
}

void InitAdjust() {
  kommun::AdjustActive = 1;
  Take(CalibrationOf(EE));
  ShowTrims(shell::adjdisp);
  // The fastest response time, so that the output follows each trim at once.
  kommun::TxRxCom(kommun::kCmdWriteWorkingByte, Addr(mem::RespShift) + 1, 0, 0);
  if (!DeviceLinearized()) return;
  // A curve would bend the trims: the device runs linear while they are set.
  SavedLinFunkt = Adj.LinFunkt;
  Adj.LinFunkt = model::kLinFunktLinear;
  kommun::TxRxCom(kommun::kCmdWriteWorkingByte, Addr(mem::OptionFlags),
                  FlagsWithoutLinearization(EE[mem::OptionFlags]), 0);
  TemporaryModification();
  ui::SetCtrlAttribute(shell::adjdisp, ADJUST_LINNOTE, ui::ATTR_VISIBLE, 1);
  SimulateRangeBegin();
}

int CmZeroAdjust(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
                 int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  return ChangeTrim(panel, control, Adj.TrimZero);
}

int CmSpanAdjust(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
                 int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  return ChangeTrim(panel, control, Adj.TrimSpan);
}

int CmAdjReset(int panel, int /*control*/, int event, void* /*callbackData*/, int /*eventData1*/,
               int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  ui::SetCtrlVal(panel, ADJUST_BUSY, 1);
  Adj.TrimZero = 0.0f;
  Adj.TrimSpan = 0.0f;
  TemporaryModification();
  ShowTrims(panel);
  ui::SetCtrlVal(panel, ADJUST_BUSY, 0);
  return 0;
}

int CmAdjDone(int panel, int /*control*/, int event, void* /*callbackData*/, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  kommun::AdjustActive = 0;
  ui::SetCtrlVal(panel, ADJUST_BUSY, 1);
  if (DeviceLinearized() && Adj.LinFunkt == model::kLinFunktLinear) {
    // The table and the calibration words of the curve with the new trims.
    runtime::TransferWindow(0, 0, 0.0);
    Adj.LinFunkt = SavedLinFunkt;
    model::BerechneParameter(Adj, 1);
    kommun::WrEEProm(Addr(mem::LinCodes), model::kTablePoints, 1);
    runtime::TransferWindow(1, 0, 0.0);
  } else {
    PutCalibration(EE, {MulA, AddB, AddC, SftN});
  }
  // The trims of this adjustment, whatever the image was given meanwhile (a
  // simulation opened beside it reads the device's stored words into it).
  EE[mem::TrimZeroCode] = model::TrimCode(Adj.TrimZero);
  EE[mem::TrimSpanCode] = model::TrimCode(Adj.TrimSpan);
  // Each block is written even when one before it failed; the reset below
  // happens in any case.
  const bool trimsStored = kommun::WrEEProm(Addr(mem::TrimZeroCode), 2, 0) == 0;
  kommun::WrEEProm(Addr(mem::MulA), 2, 0);
  kommun::WrEEProm(Addr(mem::AddC), 1, 0);
  kommun::TxRxCom(kommun::kCmdWriteByte, Addr(mem::SftN), High(EE[mem::SftN]), 0);
  ui::SetCtrlVal(panel, ADJUST_BUSY, 0);
  kommun::ResetQD();
  // The edited configuration takes the trims the device now holds, so that
  // the next send does not write the old ones back.
  if (trimsStored) {
    model::Save.TrimZero = Adj.TrimZero;
    model::Save.TrimSpan = Adj.TrimSpan;
  }
  LeaveAdjustment();
  return 0;
}

int CmAdjEsc(int /*panel*/, int /*control*/, int event, void* /*callbackData*/, int /*eventData1*/,
             int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  kommun::AdjustActive = 0;
  kommun::ResetQD();  // the device forgets every working change
  LeaveAdjustment();
  return 0;
}

void RegisterAdjustCallbacks() {
  ui::RegisterCtrlCallbacks({
      {"CmZeroAdjust", &CmZeroAdjust},
      {"CmSpanAdjust", &CmSpanAdjust},
      {"CmAdjReset", &CmAdjReset},
      {"CmAdjDone", &CmAdjDone},
      {"CmAdjEsc", &CmAdjEsc},
  });
}

}  // namespace adjust
