#pragma once
// Shared pieces of the link tests: the popup recorder, a temporary program
// directory, the qd517-emu tool on a pseudo-terminal and a scripted device
// on a pseudo-terminal of our own for replies the emulator never gives.
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/popups.h"

namespace linktest {

using testsupport::ErrorCall;
using testsupport::RecordingPopups;

// A fresh directory under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The qd517-emu tool serving a virtual device on a pseudo-terminal. Every
// wait on it is bounded; the tool is stopped when the object goes.
class EmuTool {
 public:
  explicit EmuTool(const std::vector<std::string>& args = {});
  ~EmuTool();
  EmuTool(const EmuTool&) = delete;
  EmuTool& operator=(const EmuTool&) = delete;

  bool Started() const { return !pty_.empty(); }
  const std::string& Pty() const { return pty_; }
  // Sends one stdin command and waits until the tool has taken it.
  bool Command(const std::string& line);
  // The device's 128 memory words as the tool's "dump" prints them.
  bool Dump(std::vector<uint16_t>& words);

 private:
  bool ReadLine(std::string& line, std::chrono::milliseconds timeout);
  pid_t pid_ = -1;
  int in_ = -1;   // the tool's stdin
  int out_ = -1;  // the tool's stdout
  std::string pty_;
  std::string pending_;
};

// A device of our own on a pseudo-terminal: a thread reads five-byte
// requests from the master side and answers with what `reply` returns
// (nothing for an empty reply).
class ScriptedPty {
 public:
  using Reply = std::function<std::vector<uint8_t>(const uint8_t request[5])>;
  explicit ScriptedPty(Reply reply);
  ~ScriptedPty();
  ScriptedPty(const ScriptedPty&) = delete;
  ScriptedPty& operator=(const ScriptedPty&) = delete;
  const std::string& Path() const { return path_; }

 private:
  void Serve();
  Reply reply_;
  int master_ = -1;
  int slaveKeep_ = -1;  // keeps the pty alive while the program re-opens it
  std::string path_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A reply frame with its CRC.
std::vector<uint8_t> Frame(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);

// One run of the built qd517ctl in `dir`, bounded to 60 s; `input` is fed
// to its standard input.
struct CtlRun {
  int exitCode;
  std::string out;
  std::string err;
};
CtlRun Ctl(const TempDir& dir, const std::string& args, const std::string& input = "");
// The same for a command line of the shell's (a program and its arguments).
CtlRun Shell(const TempDir& dir, const std::string& line, const std::string& input = "");

// The whole of a file, empty when it cannot be read.
std::string ReadAll(const std::string& path);
// Request frames of one command in qd517-emu's frame log (--log), in order,
// each as the command byte in hex ("57" for a write).
std::vector<std::string> LoggedCommands(const std::string& log);
long Count(const std::vector<std::string>& commands, const std::string& command);

// qd517ctl started in the background, its output going to files in `dir`;
// killed when the object goes.
class Background {
 public:
  Background(const TempDir& dir, const std::vector<std::string>& args);
  ~Background();
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  bool Started() const { return pid_ > 0; }
  void Signal(int sig);
  // The exit code, or -1 when it has not ended within `most`.
  int Wait(std::chrono::seconds most);
  std::string Out() const { return ReadAll(out_); }
  std::string Err() const { return ReadAll(err_); }

 private:
  std::string out_, err_;
  pid_t pid_ = -1;
};

}  // namespace linktest
