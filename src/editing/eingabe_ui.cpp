#include "editing/eingabe_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editing/texts.h"
#include "files/menumarks_ui.h"
#include "model/calcpara.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/pacascii.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"

namespace editing {

namespace ui = runtime::ui;
using model::Save;

float bmin = -20.0f;
float bmax = 20.0f;
float bber = 1.0f;

namespace {

constexpr int kUnitMilliVolt = 2;
constexpr int kTaskVoltage = 1;
constexpr float kExLimit = 30.0f;  // volts an Ex device may measure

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

// A trip delay of at most 1000 s; none below 0, which the device would
// take as 0 while the panel showed the negative one.
float DelayInRange(float seconds) {
  if (seconds > 1000.0f) return 1000.0f;
  return seconds < 0.0f ? 0.0f : seconds;
}

// Both ends again, the begin first, on the values the begin check stored.
void RecheckMeasRange() {
  Check_MeasRange(0, Save.MinInp, Save.MaxInp);
  Check_MeasRange(1, Save.MinInp, Save.MaxInp);
}

// Normalises the text of a text control through the packed form, so that
// the user sees what the device will hold.
template <int Bytes>
void ReadPackedText(int panel, int control, unsigned char (&field)[Bytes]) {
  constexpr int kChars = Bytes / 3 * 4;
  std::string typed;
  ui::GetCtrlVal(panel, control, &typed);
  // Characters as typed, one byte each: a longer text is cut after the
  // field's characters, the packing fills a shorter one.
  char text[kChars + 1] = {};
  model::Latin1FromTyped(typed.c_str(), text, sizeof text);
  model::PackASCII(field, text, Bytes, '\n');
  model::UnpackASCII(field, text, Bytes, '\n');
  ui::ResetTextBox(panel, control, text);
}

}  // namespace

void Bereichsgrenzen(int which) {
  if (which != 1) return;
  if (Save.OutpType == 0) {
    bmin = -20.0f;
    bmax = 20.0f;
  } else {
    bmin = -10.0f;
    bmax = 10.0f;
  }
  bber = 1.0f;
}

void Check_MeasRange(int which, float begin, float end) {
  float b = begin, e = end;
  if (Save.InpUnit == kUnitMilliVolt) {
    b /= 1000.0f;
    e /= 1000.0f;
  }
  const float a = std::max(std::fabs(b), std::fabs(e));

  // The hardware input range the larger end falls into, and its limit.
  int schema = 3;
  float limit = model::Inp100mA ? 100.0f : 1.5f;
  if (Save.MeasTask == kTaskVoltage) {
    schema = 2;
    limit = 1000.0f;
    if (a <= 100.0) {
      schema = 1;
      limit = 100.0f;
      if (a <= 1.7001) {
        schema = 0;
        limit = 1.7f;
      }
    }
  }
  // The sensitive ranges cannot resolve a range whose ends both lie within
  // a sixtieth of the range limit.
  const float smallest = limit / 60.0f;
  const bool smallEnds = schema == 0 || schema == 3;
  const bool ex = Save.MeasTask == kTaskVoltage && model::EXSupport;

  // Only the edited end is held to the range limit; the end magnitude rule
  // may move the other one. Each rule is applied once, in this order.
  if (which == 0) {
    if (smallEnds && a < smallest) {
      if (std::fabs(e) > std::fabs(b))
        e = smallest;
      else
        b = -smallest;
    }
    if (e <= b || a / (e - b) > 10.0f) b = e - a / 10.0f;
    // A freshly typed value keeps its own sign: a technician who types
    // -50 on an Ex device means -30, whatever the begin was before.
    if (ex && std::fabs(b) > kExLimit) b = std::copysign(kExLimit, b);
    if (b < -limit) b = -limit;
  } else if (which == 1) {
    if (smallEnds && a < smallest) {
      if (std::fabs(b) > std::fabs(e))
        b = -smallest;
      else
        e = smallest;
    }
    if (e <= b || a / (e - b) > 10.0f) e = b + a / 10.0f;
    if (ex && std::fabs(e) > kExLimit) e = std::copysign(kExLimit, e);
    if (e > limit) e = limit;
  }

  if (Save.InpUnit == kUnitMilliVolt) {
    b *= 1000.0f;
    e *= 1000.0f;
  }
  Save.MaxInp = e;
  Save.MinInp = b;
  ShowFloat(shell::MainPanel, MAIN_MAXINP, e);
  ShowFloat(shell::MainPanel, MAIN_MININP, b);
  CheckSchemaInput(schema);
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
  // Current selects mA, voltage V; the numbers stay, even when they were mV.
  Save.MeasTask = index;
  Save.InpUnit = index;
  RecheckMeasRange();
  shell::ShowAll();
  return 0;
}

int SelEingEinh(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || !NewIndex(panel, control, Save.InpUnit, &index)) return 0;
  Save.MeasTask = index;
  if (index == kUnitMilliVolt) {
    Save.MeasTask = kTaskVoltage;
    Save.MinInp *= 1000.0f;
    Save.MaxInp *= 1000.0f;
  } else if (Save.InpUnit == kUnitMilliVolt) {
    Save.MinInp /= 1000.0f;
    Save.MaxInp /= 1000.0f;
  }
  Save.InpUnit = index;
  RecheckMeasRange();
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
  // 0 to 20 mA corresponds to 0 to 10 V.
  if (index == 0) {
    Save.MinOutp *= 2.0f;
    Save.MaxOutp *= 2.0f;
    Save.OutpType = 0;
  } else {
    Save.MinOutp /= 2.0f;
    Save.MaxOutp /= 2.0f;
    Save.OutpType = 1;
  }
  Bereichsgrenzen(1);
  if (Save.MaxOutp - Save.MinOutp < bber) {
    if (Save.MaxOutp + bber > bmax)
      Save.MinOutp = Save.MaxOutp - bber;
    else
      Save.MaxOutp = Save.MinOutp + bber;
  }
  shell::ShowAll();
  return 0;
}

