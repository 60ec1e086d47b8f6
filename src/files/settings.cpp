#include "files/settings.h"

#include <string>

#include "model/message_ids.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/ini.h"
#include "runtime/paths.h"
#include "runtime/popup.h"

namespace files {

namespace {

constexpr const char* kFileName = "qd500.ini";
constexpr const char* kPortsSection = "Ports";

// Where each option lives in the file, in the order the options are taken.
struct OptionKey {
  int* option;
  const char* section;
  const char* key;
};
struct Keys {
  OptionKey keys[5];
};
Keys OptionKeys(model::Session& s) {
  return {{
      {&s.options.TripSupport, "Type", "Trip point"},
      {&s.options.EXSupport, "Type", "EX version"},
      {&s.options.Inp100mA, "Type", "Input100mA"},
      {&s.link.CommPort, "Interface", "COM"},
      {&s.language, "Options", "Lang"},
  }};
}

std::string PortKey(int n) {
  return "COM" + std::to_string(n);
}

}  // namespace

int ReadINIFile(model::Session& s) {
  runtime::Ini ini;
  if (!ini.ReadFile(runtime::SettingsFileForReading(kFileName))) return 0;
  for (const auto& o : OptionKeys(s).keys) ini.GetInt(o.section, o.key, *o.option);
  for (int n = 1; n <= kommun::kPortCount; ++n) {
    std::string device;
    if (ini.GetString(kPortsSection, PortKey(n), device) && !device.empty())
      s.link.ports.SetOverride(n, device);
  }
  return 1;
}

int NewINIFile(model::Session& s) {
  runtime::Ini ini;
  for (const auto& o : OptionKeys(s).keys) ini.PutInt(o.section, o.key, *o.option);
  // The section exists only while it holds an entry, so that a file with
  // the default port table stays exactly the eleven lines of the defaults.
  for (int n = 1; n <= kommun::kPortCount; ++n) {
    const std::string device = s.link.ports.Override(n);
    if (!device.empty()) ini.PutString(kPortsSection, PortKey(n), device);
  }
  const std::string path = runtime::SettingsFileForWriting(kFileName);
  if (!path.empty() && ini.WriteFile(path)) {
    s.settingsUnsavedTold = false;
  } else if (!s.settingsUnsavedTold) {
    s.settingsUnsavedTold = true;
    runtime::Error(s.link.popups, model::kErrorKindFile, model::kMsgSettingsNotSaved, 0.0f);
  }
  return 1;
}

}  // namespace files
