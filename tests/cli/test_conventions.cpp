// qd517ctl's conventions, run as a script runs it: the port options before
// or after the command, --version, help per command, "-" for the standard
// streams and the exit codes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/emu_tool.h"

namespace linktest {
namespace {

constexpr const char* kDevice = "emu:QD517-1,fast";

// Binary mode keeps the CR LF line ends as they are in the file. A file that cannot be opened
// gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are on disk before the next run of the tool opens the file.
void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// What qd517ctl prints with the file fed to it through a pipe.
std::string Piped(const std::string& file, const std::string& args) {
  // The file name is quoted for the shell, so it must not contain a single quote; args is left
  // unquoted and splits into words. The timeout ends a run that would wait for input forever, and
  // error output is dropped because only standard output is compared.
  const std::string command =
      "cat '" + file + "' | timeout 60 '" QD_BIN_DIR "/qd517ctl' " + args + " 2>/dev/null";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  // An empty result makes the caller's comparison with the real output fail, so a pipe that did
  // not start is noticed.
  if (!pipe) return out;
  char buf[512];
  // Appends by count, not as a C string, so a zero byte would not cut the output short. A read of
  // 0 bytes ends the loop.
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  pclose(pipe);
  return out;
}

// The help test goes through this list: a command named here must have a line in the general help
// and a help text of its own.
const std::vector<std::string> kCommands = {"list",  "show",     "calc",         "copy",
                                            "words", "reset",    "measure-once", "read",
                                            "send",  "password", "record"};

TEST(CliConventions, PortOptionsStandBeforeOrAfterTheCommand) {
  TempDir dir;
  const std::string want = " 16 0x8000\n 17 0x2710\n";
  // The same request in four spellings, with the option first, in the middle, last, and joined by
  // an equals sign. The output must not depend on which was used.
  for (const std::string& args : {"--device " + std::string(kDevice) + " words 16 2",
                                  "words --device " + std::string(kDevice) + " 16 2",
                                  "words 16 2 --device " + std::string(kDevice),
                                  "words 16 2 --device=" + std::string(kDevice)}) {
    const CtlRun r = Ctl(dir, args);
    EXPECT_EQ(r.exitCode, 0) << args << "\n" << r.err;
    EXPECT_EQ(r.out, want) << args;
  }
  // Refused here are the port numbers 17 and 0, a port that is no number, a port together with a
  // device, an empty device name, and port options on list and show, which work on a file.
  for (const char* bad : {"--port 17 words 16 2", "words 16 2 --port 0", "--port x reset",
                          "--port 1 reset --device emu:QD517-1", "reset --device=",
                          "--device emu:QD517-1 list x.qd5", "show x.qd5 --port 1"}) {
    const CtlRun r = Ctl(dir, bad);
    EXPECT_EQ(r.exitCode, 2) << bad;
    // Usage goes to the error stream only, so a script that captures the output does not take it
    // for data.
    EXPECT_EQ(r.out, "") << bad;
    EXPECT_NE(r.err.find("Usage: qd517ctl"), std::string::npos) << bad << "\n" << r.err;
  }
}

TEST(CliConventions, VersionHelpAndExitCodes) {
  TempDir dir;
  const CtlRun version = Ctl(dir, "--version");
  EXPECT_EQ(version.exitCode, 0);
  // The whole output has to match, so the version is exactly one line with nothing before or after
  // it.
  EXPECT_TRUE(std::regex_match(version.out, std::regex(R"(qd517ctl \d+\.\d+\S*\n)")))
      << version.out;

  const CtlRun help = Ctl(dir, "--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_NE(help.out.find("Exit codes: 0 success, 1 the device or a file failed"),
            std::string::npos);
  EXPECT_NE(help.out.find("2 the command line is wrong"), std::string::npos);
  for (const auto& c : kCommands) {
    // The line start and two blanks tie the match to the command table, so a name inside running
    // text does not count. The blank behind it keeps a longer name with the same beginning from
    // matching.
    EXPECT_NE(help.out.find("\n  " + c + " "), std::string::npos) << c;
    const CtlRun own = Ctl(dir, c + " --help");
    EXPECT_EQ(own.exitCode, 0) << c;
    EXPECT_NE(own.out.find("Usage: qd517ctl " + c + " "), std::string::npos) << own.out;
    EXPECT_NE(own.out.find("Exit codes: 0 success"), std::string::npos) << c;
    const CtlRun asked = Ctl(dir, "help " + c);
    EXPECT_EQ(asked.exitCode, 0) << c;
    EXPECT_EQ(asked.out, own.out) << c;
  }
  EXPECT_EQ(Ctl(dir, "help").out, help.out);

  // Nothing, a command that does not exist, or help about one: usage errors.
  for (const char* bad : {"", "frobnicate", "help frobnicate", "--bogus", "words 1 2 3"}) {
    const CtlRun r = Ctl(dir, bad);
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_EQ(r.out, "") << bad;
    EXPECT_NE(r.err.find("Usage: qd517ctl"), std::string::npos) << bad << "\n" << r.err;
  }
  // A device that is not there is a failure of the device, not of the usage.
  EXPECT_EQ(Ctl(dir, "reset --device " + dir.path() + "/no-such-tty").exitCode, 1);
}

// A mistyped command is named, with the command it was probably meant to
// be; the port options may stand before it.
TEST(CliConventions, AMistypedCommandIsNamedWithTheLikelyOne) {
  TempDir dir;
  struct Case {
    const char* args;
    const char* said;
  };
  for (const Case& c :
       {Case{"word 0 1", "unknown command 'word' (did you mean 'words'?)"},
        Case{"wrods 0 1", "unknown command 'wrods' (did you mean 'words'?)"},
        Case{"--device emu:QD517-1 shwo x.qd5", "unknown command 'shwo' (did you mean 'show'?)"},
        Case{"--port=2 pasword activate", "unknown command 'pasword' (did you mean 'password'?)"},
        Case{"frobnicate", "unknown command 'frobnicate'\n"},
        Case{"help word", "there is no command 'word' (did you mean 'words'?)"}}) {
    const CtlRun r = Ctl(dir, c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args;
    EXPECT_NE(r.err.find(std::string("qd517ctl: ") + c.said), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("subcommand is required"), std::string::npos) << r.err;
  }
}

// A file that cannot be used is told with the system's reason: missing, a
// folder, or not the user's to read or write.
TEST(CliConventions, AFileThatCannotBeOpenedSaysWhy) {
  TempDir dir;
  const std::string d = dir.path();
  struct Case {
    std::string args;
    std::string said;
  };
  const std::vector<Case> cases = {
      {"show " + d + "/none.qd5",
       d + "/none.qd5: The file cannot be opened. (No such file or directory)"},
      {"list " + d, d + ": The file cannot be opened. (Is a directory)"},
      {"show " + d, d + ": The file cannot be opened. (Is a directory)"},
      {"csv " + d + "/none.dat",
       d + "/none.dat: The file cannot be opened. (No such file or directory)"},
      {"read --out " + d + "/no/folder/x.qd5 --device " + std::string(kDevice),
       d + "/no/folder/x.qd5: The file cannot be opened. (No such file or directory)"},
  };
  for (const Case& c : cases) {
    const CtlRun r = Ctl(dir, c.args);
    EXPECT_EQ(r.exitCode, 1) << c.args;
    EXPECT_NE(r.err.find("qd517ctl: " + c.said), std::string::npos) << c.args << "\n" << r.err;
  }
  // Refused by its permissions (as another user where the tests run as root).
  const std::string locked = d + "/locked.qd5";
  ASSERT_EQ(Ctl(dir, "read --out " + locked + " --device " + std::string(kDevice)).exitCode, 0);
  ::chmod(locked.c_str(), 0600);
  ::chmod(d.c_str(), 0755);
  std::string as;
  if (::geteuid() == 0) {
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setpriv";
    as = "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
  } else {
    ::chmod(locked.c_str(), 0);
  }
  const CtlRun r = Shell(dir, as + "'" QD_BIN_DIR "/qd517ctl' show " + locked);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find(locked + ": The file cannot be opened. (Permission denied)"),
            std::string::npos)
      << r.err;
}

// Gives each test a fresh file with two records, so that --pick 2 has something to pick.
class CliStreams : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = dir_.path() + "/device.qd5";
    const CtlRun r = Ctl(dir_, "read --out " + file_ + " --device " + kDevice);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Source and target are the same file: record 1 is appended behind itself, which makes the
    // second record a copy of the first.
    ASSERT_EQ(Ctl(dir_, "copy " + file_ + " --pick 1 --out " + file_ + " --append").exitCode, 0);
  }
  std::string Path(const std::string& name) const { return dir_.path() + "/" + name; }

