#pragma once
// Configuration files (*.qd5): a header line of 25 column titles and one
// tab-separated line of 81 fields per configuration, every field followed
// by a tab, every line by CR LF. This is the ground floor of the file
// commands: everything here works without panels; the commands add the
// file popups, the configuration list and the messages.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/konfig.h"
#include "model/session.h"
#include "runtime/clock.h"

namespace files {

constexpr int kTitleCount = 25;
using Titles = std::array<std::string, kTitleCount>;

// The column of a data line that holds a field, -1 for the input unit (it
// goes with the measuring task's column and the range's numbers). Between
// the tag and the descriptor come the date, the time and the device variant.
constexpr int kVariantColumn = 3;
constexpr int FileColumn(model::Field f) {
  using model::Field;
  switch (f) {
    case Field::Tag:
      return 0;
    case Field::InpUnit:
      return -1;
    default:
      break;
  }
  const int index = static_cast<int>(f);
  // Descr .. MeasTask follow the variant; the unit has no column of its own.
  return static_cast<int>(f) < static_cast<int>(Field::InpUnit) ? index + kVariantColumn
                                                                : index + kVariantColumn - 1;
}
static_assert(FileColumn(model::Field::Descr) == 4 && FileColumn(model::Field::MinInp) == 6 &&
              FileColumn(model::Field::LinTable) == kTitleCount - 1);

enum class FileResult {
  Ok,
  CannotOpen,  // the file cannot be opened for reading or written
  NotAFile,    // a named pipe or a device: only regular files are used
  DiskFull,    // the disk had no room for all of it; nothing was changed
  BadHeader,   // empty, or the first line is not a header
  NoSuchItem,  // fewer configurations than the index asks for
};

// A configuration as a file line gives it, with the device variant of its
// line (1 "QD517-1", 0 anything else).
struct LoadedConfig {
  model::Konfig record;
  int tripSupport = 0;
  // A coded field held a number no setting has and was held to a setting
  // (model::HoldCodedFields); the loader tells the user.
  bool held = false;
};

// Sets the edited configuration to the default one and fills the input
// grid.
void InitNeueDatei(model::Session& s);

// Where the edited configuration comes from, for the title and the report:
// the file it was loaded from or saved to (its folder is where the next
// file popup opens), the device it was received from, or nowhere (made
// new).
void FromFile(model::Session& s, const std::string& path);
void FromDevice(model::Session& s, int port);
void Untitled(model::Session& s);

// The header line (without its line end): each title followed by a tab.
std::string HeaderLine(const Titles& titles);
// The data line (without its line end) of a record. tripSupport names the
// device variant; rippleText is the text of the record's ripple setting.
std::string DataLine(const model::Konfig& record, int tripSupport, const std::string& rippleText,
                     const runtime::DateTime& when);
// A first line is a header when it holds at least 25 tabs after its first
// character.
bool IsHeader(std::string_view line);

// Reads one data line as the program loads it: no range checks, a field
// that is missing or not a number reads as 0, a range below 1 V in
// magnitude comes back in mV.
LoadedConfig ParseConfigLine(std::string_view line);
// The item of the configuration list for the n-th line (1 is the first).
std::string ListItem(int n, std::string_view line);

// The configuration list of a file, one item per configuration.
FileResult ListConfigs(const std::string& path, std::vector<std::string>& items);
// Configuration index (0 is the first) of a file, its coded fields held to
// their settings. Changes no option: a caller that loads into Save applies
// the variant with UseLoadedVariant.
FileResult LoadConfig(const std::string& path, int index, LoadedConfig& loaded);
// A loaded file line decides the trip option, which is saved at once
// (model::SetTripSupport).
void UseLoadedVariant(model::Session& s, int tripSupport);

// Saves the record into a new file (header and one line; an old file is
// replaced only once the new one is complete) or appends its line to a
// file. Appending adds to the end and nothing else: a missing or empty file
// gets the header first, a last line without its line end is ended first,
// and a failed append leaves the file as it was.
FileResult StoreConfig(const std::string& path, bool append, const model::Konfig& record,
                       int tripSupport, const Titles& titles, const std::string& rippleText,
                       const runtime::DateTime& when);

// The path a save or append writes: a name typed without an extension gets
// ".qd5", so that Open and Append list the file again.
std::string WithConfigExtension(const std::string& path);

// Shows the message of a failed load or store (cannot open, disk full,
// not a configuration file); nothing for Ok or NoSuchItem.
void ReportFailure(runtime::Popups* popups, FileResult result);

}  // namespace files
