#pragma once
// The files module's program-wide state, in one place so that start-up and
// every test begin from the same values. Reached by its names in
// files/settings.h (Language) and files/configfile.h (filename).
#include <string>

namespace files {

struct FilesState {
  // User language: 0 German, 1 English, 2 French, 3 Dutch.
  int Language = 1;
  // The configuration file last opened or saved; empty for a new one.
  std::string filename;
  // A settings file that could not be written has been told about; told
  // again only after a write has succeeded.
  bool settingsUnsavedTold = false;

  void Reset() { *this = FilesState{}; }
};

// The one instance, made on first use: safe to reach from any initializer.
FilesState& state();

}  // namespace files
