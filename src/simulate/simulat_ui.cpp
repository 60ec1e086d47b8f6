// Simulation of input values and trip states on the running device.
#include "simulate/simulat_ui.h"

#include "link/kommun.h"
#include "measure/decimals.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/message_ids.h"
#include "model/units.h"
#include "runtime/popup.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/modes_ui.h"
#include "shell/qd517_ui.h"
#include "simulate/simcodes.h"
#include "simulate/simdisp_panel.h"

using namespace ids;

namespace simulate {

namespace ui = runtime::ui;
namespace mem = model::mem;
using model::EE;
using model::Sim;

SimulateState& state() {
  static SimulateState s;
  return s;
}

namespace {

constexpr double kTripSettleSeconds = 0.5;
constexpr double kInputSettleSeconds = 1.0;
// Working values of the trip delays while simulating: the trip output
// follows a simulated value almost at once.
constexpr unsigned char kFastDelay = 5;

// Evaluated afresh at each use, because AdjustActive can change while the panel stays open.
bool LinearizedAdjustment() {
  return (EE[mem::OptionFlags] & mem::kLinearization) && kommun::AdjustActive;
}

// Overwrites the shared Measurand with its value in the unit of Sim, so both callers run
// ReadMeasurand beforehand to start from a fresh reading.
void ShowMeasurand() {
  kommun::Measurand = model::MeasurandInUnit(kommun::Measurand, Sim.InpUnit);
  ui::SetCtrlVal(shell::simdisp, SIMDISP_VALUE, static_cast<double>(kommun::Measurand));
}

// The thresholds taken when the mode opened.
Thresholds Taken() {
  Thresholds t;
  t.highLimit = ObererGW == 1;
  t.grEin = GrEin;
  t.grAus = GrAus;
  t.limUnten = LimUnten;
  t.limBereich = LimBereich;
  return t;
}

}  // namespace

int16_t RawCode(float v, int clamp) {
  return InputCode(Sim, LimUnten, LimBereich, v, clamp != 0);
}

// Speeds up the trip delays, shows the present reading, then copies the thresholds out of EE.
// RawCode and CmTripState work from those copies, so this has to run before the first simulated
// value is sent.
void InitSimulation() {
  const int p = shell::simdisp;
  kommun::SimActive = 1;
  // Without a trip output in use there is no state to choose, so the ring and its label are greyed
  // out.
  const int dimmed = kommun::ReqAlarmState ? 0 : 1;
  ui::SetCtrlAttribute(p, SIMDISP_TRIPLABEL, ui::ATTR_DIMMED, dimmed);
  ui::SetCtrlAttribute(p, SIMDISP_TRIPSTATE, ui::ATTR_DIMMED, dimmed);
  // Both directions get the short delay, so that tripping and releasing each show within the
  // settle time.
  kommun::TxRxCom(kommun::kCmdWriteWorking, mem::ByteAddress(mem::EnergCount), 0, kFastDelay);
  kommun::TxRxCom(kommun::kCmdWriteWorking, mem::ByteAddress(mem::DeenergCount), 0, kFastDelay);
  kommun::ReadMeasurand();
  char unitText[32];
  ui::GetLabelFromIndex(shell::MainPanel, MAIN_INPUNIT, Sim.InpUnit, unitText);
  ui::SetCtrlVal(p, SIMDISP_UNIT, unitText);
  ShowMeasurand();
  if (kommun::ReqAlarmState) ui::SetCtrlIndex(p, SIMDISP_TRIPSTATE, kommun::AlarmState);

  const Thresholds t = ThresholdsOf(EE);
  ObererGW = t.highLimit ? 1 : 0;
  GrEin = t.grEin;
  GrAus = t.grAus;
  LimUnten = t.limUnten;
  LimBereich = t.limBereich;

  ui::SetCtrlAttribute(p, SIMDISP_VALUE, ui::ATTR_PRECISION, measure::ValueDecimals(Sim));
  const float m = measure::RangeMagnitude(Sim);
  // The arrow step is a hundredth of the range magnitude, 0.2 for 20; a magnitude of zero keeps
  // the step the panel has.
  if (m > 0.0f) ui::SetCtrlAttribute(p, SIMDISP_VALUE, ui::ATTR_INCR_VALUE, m / 100.0);
}

// Sends the typed value as a raw code. With a trip output in use it then waits for the output to
// settle and shows the state read back; the value box keeps what was sent.
int CmSimMeas(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  ui::SetCtrlVal(panel, SIMDISP_BUSY, 1);
  double entered = kommun::Measurand;
  ui::GetCtrlVal(panel, control, &entered);
  kommun::Measurand = static_cast<float>(entered);
  if (LinearizedAdjustment()) {
    // For a range of 0 to 10, a typed 3 becomes 0 and a typed 5 becomes 10; the box is rewritten
    // to show the value really simulated.
    kommun::Measurand = RangeEnd(Sim, kommun::Measurand);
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

// The reverse of CmSimMeas: the chosen state determines the code, and the value box then shows the
// input the device reports for it.
int CmTripState(int panel, int control, int event, void* /*callbackData*/, int /*eventData1*/,
                int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  ui::SetCtrlVal(panel, SIMDISP_BUSY, 1);
  int s = 0;
  ui::GetCtrlIndex(panel, control, &s);
  kommun::SetSimulation(TripStateCode(Sim, Taken(), s == 1, LinearizedAdjustment()));
  ui::SetCtrlVal(panel, SIMDISP_BUSY, 0);
  // The reading must wait until the input has settled on the new code, or the box would show a
  // value from before the change.
  shell::WaitPainted(kInputSettleSeconds);
  kommun::ReadMeasurand();
  ShowMeasurand();
  return 0;
}

int CmSimDone(int /*panel*/, int /*control*/, int event, void* /*callbackData*/, int /*eventData1*/,
              int /*eventData2*/) {
  if (event != ui::EVENT_COMMIT) return 0;
  // Refusing here leaves the panel, the link and the simulation as they are, since the adjustment
  // still depends on them.
  if (LinearizedAdjustment()) {
    runtime::Error(model::kErrorKindSimulation, model::kMsgAdjustmentRuns, 0.0f);
    return 1;
  }
  kommun::SimActive = 0;
  // Needs the link still open, so CloseInterface comes last.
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
