#pragma once
// The rules that keep an edited configuration one the device can run. An
// entry is never refused: each rule takes what the user entered and gives
// what is stored, so that the panel shows what a file or the device will
// get. The main panel's handlers, the option commands, qd517ctl and the
// tests all call these; none of them touches a panel.
#include <string>

#include "model/konfig.h"
#include "model/options.h"

namespace model {

struct Session;

// The device-type options the input rules depend on.
struct InputVariant {
  bool inp100mA = true;  // 100 mA current input; false: 1.5 mA
  bool ex = false;       // Ex variant: the voltage input measures at most 30 V
};

// The variant the options set (Inp100mA, EXSupport).
InputVariant InputVariantOf(const Options& o);

// ---- measuring input ---------------------------------------------------------

// Corrects the measuring range after its begin (which 0) or end (which 1)
// was edited; begin and end are in the unit k.InpUnit, the corrected pair
// goes into k.MinInp and k.MaxInp (any other which stores the pair as it
// is). The limits are those of the hardware input range the larger entered
// end falls into; returns the connection picture (0 to 3) of the range as
// corrected, which is where the device measures it.
int CorrectMeasRange(Konfig& k, InputVariant v, int which, float begin, float end);

// Both ends of the stored range again, the begin first, the end on the
// values the begin check stored. Returns the picture of the second check.
int RecheckMeasRange(Konfig& k, InputVariant v);

// The connection picture of a stored measuring range, as the whole panel
// shows it: 0 voltage up to 1.7 V, 1 up to 100 V, 2 above; 3 the current
// input. It reads the stored pair in double precision and lets a range
// that ends at 1.7 V keep the small-signal picture despite rounding
// (1.70001); the picture an entry selects is CorrectMeasRange's, from the
// ends as entered, and may differ from it between 1.70001 and 1.7001 V.
int ConnectionPicture(const Konfig& k);

// The task ring: current selects mA, voltage V; the numbers stay, even when
// they were mV. The range is rechecked.
void ChooseMeasTask(Konfig& k, InputVariant v, int task);

// The unit ring: mV selects the voltage task; a change to or from mV scales
// the range by 1000. The range is rechecked.
void ChooseInputUnit(Konfig& k, InputVariant v, int unit);

// The range a current input starts with on the given current input.
void DefaultCurrentRange(Konfig& k, bool inp100mA);

// The current-input option (100 mA or 1.5 mA) chosen: the option is set
// (SetInp100mA), and an edited configuration measuring current starts from
// the new input's range (ConfigurationChanged).
void ChooseCurrentInput(Session& s, bool inp100mA);

// ---- output ---------------------------------------------------------------------

// Lowest value, highest value and smallest span of an output type.
struct OutputLimits {
  float lowest;
  float highest;
  float minSpan;
};
OutputLimits OutputLimitsOf(int outpType);

// The output type ring: 0 to 20 mA corresponds to 0 to 10 V; a span below
// the smallest one is widened.
void ChooseOutputType(Konfig& k, int outpType);

// A typed output begin or end, held within the limits of k.OutpType and at
// least the smallest span away from the other end of k.
float CorrectOutputBegin(const Konfig& k, float begin);
float CorrectOutputEnd(const Konfig& k, float end);

// ---- trip output ----------------------------------------------------------------

// The trip type ring: switching the trip function on starts from values
// that suit its kind; changing between low and high limit keeps them.
void ChooseTripType(Konfig& k, int tripType);

// A typed trip point or hysteresis (percent), held so that the release
// point stays within -10 % to 110 % for the trip type of k.
float CorrectTripPoint(const Konfig& k, float percent);
float CorrectHysteresis(const Konfig& k, float percent);

// A trip delay held to 0 to 1000 s.
float DelayInRange(float seconds);

// ---- coded fields of a loaded record -------------------------------------------------

// A record from a file holds its coded fields as plain numbers, and a
// hand-edited or damaged file may give one no setting has (a response time
// 99 would reach word 31 as 0x63). Each such field is held to a setting:
// the response time to the nearest one; a switch (alarm function, power-off
// behaviour, inversion) that is not 0 to on, and an unknown trip type to
// none, as the calculation already sent them; an unknown characteristic
// function to the user's table, which keeps the table the file holds, as
// the panel already showed it. Returns true when a field was held.
bool HoldCodedFields(Konfig& k);

// ---- characteristic and texts -----------------------------------------------------

// The inversion ring: the characteristic table is mirrored end for end.
void ChooseInversion(Konfig& k, int inversion);

// Stores typed text (UTF-8) in a packed field of `bytes` bytes in the
// device's characters (TextForDevice), cut or filled to the field; returns
// the text the field now holds, with line feeds.
std::string StorePackedText(unsigned char* field, int bytes, const std::string& typed);

}  // namespace model
