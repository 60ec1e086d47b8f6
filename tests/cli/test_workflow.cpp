// qd517ctl's receive, send and password commands against the qd517-emu
// tool, whose memory outlives each run of the command. Every test ends by
// comparing the device's memory with what it must hold.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "emulator/qd517.h"
#include "files/configfile.h"
#include "model/eeword.h"
#include "model/konfig.h"
#include "model/pacascii.h"
#include "runtime/texts_en.h"
#include "support/cut_write.h"
#include "support/emu_tool.h"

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
  // A copy of the tool of this test's own keeps its settings beside it, so
  // the file looked at is the one this run wrote (the device's options).
  const std::string ctl = dir_.path() + "/qd517ctl";
  std::filesystem::copy_file(QD_BIN_DIR "/qd517ctl", ctl);
  const CtlRun kept = Shell(dir_, "'" + ctl + "' read --device " + tool_->Pty());
  EXPECT_EQ(kept.exitCode, 0) << kept.err;
  const std::string ini = ReadAll(dir_.path() + "/qd500.ini");
  EXPECT_NE(ini.find("Trip point = 1"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("Ports"), std::string::npos) << ini;
  EXPECT_EQ(Memory(), before_);
}

// qd517ctl keeps the options it learns in the settings file and nothing of
// the port of one run: a device without a trip output, read on COM7 (which
// the settings map to it), leaves its variant in force for the next run and
// the window, and the window's port as it was.
TEST_F(CliWorkflow, ReadingKeepsTheDeviceVariantInTheSettingsButNotThePortOfTheRun) {
  Start({"--variant", "QD517-0"});
  // The tool keeps its settings beside itself: a copy of its own keeps this
  // test's.
  const std::string ctl = dir_.path() + "/qd517ctl";
  std::filesystem::copy_file(QD_BIN_DIR "/qd517ctl", ctl);
  const std::string ports = "[Ports]\r\nCOM7 = " + tool_->Pty() + "\r\n\r\n";
  std::ofstream(dir_.path() + "/qd500.ini", std::ios::binary)
      << "[Interface]\r\nCOM = 2\r\n\r\n" + ports;
  const CtlRun r = Shell(dir_, "'" + ctl + "' read --port 7");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadAll(dir_.path() + "/qd500.ini"),
            "[Interface]\r\nCOM = 2\r\n\r\n[Options]\r\nLang = 1\r\n\r\n" + ports +
                "[Type]\r\nEX version = 0\r\nInput100mA = 1\r\nTrip point = 0\r\n\r\n");
  EXPECT_EQ(Memory(), before_);
}

// Options learned from a device whose settings cannot be kept anywhere:
// the run still succeeds, and says on standard error that they last only
// for this run (the settings file beside the tool is a pipe, which is
// nothing that can be written, whoever runs the test).
TEST_F(CliWorkflow, SettingsThatCannotBeKeptAreToldAndTheReadStillSucceeds) {
  Start({"--variant", "QD517-0"});
  const std::string ctl = dir_.path() + "/qd517ctl";
  std::filesystem::copy_file(QD_BIN_DIR "/qd517ctl", ctl);
  ASSERT_EQ(::mkfifo((dir_.path() + "/qd500.ini").c_str(), 0600), 0);
  const CtlRun r = Shell(
      dir_, "env XDG_CONFIG_HOME=/proc/version/none '" + ctl + "' read --device " + tool_->Pty());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("The settings cannot be saved"), std::string::npos) << r.err;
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

