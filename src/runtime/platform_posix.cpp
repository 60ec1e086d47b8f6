// The platform services on Linux and other POSIX systems.
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "runtime/platform.h"

namespace runtime::platform {

std::string ExecutableDir() {
  std::error_code ec;
  // The link exists on Linux; where it cannot be read, the error leads to the working folder.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec).string();
  return exe.parent_path().string();
}

std::string SerialPortName(int n) {
  return "/dev/ttyS" + std::to_string(n - 1);
}

bool LocalTime(std::time_t t, std::tm& out) {
  return localtime_r(&t, &out) != nullptr;
}

void SecureWipe(void* buffer, std::size_t size) {
  explicit_bzero(buffer, size);
}

int CreateNewFile(const std::string& path, bool& exists) {
  // O_EXCL makes the test for an existing name and the creation one step, so no other process can
  // slip a file in between.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  exists = fd < 0 && errno == EEXIST;
  return fd;
}

int OpenRegularFile(const std::string& path, FileAccess access, int* error) {
  // O_NONBLOCK keeps the open from waiting on a pipe, and O_NOCTTY keeps a terminal from becoming
  // the process's controlling one.
  int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  if (access == FileAccess::Read) flags |= O_RDONLY;
  if (access != FileAccess::Read) flags |= O_WRONLY | O_CREAT;
  if (access == FileAccess::Append) flags |= O_APPEND;
  int fd;
  do {
    fd = ::open(path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // A pipe opened for writing with no reader says ENXIO: no regular file.
    *error = errno == ENXIO ? kNotRegularFile : errno;
    return -1;
  }
  // Zeroed so that a failed fstat does not look like a folder below.
  struct stat st {};
  // Asked of the open descriptor, so the answer holds for the very file opened even if the path is
  // changed meanwhile. A folder or a pipe can be opened for reading without an error and is turned
  // away here.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    *error = S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
    return -1;
  }
  // Regular files never block; the flag goes so that reads and writes are
  // the ordinary ones.
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    *error = errno;
    ::close(fd);
    return -1;
  }
  return fd;
}

