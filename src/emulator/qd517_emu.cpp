// qd517-emu: serves a virtual QD517 on a pseudo-terminal, so that the program
// (or any other tool) can talk to it through a real serial driver.
//
// The first line on standard output is "PTY <path>". Standard input takes one
// command a line (see control.h); the tool ends when its standard input
// closes, on "quit", or on SIGTERM, SIGINT or SIGHUP, and then writes the
// memory file back and removes its link.
//
// The tool keeps the pty's slave side open itself: a client that closes the
// port and opens it again (the link does so during its retries) finds the
// same device, and the master never sees a hang-up.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/inotify.h>
#endif

#include "emulator/control.h"
#include "emulator/qd517.h"
#include "qd/version.h"

namespace {

using emulator::Clock;

constexpr size_t kMaxCommandLine = 4096;
constexpr size_t kMaxPendingOutput = 64 * 1024;  // replies no client takes

volatile sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) {
  stopSignal = signal;
}

struct Settings {
  emulator::Options device;
  std::vector<std::string> timing;  // control lines of the timing options, applied at start
  std::string link;
  std::string memory;
  std::string log;
};

void Usage(FILE* to) {
  std::fputs(
      "usage: qd517-emu [--variant QD517-1|QD517-0] [--ex] [--input 100mA|1.5mA]\n"
      "                 [--line-timing] [--demo] [--link PATH] [--memory FILE] [--log FILE]\n"
      "                 [--delay MS] [--random LOW HIGH SEED] [--busy parallel|queue|deaf]\n"
      "       qd517-emu --help | --version\n",
      to);
}

void Help() {
  Usage(stdout);
  std::fputs(
      "\nServes a virtual QD517 on a pseudo-terminal; the first line printed is\n"
      "\"PTY <path>\". Commands on standard input, one a line, each answered by \"ok\"\n"
      "or a line starting \"error:\" (the fault commands count requests the device\n"
      "would answer):\n",
      stdout);
  std::fputs(emulator::CommandHelp().c_str(), stdout);
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "qd517-emu: %s\n", message.c_str());
  return 2;
}

// Returns 0 when the arguments are sound, otherwise the exit status.
int ParseArguments(int argc, char** argv, Settings& s) {
  std::string variant = "QD517-1";
  std::string input = "100mA";
  bool ex = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--help") {
      Help();
      std::exit(0);
    } else if (arg == "--version") {
      std::printf("qd517-emu %s\n", qd::kVersion);
      std::exit(0);
    } else if (arg == "--ex") {
      ex = true;
    } else if (arg == "--line-timing") {
      s.device.lineTiming = true;
    } else if (arg == "--demo") {
      s.device.demo = true;
    } else if (hasValue && arg == "--variant") {
      variant = argv[++i];
    } else if (hasValue && arg == "--input") {
      input = argv[++i];
    } else if (hasValue && arg == "--link") {
      s.link = argv[++i];
    } else if (hasValue && arg == "--memory") {
      s.memory = argv[++i];
    } else if (hasValue && arg == "--log") {
      s.log = argv[++i];
    } else if (hasValue && (arg == "--delay" || arg == "--busy")) {
      s.timing.push_back(arg.substr(2) + " " + argv[++i]);
    } else if (i + 3 < argc && arg == "--random") {
      s.timing.push_back(std::string("random ") + argv[i + 1] + " " + argv[i + 2] + " " +
                         argv[i + 3]);
      i += 3;
    } else {
      Usage(stderr);
      return 2;
    }
  }
  // The variant word alone: options of the emu: port syntax are not taken here.
  if (variant.find(',') != std::string::npos ||
      !emulator::ParseVariant(variant + (ex ? ",ex" : "") + "," + input, s.device)) {
    Usage(stderr);
    return 2;
  }
  return 0;
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return !in.bad();
}