// The send's device checks are the program's: a device with the 1.5 mA
// input, while the options say 100 mA, stops the send with its message.
TEST_F(CliWorkflow, SendStopsOnTheDevicesLimitsWithTheProgramsMessage) {
  Start({"--input", "1.5mA"});
  const std::string file = dir_.path() + "/current.qd5";
  {
    TempDir other;
    EmuTool device;
    ASSERT_TRUE(device.Started());
    const CtlRun r = Ctl(other, "read --out " + file + " --device " + device.Pty());
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  const CtlRun refused = Run("send " + file);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("The device has the 1.5 mA current input, but the 100 mA input is "
                             "chosen in Options."),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("nothing was written"), std::string::npos) << refused.err;
  EXPECT_EQ(Memory(), before_);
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
    EXPECT_NE(r.err.find("standard input ended before a password line was read"), std::string::npos)
        << r.err;
  }
  // The new password asked twice: one line only is not enough either.
  const CtlRun half = Run("password change --password-stdin", "\nsesame\n");
  EXPECT_NE(half.exitCode, 0);
  EXPECT_NE(half.err.find("standard input ended"), std::string::npos) << half.err;
  EXPECT_EQ(Memory(), before_);
}

// A password from a UTF-8 terminal or script counts its characters, each
// one byte of the packed text: "äöüßabcd" is eight characters, all kept.
TEST_F(CliWorkflow, PasswordsCountTypedCharactersNotBytes) {
  Start({});
  const CtlRun changed = Run("password change --password-stdin",
                             "\n\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"
                             "abcd\n"
                             "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"
                             "ABCD\n");
  ASSERT_EQ(changed.exitCode, 0) << changed.err;
  char latin1[] =
      "\xE4\xF6\xFC\xDF"
      "ABCD";
  unsigned char packed[model::kPasswordBytes];
  model::PackASCII(packed, latin1, model::kPasswordBytes, 10);
  uint16_t words[3] = {};
  model::mem::PutText(words, 0, packed, model::kPasswordBytes);
  const std::vector<uint16_t> stored = Memory();
  for (int j = 0; j < 3; ++j) EXPECT_EQ(stored[61 + j], words[j]) << "word " << 61 + j;
  // Its first four characters alone are another password.
  const CtlRun shortened =
      Run("password activate --password-stdin", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\n");
  EXPECT_EQ(shortened.exitCode, 1);
  const CtlRun activated = Run("password activate --password-stdin",
                               "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"
                               "AbCd\n");
  EXPECT_EQ(activated.exitCode, 0) << activated.err;
  EXPECT_TRUE(Memory()[125] & 0x1000);
}

}  // namespace
}  // namespace linktest

// ---- diff, send --verify and csv through the real tool -----------------------

namespace linktest {
namespace {

// A copy of a configuration file with one text replaced.
std::string Edited(const TempDir& dir, const std::string& file, const std::string& from,
                   const std::string& to, const char* name) {
  std::string text = ReadAll(file);
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  const std::string out = dir.path() + "/" + name;
  std::ofstream(out, std::ios::binary) << text;
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

bool IsWordLine(const std::string& line, int word) {
  char expect[8];
  std::snprintf(expect, sizeof expect, "%3d 0x", word);
  return line.size() == 19 && line.rfind(expect, 0) == 0 && line.substr(10, 5) == " | 0x";
}

TEST_F(CliWorkflow, DiffComparesFilesAndTheDeviceWithDiffsExitCodes) {
  Start({});
  const std::string a = StoredConfiguration();
  // The device's 89.99937 % is written as 89.9994 and reads back as the
  // same words: no difference.
  CtlRun r = Run("diff " + a);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string b = Edited(dir_, a, "   89.9994", "   80.0000", "b.qd5");
  r = Ctl(dir_, "diff " + a + " " + b);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  EXPECT_EQ(lines[0], "Trip point: 89.999 % | 80.000 %");
  EXPECT_TRUE(IsWordLine(lines[1], 26)) << lines[1];
  EXPECT_TRUE(IsWordLine(lines[2], 27)) << lines[2];

  // The file first, the device second, and the device's words as it has them.
  r = Run("diff " + b);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  EXPECT_EQ(lines[0], "Trip point: 80.000 % | 89.999 %");
  char device26[8];
  std::snprintf(device26, sizeof device26, "0x%04X", static_cast<unsigned>(before_[26]));
  EXPECT_EQ(lines[1].substr(13), device26);

  // Options after the files, a second configuration picked, standard input.
  const std::string two = dir_.path() + "/two.qd5";
  std::ofstream(two, std::ios::binary) << ReadAll(a) << Lines(ReadAll(b)).back() << "\n";
  r = Ctl(dir_, "diff " + a + " " + two + " --pick2 2");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(Lines(r.out).size(), 3u);
  r = Ctl(dir_, "diff --pick 2 " + two + " -", ReadAll(b));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Memory(), before_);  // a diff never writes

  const struct {
    std::string args;
    bool device;
  } failures[] = {
      {"diff " + a + " " + dir_.path() + "/missing.qd5", false},
      {"diff " + a + " " + two + " --pick2 3", false},
      {"diff " + a + " " + b + " --pick 0", false},
      {"diff", false},
  };
  for (const auto& f : failures) {
    r = Ctl(dir_, f.args);
    EXPECT_EQ(r.exitCode, 2) << f.args;
    EXPECT_FALSE(r.err.empty()) << f.args;
  }
  ASSERT_TRUE(tool_->Command("silent on"));
  r = Run("diff " + a);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
  ASSERT_TRUE(tool_->Command("silent off"));
}

TEST_F(CliWorkflow, SendVerifyPassesOnAGoodDeviceAndCatchesAnIgnoredWrite) {
  Start({});
  const std::string a = StoredConfiguration();
  const std::string b = Edited(dir_, a, "   89.9994", "   80.0000", "b.qd5");
  CtlRun r = Run("send " + b + " --verify");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("verified"), std::string::npos) << r.err;
  EXPECT_EQ(Run("diff " + b).exitCode, 0);

