// qd517ctl's device commands, run as the technician runs them.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/emu_tool.h"

namespace linktest {
namespace {

TEST(CliDevice, WordsPrintsOneLinePerWord) {
  TempDir dir;
  // The arguments are the first address and the count, so 16 4 prints words 16 to 19.
  const CtlRun r = Ctl(dir, "words 16 4 --device emu:QD517-0,1.5mA,fast");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Addresses are right-aligned in three columns, so 16 gets a leading blank and 127 in the next
  // test gets none.
  EXPECT_EQ(r.out, " 16 0x0000\n 17 0x2710\n 18 0x4E20\n 19 0x0096\n");
}

TEST(CliDevice, WordsOverThePseudoTerminal) {
  TempDir dir;
  EmuTool tool;
  ASSERT_TRUE(tool.Started());
  // The emulator has to accept this before the tool connects; a refusal ends the test here.
  ASSERT_TRUE(tool.Command("silent off"));
  const CtlRun r = Ctl(dir, "words 127 1 --device " + tool.Pty());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Word 127 is the last address, so a count of 1 just fits.
  EXPECT_EQ(r.out, "127 0x0000\n");
}

TEST(CliDevice, MeasureOnceAndReset) {
  TempDir dir;
  const CtlRun m = Ctl(dir, "measure-once --device emu:QD517-1,fast");
  EXPECT_EQ(m.exitCode, 0) << m.err;
  // The value itself is left open; fixed are the optional sign, exactly three decimals, the unit
  // and the single line.
  EXPECT_TRUE(std::regex_match(m.out, std::regex(R"(-?\d+\.\d{3} mA\n)"))) << m.out;
  const CtlRun r = Ctl(dir, "reset --device emu:QD517-1,fast");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST(CliDevice, BadArgumentsAreRefusedBeforeThePortOpens) {
  TempDir dir;
  // The first case runs one word past the end: 120 + 9 = 129, with 128 words in the memory. The
  // others have a negative address, a zero, unreadable or missing count, port 17, a surplus
  // argument, and port and device together.
  const char* cases[] = {
      "words 120 9 --device emu:QD517-1,fast", "words -1 2 --device emu:QD517-1,fast",
      "words 0 0 --device emu:QD517-1,fast",   "words 1 x --device emu:QD517-1,fast",
      "words 1 --device emu:QD517-1,fast",     "words 1 2 --port 17",
      "reset extra --device emu:QD517-1,fast", "reset --port 1 --device emu:QD517-1",
  };
  for (const char* args : cases) {
    const CtlRun r = Ctl(dir, args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_EQ(r.out, "") << args;
  }
}

TEST(CliDevice, LinkFailureIsPrintedInThePopupsWords) {
  TempDir dir;
  const CtlRun r = Ctl(dir, "words 0 1 --device /nonexistent/qd-tty");
  EXPECT_EQ(r.exitCode, 1);
  // Compares the complete error output, so a second message or a missing line end fails too.
  EXPECT_EQ(r.err,
            "qd517ctl: Serial link error: The serial port /nonexistent/qd-tty does not "
            "exist. Is the adapter plugged in, and is this the right port?\n");
}

}  // namespace
}  // namespace linktest
