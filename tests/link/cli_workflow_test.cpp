// qd517ctl's receive, send and password commands against the qd517-emu
// tool, whose memory outlives each run of the command. Every test ends by
// comparing the device's memory with what it must hold.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"

namespace linktest {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class CliWorkflow : public ::testing::Test {
 protected:
  void Start(const std::vector<std::string>& args) {
    tool_ = std::make_unique<EmuTool>(args);
    ASSERT_TRUE(tool_->Started());
    ASSERT_TRUE(tool_->Dump(before_));
  }
  CtlRun Run(const std::string& args, const std::string& input = "") {
    return Ctl(dir_, args + " --device " + tool_->Pty(), input);
  }
  std::vector<uint16_t> Memory() {
    std::vector<uint16_t> words;
    EXPECT_TRUE(tool_->Dump(words));
    return words;
  }
  // A file holding the device's own configuration, as read from it.
  std::string StoredConfiguration() {
    const std::string file = dir_.path() + "/device.qd5";
    const CtlRun r = Run("read --out " + file);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return file;
  }

  TempDir dir_;
  std::unique_ptr<EmuTool> tool_;
  std::vector<uint16_t> before_;
};

TEST_F(CliWorkflow, ReadPrintsOrStoresAndKeepsThePortTableOutOfTheSettings) {
  Start({});
  const CtlRun shown = Run("read");
  EXPECT_EQ(shown.exitCode, 0) << shown.err;
  EXPECT_NE(shown.out.find("TripType = 2\n"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("MaxInp = 20\n"), std::string::npos);

  const std::string file = StoredConfiguration();
  const CtlRun listed = Ctl(dir_, "list " + file);
  EXPECT_EQ(listed.exitCode, 0);
  EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 1) << listed.out;
  // --device is for this run only: the settings file names no port device.
  const std::string ini = ReadAll(dir_.path() + "/qd500.ini");
  EXPECT_EQ(ini.find("Ports"), std::string::npos) << ini;
  EXPECT_EQ(Memory(), before_);
}

TEST_F(CliWorkflow, SendRoundTripWritesTheConfigurationBack) {
  Start({});
  const std::string file = StoredConfiguration();
  const CtlRun sent = Run("send " + file);
  EXPECT_EQ(sent.exitCode, 0) << sent.err;
  // The device's own configuration, restored and calculated again, gives
  // its own words back.
  EXPECT_EQ(Memory(), before_);
}

TEST_F(CliWorkflow, TripVariantWarningNeedsYes) {
  Start({"--variant", "QD517-0"});
  // A configuration with a trip function, as a QD517-1 holds it.
  const std::string file = dir_.path() + "/trip.qd5";
  {
    TempDir other;
    EmuTool trip;
    ASSERT_TRUE(trip.Started());
    const CtlRun r = Ctl(other, "read --out " + file + " --device " + trip.Pty());
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  const CtlRun refused = Run("send " + file);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("answered no"), std::string::npos) << refused.err;
  EXPECT_EQ(Memory(), before_);

  const CtlRun accepted = Run("send " + file + " --yes");
  EXPECT_EQ(accepted.exitCode, 0) << accepted.err;
  const std::vector<uint16_t> after = Memory();
  EXPECT_EQ(after[26], 30000);  // the trip function went out switched off
  EXPECT_EQ(after[27], 30000);
  EXPECT_EQ(after[16], before_[16]);
}

TEST_F(CliWorkflow, PasswordCommandsAndAProtectedSend) {
  Start({});
  const std::string file = StoredConfiguration();
  // A new device has a blank password: an empty line is the right answer.
  const CtlRun wrong = Run("password activate --password-stdin", "guess\n");
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_NE(wrong.err.find("The password is wrong."), std::string::npos) << wrong.err;
  EXPECT_EQ(Memory(), before_);

  ASSERT_EQ(Run("password activate --password-stdin", "\n").exitCode, 0);
  std::vector<uint16_t> expected = before_;
  expected[125] |= 0x1000;
  EXPECT_EQ(Memory(), expected);

  const CtlRun changed = Run("password change --password-stdin", "\nsesame\nSESAME\n");
  EXPECT_EQ(changed.exitCode, 0) << changed.err;
  const std::vector<uint16_t> protectedWords = Memory();
  for (int w = 0; w < 128; ++w) {
    if (w >= 61 && w <= 63) continue;  // the new password
    EXPECT_EQ(protectedWords[w], expected[w]) << "word " << w;
  }
  EXPECT_NE(protectedWords[61], before_[61]);

  const CtlRun refused = Run("send " + file + " --password-stdin", "SESAM\n");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(Memory(), protectedWords);
  const CtlRun sent = Run("send " + file + " --password-stdin", "Sesame\n");
  EXPECT_EQ(sent.exitCode, 0) << sent.err;
  // The send keeps the device's password and its protection flag.
  EXPECT_EQ(Memory(), protectedWords);
}

// A script that gives --password-stdin no line at all learns why nothing
// happened; the device is not touched.
TEST_F(CliWorkflow, AnEmptyStandardInputForThePasswordSaysSo) {
  Start({});
  const std::string file = StoredConfiguration();
  for (const std::string command : {"password activate", "password change"}) {
    SCOPED_TRACE(command);
    const CtlRun r = Run(command + " --password-stdin", "");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("standard input ended before a password line was read"),
              std::string::npos)
        << r.err;
  }
  // The new password asked twice: one line only is not enough either.
  const CtlRun half = Run("password change --password-stdin", "\nsesame\n");
  EXPECT_NE(half.exitCode, 0);
  EXPECT_NE(half.err.find("standard input ended"), std::string::npos) << half.err;
  EXPECT_EQ(Memory(), before_);
}

}  // namespace
}  // namespace linktest
