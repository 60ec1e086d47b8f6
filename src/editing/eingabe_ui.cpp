#include "editing/eingabe_ui.h"

#include <string>

#include "editing/texts.h"
#include "files/menumarks_ui.h"
#include "model/calcpara.h"
#include "model/entry_rules.h"
#include "model/konfig.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"

using namespace ids;

namespace editing {

namespace ui = runtime::ui;
using model::Save;

namespace {

float ReadFloat(int panel, int control) {
  double v = 0.0;
  ui::GetCtrlVal(panel, control, &v);
  return static_cast<float>(v);
}

void ShowFloat(int panel, int control, float value) {
  ui::SetCtrlVal(panel, control, static_cast<double>(value));
}

// A numeric entry: the value after its rules, stored and shown again.
void StoreFloat(int panel, int control, float& field, float value) {
  field = value;
  ShowFloat(panel, control, value);
}

// The newly selected item of a ring, or false when the user chose the item
// that is stored already (re-selecting must not redo what a change does).
bool NewIndex(int panel, int control, int stored, int* index) {
  if (ui::GetCtrlIndex(panel, control, index) < 0) return false;
  return *index != stored;
}

// The measuring range as its rule left it, on the panel.
void ShowMeasRange(int schema) {
  ShowFloat(shell::MainPanel, MAIN_MAXINP, Save.MaxInp);
  ShowFloat(shell::MainPanel, MAIN_MININP, Save.MinInp);
  CheckSchemaInput(schema);
}

// Shows the text a packed field holds after the typed text went into it,
// so that the user sees what the device will hold.
void ReadPackedText(int panel, int control, unsigned char* field, int bytes) {
  std::string typed;
  ui::GetCtrlVal(panel, control, &typed);
  ui::ResetTextBox(panel, control, model::StorePackedText(field, bytes, typed));
}

}  // namespace

void Check_MeasRange(int which, float begin, float end) {
  ShowMeasRange(model::CorrectMeasRange(Save, model::ProgramInputVariant(), which, begin, end));
}

void RecheckMeasRange() {
  ShowMeasRange(model::RecheckMeasRange(Save, model::ProgramInputVariant()));
}

void CheckSchemaInput(int schema) {
  int shown = -1;
  ui::GetCtrlIndex(shell::MainPanel, MAIN_SCHEMA, &shown);
  if (shown != schema && schema >= 0 && schema <= 3)
    ui::SetCtrlIndex(shell::MainPanel, MAIN_SCHEMA, schema);
}

// ---- measuring input ---------------------------------------------------------

int CmMeasTask(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || !NewIndex(panel, control, Save.MeasTask, &index)) return 0;
  model::ChooseMeasTask(Save, model::ProgramInputVariant(), index);
  shell::ShowAll();
  return 0;
}

int SelEingEinh(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || !NewIndex(panel, control, Save.InpUnit, &index)) return 0;
  model::ChooseInputUnit(Save, model::ProgramInputVariant(), index);
  shell::ShowAll();
  return 0;
}

int CmMinInp(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT) Check_MeasRange(0, ReadFloat(panel, control), Save.MaxInp);
  return 0;
}

int CmMaxInp(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT) Check_MeasRange(1, Save.MinInp, ReadFloat(panel, control));
  return 0;
}

// ---- output ------------------------------------------------------------------------

int CmOutpType(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || !NewIndex(panel, control, Save.OutpType, &index)) return 0;
  model::ChooseOutputType(Save, index);
  shell::ShowAll();
  return 0;
}

int CmMinOutp(int panel, int control, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  StoreFloat(panel, control, Save.MinOutp,
             model::CorrectOutputBegin(Save, ReadFloat(panel, control)));
  return 0;
}

int CmMaxOutp(int panel, int control, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  StoreFloat(panel, control, Save.MaxOutp,
             model::CorrectOutputEnd(Save, ReadFloat(panel, control)));
  return 0;
}

