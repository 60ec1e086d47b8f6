#pragma once
// Names of the popups' kinds and messages, for every raiser and every
// table of their texts. The numbers are the item indices of the popups'
// rings in every form and language, so they never change; new entries go
// at the end.

namespace model {

// Kinds of the error popup (its title ring).
enum ErrorKind : int {
  kErrorKindLink = 0,
  kErrorKindTimeout = 1,
  kErrorKindExLimit = 2,
  kErrorKindInputLimit = 3,
  kErrorKindOutputLimit = 4,
  // 5 is an empty item that nothing raises.
  kErrorKindFile = 6,
  kErrorKindSimulation = 7,
  kErrorKindFileFormat = 8,
  kErrorKindPassword = 9,
  kErrorKindInputVariant = 10,
  kErrorKindCount = 11,
};

// Messages of the error popup (its message ring).
enum ErrorMessage : int {
  kMsgInvalidPort = 0,
  kMsgPortNotOpen = 1,
  kMsgTimeout = 2,
  kMsgPortError = 3,
  kMsgReplyIncomplete = 4,
  kMsgReplyDamaged = 5,
  kMsgNoDevice = 6,
  kMsgExVoltageLimit = 7,
  kMsgInputLimit = 8,   // shown with the limit in mA
  kMsgOutputLimit = 9,  // shown with the limit in the output's unit
  // The slot into which a message is composed with its value or its port.
  kMsgComposed = 10,
  kMsgCannotOpenFile = 11,
  kMsgAdjustmentRuns = 12,
  kMsgNotConfigFile = 13,
  kMsgWrongPassword = 14,
  kMsgPasswordsDiffer = 15,
  kMsgDeviceHas1_5mA = 16,
  kMsgDeviceHas100mA = 17,
  kMsgSettingsNotSaved = 18,
  kMsgDiskFull = 19,
  // A port that would not open; %1 the device, %2 the group to join.
  kMsgPortDenied = 20,
  kMsgPortMissing = 21,
  kMsgPortBusy = 22,
  // An interrupted password change: finished later, possibly cut in the
  // device, or not begun because it could not be kept for finishing.
  kMsgPasswordChangeCompleted = 23,
  kMsgPasswordChangeInterrupted = 24,
  kMsgPasswordChangeNotKept = 25,
  // A loaded configuration whose coded fields were held to settings.
  kMsgSettingsHeld = 26,
  // A network port that would not open or lost its connection; %1 the
  // server (HOST:PORT, or the host's name when it is not known).
  kMsgHostUnknown = 27,
  kMsgConnectionRefused = 28,
  kMsgHostNoAnswer = 29,
  kMsgNoRfc2217 = 30,
  kMsgConnectionClosed = 31,
  // A port open to its owner only (%1 the device): joining its group would
  // not help.
  kMsgPortOwnerOnly = 32,
  kErrorMessageCount = 33,
};
constexpr bool IsNetworkMessage(int number) {
  return number >= kMsgHostUnknown && number <= kMsgConnectionClosed;
}
// The messages that name the port (%1) they are about.
constexpr bool IsPortOpenMessage(int number) {
  return (number >= kMsgPortDenied && number <= kMsgPortBusy) || IsNetworkMessage(number) ||
         number == kMsgPortOwnerOnly;
}

// Kinds and messages of the yes/no warning popup: a device whose trip
// output differs from the options.
enum WarningKind : int {
  kWarningKindWithoutTrip = 0,
  kWarningKindWithTrip = 1,
  kWarningKindCount = 2,
};
enum WarningMessage : int {
  kWarningDeviceWithoutTrip = 0,
  kWarningDeviceWithTrip = 1,
  kWarningMessageCount = 2,
};

}  // namespace model
