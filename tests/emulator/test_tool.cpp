// qd517-emu as a program: it is started from the build's bin folder, talks
// over a real pseudo-terminal and its standard input and output, and ends on
// SIGTERM or when its input closes. Every wait is bounded.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "emulator/control.h"
#include "emulator/frames.h"

// Runs the built qd517-emu as a child process and checks it from outside. Tool starts it with
// pipes on its three standard streams, and its first output line gives the pty path, which has to
// be read before any command reply. Port opens that path, or the symbolic link to it, and
// exchanges five-byte frames while commands go in through standard input. The fixture gives each
// test its own temporary directory for links, memory files and logs. Memory files are compared
// with images built in-process by the emulator library.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace emutest;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kWait = 10s;  // generous: the suite may run under sanitizers, in parallel

// Binary mode keeps the bytes exact for the comparisons with FormatMemory. A file that can't be
// opened reads as an empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Reads what is there on fd within the time left until deadline.
bool ReadSome(int fd, std::string& into, SteadyClock::time_point deadline) {
  // The cast cuts to whole milliseconds, so a remainder below 1 ms already counts as expired.
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  pollfd p{fd, POLLIN, 0};
  // The check for time left comes first because poll takes a negative timeout as "wait forever". A
  // timeout and a poll error both return false.
  if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
  char buffer[4096];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n <= 0) return false;
  into.append(buffer, static_cast<size_t>(n));
  return true;
}

