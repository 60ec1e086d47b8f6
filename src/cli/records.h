#pragma once
// Configurations on the command line: picking one from a file, printing
// it one field a line, and storing it as the program's save and append do.
#include <string>

#include "cli/commands.h"
#include "files/configfile.h"
#include "model/konfig.h"

namespace cli {

// FILE and --pick N of a command that takes one configuration from a file.
struct Picked {
  std::string file;
  std::string pick;  // as typed, checked by the parser; empty when not given
};
// Adds FILE and --pick N to the command.
void AddPicked(CLI::App& cmd, Picked& picked, bool pickRequired);
// Loads the picked configuration (the first when no --pick was given).
// False when the file failed; the message is printed. Throws UsageError
// when --pick is required and missing.
bool LoadPicked(const Picked& picked, bool pickRequired, files::LoadedConfig& loaded);

// Prints the failure of a load or store of FILE (named so; found at path)
// with the system's reason (error, the errno the failing call left, or
// what the path is); returns the exit code.
int FileFailure(const std::string& file, const std::string& path, files::FileResult result,
                int index, int error);

// "The file cannot be opened. (No such file or directory)" from our text and
// the reason the system gives for path (see FileFailure).
std::string CannotOpenText(const std::string& path, int error);

// Each field of a record under the name show prints, in the record's
// order; texts come unpacked, with lineFeed for a line break.
struct RecordVisitor {
  virtual ~RecordVisitor() = default;
  virtual void Int(const char* name, int v) = 0;
  virtual void Float(const char* name, float v) = 0;
  virtual void Text(const char* name, const std::string& v) = 0;
  virtual void Table(const char* name, const float* v, int n) = 0;
};
void VisitRecord(const model::Konfig& r, char lineFeed, RecordVisitor& visitor);

// One line per field, "Name = value", in the record's order; with json, one
// JSON document of the same fields. False when the JSON could not be
// written (said on standard error).
bool PrintRecord(const model::Konfig& r, bool json = false);

// The column titles of the main panel in English.
files::Titles EnglishTitles();

// Stores the record in OUT as a save (new file with header) or an append.
files::FileResult StoreRecord(const std::string& out, bool append, const model::Konfig& r,
                              int tripSupport);
// StoreRecord for an --out FILE that may be "-" (standard output, never
// appended to); prints a failure and returns the exit code.
int StoreOut(const std::string& out, bool append, const model::Konfig& r, int tripSupport);

}  // namespace cli