  const std::string c = Edited(dir_, a, "   89.9994", "   70.0000", "c.qd5");
  const std::vector<uint16_t> held = Memory();
  ASSERT_TRUE(tool_->Command("ignorewrite 26"));
  r = Run("send " + c + " --verify");
  EXPECT_EQ(r.exitCode, 1);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 1u) << r.out << r.err;
  EXPECT_TRUE(IsWordLine(lines[0], 26)) << lines[0];
  char kept[8];
  std::snprintf(kept, sizeof kept, "0x%04X", static_cast<unsigned>(held[26]));
  EXPECT_EQ(lines[0].substr(4, 6), kept);  // the device kept its old word
  EXPECT_NE(r.err.find("otherwise than sent"), std::string::npos) << r.err;
  // Without --verify the same loss goes unnoticed: the exchange itself was clean.
  ASSERT_TRUE(tool_->Command("ignorewrite 26"));
  EXPECT_EQ(Run("send " + c).exitCode, 0);
}

// The emulated device on a pseudo-terminal of our own, so that a test can
// cut it off in the middle of a password change.
class CuttableDevice {
 public:
  CuttableDevice()
      : pty_([this](const uint8_t r[5]) {
          std::lock_guard<std::mutex> lock(m_);
          const auto now = emulator::Clock::now();
          device_.HostWrite(r, 5, now);
          uint8_t out[16];
          const size_t n = device_.HostRead(out, sizeof out, now);
          return std::vector<uint8_t>(out, out + n);
        }) {}
  template <class F>
  auto With(F f) {
    std::lock_guard<std::mutex> lock(m_);
    return f(device_);
  }
  const std::string& Path() const { return pty_.Path(); }

 private:
  std::mutex m_;
  emulator::QD517 device_;
  ScriptedPty pty_;
};

std::array<uint16_t, 3> Packed(const char* text) {
  char work[16] = {};
  std::snprintf(work, sizeof work, "%s", text);
  unsigned char packed[model::kPasswordBytes];
  model::PackASCII(packed, work, model::kPasswordBytes, 10);
  std::array<uint16_t, 3> words{};
  for (int j = 0; j < 3; ++j)
    words[static_cast<size_t>(j)] = static_cast<uint16_t>(packed[2 * j] | (packed[2 * j + 1] << 8));
  return words;
}

