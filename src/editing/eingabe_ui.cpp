#include "editing/eingabe_ui.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "editing/texts.h"
#include "files/menumarks_ui.h"
#include "model/calcpara.h"
#include "model/entry_rules.h"
#include "model/konfig.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/statusbar_ui.h"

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

std::string Label(int panel, int control) {
  std::string label;
  ui::GetCtrlAttribute(panel, control, ui::ATTR_LABEL_TEXT, &label);
  return label;
}

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
  return text;
}

// The user learns when a rule stored something else than was typed; the
// field is named in the language of the moment.
void TellChanged(int control, float typed, float stored) {
  if (typed == stored || (std::isnan(typed) && std::isnan(stored))) return;
  shell::ReportDoneIn(kTextValueChanged, [control, typed = Number(typed), stored = Number(stored)] {
    return std::vector<std::string>{Label(shell::MainPanel, control), typed, stored};
  });
}

// A numeric entry: the value after its rules, stored and shown again.
void StoreFloat(int panel, int control, float& field, float typed, float value) {
  field = value;
  ShowFloat(panel, control, value);
  TellChanged(control, typed, value);
}

// Reads what was typed, stores it after its rule and tells a change.
template <typename Rule>
void StoreTyped(int panel, int control, float& field, Rule rule) {
  const float typed = ReadFloat(panel, control);
  StoreFloat(panel, control, field, typed, rule(typed));
}

// Capitals are the device's only letters and trailing blanks fill the
// field: neither is a change worth telling.
std::string AsCompared(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
  return text;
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
  const std::string stored = model::StorePackedText(field, bytes, typed);
  ui::ResetTextBox(panel, control, stored);
  if (AsCompared(stored) != AsCompared(typed)) {
    shell::ReportDoneIn(kTextTextChanged, [control, stored] {
      return std::vector<std::string>{Label(shell::MainPanel, control), stored};
    });
  }
}

}  // namespace

void Check_MeasRange(int which, float begin, float end) {
  ShowMeasRange(model::CorrectMeasRange(Save, model::ProgramInputVariant(), which, begin, end));
  if (which == 0) TellChanged(MAIN_MININP, begin, Save.MinInp);
  if (which == 1) TellChanged(MAIN_MAXINP, end, Save.MaxInp);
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
  StoreTyped(panel, control, Save.MinOutp,
             [](float typed) { return model::CorrectOutputBegin(Save, typed); });
  return 0;
}

int CmMaxOutp(int panel, int control, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  StoreTyped(panel, control, Save.MaxOutp,
             [](float typed) { return model::CorrectOutputEnd(Save, typed); });
  return 0;
}

int CmTrimZero(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(panel, control, Save.TrimZero,
               [](float typed) { return model::TrimInRange(typed); });
  return 0;
}

int CmTrimSpan(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(panel, control, Save.TrimSpan,
               [](float typed) { return model::TrimInRange(typed); });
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
    StoreTyped(panel, control, Save.TripPoint,
               [](float typed) { return model::CorrectTripPoint(Save, typed); });
  return 0;
}

int CmHysteresis(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(panel, control, Save.Hysteresis,
               [](float typed) { return model::CorrectHysteresis(Save, typed); });
  return 0;
}

int CmEnergDel(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(panel, control, Save.EnergDel,
               [](float typed) { return model::DelayInRange(typed); });
  return 0;
}

int CmDeenergDel(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(panel, control, Save.DeenergDel,
               [](float typed) { return model::DelayInRange(typed); });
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
