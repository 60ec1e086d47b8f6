#pragma once
// qd517ctl sub-commands. Each takes the words after its own name and
// returns the process exit code; messages go to standard error.
#include <string>
#include <vector>

namespace cli {

using Args = std::vector<std::string>;

// Offline: configuration files.
int CmdList(const Args& args);
int CmdShow(const Args& args);
int CmdCalc(const Args& args);
int CmdCopy(const Args& args);

// On a device (--device PATH or --port N).
int CmdWords(const Args& args);
int CmdReset(const Args& args);
int CmdMeasureOnce(const Args& args);
int CmdRead(const Args& args);
int CmdSend(const Args& args);
int CmdPassword(const Args& args);
int CmdRecord(const Args& args);

// Small shared helpers for the argument lists.
// Value of "--name VALUE" (or "--name=VALUE"); empty when absent.
bool TakeOption(Args& args, const std::string& name, std::string& value);
// Presence of a bare flag "--name".
bool TakeFlag(Args& args, const std::string& name);
// Parses a decimal or 0x-hex integer; false when it is not one.
bool ParseInt(const std::string& text, long& out);

}  // namespace cli