// qd517ctl as a script runs it: a change that the device stops taking after
// two words says so and fails; the next password command with the old
// password finishes it; a wrong one is refused against the mix.
TEST(CliPassword, AnInterruptedChangeIsToldAndFinishedByTheNextCommand) {
  TempDir dir;
  // The tool keeps the record of a change beside itself, as beside any
  // installed program: a copy of its own keeps this test's record apart.
  const std::string ctl = dir.path() + "/qd517ctl";
  std::filesystem::copy_file(QD_BIN_DIR "/qd517ctl", ctl);
  CuttableDevice device;
  ASSERT_FALSE(device.Path().empty());
  const auto o = Packed("OLD12345"), n = Packed("NEW67890");
  device.With([&](emulator::QD517& d) {
    for (int j = 0; j < 3; ++j) d.SetWord(61 + j, o[static_cast<size_t>(j)]);
    testsupport::CutPasswordWrite(d, 2);
    return 0;
  });
  auto run = [&](const std::string& args, const std::string& input) {
    return Shell(dir, "'" + ctl + "' " + args + " --password-stdin --device " + device.Path(),
                 input);
  };
  auto words = [&] {
    return device.With([](emulator::QD517& d) {
      return std::array<uint16_t, 3>{d.Word(61), d.Word(62), d.Word(63)};
    });
  };

  const CtlRun cut = run("password change", "old12345\nnew67890\nnew67890\n");
  EXPECT_EQ(cut.exitCode, 1);
  EXPECT_NE(cut.err.find("Password: The password change was interrupted: the device holds the "
                         "old password, the new one or part of each. Within a day, repeat the "
                         "command on this computer with the old or the new password: the change "
                         "is finished or, where none of it arrived, the old password counts."),
            std::string::npos)
      << cut.err;
  EXPECT_EQ(cut.err.find("Nothing was transferred"), std::string::npos) << cut.err;
  EXPECT_EQ(words(), (std::array<uint16_t, 3>{n[0], n[1], o[2]}));

  device.With([](emulator::QD517& d) {
    testsupport::Reconnect(d);
    return 0;
  });
  const CtlRun wrong = run("password activate", "NEW6789\n");
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_NE(wrong.err.find("The password is wrong."), std::string::npos) << wrong.err;
  EXPECT_EQ(words(), (std::array<uint16_t, 3>{n[0], n[1], o[2]}));

  const CtlRun finished = run("password activate", "OLD12345\n");
  EXPECT_EQ(finished.exitCode, 0) << finished.err;
  EXPECT_NE(finished.err.find("Password: An interrupted password change was completed: the "
                              "device now holds the new password."),
            std::string::npos)
      << finished.err;
  EXPECT_EQ(words(), n);
  EXPECT_EQ(device.With([](emulator::QD517& d) { return d.Word(125) & 0x1000; }), 0x1000);
  // Done: the old password is the old one again, the new one counts.
  EXPECT_EQ(run("password deactivate", "OLD12345\n").exitCode, 1);
  EXPECT_EQ(run("password deactivate", "new67890\n").exitCode, 0);
}