// Written beside the target and renamed over it, so that a failing write
// never leaves a half memory file behind.
bool WriteFileAtomically(const std::string& path, const std::string& text) {
  const std::string temp = path + ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

// Points `link` at the pty. Only a symlink may be replaced: a file or
// directory of that name belongs to someone else.
bool MakeLink(const std::string& link, const std::string& target, std::string& error) {
  struct stat st {};
  if (lstat(link.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
    error = link + " exists and is not a symbolic link";
    return false;
  }
  const std::string temp = link + ".tmp" + std::to_string(getpid());
  std::remove(temp.c_str());
  if (symlink(target.c_str(), temp.c_str()) != 0 || std::rename(temp.c_str(), link.c_str()) != 0) {
    error = "cannot make the link " + link + ": " + std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

// Removes the link only while it still points at our pty.
void RemoveLink(const std::string& link, const std::string& target) {
  char buffer[PATH_MAX];
  const ssize_t n = readlink(link.c_str(), buffer, sizeof buffer - 1);
  if (n > 0 && std::string(buffer, static_cast<size_t>(n)) == target) unlink(link.c_str());
}

struct Pty {
  int master = -1;
  int slave = -1;
  std::string path;
};

bool OpenPty(Pty& pty, std::string& error) {
  pty.master = posix_openpt(O_RDWR | O_NOCTTY);
  if (pty.master < 0 || grantpt(pty.master) != 0 || unlockpt(pty.master) != 0) {
    error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
    return false;
  }
  char name[PATH_MAX];
  if (ptsname_r(pty.master, name, sizeof name) != 0) {
    error = "cannot name the pseudo-terminal";
    return false;
  }
  pty.path = name;
  pty.slave = open(name, O_RDWR | O_NOCTTY);
  termios tio{};
  if (pty.slave < 0 || tcgetattr(pty.slave, &tio) != 0) {
    error = "cannot open " + pty.path;
    return false;
  }
  // Raw: no echo (the device would read its own replies), no line editing,
  // no translation of bytes; 1200 baud 8N1 as the device's line.
  cfmakeraw(&tio);
  cfsetispeed(&tio, B1200);
  cfsetospeed(&tio, B1200);
  tio.c_cflag |= CLOCAL | CREAD;
  if (tcsetattr(pty.slave, TCSANOW, &tio) != 0) {
    error = "cannot set " + pty.path + " to raw mode";
    return false;
  }
  fcntl(pty.master, F_SETFL, fcntl(pty.master, F_GETFL) | O_NONBLOCK);
  return true;
}

// A client opening the pty: the device sees the port opened (held replies
// go out). Linux tells through inotify; elsewhere nothing is held back.
int WatchOpens(const std::string& path) {
#ifdef __linux__
  const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd >= 0 && inotify_add_watch(fd, path.c_str(), IN_OPEN) < 0) {
    close(fd);
    return -1;
  }
  return fd;
#else
  (void)path;
  return -1;
#endif
}

struct Server {
  emulator::QD517& device;
  Pty& pty;
  int opens = -1;           // inotify descriptor, or -1
  std::string toHost;       // reply bytes due but not yet taken by the pty
  std::string commandLine;  // partial line from standard input
  bool stdinOpen = true;
  bool quit = false;
};

void TakeRequests(Server& s) {
  uint8_t buffer[256];
  for (;;) {
    const ssize_t n = read(s.pty.master, buffer, sizeof buffer);
    if (n <= 0) return;  // EAGAIN: all taken; EIO cannot happen while we hold the slave
    s.device.HostWrite(buffer, static_cast<size_t>(n), Clock::now());
  }
}

void PassReplies(Server& s) {
  uint8_t buffer[256];
  for (size_t n; (n = s.device.HostRead(buffer, sizeof buffer, Clock::now())) > 0;)
    s.toHost.append(reinterpret_cast<const char*>(buffer), n);
  if (s.toHost.size() > kMaxPendingOutput) s.toHost.erase(0, s.toHost.size() - kMaxPendingOutput);
  while (!s.toHost.empty()) {
    const ssize_t n = write(s.pty.master, s.toHost.data(), s.toHost.size());
    if (n <= 0) return;  // the slave's queue is full: POLLOUT tells when to go on
    s.toHost.erase(0, static_cast<size_t>(n));
  }
}

void TakeCommands(Server& s) {
  char buffer[1024];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n <= 0) {
    if (n == 0 || (errno != EINTR && errno != EAGAIN)) s.stdinOpen = false;
    return;
  }
  s.commandLine.append(buffer, static_cast<size_t>(n));
  for (size_t end; !s.quit && (end = s.commandLine.find('\n')) != std::string::npos;) {
    std::string line = s.commandLine.substr(0, end);
    s.commandLine.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string answer;
    s.quit = !emulator::Control(s.device, line, answer);
    std::fputs(answer.c_str(), stdout);
  }
  if (s.commandLine.size() > kMaxCommandLine) {
    s.commandLine.clear();
    std::fputs("error: command line too long\n", stdout);
  }
  std::fflush(stdout);
}

// Time until the next reply byte is due, or nullptr to wait for input only.
const timespec* Timeout(const emulator::QD517& device, timespec& ts) {
  const Clock::time_point next = device.NextByteTime();
  if (next == Clock::time_point::max()) return nullptr;
  const auto wait = std::max(next - Clock::now(), Clock::duration::zero());
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
  ts.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
  ts.tv_nsec = static_cast<long>(ns % 1'000'000'000);
  return &ts;
}

void TakeOpens(Server& s) {
  char buffer[4096];
  bool opened = false;
  while (read(s.opens, buffer, sizeof buffer) > 0) opened = true;
  if (opened) s.device.Connect(Clock::now());
}

void Serve(Server& s, const sigset_t& waitMask) {
  while (!s.quit && s.stdinOpen && stopSignal == 0) {
    pollfd fds[3] = {
        {s.pty.master, static_cast<short>(POLLIN | (s.toHost.empty() ? 0 : POLLOUT)), 0},
        {STDIN_FILENO, POLLIN, 0},
        {s.opens, POLLIN, 0}};
    timespec ts{};
    const int ready = ppoll(fds, s.opens >= 0 ? 3 : 2, Timeout(s.device, ts), &waitMask);
    if (ready < 0 && errno != EINTR) break;
    if (s.opens >= 0 && (fds[2].revents & POLLIN)) TakeOpens(s);
    if (fds[0].revents & POLLIN) TakeRequests(s);
    if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) TakeCommands(s);
    PassReplies(s);
  }
}

void LogFrame(FILE* log, Clock::time_point start, const emulator::QD517::Frame& f) {
  const double seconds = std::chrono::duration<double>(f.time - start).count();
  std::fprintf(log, "%10.3f %02X %02X %02X %02X %02X %s %s\n", seconds, f.request[0], f.request[1],
               f.request[2], f.request[3], f.request[4], f.crcOk ? "crc-ok" : "crc-bad",
               f.answered ? "answered" : "unanswered");
  std::fflush(log);
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (const int status = ParseArguments(argc, argv, settings)) return status;

  emulator::QD517 device(settings.device);
  for (const std::string& line : settings.timing) {
    std::string answer;
    emulator::Control(device, line, answer);
    if (answer.rfind("error:", 0) == 0) {
      Usage(stderr);
      return Fail(answer.substr(7, answer.size() - 8));
    }
  }
  if (!settings.memory.empty()) {
    std::string text, error;
    emulator::MemoryImage words{};
    struct stat st {};
    if (stat(settings.memory.c_str(), &st) == 0) {
      if (!ReadFile(settings.memory, text)) return Fail("cannot read " + settings.memory);
      if (!emulator::ParseMemory(text, words, error))
        return Fail(settings.memory + " is not a memory file (" + error + "); left untouched");
      device.SetMemory(words);
    }
  }

  FILE* log = nullptr;
  if (!settings.log.empty() && (log = std::fopen(settings.log.c_str(), "a")) == nullptr)
    return Fail("cannot open the log " + settings.log);
  const Clock::time_point start = Clock::now();
  if (log)
    device.onFrame = [log, start](const emulator::QD517::Frame& f) { LogFrame(log, start, f); };

  // The stop signals are held back except while waiting in ppoll, so that
  // one arriving between two looks at the flag still ends the wait, and one
  // arriving before the link is made still removes it.
  signal(SIGPIPE, SIG_IGN);
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigset_t stops, waitMask;
  sigemptyset(&stops);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    sigaction(sig, &action, nullptr);
    sigaddset(&stops, sig);
  }
  sigprocmask(SIG_BLOCK, &stops, &waitMask);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigdelset(&waitMask, sig);

  Pty pty;
  std::string error;
  if (!OpenPty(pty, error)) return Fail(error);
  if (!settings.link.empty() && !MakeLink(settings.link, pty.path, error)) return Fail(error);

  std::printf("PTY %s\n", pty.path.c_str());
  std::fflush(stdout);

  Server server{device, pty, WatchOpens(pty.path), {}, {}, true, false};
  Serve(server, waitMask);
  if (server.opens >= 0) close(server.opens);

  int status = 0;
  if (!settings.memory.empty() &&
      !WriteFileAtomically(settings.memory, emulator::FormatMemory(device.Memory()))) {
    std::fprintf(stderr, "qd517-emu: cannot write %s\n", settings.memory.c_str());
    status = 1;
  }
  if (!settings.link.empty()) RemoveLink(settings.link, pty.path);
  device.onFrame = nullptr;
  if (log) std::fclose(log);
  close(pty.slave);
  close(pty.master);
  return status;
}
