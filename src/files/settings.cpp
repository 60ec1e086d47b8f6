#include "files/settings.h"

#include <string>

#include "link/kommun.h"
#include "model/message_ids.h"
#include "model/options.h"
#include "runtime/ini.h"
#include "runtime/paths.h"
#include "runtime/popup.h"
#include "runtime/ports.h"

namespace files {

int Language = 1;

namespace {

constexpr const char* kFileName = "qd500.ini";
constexpr const char* kPortsSection = "Ports";

// "File error: the settings cannot be saved ...", told once until a write
// succeeds again: every option change rewrites the file, and one message
// says all there is to say.
bool unsavedTold = false;

// Where each option lives in the file, in the order the options are taken.
struct OptionKey {
  int* option;
  const char* section;
  const char* key;
};
const OptionKey kOptions[] = {
    {&model::TripSupport, "Type", "Trip point"},
    {&model::EXSupport, "Type", "EX version"},
    {&model::Inp100mA, "Type", "Input100mA"},
    {&kommun::CommPort, "Interface", "COM"},
    {&Language, "Options", "Lang"},
};

std::string PortKey(int n) {
  return "COM" + std::to_string(n);
}

// The model writes the options through this hook when it takes the device
// type over from a device; installing it here keeps the model free of files.
[[maybe_unused]] const bool hookInstalled = [] {
  model::SaveOptionsHook = [] { NewINIFile(); };
  return true;
}();

}  // namespace

int ReadINIFile() {
  runtime::Ini ini;
  if (!ini.ReadFile(runtime::SettingsFileForReading(kFileName))) return 0;
  for (const auto& o : kOptions) ini.GetInt(o.section, o.key, *o.option);
  for (int n = 1; n <= runtime::kPortCount; ++n) {
    std::string device;
    if (ini.GetString(kPortsSection, PortKey(n), device) && !device.empty())
      runtime::SetPortOverride(n, device);
  }
  return 1;
}

int NewINIFile() {
  runtime::Ini ini;
  for (const auto& o : kOptions) ini.PutInt(o.section, o.key, *o.option);
  // The section exists only while it holds an entry, so that a file with
  // the default port table stays exactly the eleven lines of the defaults.
  for (int n = 1; n <= runtime::kPortCount; ++n) {
    const std::string& device = runtime::PortOverride(n);
    if (!device.empty()) ini.PutString(kPortsSection, PortKey(n), device);
  }
  const std::string path = runtime::SettingsFileForWriting(kFileName);
  if (!path.empty() && ini.WriteFile(path)) {
    unsavedTold = false;
  } else if (!unsavedTold) {
    unsavedTold = true;
    runtime::Error(model::kErrorKindFile, model::kMsgSettingsNotSaved, 0.0f);
  }
  return 1;
}

}  // namespace files