int CmTrimZero(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreFloat(panel, control, Save.TrimZero, model::TrimInRange(ReadFloat(panel, control)));
  return 0;
}

int CmTrimSpan(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreFloat(panel, control, Save.TrimSpan, model::TrimInRange(ReadFloat(panel, control)));
  return 0;
}

int CmRespTime(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || !NewIndex(panel, control, Save.RespTime, &index)) return 0;
  Save.RespTime = static_cast<unsigned char>(index);
  return 0;
}

int CmRippleSuppr(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || !NewIndex(panel, control, Save.RippleSuppr, &index)) return 0;
  Save.RippleSuppr = index;
  // The filter's settling times depend on the mains period; the stored
  // index stays and now shows the time of the other frequency.
  const int row = model::SentRipple(index);
  for (int i = 0; i < model::kRespTimeCount; ++i)
    ui::ReplaceListItem(panel, MAIN_RESPTIME, i, resptext[row][i], i);
  return 0;
}

int CmInversion(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || !NewIndex(panel, control, Save.Inversion, &index)) return 0;
  model::ChooseInversion(Save, index);
  shell::DrawCharacteristic();
  return 0;
}

// ---- trip output ---------------------------------------------------------------------

int CmTripType(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || !NewIndex(panel, control, Save.TripType, &index)) return 0;
  model::ChooseTripType(Save, index);
  files::TripPointSupport(0);
  shell::ShowAll();
  return 0;
}

int CmTripPoint(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreFloat(panel, control, Save.TripPoint,
               model::CorrectTripPoint(Save, ReadFloat(panel, control)));
  return 0;
}

int CmHysteresis(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreFloat(panel, control, Save.Hysteresis,
               model::CorrectHysteresis(Save, ReadFloat(panel, control)));
  return 0;
}

int CmEnergDel(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreFloat(panel, control, Save.EnergDel, model::DelayInRange(ReadFloat(panel, control)));
  return 0;
}

int CmDeenergDel(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreFloat(panel, control, Save.DeenergDel, model::DelayInRange(ReadFloat(panel, control)));
  return 0;
}

int CmPowerOff(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event == ui::EVENT_COMMIT && NewIndex(panel, control, Save.PowerOff, &index))
    Save.PowerOff = index;
  return 0;
}

int CmAlarmFunction(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event == ui::EVENT_COMMIT && NewIndex(panel, control, Save.AlarmFunction, &index))
    Save.AlarmFunction = index;
  return 0;
}

// ---- identification ---------------------------------------------------------------------

int CmReadTAG(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT) ReadPackedText(panel, control, Save.Tag, model::kTagBytes);
  return 0;
}

int CmReadDescr(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT) ReadPackedText(panel, control, Save.Descr, model::kDescrBytes);
  return 0;
}

void RegisterEingabeCallbacks() {
  ui::RegisterCtrlCallbacks({
      {"CmMeasTask", &CmMeasTask},
      {"SelEingEinh", &SelEingEinh},
      {"CmMinInp", &CmMinInp},
      {"CmMaxInp", &CmMaxInp},
      {"CmOutpType", &CmOutpType},
      {"CmMinOutp", &CmMinOutp},
      {"CmMaxOutp", &CmMaxOutp},
      {"CmTrimZero", &CmTrimZero},
      {"CmTrimSpan", &CmTrimSpan},
      {"CmRespTime", &CmRespTime},
      {"CmRippleSuppr", &CmRippleSuppr},
      {"CmInversion", &CmInversion},
      {"CmTripType", &CmTripType},
      {"CmTripPoint", &CmTripPoint},
      {"CmHysteresis", &CmHysteresis},
      {"CmEnergDel", &CmEnergDel},
      {"CmDeenergDel", &CmDeenergDel},
      {"CmPowerOff", &CmPowerOff},
      {"CmAlarmFunction", &CmAlarmFunction},
      {"CmReadTAG", &CmReadTAG},
      {"CmReadDescr", &CmReadDescr},
  });
}

}  // namespace editing