  TempDir dir_;
  std::string file_;
};

// Output that cannot be written fails the command with the system's
// reason, whatever the command prints: a full device takes nothing.
TEST_F(CliStreams, OutputToAFullDeviceFailsWithTheReason) {
  for (const std::string args :
       {"--help", "--version", "help show", "show --help", "list F", "show F", "show F --json",
        "calc F", "words 0 8 --device D", "words 0 8 --json --device D", "read --device D",
        "read --json --device D", "measure-once --json --device D", "ports --json", "help"}) {
    std::string line = args;
    for (std::size_t at; (at = line.find(" F")) != std::string::npos;)
      line.replace(at, 2, " '" + file_ + "'");
    for (std::size_t at; (at = line.find(" D")) != std::string::npos;)
      line.replace(at, 2, std::string(" ") + kDevice);
    const CtlRun r = Shell(dir_, "'" QD_BIN_DIR "/qd517ctl' " + line + " >/dev/full");
    EXPECT_EQ(r.exitCode, 1) << args << "\n" << r.err;
    EXPECT_NE(r.err.find("standard output could not be written: No space left on device"),
              std::string::npos)
        << args << "\n"
        << r.err;
  }
}

TEST_F(CliStreams, DashReadsTheFileFromStandardInput) {
  const std::string bytes = ReadAll(file_);
  for (const std::string args : {"list", "show", "show --pick 2", "calc", "calc --adjust"}) {
    const CtlRun fromFile = Ctl(dir_, args + " " + file_);
    ASSERT_EQ(fromFile.exitCode, 0) << args << fromFile.err;
    // The third argument of Ctl is what the tool finds on standard input. Its output must equal
    // the run on the named file, so nothing printed may depend on where the bytes came from.
    const CtlRun fromStdin = Ctl(dir_, args + " -", bytes);
    EXPECT_EQ(fromStdin.exitCode, 0) << args << fromStdin.err;
    EXPECT_EQ(fromStdin.out, fromFile.out) << args;
    // Through a pipe as well as a redirected file.
    EXPECT_EQ(Piped(file_, args + " -"), fromFile.out) << args;
  }
  // The picked record becomes the only one in the new file, so show without --pick there must
  // print what --pick 2 prints here.
  ASSERT_EQ(Ctl(dir_, "copy - --pick 2 --out " + Path("copy.qd5"), bytes).exitCode, 0);
  EXPECT_EQ(Ctl(dir_, "show " + Path("copy.qd5")).out, Ctl(dir_, "show --pick 2 " + file_).out);

  // Standard input that is not a configuration file fails as a file does.
  const CtlRun damaged = Ctl(dir_, "show -", "no header\r\n");
  // The command line is correct and only the data is bad, hence 1 and not 2. The message has
  // "(standard input)" where a file name would stand.
  EXPECT_EQ(damaged.exitCode, 1);
  EXPECT_NE(damaged.err.find("(standard input)"), std::string::npos) << damaged.err;
  // Empty input is a failure as well, not a list without entries.
  EXPECT_EQ(Ctl(dir_, "list -", "").exitCode, 1);
}

