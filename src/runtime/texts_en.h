#pragma once
// English texts that the program needs without a panel: the command-line
// tool prints them and writes them into file headers. They are the source
// texts of the panels too; the panel tests check that both agree.
// Each ring is indexed by the names of model/message_ids.h.

#include <iterator>

namespace runtime::texts_en {

// Message ring of the error popup, by ErrorMessage (kMsgComposed is the
// composition slot). Texts shown with a value end where the value follows;
// in those of a port that would not open, %1 stands for the device and %2
// for its group.
inline constexpr const char* kErrorMessage[33] = {
    // kMsgInvalidPort
    "The serial port number is not valid.",
    // kMsgPortNotOpen
    "The serial port is not open.",
    // kMsgTimeout
    "The device did not answer in time.",
    // kMsgPortError
    "The serial port reported an error.",
    // kMsgReplyIncomplete
    "The device's reply was incomplete.",
    // kMsgReplyDamaged
    "The device's reply was damaged (checksum or echo wrong).",
    // kMsgNoDevice
    "Nothing was transferred: no device answered on this port.",
    // kMsgExVoltageLimit
    "This Ex device accepts voltage measuring ranges up to 30 V only.",
    // kMsgInputLimit
    "The measuring range exceeds the device's current input limit of",
    // kMsgOutputLimit
    "The output range exceeds the device's output limit of",
    // kMsgComposed
    "",
    // kMsgCannotOpenFile
    "The file cannot be opened.",
    // kMsgAdjustmentRuns
    "The simulation cannot be ended while the adjustment of a linearized device runs. "
    "End the adjustment first.",
    // kMsgNotConfigFile
    "This is not a QD500 configuration file: its first line is missing or damaged.",
    // kMsgWrongPassword
    "The password is wrong.",
    // kMsgPasswordsDiffer
    "The two entries of the new password differ.",
    // kMsgDeviceHas1_5mA
    "The device has the 1.5 mA current input, but the 100 mA input is chosen in Options.",
    // kMsgDeviceHas100mA
    "The device has the 100 mA current input, but the 1.5 mA input is chosen in Options.",
    // kMsgSettingsNotSaved
    "The settings cannot be saved: neither the program folder nor your configuration folder "
    "can be written. Changed options last only until the program ends.",
    // kMsgDiskFull
    "The disk is full: the file could not be written. Nothing was changed.",
    // kMsgPortDenied
    "You may not open the serial port %1. Ask to be made a member of the group %2, then log in "
    "again.",
    // kMsgPortMissing
    "The serial port %1 does not exist. Is the adapter plugged in, and is this the right port?",
    // kMsgPortBusy
    "The serial port %1 is in use by another program. Close that program, then try again.",
    // kMsgPasswordChangeCompleted
    "An interrupted password change was completed: the device now holds the new password.",
    // kMsgPasswordChangeInterrupted
    "The password change was interrupted: the device holds the old password, the new one or part "
    "of each. Within a day, repeat the command on this computer with the old or the new password: "
    "the change is finished or, where none of it arrived, the old password counts.",
    // kMsgPasswordChangeNotKept
    "The password was not changed: the record that lets an interrupted change be finished cannot "
    "be saved in the program folder or in your configuration folder.",
    // kMsgSettingsHeld
    "Some settings of this configuration had numbers that no setting has (the file was edited by "
    "hand or is damaged). They were set to settings the device knows: check them before you send.",
    // kMsgHostUnknown
    "The host %1 is not known. Is its name right, and can this computer reach a name server?",
    // kMsgConnectionRefused
    "The device server %1 refused the connection: nothing listens on that port. Are the host "
    "and port right, and is the server running?",
    // kMsgHostNoAnswer
    "The host %1 did not answer within 5 seconds. Is it switched on and reachable from this "
    "computer?",
    // kMsgNoRfc2217
    "The server %1 does not speak RFC 2217 or refused to set the line to 1200 baud, 8 data bits, "
    "no parity, 1 stop bit. For a raw TCP port write tcp:// instead of rfc2217://.",
    // kMsgConnectionClosed
    "The device server %1 closed the connection.",
    // kMsgPortOwnerOnly
    "You may not open the serial port %1: only its owner may use it. Ask your administrator for "
    "access to it.",
};

// Kind ring of the error popup, by ErrorKind (5 is never used).
inline constexpr const char* kErrorKind[11] = {
    "Serial link error",     // kErrorKindLink
    "Serial link time-out",  // kErrorKindTimeout
    "Ex limit",              // kErrorKindExLimit
    "Input limit",           // kErrorKindInputLimit
    "Output limit",          // kErrorKindOutputLimit
    "",
    "File error",     // kErrorKindFile
    "Simulation",     // kErrorKindSimulation
    "File format",    // kErrorKindFileFormat
    "Password",       // kErrorKindPassword
    "Input variant",  // kErrorKindInputVariant
};

// Message and kind rings of the warning popup, by WarningMessage and
// WarningKind.
inline constexpr const char* kWarningMessage[2] = {
    // kWarningDeviceWithoutTrip
    "The device has no trip output, but Options say it has one. Send the configuration "
    "with the trip function switched off?",
    // kWarningDeviceWithTrip
    "The device has a trip output, but Options say it has none. Send the configuration "
    "with the trip function switched off?",
};
inline constexpr const char* kWarningKind[2] = {
    "Device without trip output",  // kWarningKindWithoutTrip
    "Device with trip output",     // kWarningKindWithTrip
};

// Column titles of a configuration file, in column order: the labels of the
// main panel (and of the editor's function ring) as the header takes them.
inline constexpr const char* kFileColumnTitle[25] = {
    "Tag",                      // MAIN_TAG
    "Date",                     // MAIN_PRINTDATE
    "Time",                     // MAIN_PRINTTIME
    "Device type",              // MAIN_TEXTS item 2
    "Descriptor",               // MAIN_DESCR
    "Measuring task",           // MAIN_MEASTASK
    "Measuring range begin",    // MAIN_MININP
    "Measuring range end",      // MAIN_MAXINP
    "Ripple suppression",       // MAIN_RIPPLESUPPR
    "Response time",            // MAIN_RESPTIME
    "Output type",              // MAIN_OUTPTYPE
    "Output range begin",       // MAIN_MINOUTP
    "Output range end",         // MAIN_MAXOUTP
    "Zero trim",                // MAIN_TRIMZERO
    "Span trim",                // MAIN_TRIMSPAN
    "Trip type",                // MAIN_TRIPTYPE
    "Trip point",               // MAIN_TRIPPOINT
    "Hysteresis",               // MAIN_HYSTERESIS
    "Energize delay",           // MAIN_ENERGDEL
    "De-energize delay",        // MAIN_DEENERGDEL
    "Alarm function",           // MAIN_ALARMFUNCTION
    "Power-off behaviour",      // MAIN_POWEROFF
    "Characteristic function",  // LINEAR_FUNCTION
    "Inverted",                 // on text of MAIN_INVERSION
    "Characteristic",           // MAIN_LINEAR
};

// Hidden text ring MAIN_TEXTS: popup titles, the variant column title and
// the accept button of the append popup.
inline constexpr const char* kMainTexts[5] = {
    "Save configuration",
    "Open configuration",
    "Device type",
    "Append configuration to a file",
    "Append",
};

// Ripple suppression ring; item 0 must read "50 Hz" in every language.
inline constexpr const char* kRipple[2] = {"50 Hz", "60 Hz"};

// Input unit ring MAIN_INPUNIT.
inline constexpr const char* kInputUnit[3] = {"mA", "V", "mV"};

// The unit text of an input unit code; a code no unit has (a hand-edited
// file) has no unit text rather than reading past the ring.
constexpr const char* InputUnitText(int inpUnit) {
  return inpUnit >= 0 && inpUnit < static_cast<int>(std::size(kInputUnit)) ? kInputUnit[inpUnit]
                                                                           : "";
}

// Off and on texts of the power-off switch MAIN_POWEROFF; they also name the
// trip state in measurement files.
inline constexpr const char* kPowerOff[2] = {"Not tripped", "Tripped"};

// Characteristic function names (LINEAR_FUNCTION items 0 to 4).
inline constexpr const char* kLinearText[5] = {
    "Linear", "User-defined table", "Square root", "Power 1.5", "Power 2.5",
};

// Response times, row by RippleSuppr (0: 50 Hz, 1: 60 Hz), column by the
// item of the response-time ring. They are the same in every language. The
// filter settles in fewer mains periods at 60 Hz, hence the shorter times.
inline constexpr const char* kRespTime[2][15] = {
    {"0.08 s", "0.17 s", "0.36 s", "0.72 s", "1.5 s", "3.0 s", "6.0 s", "12 s", "24 s", "48 s",
     "94 s", "190 s", "380 s", "750 s", "1500 s"},
    {"0.07 s", "0.14 s", "0.30 s", "0.60 s", "1.2 s", "2.5 s", "5.0 s", "10 s", "20 s", "40 s",
     "80 s", "160 s", "315 s", "630 s", "1260 s"},
};

// Items of the main panel's rings: measuring task and output type, trip
// type, inversion, alarm function.
inline constexpr const char* kSignalKind[2] = {"Current", "Voltage"};
inline constexpr const char* kTripType[3] = {"Off", "Low limit", "High limit"};
inline constexpr const char* kInversion[2] = {"Normal", "Inverted"};
inline constexpr const char* kOffOn[2] = {"Off", "On"};

}  // namespace runtime::texts_en
