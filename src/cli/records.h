#pragma once
// Configurations on the command line: picking one from a file, printing
// it one field a line, and storing it as the program's save and append do.
#include <string>

#include "cli/commands.h"
#include "files/configfile.h"
#include "model/konfig.h"

namespace cli {

// Parses FILE [--pick N] (N from 1) out of args and loads that
// configuration. On failure the message is printed and the exit code is in
// exitCode.
bool LoadPicked(const char* command, Args args, bool pickRequired, files::LoadedConfig& loaded,
                int& exitCode);

// Prints the failure of a load or store of FILE; returns the exit code.
int FileFailure(const std::string& file, files::FileResult result, int index);

// One line per field, "Name = value", in the record's order.
void PrintRecord(const model::Konfig& r);

// The column titles of the main panel in English.
files::Titles EnglishTitles();

// Stores the record in OUT as a save (new file with header) or an append.
files::FileResult StoreRecord(const std::string& out, bool append, const model::Konfig& r,
                              int tripSupport);

}  // namespace cli
