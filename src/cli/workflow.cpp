// qd517ctl commands that move a whole configuration or change the device
// password: the same receive, send and password steps as the program, with
// the questions asked at the terminal instead of in popups.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "cli/popups.h"
#include "cli/records.h"
#include "cli/session.h"
#include "model/konfig.h"
#include "model/options.h"
#include "password/passwort.h"
#include "runtime/texts_en.h"
#include "shell/transfer.h"

namespace cli {

namespace {

// The controlling terminal, for questions that must not come from a pipe.
class Terminal {
 public:
  Terminal() : fd_(::open("/dev/tty", O_RDWR | O_CLOEXEC)) {}
  ~Terminal() {
    if (fd_ >= 0) ::close(fd_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  bool Present() const { return fd_ >= 0; }

  // Shows the prompt and reads one line into `line` (size bytes), without
  // echo when asked. False when nothing could be read.
  bool Ask(const char* prompt, char* line, int size, bool echo) {
    if (fd_ < 0 || size < 2) return false;
    if (::write(fd_, prompt, std::strlen(prompt)) < 0) return false;
    termios saved{};
    const bool quiet = !echo && ::tcgetattr(fd_, &saved) == 0;
    if (quiet) {
      termios silent = saved;
      silent.c_lflag &= static_cast<tcflag_t>(~ECHO);
      ::tcsetattr(fd_, TCSAFLUSH, &silent);
    }
    const bool ok = ReadLine(fd_, line, size);
    if (quiet) {
      ::tcsetattr(fd_, TCSAFLUSH, &saved);
      if (::write(fd_, "\n", 1) < 0) {
        // The answer is read; a lost line end on the terminal changes nothing.
      }
    }
    return ok;
  }

  // Reads one line byte by byte, so nothing after it is taken from the
  // stream; the line end is dropped and a longer line is cut to size - 1.
  static bool ReadLine(int fd, char* line, int size) {
    int n = 0;
    char c = 0;
    bool any = false;
    while (::read(fd, &c, 1) == 1) {
      any = true;
      if (c == '\n') break;
      if (c != '\r' && n < size - 1) line[n++] = c;
    }
    line[n] = '\0';
    c = 0;
    return any;
  }

 private:
  int fd_;
};

// How this run answers: --yes answers every warning yes; --password-stdin
// takes the passwords line by line from standard input; otherwise the
// terminal is asked, and without one the question is answered no.
struct Answers {
  bool yes = false;
  bool passwordFromStdin = false;
};
Answers answers;

class AskingPopups final : public runtime::Popups {
 public:
  int Error(int kind, int number, float value) override {
    return printer_.Error(kind, number, value);
  }
  int Warning(int kind, int number) override {
    namespace en = runtime::texts_en;
    const char* text = number == 0 || number == 1 ? en::kWarningMessage[number] : "";
    const char* title = kind == 0 || kind == 1 ? en::kWarningKind[kind] : "";
    if (answers.yes) {
      std::fprintf(stderr, "qd517ctl: %s: %s (answered yes)\n", title, text);
      return 1;
    }
    Terminal tty;
    char line[16] = {};
    std::string prompt = std::string("qd517ctl: ") + title + ": " + text + " [y/N] ";
    if (!tty.Present() || !tty.Ask(prompt.c_str(), line, sizeof line, true)) {
      std::fprintf(stderr, "qd517ctl: %s: %s (answered no; --yes answers yes)\n", title, text);
      return 0;
    }
    return line[0] == 'y' || line[0] == 'Y' ? 1 : 0;
  }
  void TransferWindow(int operation, int percent, double delay) override {
    printer_.TransferWindow(operation, percent, delay);
  }

 private:
  StderrPopups printer_;
};

// One password line, from standard input or the terminal without echo.
int AskOne(const char* prompt, char* text, int size) {
  if (answers.passwordFromStdin) return Terminal::ReadLine(STDIN_FILENO, text, size) ? 1 : 0;
  Terminal tty;
  if (!tty.Present()) {
    std::fprintf(stderr, "qd517ctl: the device asks for its password, and there is no terminal "
                         "to ask at (use --password-stdin)\n");
    return 0;
  }
  return tty.Ask(prompt, text, size, false) ? 1 : 0;
}

int AskPassword(char* text, int size) { return AskOne("Device password: ", text, size); }

int AskNewPassword(char* first, char* second, int size) {
  return AskOne("New password: ", first, size) && AskOne("New password again: ", second, size)
             ? 1
             : 0;
}

// Installs the popups and prompts of a device workflow for its lifetime.
class Workflow {
 public:
  Workflow(bool yes, bool passwordFromStdin) {
    answers = {yes, passwordFromStdin};
    runtime::SetPopups(&popups_);
    password::SetPrompts({&AskPassword, &AskNewPassword});
  }
  ~Workflow() {
    password::SetPrompts({});
    runtime::SetPopups(nullptr);
  }
  Workflow(const Workflow&) = delete;
  Workflow& operator=(const Workflow&) = delete;

 private:
  AskingPopups popups_;
};

}  // namespace

int CmdRead(const Args& argsIn) {
  Args args = argsIn;
  if (!ChoosePort(args)) return kExitUsage;
  std::string out;
  const bool toFile = TakeOption(args, "--out", out);
  const bool append = TakeFlag(args, "--append");
  if (append && !toFile) return Usage("read: --append goes with --out FILE");
  if (toFile && out.empty()) return Usage("read: --out needs a FILE");
  if (!NoMoreArgs(args)) return kExitUsage;

  Workflow workflow(false, false);
  if (!shell::ReceiveConfiguration()) return kExitLink;
  if (!toFile) {
    PrintRecord(model::Save);
    return kExitOk;
  }
  const files::FileResult r = StoreRecord(out, append, model::Save, model::TripSupport);
  return r == files::FileResult::Ok ? kExitOk : FileFailure(out, r, 0);
}

int CmdSend(const Args& argsIn) {
  Args args = argsIn;
  if (!ChoosePort(args)) return kExitUsage;
  const bool yes = TakeFlag(args, "--yes");
  const bool passwordFromStdin = TakeFlag(args, "--password-stdin");
  files::LoadedConfig loaded;
  int exitCode = kExitOk;
  if (!LoadPicked("send", args, false, loaded, exitCode)) return exitCode;

  // As if the file had been opened in the program: its configuration is the
  // one sent, and its device type stands for the trip option during the
  // checks. The settings file changes only where a send itself changes it.
  model::Save = loaded.record;
  model::TripSupport = loaded.tripSupport;
  Workflow workflow(yes, passwordFromStdin);
  switch (shell::SendConfiguration()) {
    case shell::SendResult::Sent:
      return kExitOk;
    case shell::SendResult::WriteFailed:
      std::fprintf(stderr, "qd517ctl: send: the device may hold a partly written "
                           "configuration; send it again\n");
      return kExitLink;
    case shell::SendResult::NotStarted:
    case shell::SendResult::Aborted:
      break;
  }
  std::fprintf(stderr, "qd517ctl: send: nothing was written\n");
  return kExitLink;
}

int CmdPassword(const Args& argsIn) {
  Args args = argsIn;
  if (!ChoosePort(args)) return kExitUsage;
  const bool passwordFromStdin = TakeFlag(args, "--password-stdin");
  if (args.empty()) return Usage("password takes activate, deactivate or change");
  const std::string action = args.front();
  args.erase(args.begin());
  if (!NoMoreArgs(args)) return kExitUsage;

  Workflow workflow(false, passwordFromStdin);
  int wrote = 0;
  if (action == "activate") {
    wrote = password::SetProtection(1);
  } else if (action == "deactivate") {
    wrote = password::SetProtection(0);
  } else if (action == "change") {
    wrote = password::ChangePassword();
  } else {
    return Usage("password takes activate, deactivate or change");
  }
  return wrote ? kExitOk : kExitLink;
}

}  // namespace cli
