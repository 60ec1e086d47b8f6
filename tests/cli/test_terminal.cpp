// qd517ctl at a password prompt on a real terminal, driven by a person's
// keys: a pseudo-terminal running dash, which (unlike bash) never repairs
// the terminal after a program, so whatever the tool leaves stays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "support/emu_tool.h"

namespace linktest {
namespace {

using namespace std::chrono_literals;

constexpr const char* kPrompt = "qd$ ";

// An interactive dash on a pseudo-terminal of its own.
class DashTerminal {
 public:
  DashTerminal() {
    pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      ::setenv("PS1", kPrompt, 1);
      ::unsetenv("ENV");
      ::setenv("TERM", "dumb", 1);
      ::execl("/bin/dash", "dash", "-i", static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~DashTerminal() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  DashTerminal(const DashTerminal&) = delete;
  DashTerminal& operator=(const DashTerminal&) = delete;

  bool Started() const { return pid_ > 0 && master_ >= 0; }
  // Keys as typed.
  void Type(const std::string& keys) {
    [[maybe_unused]] const ssize_t n = ::write(master_, keys.data(), keys.size());
  }
  // What the terminal shows until `text` appears (bounded); all of it.
  std::string Until(const std::string& text, std::chrono::seconds most = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (seen_.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      seen_.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t at = seen_.find(text);
    if (at == std::string::npos) return "(not shown: " + text + ") " + seen_;
    std::string shown = seen_.substr(0, at + text.size());
    seen_.erase(0, at + text.size());
    return shown;
  }
  // The process group in the terminal's foreground (the running command).
  pid_t Foreground() const { return ::tcgetpgrp(master_); }

  // Runs a command line and gives its exit code and whether the terminal
  // echoes afterwards, as stty tells it from inside.
  struct After {
    std::string rc;
    bool echo;
  };
  After Check() {
    Until(kPrompt);
    // Quoted apart, so that the echo of the typed line does not match.
    Type("echo \"r\"\"c=$?\"; stty -a\n");
    Until("rc=");
    const std::string rc = Until("\r\n");
    const std::string stty = Until(kPrompt);
    return {rc.substr(0, rc.size() - 2),
            stty.find(" -echo ") == std::string::npos && stty.find(" echo ") != std::string::npos};
  }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  std::string seen_;
};

struct WayOut {
  const char* name;
  const char* keys;  // typed at the prompt, or none for a signal
  int signal;        // sent to the command instead
  const char* rc;    // exit code the shell reports
};
void PrintTo(const WayOut& c, std::ostream* os) {
  *os << c.name;
}
class PasswordPrompt : public ::testing::TestWithParam<WayOut> {};

// Whichever way the prompt is left, the terminal echoes again.
TEST_P(PasswordPrompt, EveryWayOutGivesTheEchoBack) {
  const WayOut& c = GetParam();
  DashTerminal term;
  ASSERT_TRUE(term.Started());
  term.Until(kPrompt);
  term.Type(std::string("'") + QD_BIN_DIR + "/qd517ctl' password activate --device emu:QD517-1\n");
  const std::string shown = term.Until("Device password: ");
  ASSERT_NE(shown.find("Device password: "), std::string::npos) << shown;
  if (c.signal) {
    ::kill(-term.Foreground(), c.signal);
  } else {
    term.Type(c.keys);
  }
  const auto after = term.Check();
  EXPECT_EQ(after.rc, c.rc);
  EXPECT_TRUE(after.echo);
}

INSTANTIATE_TEST_SUITE_P(Terminal, PasswordPrompt,
                         ::testing::Values(WayOut{"CtrlC", "\x03", 0, "130"},
                                           WayOut{"Sigterm", "", SIGTERM, "143"},
                                           WayOut{"EndOfInput", "\x04", 0, "1"},
                                           WayOut{"Typed", "wrong\n", 0, "1"}),
                         [](const auto& p) { return std::string(p.param.name); });

// Ctrl-C at the password prompt of a send stops the send, which says so,
// and nothing about a missing terminal.
TEST(PasswordPrompt, CtrlCAtTheSendsPromptSaysStoppedOnly) {
  TempDir dir;
  EmuTool tool;
  ASSERT_TRUE(tool.Started());
  const CtlRun protect =
      Ctl(dir, "password activate --password-stdin --device " + tool.Pty(), "\n");
  ASSERT_EQ(protect.exitCode, 0) << protect.err;
  const std::string file = dir.path() + "/device.qd5";
  const CtlRun read = Ctl(dir, "read --out " + file + " --device " + tool.Pty());
  ASSERT_EQ(read.exitCode, 0) << read.err;

  DashTerminal term;
  ASSERT_TRUE(term.Started());
  term.Until(kPrompt);
  term.Type(std::string("'") + QD_BIN_DIR + "/qd517ctl' send '" + file + "' --yes --device " +
            tool.Pty() + "\n");
  const std::string asked = term.Until("Device password: ");
  ASSERT_NE(asked.find("Device password: "), std::string::npos) << asked;
  term.Type("\x03");
  const std::string told = term.Until(kPrompt);
  EXPECT_NE(told.find("stopped"), std::string::npos) << told;
  EXPECT_EQ(told.find("no terminal"), std::string::npos) << told;
  term.Type("echo \"r\"\"c=$?\"; stty -a\n");
  term.Until("rc=");
  EXPECT_EQ(term.Until("\r\n"), "1\r\n");
  const std::string stty = term.Until(kPrompt);
  EXPECT_EQ(stty.find(" -echo "), std::string::npos) << stty;
}

}  // namespace
}  // namespace linktest
