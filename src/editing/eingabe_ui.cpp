#include "editing/eingabe_ui.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "editing/texts.h"
#include "model/calcpara.h"
#include "model/entry_rules.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/statusbar_ui.h"

using namespace ids;

namespace editing {

namespace ui = runtime::ui;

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
    return std::vector<std::string>{Label(shell::WindowInUse().shell.MainPanel, control), typed,
                                    stored};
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
  ShowFloat(shell::WindowInUse().shell.MainPanel, MAIN_MAXINP, model::session().edited.MaxInp);
  ShowFloat(shell::WindowInUse().shell.MainPanel, MAIN_MININP, model::session().edited.MinInp);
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
      return std::vector<std::string>{Label(shell::WindowInUse().shell.MainPanel, control), stored};
    });
  }
}

}  // namespace

void Check_MeasRange(int which, float begin, float end) {
  ShowMeasRange(model::CorrectMeasRange(
      model::session().edited, model::InputVariantOf(model::session().options), which, begin, end));
  if (which == 0) TellChanged(MAIN_MININP, begin, model::session().edited.MinInp);
  if (which == 1) TellChanged(MAIN_MAXINP, end, model::session().edited.MaxInp);
}

void RecheckMeasRange() {
  ShowMeasRange(model::RecheckMeasRange(model::session().edited,
                                        model::InputVariantOf(model::session().options)));
}

void CheckSchemaInput(int schema) {
  int shown = -1;
  ui::GetCtrlIndex(shell::WindowInUse().shell.MainPanel, MAIN_SCHEMA, &shown);
  if (shown != schema && schema >= 0 && schema <= 3)
    ui::SetCtrlIndex(shell::WindowInUse().shell.MainPanel, MAIN_SCHEMA, schema);
}

// ---- measuring input ---------------------------------------------------------

int CmMeasTask(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT ||
      !NewIndex(panel, control, model::session().edited.MeasTask, &index))
    return 0;
  model::ChooseMeasTask(model::session().edited, model::InputVariantOf(model::session().options),
                        index);
  model::ConfigurationChanged(model::session());
  return 0;
}

int SelEingEinh(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT ||
      !NewIndex(panel, control, model::session().edited.InpUnit, &index))
    return 0;
  model::ChooseInputUnit(model::session().edited, model::InputVariantOf(model::session().options),
                         index);
  model::ConfigurationChanged(model::session());
  return 0;
}

int CmMinInp(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    Check_MeasRange(0, ReadFloat(panel, control), model::session().edited.MaxInp);
  return 0;
}

int CmMaxInp(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    Check_MeasRange(1, model::session().edited.MinInp, ReadFloat(panel, control));
  return 0;
}

// ---- output ------------------------------------------------------------------------

int CmOutpType(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT ||
      !NewIndex(panel, control, model::session().edited.OutpType, &index))
    return 0;
  model::ChooseOutputType(model::session().edited, index);
  model::ConfigurationChanged(model::session());
  return 0;
}

int CmMinOutp(int panel, int control, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  StoreTyped(panel, control, model::session().edited.MinOutp,
             [](float typed) { return model::CorrectOutputBegin(model::session().edited, typed); });
  return 0;
}

int CmMaxOutp(int panel, int control, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  StoreTyped(panel, control, model::session().edited.MaxOutp,
             [](float typed) { return model::CorrectOutputEnd(model::session().edited, typed); });
  return 0;
}

int CmTrimZero(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(panel, control, model::session().edited.TrimZero,
               [](float typed) { return model::TrimInRange(typed); });
  return 0;
}

int CmTrimSpan(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(panel, control, model::session().edited.TrimSpan,
               [](float typed) { return model::TrimInRange(typed); });
  return 0;
}

int CmRespTime(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT ||
      !NewIndex(panel, control, model::session().edited.RespTime, &index))
    return 0;
  model::session().edited.RespTime = static_cast<unsigned char>(index);
  return 0;
}

int CmRippleSuppr(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT ||
      !NewIndex(panel, control, model::session().edited.RippleSuppr, &index))
    return 0;
  model::session().edited.RippleSuppr = index;
  // The filter's settling times depend on the mains period; the stored
  // index stays and now shows the time of the other frequency.
  const int row = model::SentRipple(index);
  for (int i = 0; i < model::kRespTimeCount; ++i)
    ui::ReplaceListItem(panel, MAIN_RESPTIME, i, resptext[row][i], i);
  return 0;
}

int CmInversion(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT ||
      !NewIndex(panel, control, model::session().edited.Inversion, &index))
    return 0;
  model::ChooseInversion(model::session().edited, index);
  shell::DrawCharacteristic();
  return 0;
}

// ---- trip output ---------------------------------------------------------------------

int CmTripType(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT ||
      !NewIndex(panel, control, model::session().edited.TripType, &index))
    return 0;
  model::ChooseTripType(model::session().edited, index);
  model::ConfigurationChanged(model::session());
  return 0;
}

int CmTripPoint(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(panel, control, model::session().edited.TripPoint,
               [](float typed) { return model::CorrectTripPoint(model::session().edited, typed); });
  return 0;
}

int CmHysteresis(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(panel, control, model::session().edited.Hysteresis, [](float typed) {
      return model::CorrectHysteresis(model::session().edited, typed);
    });
  return 0;
}

int CmEnergDel(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(panel, control, model::session().edited.EnergDel,
               [](float typed) { return model::DelayInRange(typed); });
  return 0;
}

int CmDeenergDel(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(panel, control, model::session().edited.DeenergDel,
               [](float typed) { return model::DelayInRange(typed); });
  return 0;
}

int CmPowerOff(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event == ui::EVENT_COMMIT &&
      NewIndex(panel, control, model::session().edited.PowerOff, &index))
    model::session().edited.PowerOff = index;
  return 0;
}

int CmAlarmFunction(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event == ui::EVENT_COMMIT &&
      NewIndex(panel, control, model::session().edited.AlarmFunction, &index))
    model::session().edited.AlarmFunction = index;
  return 0;
}

// ---- identification ---------------------------------------------------------------------

int CmReadTAG(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    ReadPackedText(panel, control, model::session().edited.Tag, model::kTagBytes);
  return 0;
}

int CmReadDescr(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    ReadPackedText(panel, control, model::session().edited.Descr, model::kDescrBytes);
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
