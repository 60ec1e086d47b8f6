#pragma once
// What every qd517ctl command on a device shares: the choice of port, the
// opening of it as the program does, and the exit codes.
#include "cli/commands.h"

namespace cli {

constexpr int kExitOk = 0;
constexpr int kExitLink = 1;   // the device or a file failed; the message is printed
constexpr int kExitUsage = 2;  // the command line is wrong
constexpr int kWords = 128;

// Prints "qd517ctl: message" on standard error; returns kExitUsage.
int Usage(const char* message);

// Reads the settings file, then chooses the port from --device PATH (for
// this run only, never written to the settings file) or --port N; without
// either, the settings' port.
bool ChoosePort(Args& args);

// False (with a message) when words are left over.
bool NoMoreArgs(const Args& args);

// Opens the port and flushes its queues, output first, as before every
// sequence of frames. The popup of a failed open has been printed.
bool OpenPort();

}  // namespace cli
