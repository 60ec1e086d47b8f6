// Simulation of input values and trip states on the running device.
#include "simulate/simulat_ui.h"

#include <algorithm>
#include <cmath>

#include "link/kommun.h"
#include "measure/decimals.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "runtime/popup.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/modes_ui.h"
#include "shell/qd517_ui.h"
#include "simulate/simdisp_panel.h"

using namespace ids;

namespace simulate {

namespace ui = runtime::ui;
namespace mem = model::mem;
using model::EE;
using model::Sim;

unsigned char ObererGW = 1;
int16_t GrEin = 0;
int16_t GrAus = 0;
int16_t LimUnten = 0;
float LimBereich = 0.0f;

namespace {

constexpr int kErrorKindSimulation = 7;
constexpr int kMsgAdjustRuns = 12;
constexpr double kTripSettleSeconds = 0.5;
constexpr double kInputSettleSeconds = 1.0;
// Working values of the trip delays while simulating: the trip output
// follows a simulated value almost at once.
constexpr unsigned char kFastDelay = 5;

bool LinearizedAdjustment() {
  return (EE[mem::OptionFlags] & mem::kLinearization) && kommun::AdjustActive;
}

void ShowMeasurand() {
  if (Sim.InpUnit == 2) kommun::Measurand *= 1000.0f;
  ui::SetCtrlVal(shell::simdisp, SIMDISP_VALUE, static_cast<double>(kommun::Measurand));
}

// One step past a threshold, kept inside the 16-bit codes.
int16_t Beyond(int16_t threshold, int step) {
  return static_cast<int16_t>(std::clamp(threshold + step, -32768, 32767));
}

}  // namespace

int16_t RawCode(float v, int clamp) {
  const float span = Sim.MaxInp - Sim.MinInp;
  // An empty range (a damaged record) has no fractions: its begin serves.
  const float f = span != 0.0f ? (v - Sim.MinInp) / span : 0.0f;
  double x = LimUnten + (f + 0.1) * LimBereich / 1.2;
  // A value that is no number simulates the range begin. A code outside 16
  // bits cannot be sent: it is limited even where the arithmetic should not
  // leave the range.
  if (std::isnan(x)) x = LimUnten + 0.1 * LimBereich / 1.2;
  if (clamp || !(std::fabs(x) < 32768.0)) x = std::clamp(x, -32768.0, 32767.0);
  return static_cast<int16_t>(std::trunc(x));
}

void InitSimulation() {
  const int p = shell::simdisp;
  kommun::SimActive = 1;
  const int dimmed = kommun::ReqAlarmState ? 0 : 1;
  ui::SetCtrlAttribute(p, SIMDISP_TRIPLABEL, ui::ATTR_DIMMED, dimmed);
  ui::SetCtrlAttribute(p, SIMDISP_TRIPSTATE, ui::ATTR_DIMMED, dimmed);
  kommun::TxRxCom(kommun::kCmdWriteWorking, mem::ByteAddress(mem::EnergCount), 0, kFastDelay);
  kommun::TxRxCom(kommun::kCmdWriteWorking, mem::ByteAddress(mem::DeenergCount), 0, kFastDelay);
  kommun::ReadMeasurand();
  char unitText[32];
  ui::GetLabelFromIndex(shell::MainPanel, MAIN_INPUNIT, Sim.InpUnit, unitText);
  ui::SetCtrlVal(p, SIMDISP_UNIT, unitText);
  ShowMeasurand();
  if (kommun::ReqAlarmState) ui::SetCtrlIndex(p, SIMDISP_TRIPSTATE, kommun::AlarmState);

  ObererGW = (EE[mem::OptionFlags] & mem::kHighLimit) ? 1 : 0;
  GrEin = static_cast<int16_t>(EE[mem::GrEin]);
  GrAus = static_cast<int16_t>(EE[mem::GrAus]);
  LimUnten = static_cast<int16_t>(EE[mem::LimUnten]);
  LimBereich = static_cast<float>(static_cast<int16_t>(EE[mem::LimOben]) - LimUnten);

  const float m = std::max(std::fabs(Sim.MinInp), std::fabs(Sim.MaxInp));
  ui::SetCtrlAttribute(p, SIMDISP_VALUE, ui::ATTR_PRECISION,
                       measure::ValueDecimals(Sim.InpUnit, m));
  if (m > 0.0f) ui::SetCtrlAttribute(p, SIMDISP_VALUE, ui::ATTR_INCR_VALUE, m / 100.0);
}

int CmSimMeas(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  ui::SetCtrlVal(panel, SIMDISP_BUSY, 1);
  double entered = kommun::Measurand;
  ui::GetCtrlVal(panel, control, &entered);
  kommun::Measurand = static_cast<float>(entered);
  if (LinearizedAdjustment()) {
    // Without its linearization the device is only right at the two ends.
    const float middle = Sim.MinInp + (Sim.MaxInp - Sim.MinInp) / 2.0f;
    kommun::Measurand = kommun::Measurand < middle ? Sim.MinInp : Sim.MaxInp;
    ui::SetCtrlVal(panel, control, static_cast<double>(kommun::Measurand));
  }
  kommun::SetSimulation(RawCode(kommun::Measurand, 1));
  ui::SetCtrlVal(panel, SIMDISP_BUSY, 0);
  if (!kommun::ReqAlarmState) return 0;
  shell::WaitPainted(kTripSettleSeconds);
  kommun::ReadMeasurand();
  ui::SetCtrlIndex(panel, SIMDISP_TRIPSTATE, kommun::AlarmState);
  return 0;
}

int CmTripState(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
                int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  ui::SetCtrlVal(panel, SIMDISP_BUSY, 1);
  int s = 0;
  ui::GetCtrlIndex(panel, control, &s);
  const bool trip = s == 1;
  int16_t code = 0;
  if (LinearizedAdjustment()) {
    // The ends of the range are the only inputs the device gets right now.
    const bool toEnd = trip == (ObererGW == 1);
    code = RawCode(toEnd ? Sim.MaxInp : Sim.MinInp, 0);
  } else if (ObererGW) {
    code = trip ? Beyond(GrEin, 1) : Beyond(GrAus, -1);
  } else {
    code = trip ? Beyond(GrAus, -1) : Beyond(GrEin, 1);
  }
  kommun::SetSimulation(code);
  ui::SetCtrlVal(panel, SIMDISP_BUSY, 0);
  shell::WaitPainted(kInputSettleSeconds);
  kommun::ReadMeasurand();
  ShowMeasurand();
  return 0;
}

int CmSimDone(int /*panel*/, int /*control*/, int event, void* /*callbackData*/, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  if (LinearizedAdjustment()) {
    runtime::Error(kErrorKindSimulation, kMsgAdjustRuns, 0.0f);
    return 1;
  }
  kommun::SimActive = 0;
  kommun::ResetQD();  // ends the simulation and the fast trip delays
  ui::DiscardPanel(shell::simdisp);
  shell::simdisp = 0;
  shell::ShowMainPanel();
  kommun::CloseInterface();
  return 0;
}

void RegisterSimulatCallbacks() {
  ui::RegisterCtrlCallbacks({
      {"CmSimMeas", &CmSimMeas},
      {"CmTripState", &CmTripState},
      {"CmSimDone", &CmSimDone},
  });
}

}  // namespace simulate