// The case that once opened a device that never had a change: on A the
// change OLDPASS1 -> OLDXYZ99 is cut after its first word, which both
// share; B, another device on the same port, holds OLDPASS1. OLDXYZ99 opens
// neither, and B is not written; OLDPASS1 still opens A.
TEST(CliPassword, ACutThatLeftTheOldWordsOpensNoDeviceWithTheNewPassword) {
  TempDir dir;
  const std::string ctl = dir.path() + "/qd517ctl";
  std::filesystem::copy_file(QD_BIN_DIR "/qd517ctl", ctl);
  CuttableDevice device;
  ASSERT_FALSE(device.Path().empty());
  const auto o = Packed("OLDPASS1");
  device.With([&](emulator::QD517& d) {
    for (int j = 0; j < 3; ++j) d.SetWord(61 + j, o[static_cast<size_t>(j)]);
    testsupport::CutPasswordWrite(d, 1);
    return 0;
  });
  auto run = [&](const std::string& args, const std::string& input) {
    return Shell(dir, "'" + ctl + "' " + args + " --password-stdin --device " + device.Path(),
                 input);
  };
  const CtlRun cut = run("password change", "OLDPASS1\nOLDXYZ99\nOLDXYZ99\n");
  EXPECT_EQ(cut.exitCode, 1) << cut.err;
  const auto a = device.With([](emulator::QD517& d) {
    testsupport::Reconnect(d);
    return d.Memory();
  });
  for (int j = 0; j < 3; ++j) ASSERT_EQ(a[61 + static_cast<size_t>(j)], o[static_cast<size_t>(j)]);

  // B: the same words but a tag of its own.
  emulator::MemoryImage b = a;
  b[58] = 0x4242;
  for (const emulator::MemoryImage& memory : {b, a}) {
    const long writes = device.With([&](emulator::QD517& d) {
      d.SetMemory(memory);
      return d.RequestCount('W');
    });
    const CtlRun refused = run("password activate", "OLDXYZ99\n");
    EXPECT_EQ(refused.exitCode, 1) << refused.err;
    EXPECT_NE(refused.err.find("The password is wrong."), std::string::npos) << refused.err;
    EXPECT_EQ(refused.err.find("completed"), std::string::npos) << refused.err;
    device.With([&](emulator::QD517& d) {
      EXPECT_EQ(d.RequestCount('W'), writes);
      for (int w = 0; w < 128; ++w)
        EXPECT_EQ(d.Word(w), memory[static_cast<size_t>(w)]) << "word " << w;
      return 0;
    });
  }
  const CtlRun opened = run("password activate", "OLDPASS1\n");
  EXPECT_EQ(opened.exitCode, 0) << opened.err;
}

// measure-once prints the value in the unit and with the decimals of the
// measured-value display, and a recording of the same input agrees with it:
// a range set up in mV shows mV, not the volts the device reports.
// The environment of the runs of one test: set, then put back as it was.
class ScopedEnvironment {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old != nullptr, old ? old : ""});
    ::setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->had)
        ::setenv(it->name.c_str(), it->value.c_str(), 1);
      else
        ::unsetenv(it->name.c_str());
    }
  }

 private:
  struct Saved {
    std::string name;
    bool had;
    std::string value;
  };
  std::vector<Saved> saved_;
};

