#pragma once
// qd517ctl diff, csv and the read-back of send --verify as plain
// functions: each prints its result and returns the exit code.
#include <string>

namespace cli {

// diff: exit codes as diff(1) has them.
constexpr int kDiffSame = 0;
constexpr int kDiffDiffer = 1;
constexpr int kDiffError = 2;

// Configuration pickA (from 1) of fileA against pickB of fileB.
int DiffFiles(const std::string& fileA, int pickA, const std::string& fileB, int pickB);
// Configuration pickA of fileA against the device on the port already chosen.
int DiffDevice(const std::string& fileA, int pickA);

// csv: the measurement file ("-": standard input) as CSV on standard output.
int CsvOfRecording(const std::string& path);

// After a send: reads back what it wrote and prints the words that differ.
// 0 when every word reads back as sent, 1 otherwise.
int VerifyAfterSend();

}  // namespace cli