class Tool {
 public:
  explicit Tool(const std::vector<std::string>& args) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // The child drops the original pipe ends once they are duplicated. If it kept in[1], it would
    // hold its own input open and never see the end of file that CloseInput is meant to cause.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
      posix_spawn_file_actions_addclose(&actions, fd);
    const std::string program = std::string(QD_BIN_DIR) + "/qd517-emu";
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    // argv points into the strings of `all`, so `all` must not grow or go away before posix_spawn
    // has returned.
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends. With out[1] or err[1] still open here, reading would
    // not reach end of file after the tool has exited.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    stdin_ = in[1];
    stdout_ = out[0];
    stderr_ = err[0];
  }

  ~Tool() {
    // A child already reaped by Wait is not signalled, since its process id may have been reused.
    // Otherwise waitpid after the kill leaves no zombie behind.
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    for (int fd : {stdin_, stdout_, stderr_})
      if (fd >= 0) close(fd);
  }

  bool Started() const { return pid_ > 0; }

  // The next line on the tool's standard output, without its newline.
  std::string Line() {
    // One deadline covers the whole line, however many pieces it arrives in. Text after the
    // newline stays in buffer_ for the next call.
    const auto deadline = SteadyClock::now() + kWait;
    while (buffer_.find('\n') == std::string::npos)
      if (!ReadSome(stdout_, buffer_, deadline)) return "<no line>";
    const auto end = buffer_.find('\n');
    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return line;
  }

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(write(stdin_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  void CloseInput() {
    close(stdin_);
    // The -1 keeps the destructor from closing the descriptor a second time.
    stdin_ = -1;
  }

  std::string Errors() {
    std::string text;
    // Each read gets a fresh second, so this ends at end of file or after one second without
    // output.
    while (ReadSome(stderr_, text, SteadyClock::now() + 1s)) {
    }
    return text;
  }

  // Exit status, or -1 when it did not end within the wait or died by a signal.
  int Wait() {
    const auto deadline = SteadyClock::now() + kWait;
    int status = 0;
    while (SteadyClock::now() < deadline) {
      // WNOHANG makes waitpid return 0 while the child still runs, so a hung tool can't block the
      // test beyond kWait.
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(10ms);
    }
    return -1;
  }

  void Signal(int sig) { kill(pid_, sig); }

  // Starts serving: the first line names the pty.
  std::string PtyPath() {
    const std::string line = Line();
    // Any other first line gives an empty path, which Port then fails to open.
    if (line.rfind("PTY ", 0) != 0) return {};
    return line.substr(4);
  }

 private:
  pid_t pid_ = -1;
  int stdin_ = -1, stdout_ = -1, stderr_ = -1;
  bool exited_ = false;
  std::string buffer_;
};

// The host's end of the line: the pty slave opened like a serial port.
class Port {
 public:
  // O_NOCTTY keeps the pty from becoming the test's controlling terminal. O_NONBLOCK leaves all
  // waiting to poll in ReadSome.
  explicit Port(const std::string& path) : fd_(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {
    termios tio{};
    if (fd_ >= 0 && tcgetattr(fd_, &tio) == 0) {
      // Frames are binary. Without raw mode the terminal layer could echo them, translate carriage
      // returns and hold bytes back until a newline.
      cfmakeraw(&tio);
      tcsetattr(fd_, TCSANOW, &tio);
    }
  }
  ~Port() {
    if (fd_ >= 0) close(fd_);
  }
  bool Open() const { return fd_ >= 0; }

  // Writes a request and collects up to 5 reply bytes within `wait`.
  Bytes Exchange(const Bytes& request, std::chrono::milliseconds wait = 3000ms) {
    if (write(fd_, request.data(), request.size()) != static_cast<ssize_t>(request.size()))
      return {};
    std::string got;
    const auto deadline = SteadyClock::now() + wait;
    // An unanswered request costs the full wait, which is why the tests that expect silence pass
    // 300 ms.
    while (got.size() < 5 && ReadSome(fd_, got, deadline)) {
    }
    return Bytes(got.begin(), got.end());
  }

 private:
  int fd_;
};

class EmuTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the string has to be writable and afterwards holds the
    // real name.
    std::string pattern = (fs::temp_directory_path() / "qd517emu.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
  // The address byte is twice the word number: 2 × 24 = 48 = 0x30.
  const Bytes readWord24 = Request('R', 0x30, 0, 0);
};

TEST_F(EmuTool, ServesFramesAndCommandsAndEndsOnSigterm) {
  const fs::path link = dir / "port";
  Tool tool({"--link", link.string()});
  ASSERT_TRUE(tool.Started());
  const std::string pty = tool.PtyPath();
  ASSERT_FALSE(pty.empty());
  EXPECT_EQ(fs::read_symlink(link).string(), pty);

  {
    Port port(link.string());
    ASSERT_TRUE(port.Open());
    // 0x4FFF is 20479, word 24 of a new default device.
    EXPECT_EQ(port.Exchange(readWord24), Bytes({0x52, 0x30, 0x4F, 0xFF, 0xB7}));
    EXPECT_EQ(port.Exchange(Request('W', 0x30, 0x12, 0x34)), Request('W', 0x30, 0x12, 0x34));
  }
  // The port closed and opened again is the same device.
  Port port(pty);
  ASSERT_TRUE(port.Open());
  EXPECT_EQ(port.Exchange(readWord24), Request('R', 0x30, 0x12, 0x34));

  tool.Send("drop 1");
  // Waiting for "ok" makes sure the fault is set before the next request goes out over the pty, a
  // separate channel.
  EXPECT_EQ(tool.Line(), "ok");
  EXPECT_TRUE(port.Exchange(readWord24, 300ms).empty());
  EXPECT_EQ(port.Exchange(readWord24).size(), 5u);

  tool.Send("word 24");
  EXPECT_EQ(tool.Line(), " 24 0x1234");
  EXPECT_EQ(tool.Line(), "ok");
  tool.Send("dump");
  emulator::MemoryImage expected = emulator::DefaultMemory({});
  expected[24] = 0x1234;
  std::string dump;
  // Line strips the newlines, so they are put back to compare the whole dump with FormatMemory.
  // The "ok" comes only after the last word.
  for (int i = 0; i < emulator::kWords; ++i) dump += tool.Line() + "\n";
  EXPECT_EQ(dump, emulator::FormatMemory(expected));
  EXPECT_EQ(tool.Line(), "ok");
  tool.Send("no such thing");
  EXPECT_EQ(tool.Line().rfind("error: ", 0), 0u);

  tool.Signal(SIGTERM);
  EXPECT_EQ(tool.Wait(), 0);
  // symlink_status looks at the link itself. Following it would report a leftover link as absent
  // once its pty is gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
}

TEST_F(EmuTool, HelpListsTheStandardInputCommands) {
  FILE* pipe = popen((std::string(QD_BIN_DIR) + "/qd517-emu --help").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[512];
  // Reads to end of file before pclose, so the tool can't stall on a full pipe or lose its reader.
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(out.rfind("usage: qd517-emu", 0), 0u) << out;
  EXPECT_NE(out.find(emulator::CommandHelp()), std::string::npos) << out;
}

TEST_F(EmuTool, MemoryFileRoundTrip) {
  const fs::path memory = dir / "memory.txt";
  {
    Tool tool({"--memory", memory.string(), "--variant", "QD517-0", "--input", "1.5mA"});
    Port port(tool.PtyPath());
    ASSERT_TRUE(port.Open());
    EXPECT_EQ(port.Exchange(Request('W', 0x30, 0xAB, 0xCD)).size(), 5u);
    tool.CloseInput();  // ends it like SIGTERM
    // The file is read only after the tool has ended, so a save made on the way out is included.
    EXPECT_EQ(tool.Wait(), 0);
  }
  emulator::Options options;
  options.tripOutput = false;
  options.input100mA = false;
  emulator::MemoryImage expected = emulator::DefaultMemory(options);
  expected[24] = 0xABCD;
  EXPECT_EQ(ReadText(memory), emulator::FormatMemory(expected));

  Tool again({"--memory", memory.string()});  // the file wins over the variant
  Port port(again.PtyPath());
  ASSERT_TRUE(port.Open());
  EXPECT_EQ(port.Exchange(readWord24), Request('R', 0x30, 0xAB, 0xCD));
  // Word 19 sits at address 2 × 19 = 0x26. This start names no input, and the default would give
  // 10000, so 150 can only come from the file.
  EXPECT_EQ(port.Exchange(Request('R', 0x26, 0, 0)),
            Request('R', 0x26, 0x00, 0x96));  // word 19 = 150
  again.Send("quit");
  EXPECT_EQ(again.Line(), "ok");
  EXPECT_EQ(again.Wait(), 0);
  EXPECT_EQ(ReadText(memory), emulator::FormatMemory(expected));
}

TEST_F(EmuTool, RefusesADamagedMemoryFileAndAForeignLink) {
  const fs::path memory = dir / "memory.txt";
  std::string damaged = emulator::FormatMemory(emulator::DefaultMemory({}));
  // Half of a valid dump stands for a file cut off in the middle.
  damaged.resize(damaged.size() / 2);
  { std::ofstream(memory, std::ios::binary) << damaged; }
  Tool tool({"--memory", memory.string()});
  EXPECT_EQ(tool.Wait(), 2);
  // What the tool wrote before exiting stays in the pipe, so it can still be read after Wait.
  EXPECT_NE(tool.Errors().find("memory.txt"), std::string::npos);
  EXPECT_EQ(ReadText(memory), damaged);  // not overwritten with anything

  const fs::path file = dir / "port";
  { std::ofstream(file) << "keep me"; }
  Tool linked({"--link", file.string()});
  EXPECT_EQ(linked.Wait(), 2);
  EXPECT_NE(linked.Errors().find("not a symbolic link"), std::string::npos);
  EXPECT_EQ(ReadText(file), "keep me");

  Tool wrong({"--variant", "QD517-9"});
  EXPECT_EQ(wrong.Wait(), 2);
}

TEST_F(EmuTool, LineTimingAndLog) {
  const fs::path log = dir / "frames.log";
  Tool tool({"--line-timing", "--log", log.string()});
  Port port(tool.PtyPath());
  ASSERT_TRUE(port.Open());
  const auto start = SteadyClock::now();
  EXPECT_EQ(port.Exchange(readWord24).size(), 5u);
  // Five request bytes and five reply bytes take ten byte times, about 83.3 ms. The clock starts
  // before the write, so the measured time can't come out too short.
  EXPECT_GE(SteadyClock::now() - start, 10 * emulator::kByteTime);
  Bytes bad = readWord24;
  // XOR with a nonzero value always changes the CRC byte, so this frame can't pass the check.
  bad[4] ^= 0x55;
  EXPECT_TRUE(port.Exchange(bad, 300ms).empty());
  tool.Signal(SIGTERM);
  EXPECT_EQ(tool.Wait(), 0);

  std::istringstream lines(ReadText(log));
  std::string first, second, third;
  std::getline(lines, first);
  std::getline(lines, second);
  // Two requests give exactly two log lines, the refused one included.
  EXPECT_FALSE(std::getline(lines, third));
  EXPECT_NE(first.find("52 30 00 00 01 crc-ok answered"), std::string::npos) << first;
  EXPECT_NE(second.find("crc-bad unanswered"), std::string::npos) << second;
}

}  // namespace
