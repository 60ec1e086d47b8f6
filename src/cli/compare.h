#pragma once
// qd517ctl diff, csv and the read-back of send --verify as plain
// functions: each prints its result and returns the exit code.
#include <string>

#include "cli/commands.h"
#include "files/configfile.h"

namespace cli {

// diff: exit codes as diff(1) has them.
constexpr int kDiffSame = 0;
constexpr int kDiffDiffer = 1;
constexpr int kDiffError = 2;

// Two configurations from files, A first.
int DiffRecords(const files::LoadedConfig& a, const files::LoadedConfig& b);
// A configuration from a file against the device on the port already chosen.
int DiffWithDevice(const files::LoadedConfig& a);

// csv: the measurement file ("-": standard input) as CSV on standard output.
int CsvOfRecording(const std::string& path);

// After a send: reads back what it wrote and prints the words that differ.
// 0 when every word reads back as sent, 1 otherwise.
int VerifyAfterSend(model::Session& session);

// Adds diff and csv to the command line.
void AddCompareCommands(CommandLine& cl, model::Session& session);

}  // namespace cli