// A technician working in German: the serial port's application object
// takes the C library's locale from the environment, and a printf of that
// locale writes "4,0000". The file must still hold decimal points, or the
// next reader takes 4,0000 as 4 and a trip point of 89,9994 as 89. The
// history is off, so that nothing else sets the locale first.
TEST_F(CliWorkflow, AFileWrittenUnderAGermanLocaleHoldsWhatTheDeviceHolds) {
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is missing; scripts/install-deps makes it";
  std::setlocale(LC_ALL, "C");
  Start({});
  const std::string plain = dir_.path() + "/plain.qd5", german = dir_.path() + "/german.qd5";
  ASSERT_EQ(Run("read --out " + plain).exitCode, 0);
  {
    ScopedEnvironment environment;
    environment.Set("LC_ALL", "de_DE.UTF-8");
    environment.Set("QD500NOVA_HISTORY", "off");
    const CtlRun r = Run("read --out " + german);
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  const std::string text = ReadAll(german);
  EXPECT_EQ(text.find("4,0000"), std::string::npos) << text;
  EXPECT_NE(text.find("    4.0000\t   20.0000"), std::string::npos) << text;
  const CtlRun fromPlain = Ctl(dir_, "show " + plain), fromGerman = Ctl(dir_, "show " + german);
  ASSERT_EQ(fromGerman.exitCode, 0) << fromGerman.err;
  EXPECT_EQ(fromGerman.out, fromPlain.out);
}

TEST_F(CliWorkflow, MeasureOnceScalesAsTheDisplayAndARecording) {
  Start({});
  const struct {
    const char* name;
    int task, unit;
    float begin, end;
    const char* input;  // V, or A on the current input
    double shown;
    const char* unitText;
    int decimals;
  } cases[] = {
      {"0..500 mV", model::kMeasTaskVoltage, model::kInpUnitMillivolt, 0.0f, 500.0f, "0.05", 50.0,
       "mV", 3},
      {"0..10 V", model::kMeasTaskVoltage, model::kInpUnitVolt, 0.0f, 10.0f, "2.5", 2.5, "V", 3},
      {"0..5 V", model::kMeasTaskVoltage, model::kInpUnitVolt, 0.0f, 5.0f, "1.25", 1.25, "V", 4},
      {"4..20 mA", model::kMeasTaskCurrent, model::kInpUnitMilliampere, 4.0f, 20.0f, "0.012", 12.0,
       "mA", 3},
  };
  files::Titles titles;
  for (int i = 0; i < files::kTitleCount; ++i)
    titles[static_cast<std::size_t>(i)] = runtime::texts_en::kFileColumnTitle[i];
  for (const auto& c : cases) {
    model::Konfig k;
    k.MeasTask = c.task;
    k.InpUnit = c.unit;
    k.MinInp = c.begin;
    k.MaxInp = c.end;
    const std::string file = dir_.path() + "/range.qd5";
    ASSERT_EQ(files::StoreConfig(file, false, k, 1, titles, "50 Hz", {}), files::FileResult::Ok);
    const CtlRun sent = Run("send " + file);
    ASSERT_EQ(sent.exitCode, 0) << c.name << ": " << sent.err;
    ASSERT_TRUE(tool_->Command(std::string("input ") + c.input));

    const CtlRun once = Run("measure-once");
    ASSERT_EQ(once.exitCode, 0) << c.name << ": " << once.err;
    const std::regex shape("(-?[0-9]+\\.([0-9]*)) ([mAV]+)\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(once.out, m, shape)) << c.name << ": " << once.out;
    EXPECT_NEAR(std::stod(m[1]), c.shown, c.shown / 1000.0) << c.name;
    EXPECT_EQ(static_cast<int>(m[2].length()), c.decimals) << c.name;
    EXPECT_EQ(m[3], c.unitText) << c.name;

    const CtlRun rec = Run("record --out - --samples 1 --interval 0.5");
    ASSERT_EQ(rec.exitCode, 0) << c.name << ": " << rec.err;
    const CtlRun csv = Ctl(dir_, "csv -", rec.out);
    ASSERT_EQ(csv.exitCode, 0) << c.name << ": " << csv.err;
    const std::regex sample("\n[0-9:]+,(-?[0-9.]+),([mAV]+),");
    ASSERT_TRUE(std::regex_search(csv.out, m, sample)) << c.name << ": " << csv.out;
    EXPECT_NEAR(std::stod(m[1]), c.shown, 0.01) << c.name;
    EXPECT_EQ(m[2], c.unitText) << c.name;
  }
}

TEST_F(CliWorkflow, CsvPrintsARunFromAFileOrStandardInput) {
  const std::string dat =
      "PUMP\r\n========================\r\nTAG: FT-1\r\n   4.00 <->   20.00 [mA]\r\n"
      "   1.00 [s]\r\n18.12.2026,mA,Tripped,COM status\r\n"
      "10:00:00,   4.00,Not tripped,OK\r\n10:00:01,  12.50,Tripped,OK\r\n"
      "10:00:02,  12.50,Tripped,--\r\n";
  const std::string expected =
      "time,value,unit,trip\n10:00:00,4.00,mA,0\n10:00:01,12.50,mA,1\n10:00:02,,mA,\n";
  const std::string file = dir_.path() + "/run.dat";
  std::ofstream(file, std::ios::binary) << dat;
  CtlRun r = Ctl(dir_, "csv " + file);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, expected);
  r = Ctl(dir_, "csv -", dat);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, expected);

  const std::string junk = dir_.path() + "/junk.dat";
  std::ofstream(junk, std::ios::binary) << std::string("\x1b]0;owned\x07\0\xff\n", 13);
  r = Ctl(dir_, "csv " + junk);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Ctl(dir_, "csv " + dir_.path() + "/missing.dat").exitCode, 1);
  EXPECT_EQ(Ctl(dir_, "csv").exitCode, 2);
}

}  // namespace
}  // namespace linktest
