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
#include "shell/window_ui.h"

using namespace ids;

namespace editing {

namespace ui = runtime::ui;

namespace {

// The configuration the handler's window edits.
model::Konfig& Edited(void* callbackData) {
  return shell::WindowOf(callbackData).session.edited;
}

model::InputVariant VariantOf(const shell::Window& w) {
  return model::InputVariantOf(w.session.options);
}

// The controls hold doubles and the record holds floats, so a typed 0.1 becomes the nearest float
// and goes back to the panel as about 0.1000000015.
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
// field is named in the language of the moment, from the main panel the
// window has then (a language switch builds it anew).
void TellChanged(shell::Window& w, int control, float typed, float stored) {
  if (typed == stored || (std::isnan(typed) && std::isnan(stored))) return;
  shell::ReportDoneIn(
      w, kTextValueChanged, [&w, control, typed = Number(typed), stored = Number(stored)] {
        return std::vector<std::string>{Label(w.shell.MainPanel, control), typed, stored};
      });
}

// Reads what was typed into a numeric entry, stores it after its rule,
// shows the stored value again and tells a change.
template <typename Rule>
void StoreTyped(void* callbackData, int panel, int control, float& field, Rule rule) {
  const float typed = ReadFloat(panel, control);
  field = rule(typed);
  ShowFloat(panel, control, field);
  TellChanged(shell::WindowOf(callbackData), control, typed, field);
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
  // A ring whose index cannot be read counts as unchanged, and the handler then leaves Save alone.
  if (ui::GetCtrlIndex(panel, control, index) < 0) return false;
  return *index != stored;
}

// Selects connection picture schema (0 to 3) unless it is selected already.
void CheckSchemaInput(const shell::Window& w, int schema) {
  int shown = -1;
  ui::GetCtrlIndex(w.shell.MainPanel, MAIN_SCHEMA, &shown);
  if (shown != schema && schema >= 0 && schema <= 3)
    ui::SetCtrlIndex(w.shell.MainPanel, MAIN_SCHEMA, schema);
}

// The measuring range as its rule left it, on the window's main panel.
void ShowMeasRange(const shell::Window& w, int schema) {
  ShowFloat(w.shell.MainPanel, MAIN_MAXINP, w.session.edited.MaxInp);
  ShowFloat(w.shell.MainPanel, MAIN_MININP, w.session.edited.MinInp);
  CheckSchemaInput(w, schema);
}

// Corrects the measuring range after its begin (which 0) or end (which 1)
// was edited, stores it, shows it and selects the connection picture.
// begin and end are in the unit of the edited configuration.
void Check_MeasRange(shell::Window& w, int which, float begin, float end) {
  model::Konfig& k = w.session.edited;
  ShowMeasRange(w, model::CorrectMeasRange(k, VariantOf(w), which, begin, end));
  if (which == 0) TellChanged(w, MAIN_MININP, begin, k.MinInp);
  if (which == 1) TellChanged(w, MAIN_MAXINP, end, k.MaxInp);
}

// Shows the text a packed field holds after the typed text went into it,
// so that the user sees what the device will hold.
void ReadPackedText(void* callbackData, int panel, int control, unsigned char* field, int bytes) {
  std::string typed;
  ui::GetCtrlVal(panel, control, &typed);
  const std::string stored = model::StorePackedText(field, bytes, typed);
  ui::ResetTextBox(panel, control, stored);
  if (AsCompared(stored) != AsCompared(typed)) {
    shell::Window& w = shell::WindowOf(callbackData);
    shell::ReportDoneIn(w, kTextTextChanged, [&w, control, stored] {
      return std::vector<std::string>{Label(w.shell.MainPanel, control), stored};
    });
  }
}

}  // namespace

void RecheckMeasRange(shell::Window& w) {
  ShowMeasRange(w, model::RecheckMeasRange(w.session.edited, VariantOf(w)));
}

// ---- measuring input ---------------------------------------------------------

int CmMeasTask(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  int index = 0;
  if (!NewIndex(panel, control, w.session.edited.MeasTask, &index)) return 0;
  model::ChooseMeasTask(w.session.edited, VariantOf(w), index);
  model::ConfigurationChanged(w.session);
  return 0;
}

int SelEingEinh(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  int index = 0;
  if (!NewIndex(panel, control, w.session.edited.InpUnit, &index)) return 0;
  model::ChooseInputUnit(w.session.edited, VariantOf(w), index);
  model::ConfigurationChanged(w.session);
  return 0;
}

int CmMinInp(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  Check_MeasRange(w, 0, ReadFloat(panel, control), w.session.edited.MaxInp);
  return 0;
}

int CmMaxInp(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  shell::Window& w = shell::WindowOf(callbackData);
  Check_MeasRange(w, 1, w.session.edited.MinInp, ReadFloat(panel, control));
  return 0;
}

// ---- output ------------------------------------------------------------------------

int CmOutpType(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  model::Session& s = shell::WindowOf(callbackData).session;
  int index = 0;
  if (!NewIndex(panel, control, s.edited.OutpType, &index)) return 0;
  model::ChooseOutputType(s.edited, index);
  model::ConfigurationChanged(s);
  return 0;
}

int CmMinOutp(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  model::Konfig& k = Edited(callbackData);
  StoreTyped(callbackData, panel, control, k.MinOutp,
             [&k](float typed) { return model::CorrectOutputBegin(k, typed); });
  return 0;
}

int CmMaxOutp(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  model::Konfig& k = Edited(callbackData);
  StoreTyped(callbackData, panel, control, k.MaxOutp,
             [&k](float typed) { return model::CorrectOutputEnd(k, typed); });
  return 0;
}

int CmTrimZero(int panel, int control, int event, void* callbackData, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(callbackData, panel, control, Edited(callbackData).TrimZero, &model::TrimInRange);
  return 0;
}

int CmTrimSpan(int panel, int control, int event, void* callbackData, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(callbackData, panel, control, Edited(callbackData).TrimSpan, &model::TrimInRange);
  return 0;
}

int CmRespTime(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  model::Konfig& k = Edited(callbackData);
  int index = 0;
  if (!NewIndex(panel, control, k.RespTime, &index)) return 0;
  k.RespTime = static_cast<unsigned char>(index);
  return 0;
}

int CmRippleSuppr(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  model::Konfig& k = Edited(callbackData);
  int index = 0;
  if (!NewIndex(panel, control, k.RippleSuppr, &index)) return 0;
  k.RippleSuppr = index;
  // The filter's settling times depend on the mains period; the stored
  // index stays and now shows the time of the other frequency.
  const int row = model::SentRipple(index);
  for (int i = 0; i < model::kRespTimeCount; ++i)
    ui::ReplaceListItem(panel, MAIN_RESPTIME, i, resptext[row][i], i);
  return 0;
}

int CmInversion(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  model::Konfig& k = Edited(callbackData);
  int index = 0;
  if (!NewIndex(panel, control, k.Inversion, &index)) return 0;
  model::ChooseInversion(k, index);
  shell::DrawCharacteristic(shell::WindowOf(callbackData));
  return 0;
}

// ---- trip output ---------------------------------------------------------------------

int CmTripType(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  model::Session& s = shell::WindowOf(callbackData).session;
  int index = 0;
  if (!NewIndex(panel, control, s.edited.TripType, &index)) return 0;
  model::ChooseTripType(s.edited, index);
  model::ConfigurationChanged(s);
  return 0;
}

int CmTripPoint(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  model::Konfig& k = Edited(callbackData);
  StoreTyped(callbackData, panel, control, k.TripPoint,
             [&k](float typed) { return model::CorrectTripPoint(k, typed); });
  return 0;
}

int CmHysteresis(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  model::Konfig& k = Edited(callbackData);
  StoreTyped(callbackData, panel, control, k.Hysteresis,
             [&k](float typed) { return model::CorrectHysteresis(k, typed); });
  return 0;
}

int CmEnergDel(int panel, int control, int event, void* callbackData, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(callbackData, panel, control, Edited(callbackData).EnergDel, &model::DelayInRange);
  return 0;
}

int CmDeenergDel(int panel, int control, int event, void* callbackData, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreTyped(callbackData, panel, control, Edited(callbackData).DeenergDel, &model::DelayInRange);
  return 0;
}

int CmPowerOff(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  model::Konfig& k = Edited(callbackData);
  int index = 0;
  if (NewIndex(panel, control, k.PowerOff, &index)) k.PowerOff = index;
  return 0;
}

int CmAlarmFunction(int panel, int control, int event, void* callbackData, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  model::Konfig& k = Edited(callbackData);
  int index = 0;
  if (NewIndex(panel, control, k.AlarmFunction, &index)) k.AlarmFunction = index;
  return 0;
}

// ---- identification ---------------------------------------------------------------------

int CmReadTAG(int panel, int control, int event, void* callbackData, int, int) {
  if (event == ui::EVENT_COMMIT)
    ReadPackedText(callbackData, panel, control, Edited(callbackData).Tag, model::kTagBytes);
  return 0;
}

int CmReadDescr(int panel, int control, int event, void* callbackData, int, int) {
  if (event == ui::EVENT_COMMIT)
    ReadPackedText(callbackData, panel, control, Edited(callbackData).Descr, model::kDescrBytes);
  return 0;
}

void RegisterEingabeCallbacks() {
  // The names are plain strings, so the compiler does not notice a misspelt one. A new handler
  // needs its own line here to be registered.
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
