// A port that will not open says why, from a real open: there is no such
// device, the user may not open it (and which group to join), or another
// program has it.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "link/fixture.h"
#include "link/kommun.h"
#include "link/port_table.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "support/emu_tool.h"

namespace linktest {
namespace {

// Answers every request with the word 0x1234.
ScriptedPty::Reply Answering() {
  return [](const uint8_t r[5]) { return Frame(r[0], r[1], 0x12, 0x34); };
}

bool HaveSetpriv() {
  return std::system("command -v setpriv >/dev/null 2>&1") == 0;
}

TEST(OpenErrors, NoSuchDevice) {
  TempDir dir;
  const std::string path = dir.path() + "/ttyUSB7";
  const CtlRun r = Ctl(dir, "words 0 1 --device " + path);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "qd517ctl: Serial link error: The serial port " + path +
                       " does not exist. Is the adapter plugged in, and is this the right port?\n");
}

TEST(OpenErrors, PermissionDeniedNamesTheGroupToJoin) {
  if (geteuid() != 0 || !HaveSetpriv()) GTEST_SKIP() << "needs root to drop to nobody";
  const group* dialout = getgrnam("dialout");
  if (!dialout) GTEST_SKIP() << "no dialout group";
  TempDir dir;
  chmod(dir.path().c_str(), 0755);  // nobody may run in it
  ScriptedPty device(Answering());
  ASSERT_FALSE(device.Path().empty());
  // As a USB adapter's node is made: root's, read and write for its group.
  ASSERT_EQ(chown(device.Path().c_str(), 0, dialout->gr_gid), 0);
  ASSERT_EQ(chmod(device.Path().c_str(), 0660), 0);
  const std::string asNobody = "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
  const std::string ctl = "'" QD_BIN_DIR "/qd517ctl' words 0 1 --device " + device.Path();

  const CtlRun denied = Shell(dir, asNobody + ctl);
  EXPECT_EQ(denied.exitCode, 1);
  EXPECT_EQ(denied.err, "qd517ctl: Serial link error: You may not open the serial port " +
                            device.Path() +
                            ". Ask to be made a member of the group dialout, "
                            "then log in again.\n");
  // The advice is right: as a member of that group the same user gets in.
  const CtlRun member = Shell(dir, "setpriv --reuid=nobody --regid=nogroup --groups=" +
                                       std::to_string(dialout->gr_gid) + " " + ctl);
  EXPECT_EQ(member.exitCode, 0) << member.err;
  EXPECT_EQ(member.out, "  0 0x1234\n");
}

// A node open to its owner only: no group would let anyone else in, so
// the message does not send the user to join one.
TEST(OpenErrors, AnOwnerOnlyNodeNamesNoGroup) {
  if (geteuid() != 0 || !HaveSetpriv()) GTEST_SKIP() << "needs root to drop to nobody";
  const group* dialout = getgrnam("dialout");
  if (!dialout) GTEST_SKIP() << "no dialout group";
  TempDir dir;
  chmod(dir.path().c_str(), 0755);  // nobody may run in it
  ScriptedPty device(Answering());
  ASSERT_FALSE(device.Path().empty());
  ASSERT_EQ(chown(device.Path().c_str(), 0, dialout->gr_gid), 0);
  const std::string ctl = "'" QD_BIN_DIR "/qd517ctl' words 0 1 --device " + device.Path();
  for (const mode_t mode : {0600, 0620, 0640}) {
    ASSERT_EQ(chmod(device.Path().c_str(), mode), 0);
    const CtlRun denied = Shell(dir, "setpriv --reuid=nobody --regid=nogroup --groups=" +
                                         std::to_string(dialout->gr_gid) + " " + ctl);
    EXPECT_EQ(denied.exitCode, 1) << mode;
    EXPECT_EQ(denied.err, "qd517ctl: Serial link error: You may not open the serial port " +
                              device.Path() +
                              ": only its owner may use it. Ask your administrator for access "
                              "to it.\n")
        << mode;
  }
}

// Devices that open but are no serial port, and emu: names of no device:
// the message names the port and gives the system's reason.
TEST(OpenErrors, ANoSerialPortIsNamedWithTheReason) {
  TempDir dir;
  const std::string file = dir.path() + "/notes.txt";
  std::system(("echo text > '" + file + "'").c_str());
  struct Case {
    std::string device;
    std::string reason;
  };
  for (const Case& c :
       {Case{file, "Inappropriate ioctl for device"}, Case{dir.path(), "Is a directory"},
        Case{"emu:QD517-9", "there is no such emulated device"},
        Case{"emu:QD517-1,turbo", "there is no such emulated device"}}) {
    const CtlRun r = Ctl(dir, "words 0 1 --device " + c.device);
    EXPECT_EQ(r.exitCode, 1) << c.device;
    EXPECT_EQ(r.err.rfind("qd517ctl: Serial link error: The serial port reported an error. (" +
                              c.device + ": " + c.reason,
                          0),
              0u)
        << r.err;
  }
}

TEST(OpenErrors, InUseByAnotherProgram) {
  model::Session session;
  ResetLink(session);
  RecordingPopups popups;
  session.link.popups = &popups;
  TempDir dir;
  ScriptedPty device(Answering());
  ASSERT_FALSE(device.Path().empty());
  // This process holds the port as the program would.
  session.link.ports.SetOverride(2, device.Path());
  ASSERT_EQ(runtime::rs232::OpenComConfig(2, "COM2", kommun::PortDevices(session.link.ports), 1200,
                                          0, 8, 1, 512, 512),
            0);

  const CtlRun busy = Ctl(dir, "words 0 1 --device " + device.Path());
  EXPECT_EQ(busy.exitCode, 1);
  EXPECT_EQ(busy.err, "qd517ctl: Serial link error: The serial port " + device.Path() +
                          " is in use by another program. Close that program, then try "
                          "again.\n");
  // And the program itself, opening it a second time, says the same.
  session.link.ports.SetOverride(1, device.Path());
  EXPECT_EQ(kommun::InitInterface(session.link), 0);
  EXPECT_EQ(session.link.status, runtime::rs232::kOpenBusy);
  ASSERT_EQ(popups.ErrorNumbers(), std::vector<int>{22});

  runtime::rs232::CloseCom(2);
  const CtlRun free = Ctl(dir, "words 0 1 --device " + device.Path());
  EXPECT_EQ(free.exitCode, 0) << free.err;
  session.link.ports = {};
  ResetLink(session);
  session.link.popups = nullptr;
}

}  // namespace
}  // namespace linktest
