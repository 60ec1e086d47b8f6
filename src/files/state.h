#pragma once
// The files module's program-wide state, in one place so that start-up and
// every test begin from the same values. Reached by its names in
// files/settings.h (Language) and files/configfile.h (filename).
#include <string>

namespace files {

struct FilesState {
  // User language: 0 German, 1 English, 2 French, 3 Dutch.
  int Language = 1;
  // The file the edited configuration was last loaded from or saved to;
  // empty for a new one and for one received from a device.
  std::string filename;
  // The port of the device the edited configuration was received from, as
  // long as it is in no file; 0 otherwise.
  int receivedFrom = 0;
  // The folder of the file last opened or saved: the next file is most
  // often beside it.
  std::string lastFolder;
  // A settings file that could not be written has been told about; told
  // again only after a write has succeeded.
  bool settingsUnsavedTold = false;

  void Reset() { *this = FilesState{}; }
};

// The one instance, made on first use: safe to reach from any initializer.
FilesState& state();

// Where the edited configuration comes from, for the title and the report:
// the file it was loaded from or saved to, the device it was received from,
// or nowhere (made new).
void FromFile(const std::string& path);
void FromDevice(int port);
void Untitled();

}  // namespace files