TEST_F(CliStreams, DashWritesToStandardOutput) {
  // The reference for all three ways below. It can serve the device reads too, because the file
  // was read from the same kind of emulated device.
  const std::string shown = Ctl(dir_, "show " + file_).out;
  for (const std::string& args :
       {"copy " + file_ + " --pick 1 --out -", "read --out - --device " + std::string(kDevice),
        "--device " + std::string(kDevice) + " read --out=-"}) {
    const CtlRun r = Ctl(dir_, args);
    ASSERT_EQ(r.exitCode, 0) << args << r.err;
    // What came out is a configuration file of one line, as a save makes it.
    WriteAll(Path("out.qd5"), r.out);
    EXPECT_EQ(Ctl(dir_, "show " + Path("out.qd5")).out, shown) << args;
    // Two line ends: one for the header and one for the single record. A third would mean that a
    // message or another record got into the output.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << args;
  }
  // Appending needs a file to append to.
  const CtlRun append = Ctl(dir_, "copy " + file_ + " --pick 1 --out - --append");
  // Refused as a usage error, with nothing written to standard output.
  EXPECT_EQ(append.exitCode, 2);
  EXPECT_EQ(append.out, "");

  const CtlRun rec =
      Ctl(dir_, "record --out - --samples 2 --interval 0.5 --device " + std::string(kDevice));
  ASSERT_EQ(rec.exitCode, 0) << rec.err;
  // Asking for 2 samples records 3, as the message checked below also says. The count is therefore
  // 6 other lines and 3 sample lines, 9 in all.
  EXPECT_EQ(std::count(rec.out.begin(), rec.out.end(), '\n'), 6 + 3) << rec.out;
  EXPECT_NE(rec.out.find("========================\r\n"), std::string::npos);
  // The closing message goes to the error stream, which leaves standard output holding just the
  // recording.
  EXPECT_NE(rec.err.find("3 of 3 samples recorded to standard output"), std::string::npos)
      << rec.err;
}

}  // namespace
}  // namespace linktest
