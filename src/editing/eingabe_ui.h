#pragma once
// The handlers of the main panel that take what the user enters into the
// edited configuration Save: the measuring input, the output, the trip
// output and the identification texts. An entry that breaks a rule is never
// refused: it is corrected, stored and written back to its control, so the
// panel always shows what a file or the device will get.

namespace editing {

// The rules themselves are functions on the configuration record
// (model/entry_rules.h); these handlers read a control, call the rule and
// show what it stored.

// Corrects the measuring range after its begin (which 0) or end (which 1)
// was edited, stores it in Save, shows it and selects the connection
// picture. begin and end are in the unit Save.InpUnit.
void Check_MeasRange(int which, float begin, float end);

// Rechecks both ends of the stored measuring range, the begin first, and
// shows them, as two Check_MeasRange calls on the stored values do.
void RecheckMeasRange();

// Selects connection picture schema (0 to 3) unless it is selected already.
void CheckSchemaInput(int schema);

// Control callbacks of the main panel.
int CmMeasTask(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int SelEingEinh(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int CmMinInp(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int CmMaxInp(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int CmOutpType(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmMinOutp(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmMaxOutp(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmTrimZero(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmTrimSpan(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmRespTime(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmRippleSuppr(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int CmInversion(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int CmTripType(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmTripPoint(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int CmHysteresis(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int CmEnergDel(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmDeenergDel(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int CmPowerOff(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int CmAlarmFunction(int panel, int control, int event, void* callbackData, int eventData1,
                    int eventData2);
int CmReadTAG(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);
int CmReadDescr(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);

// Registers the handlers above with the panels.
void RegisterEingabeCallbacks();

}  // namespace editing
