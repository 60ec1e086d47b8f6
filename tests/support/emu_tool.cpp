#include "support/emu_tool.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "emulator/qd517.h"

extern char** environ;

namespace linktest {

namespace {
constexpr auto kToolStart = std::chrono::seconds(10);
constexpr auto kToolAnswer = std::chrono::seconds(10);
}  // namespace

TempDir::TempDir() {
  // mkdtemp writes the final name over the X's in place, so it needs a modifiable string. If it
  // fails, path_ stays empty and the destructor removes nothing.
  std::string pattern = (std::filesystem::temp_directory_path() / "qd-link-XXXXXX").string();
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

// ---- qd517-emu ------------------------------------------------------------------

EmuTool::EmuTool(const std::vector<std::string>& args) {
  int toTool[2];
  int fromTool[2];
  // Close-on-exec keeps the tool from inheriting our pipe ends; holding the write end of its own
  // stdin, it would never see that input end. The copies made on 0 and 1 below do not carry the
  // flag.
  if (pipe2(toTool, O_CLOEXEC) != 0) return;
  if (pipe2(fromTool, O_CLOEXEC) != 0) {
    close(toTool[0]);
    close(toTool[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toTool[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromTool[1], 1);
  const std::string exe = std::string(QD_BIN_DIR) + "/qd517-emu";
  std::vector<std::string> words{exe};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers refer into words, which must not change from here until the spawn.
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const int rc = posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With our copy of the tool's output end still open, reading out_ would never report the end of
  // the stream.
  close(toTool[0]);
  close(fromTool[1]);
  in_ = toTool[1];
  out_ = fromTool[0];
  if (rc != 0) {
    // With no child there is nothing to wait for or kill; the destructor still closes both pipes.
    pid_ = -1;
    return;
  }
  std::string line;
  // Other lines before the announcement are skipped, and the time limit applies to each line anew.
  // "PTY /dev/pts/3" leaves "/dev/pts/3"; without such a line Started() stays false.
  while (ReadLine(line, kToolStart)) {
    if (line.rfind("PTY ", 0) == 0) {
      pty_ = line.substr(4);
      break;
    }
  }
}

EmuTool::~EmuTool() {
  if (in_ >= 0) {
    [[maybe_unused]] auto n = write(in_, "quit\n", 5);
    close(in_);
  }
  if (pid_ > 0) {
    // Give the tool a moment to end by itself, then make sure it does.
    int st = 0;
    // Up to 200 waits of 10 ms, about two seconds. If the loop has already collected the child,
    // the next waitpid returns -1 instead of 0 and nothing is killed.
    for (int i = 0; i < 200 && waitpid(pid_, &st, WNOHANG) == 0; ++i) usleep(10'000);
    if (waitpid(pid_, &st, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &st, 0);
    }
  }
  if (out_ >= 0) close(out_);
}

// The deadline is set once, so output arriving in bits cannot extend it. One read may bring
// several lines: from "a\nb\nc" the first call returns "a", the next returns "b" without reading,
// and "c" waits for its line feed.
bool EmuTool::ReadLine(std::string& line, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const size_t nl = pending_.find('\n');
    if (nl != std::string::npos) {
      line = pending_.substr(0, nl);
      pending_.erase(0, nl + 1);
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || out_ < 0) return false;
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buf[512];
    const ssize_t n = read(out_, buf, sizeof buf);
    if (n <= 0) return false;
    pending_.append(buf, static_cast<size_t>(n));
  }
}

bool EmuTool::Command(const std::string& line) {
  const std::string text = line + "\n";
  if (in_ < 0 || write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    return false;
  std::string answer;
  while (ReadLine(answer, kToolAnswer)) {
    if (answer == "ok") return true;
    if (answer.rfind("error:", 0) == 0) return false;
  }
  return false;
}

bool EmuTool::Dump(std::vector<uint16_t>& words) {
  const std::string text = "dump\n";
  if (in_ < 0 || write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    return false;
  // A value counts only if its index is the next one expected: with two words held, a line for
  // index 3 is skipped. An "ok" before 128 words gives false and leaves the partial list.
  words.clear();
  std::string answer;
  while (ReadLine(answer, kToolAnswer)) {
    if (answer == "ok") return words.size() == 128;
    int index = 0;
    unsigned value = 0;
    if (std::sscanf(answer.c_str(), "%d 0x%x", &index, &value) == 2 &&
        index == static_cast<int>(words.size()))
      words.push_back(static_cast<uint16_t>(value));
  }
  return false;
}

// ---- scripted device ------------------------------------------------------------

ScriptedPty::ScriptedPty(Reply reply) : reply_(std::move(reply)) {
  char name[128] = {};
  int slave = -1;
  if (openpty(&master_, &slave, name, nullptr, nullptr) != 0) return;
  termios t{};
  tcgetattr(slave, &t);
  // Raw mode stops the terminal from echoing, translating bytes or holding them back until a line
  // ends, which would spoil binary frames.
  cfmakeraw(&t);
  tcsetattr(slave, TCSANOW, &t);
  slaveKeep_ = slave;
  path_ = name;
  thread_ = std::thread([this] { Serve(); });
}

ScriptedPty::~ScriptedPty() {
  // The thread is joined before the descriptors it uses are closed.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (slaveKeep_ >= 0) close(slaveKeep_);
  if (master_ >= 0) close(master_);
}

// A request may arrive in pieces, say three bytes and then two, and is answered only when all five
// are there. The 20 ms poll lets the loop notice stop_. reply_ runs on this thread, so state it
// shares with the test needs synchronizing.
void ScriptedPty::Serve() {
  uint8_t request[5];
  size_t have = 0;
  while (!stop_) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
    const ssize_t n = read(master_, request + have, sizeof request - have);
    if (n <= 0) continue;
    have += static_cast<size_t>(n);
    if (have < sizeof request) continue;
    have = 0;
    const auto answer = reply_(request);
    if (!answer.empty()) {
      [[maybe_unused]] const auto w = write(master_, answer.data(), answer.size());
    }
  }
}

std::vector<uint8_t> Frame(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  std::vector<uint8_t> f{b0, b1, b2, b3, 0};
  f[4] = emulator::Crc8(f.data(), 4);
  return f;
}

CtlRun Ctl(const TempDir& dir, const std::string& args, const std::string& input) {
  return Shell(dir, "'" QD_BIN_DIR "/qd517ctl' " + args, input);
}

CtlRun Shell(const TempDir& dir, const std::string& line, const std::string& input) {
  const std::string errFile = dir.path() + "/stderr.txt";
  const std::string inFile = dir.path() + "/stdin.txt";
  if (FILE* f = std::fopen(inFile.c_str(), "w")) {
    std::fwrite(input.data(), 1, input.size(), f);
    std::fclose(f);
  }
  // The timeout and the redirections are wrapped around line, which therefore has to be a single
  // command. Input comes from a file, so feeding it cannot block against reading the output.
  const std::string command =
      "cd '" + dir.path() + "' && timeout 60 " + line + " <'" + inFile + "' 2>'" + errFile + "'";
  CtlRun run{-1, {}, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buf[512];
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
  // pclose waits for the command to end, so the error file is complete when it is read below. A
  // command that did not exit normally is reported as -1.
  const int st = pclose(pipe);
  run.exitCode = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  if (FILE* f = std::fopen(errFile.c_str(), "r")) {
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) run.err.append(buf, n);
    std::fclose(f);
  }
  return run;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> LoggedCommands(const std::string& log) {
  std::vector<std::string> commands;
  std::istringstream in(ReadAll(log));
  for (std::string time, command, rest; in >> time >> command && std::getline(in, rest);)
    commands.push_back(command);
  return commands;
}

long Count(const std::vector<std::string>& commands, const std::string& command) {
  return std::count(commands.begin(), commands.end(), command);
}

Background::Background(const TempDir& dir, const std::vector<std::string>& args)
    : out_(dir.path() + "/bg.out"), err_(dir.path() + "/bg.err") {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> words{std::string(QD_BIN_DIR) + "/qd517ctl"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

Background::~Background() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void Background::Signal(int sig) {
  kill(pid_, sig);
}

int Background::Wait(std::chrono::seconds most) {
  const auto deadline = std::chrono::steady_clock::now() + most;
  int st = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid_, &st, WNOHANG) == pid_) {
      pid_ = -1;
      return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

}  // namespace linktest
