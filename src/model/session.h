#pragma once
// One technician's work: the configuration being edited, the one last saved
// or loaded, the one last read, the device's memory image, the device
// options and the link to the port. `main` of the window and of qd517ctl each own one and hand it,
// or the part needed, to whatever works on it.
//
// It sits in model/ because every folder of the ground storey may use the
// model and the model may use no other folder: whatever runs a device
// sequence, checks a file or fills a panel can be handed the session or
// the part it needs without bending the storeys.
#include <cstdint>
#include <functional>
#include <string>

#include "model/konfig.h"
#include "model/link_state.h"
#include "model/operation_log.h"
#include "model/options.h"
#include "model/password_prompts.h"

namespace model {

// Who is told of a change of the session: what shows it or keeps it. The
// window connects them once to its panel refresh, its menu marks and the
// settings file; qd517ctl connects the settings file. An empty one is not
// called.
struct Listeners {
  // The edited configuration changed as a whole (new, loaded, received,
  // a choice that changes several fields).
  std::function<void()> configurationChanged;
  // The device-type options or the language changed, or were taken again.
  std::function<void()> optionsChanged;
  // The serial port, or what stands behind its number, changed.
  std::function<void()> portChanged;
};

struct Session {
  // The configuration being edited (Save) and the one last read from the
  // device (Lese).
  Konfig edited;
  Konfig lastRead;
  // What edited was when it was last loaded, saved, received or sent (or
  // made new) (Kept): edited has unsaved changes exactly while it differs
  // from this copy.
  Konfig saved;
  // What the device is known to hold since the program last received from,
  // sent to, verified or compared with it: a copy of that configuration, or
  // only that it differs from what was sent (a write that broke off part
  // way, a verify that found other words).
  DeviceKnowledge device;
  // Image of the device's non-volatile memory (EE), zero at start.
  uint16_t image[kEEWords] = {};
  // Full-scale magnitudes of the four input ranges in V or A; entry 3 is
  // replaced by the device's own current-input full scale (word 19 / 100000).
  float maxInput[4] = {kMaxInputAtStart[0], kMaxInputAtStart[1], kMaxInputAtStart[2],
                       kMaxInputAtStart[3]};
  // Changed only through SetTripSupport and its kin, which tell the listener.
  Options options;
  // The file the edited configuration was last loaded from or saved to;
  // empty for a new one and for one received from a device.
  std::string fileName;
  // The port of the device the edited configuration was received from, as
  // long as it is in no file; 0 otherwise.
  int receivedFrom = 0;
  // The folder of the file last opened or saved: the next file is most
  // often beside it.
  std::string lastFolder;
  // User language: 0 German, 1 English, 2 French, 3 Dutch.
  int language = 1;
  // A settings file that could not be written has been told about; told
  // again only after a write has succeeded.
  bool settingsUnsavedTold = false;
  // How this technician is asked for the device's password: each program
  // installs its own (dialogs, the terminal); a session without them
  // answers every password question as cancelled.
  password::Prompts passwordPrompts;
  // Where this technician's device operations are recorded (not owned): the
  // device history each program starts; nullptr: they go unrecorded.
  OperationLog* operationLog = nullptr;
  // The port, its open state and its line: every link function works on
  // the link it is handed, so two sessions on two ports keep apart.
  kommun::LinkState link;
  // Told of the changes above; empty until a main connects them.
  Listeners listeners;

  void Reset() { *this = Session{}; }
};

// The options changed in one place: each setter stores the value and tells
// the session's options listener (OptionsChanged), also when the value
// stays (a device's variant taken over is written to the settings file
// even when it is the one in force). SetOptions sets all three, then tells
// the listener once.
void SetTripSupport(Session& s, int tripSupport);
void SetExSupport(Session& s, int exSupport);
void SetInp100mA(Session& s, int inp100mA);
void SetOptions(Session& s, const Options& options);

// As DeviceHolds, DeviceDiffers, ForgetDevice and DeviceHoldsSave of
// model/konfig.h, on the session handed in.
void DeviceHolds(Session& s, int port, const Konfig& record);
void DeviceDiffers(Session& s, int port);
void ForgetDevice(Session& s);
int DeviceHoldsSave(const Session& s, int port);

// Tell the session's listeners: whoever changes the edited configuration
// as a whole, the options or the language says so here, and the panels,
// menu marks and settings file follow from the connections of the main.
void ConfigurationChanged(const Session& s);
void OptionsChanged(const Session& s);
// The serial port n is the one used from now on (opened by the next device
// operation).
void SetPort(Session& s, int n);
// The port's number stayed but what stands behind it (the device path or
// network port of its table entry) changed.
void PortChanged(const Session& s);

inline bool Unsaved(const Session& s) {
  return !SameConfiguration(s.edited, s.saved);
}
inline void KeepSave(Session& s) {
  s.saved = s.edited;
}

}  // namespace model