int CmMinOutp(int panel, int control, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  Bereichsgrenzen(1);
  float v = ReadFloat(panel, control);
  if (v > bmax - bber) v = bmax - bber;
  if (v + bber > Save.MaxOutp) v = Save.MaxOutp - bber;
  if (v < bmin) v = bmin;  // last, so that it wins
  StoreFloat(panel, control, Save.MinOutp, v);
  return 0;
}

int CmMaxOutp(int panel, int control, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  Bereichsgrenzen(1);
  float v = ReadFloat(panel, control);
  if (v < bmin + bber) v = bmin + bber;
  if (v - bber < Save.MinOutp) v = Save.MinOutp + bber;
  if (v > bmax) v = bmax;  // last, so that it wins
  StoreFloat(panel, control, Save.MaxOutp, v);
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
  const int row = index == 0 ? 0 : 1;
  for (int i = 0; i < kRespTimes; ++i)
    ui::ReplaceListItem(panel, MAIN_RESPTIME, i, resptext[row][i], i);
  return 0;
}

int CmInversion(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || !NewIndex(panel, control, Save.Inversion, &index)) return 0;
  Save.Inversion = index;
  std::reverse(std::begin(Save.LinTable), std::end(Save.LinTable));
  shell::DrawCharacteristic();
  return 0;
}

// ---- trip output ---------------------------------------------------------------------

int CmTripType(int panel, int control, int event, void*, int, int) {
  int index = 0;
  if (event != ui::EVENT_COMMIT || !NewIndex(panel, control, Save.TripType, &index)) return 0;
  // Switching the trip function on starts from values that suit its kind;
  // changing between low and high limit keeps what the user set.
  if (Save.TripType == 0) {
    Save.EnergDel = 0.2f;
    Save.DeenergDel = 0.2f;
    Save.TripPoint = index == 2 ? 90.0f : 10.0f;
    Save.Hysteresis = 1.0f;
  }
  Save.TripType = index;
  files::TripPointSupport(0);
  shell::ShowAll();
  return 0;
}

// The release point (trip point minus the hysteresis for a high-limit trip,
// plus it for a low-limit trip) must stay within -10 % to 110 %.
int CmTripPoint(int panel, int control, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  float v = ReadFloat(panel, control);
  if (v < -10.0f)
    v = -10.0f;
  else if (v > 110.0f)
    v = 110.0f;
  if (Save.TripType == 2 && v - Save.Hysteresis < -10.0f) v = Save.Hysteresis - 10.0f;
  if (Save.TripType == 1 && v + Save.Hysteresis > 110.0f) v = 110.0f - Save.Hysteresis;
  StoreFloat(panel, control, Save.TripPoint, v);
  return 0;
}

int CmHysteresis(int panel, int control, int event, void*, int, int) {
  if (event != ui::EVENT_COMMIT) return 0;
  constexpr float kSmallest = 0.001f;
  float v = ReadFloat(panel, control);
  if (v < kSmallest)
    v = kSmallest;
  else if (v > 100.0f)
    v = 100.0f;
  // The release point lands exactly on the limit it would cross.
  if (Save.TripType == 2 && Save.TripPoint - v < -10.0f) v = Save.TripPoint + 10.0f;
  if (Save.TripType == 1 && Save.TripPoint + v > 110.0f) v = 110.0f - Save.TripPoint;
  // A trip point already on (or beyond) the limit leaves no room: the
  // hysteresis still never drops below its smallest value, since none or
  // a negative one would make the trip output chatter or never release.
  if (!(v >= kSmallest)) v = kSmallest;
  StoreFloat(panel, control, Save.Hysteresis, v);
  return 0;
}

int CmEnergDel(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreFloat(panel, control, Save.EnergDel, DelayInRange(ReadFloat(panel, control)));
  return 0;
}

int CmDeenergDel(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT)
    StoreFloat(panel, control, Save.DeenergDel, DelayInRange(ReadFloat(panel, control)));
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
  if (event == ui::EVENT_COMMIT) ReadPackedText(panel, control, Save.Tag);
  return 0;
}

int CmReadDescr(int panel, int control, int event, void*, int, int) {
  if (event == ui::EVENT_COMMIT) ReadPackedText(panel, control, Save.Descr);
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
