#pragma once
// The command line of qd517ctl. Each command is added in one call that names
// it, says what it does, binds its options and gives what it runs; the
// options that choose the port are the program's own and may stand before
// or after the command.
#include <CLI/CLI.hpp>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/session.h"

namespace cli {

constexpr int kExitOk = 0;
constexpr int kExitLink = 1;   // the device or a file failed; the message is printed
constexpr int kExitUsage = 2;  // the command line is wrong

// The options that choose the port and watch the line.
struct PortOptions {
  std::string device;  // --device PATH, for this run only
  long port = 0;       // --port N, 0 when not given
  bool deviceGiven = false;
  std::string trace;  // --trace FILE: every frame on the line, as it goes
};

// Thrown by a command that finds its command line wrong after parsing; the
// message is printed with the command's usage and the run ends with 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Whether a command works on a device (and so takes the port options) or on
// files only.
enum class Works { OnFiles, OnDevice };

class CommandLine {
 public:
  // The device commands run on this session: its port, its link.
  explicit CommandLine(model::Session& session);

  // Adds a command. `run` is called once the whole command line has been
  // parsed cleanly (for a device command, after the port is chosen) and
  // returns the exit code. The options of the command are
  // added to the returned App by the caller, bound to state the run owns.
  CLI::App& Add(const std::string& name, const std::string& summary, Works works,
                std::function<int()> run);

  // Parses and runs; returns the process exit code.
  int Run(int argc, char** argv);

 private:
  int RunCommand(int argc, char** argv);
  // "unknown command 'word' (did you mean 'words'?)" when the command word
  // names no command; empty otherwise.
  std::string UnknownCommand(int argc, char** argv) const;
  // " (did you mean 'words'?)" for a word close to a command's name.
  std::string MeantCommand(const std::string& word) const;
  int Failure(const std::string& problem) const;

  model::Session& session_;
  CLI::App app_;
  PortOptions port_;
  CLI::Option* portOption_ = nullptr;
  std::string helpTopic_;
  struct Command {
    CLI::App* app;
    Works works;
    std::function<int()> run;
  };
  std::vector<Command> commands_;
};

// The commands, by group, in the order the help lists them.
void AddFileCommands(CommandLine& cl);                               // list, show, calc, copy
void AddDeviceCommands(CommandLine& cl, model::Session& session);    // words, reset, measure-once
void AddWorkflowCommands(CommandLine& cl, model::Session& session);  // read, send, password
void AddRecordCommand(CommandLine& cl, model::Session& session);     // record
void AddModeCommands(CommandLine& cl, model::Session& session);      // simulate, adjust
void AddPortsCommand(CommandLine& cl, model::Session& session);      // ports

// Parses a decimal or 0x-hex integer; false when it is not one.
bool ParseInt(const std::string& text, long& out);

// A check for an option or argument: a decimal or 0x-hex integer from lo to
// hi; `what` completes the message "takes ..." of a value outside.
CLI::Validator IntegerIn(long lo, long hi, const std::string& what);

// Converts a value that IntegerIn has checked.
long IntegerOf(const std::string& text);

}  // namespace cli