int OpenRegularForWriting(const std::string& path) {
  int error = 0;
  const int fd = OpenRegularFile(path, FileAccess::Write, &error);
  // Emptied only after OpenRegularFile has accepted the file.
  if (fd >= 0 && ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::FILE* StreamOf(int handle, const char* mode) {
  return ::fdopen(handle, mode);
}

int OpenExistingForWriting(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
}

bool Rewind(int handle) {
  return ::lseek(handle, 0, SEEK_SET) == 0;
}

bool WriteAll(int handle, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(handle, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    // A write of nothing counts as failure; going on would loop forever.
    if (n <= 0) return false;
    // After 4 of 10 bytes are written, the next round starts at the fifth with 6 left.
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool SyncToDisk(int handle) {
  int rc = 0;
  do {
    rc = ::fdatasync(handle);
  } while (rc != 0 && errno == EINTR);
  // EINVAL means the descriptor is of a kind that cannot be synchronised, which counts as success.
  return rc == 0 || errno == EINVAL;
}

std::int64_t FileSize(int handle, bool& stream) {
  // The size is found by seeking, so the write position is at the end of the file afterwards.
  const off_t end = ::lseek(handle, 0, SEEK_END);
  stream = end < 0 && errno == ESPIPE;
  return end < 0 ? -1 : static_cast<std::int64_t>(end);
}

bool TruncateTo(int handle, std::int64_t size) {
  // ftruncate leaves the position where it was; without the seek, a write after a cut would leave
  // a gap of zeros.
  return ::ftruncate(handle, static_cast<off_t>(size)) == 0 &&
         ::lseek(handle, static_cast<off_t>(size), SEEK_SET) >= 0;
}

bool CloseFile(int handle) {
  return handle >= 0 && ::close(handle) == 0;
}

int CopyHandle(int handle) {
  // Unlike dup, this sets close-on-exec on the copy. Both handles share one file position.
  return ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
}

void CopyPermissions(const std::string& model, int handle) {
  struct stat st {};
  // The mask keeps the permission, set-id and sticky bits and drops the file type.
  if (::stat(model.c_str(), &st) == 0) ::fchmod(handle, st.st_mode & 07777);
}

bool OwnedByThisUser(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && st.st_uid == ::geteuid();
}

void RestrictToOwner(int handle) {
  ::fchmod(handle, S_IRUSR | S_IWUSR);
}

bool MayWrite(const std::string& path) {
  return ::access(path.c_str(), W_OK) == 0;
}

unsigned long ProcessId() {
  return static_cast<unsigned long>(::getpid());
}

namespace {

// The signal that came while a prompt had the echo off; set by the handler
// below, which only notes it (the read it interrupts then ends).
volatile std::sig_atomic_t promptSignal = 0;

extern "C" void QdPlatformPromptSignal(int signo) {
  promptSignal = signo;
}

// The signals that end a program by default and may come from the keyboard
// or from outside while it waits at a prompt.
constexpr int kPromptSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// While it lives, those signals only end the read at the prompt; when it
// goes, each gets its earlier handling back.
class PromptSignals {
 public:
  PromptSignals() {
    promptSignal = 0;
    struct sigaction sa {};
    sa.sa_handler = &QdPlatformPromptSignal;
    sigemptyset(&sa.sa_mask);  // without SA_RESTART: the read ends at once
    for (std::size_t i = 0; i < std::size(kPromptSignals); ++i) {
      sigaction(kPromptSignals[i], nullptr, &old_[i]);
      // What is ignored stays ignored (a program started with nohup).
      if (old_[i].sa_handler != SIG_IGN) sigaction(kPromptSignals[i], &sa, nullptr);
    }
  }
  ~PromptSignals() {
    for (std::size_t i = 0; i < std::size(kPromptSignals); ++i)
      sigaction(kPromptSignals[i], &old_[i], nullptr);
  }
  PromptSignals(const PromptSignals&) = delete;
  PromptSignals& operator=(const PromptSignals&) = delete;
  static bool Came() { return promptSignal != 0; }
  static int Which() { return static_cast<int>(promptSignal); }

 private:
  struct sigaction old_[std::size(kPromptSignals)]{};
};

// False when nothing came: the end of input, or a read that a signal ended
// (stop, then, with what was typed so far dropped).
bool ReadLineFrom(int fd, char* line, int size, bool (*stop)() = nullptr) {
  int n = 0;
  char c = 0;
  bool any = false;
  while (!(stop && stop()) && ::read(fd, &c, 1) == 1) {
    any = true;
    if (c == '\n') break;
    if (c != '\r' && n < size - 1) line[n++] = c;
  }
  line[n] = '\0';
  c = 0;
  return any && !(stop && stop());
}

}  // namespace

Asked AskTerminal(const char* prompt, char* line, int size, bool echo) {
  if (size < 2) return Asked::NoAnswer;
  const int fd = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (fd < 0) return Asked::NoTerminal;
  Asked asked = Asked::NoTerminal;
  int signal = 0;
  {
    // Before the echo goes: no signal may find the terminal silent and
    // leave it so.
    PromptSignals signals;
    termios saved{};
    const bool quiet = !echo && ::tcgetattr(fd, &saved) == 0;
    // Silent before the prompt shows, and nothing typed is thrown away:
    // what is typed once the prompt is there is never echoed and never
    // lost, however fast it comes.
    if (quiet) {
      termios silent = saved;
      silent.c_lflag &= static_cast<tcflag_t>(~ECHO);
      ::tcsetattr(fd, TCSANOW, &silent);
    }
    if (::write(fd, prompt, std::strlen(prompt)) >= 0)
      asked =
          ReadLineFrom(fd, line, size, &PromptSignals::Came) ? Asked::Answered : Asked::NoAnswer;
    if (quiet) {
      ::tcsetattr(fd, TCSANOW, &saved);
      // The typed line end was not echoed; a lost one changes nothing.
      [[maybe_unused]] const ssize_t n = ::write(fd, "\n", 1);
    }
    signal = PromptSignals::Which();
  }
  ::close(fd);
  if (signal != 0) {
    // Handled now as it would have been without the prompt: the program
    // ends by it, or a long command's stop request notes it.
    std::memset(line, 0, static_cast<std::size_t>(size));
    ::raise(signal);
  }
  return asked;
}

bool ReadStdinLine(char* line, int size) {
  return size >= 2 && ReadLineFrom(STDIN_FILENO, line, size);
}

namespace {

// The type the language lets a signal handler write.
volatile std::sig_atomic_t stopRequested = 0;
// One pair of saved actions serves the process, so only one StopRequests may live at a time; a
// second would overwrite them with the first one's handler.
struct sigaction oldInt {};
struct sigaction oldTerm {};

extern "C" void QdPlatformStopSignal(int) {
  stopRequested = 1;
}

}  // namespace

// Without SA_RESTART, so that a wait in progress ends at once.
StopRequests::StopRequests() {
  // Cleared before the handlers go in, so that a signal arriving right after is not lost.
  stopRequested = 0;
  struct sigaction sa {};
  sa.sa_handler = &QdPlatformStopSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, &oldInt);
  sigaction(SIGTERM, &sa, &oldTerm);
}

StopRequests::~StopRequests() {
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGTERM, &oldTerm, nullptr);
}

bool StopRequests::Requested() {
  return stopRequested != 0;
}

}  // namespace runtime::platform
