#include "files/settings.h"
#include "files/support.h"
#include "link/kommun.h"
#include "link/port_table.h"
#include "model/session.h"
#include "support/session.h"

namespace {

using filestest::FilesTest;
using filestest::ReadFile;
using filestest::WriteFile;

// The complete file with default values. Each section is closed by a blank line, the last one too,
// and tests that expect other content derive it from this text.
constexpr const char* kDefaultFile =
    "[Interface]\r\n"
    "COM = 1\r\n"
    "\r\n"
    "[Options]\r\n"
    "Lang = 1\r\n"
    "\r\n"
    "[Type]\r\n"
    "EX version = 0\r\n"
    "Input100mA = 1\r\n"
    "Trip point = 1\r\n"
    "\r\n";

class Settings : public FilesTest {
 protected:
  // The program folder's copy; SettingsElsewhere has UserIni for the other place.
  std::string IniPath() const { return Path("qd500.ini"); }
};

TEST_F(Settings, DefaultsGiveExactlyTheElevenLines) {
  EXPECT_EQ(files::ReadINIFile(testsupport::TheSession()), 0) << "no file yet";
  EXPECT_EQ(files::NewINIFile(testsupport::TheSession()), 1);
  EXPECT_EQ(ReadFile(IniPath()), kDefaultFile);
}

TEST_F(Settings, AFileWithOnlyThePortGivesItAndTheOtherDefaults) {
  WriteFile(IniPath(), "[Interface]\r\nCOM = 3\r\n");
  ASSERT_EQ(files::ReadINIFile(testsupport::TheSession()), 1);
  EXPECT_EQ(testsupport::TheSession().link.CommPort, 3);
  EXPECT_EQ(testsupport::TheSession().language, 1);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 1);
  EXPECT_EQ(testsupport::TheSession().options.EXSupport, 0);
  EXPECT_EQ(testsupport::TheSession().options.Inp100mA, 1);
  files::NewINIFile(testsupport::TheSession());
  std::string expected = kDefaultFile;
  expected.replace(expected.find("COM = 1"), 7, "COM = 3");
  EXPECT_EQ(ReadFile(IniPath()), expected);
}

TEST_F(Settings, NamesMatchWithoutRegardToCaseAndValuesStandUnchecked) {
  WriteFile(IniPath(),
            "[interface]\ncom = 42\n[OPTIONS]\nlang=7\n[type]\ntrip POINT = 0\n"
            "ex version = 1\ninput100ma = 0\n");
  ASSERT_EQ(files::ReadINIFile(testsupport::TheSession()), 1);
  EXPECT_EQ(testsupport::TheSession().link.CommPort, 42);
  EXPECT_EQ(testsupport::TheSession().language, 7);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 0);
  EXPECT_EQ(testsupport::TheSession().options.EXSupport, 1);
  EXPECT_EQ(testsupport::TheSession().options.Inp100mA, 0);
}

TEST_F(Settings, BlankOrBrokenValuesLeaveTheirOptionAlone) {
  testsupport::TheSession().link.CommPort = 5;
  testsupport::TheSession().language = 2;
  WriteFile(IniPath(),
            "[Interface]\r\nCOM =\r\n[Options]\r\nLang = two\r\n[Type]\r\nEX version = 1\r\n");
  ASSERT_EQ(files::ReadINIFile(testsupport::TheSession()), 1);
  EXPECT_EQ(testsupport::TheSession().link.CommPort, 5);
  EXPECT_EQ(testsupport::TheSession().language, 2);
  EXPECT_EQ(testsupport::TheSession().options.EXSupport, 1);
}

TEST_F(Settings, PortOverridesAreReadAndWrittenBackOnlyWhenThereAreAny) {
  WriteFile(
      IniPath(),
      "[Interface]\r\nCOM = 1\r\n\r\n[Ports]\r\ncom1 = emu:QD517-1\r\nCOM16 = /dev/ttyUSB0\r\n"
      "COM17 = /dev/none\r\nCOM2 =\r\n\r\n");
  ASSERT_EQ(files::ReadINIFile(testsupport::TheSession()), 1);
  EXPECT_EQ(kommun::PortDevice(testsupport::TheSession().link.ports, 1), "emu:QD517-1");
  EXPECT_EQ(kommun::PortDevice(testsupport::TheSession().link.ports, 16), "/dev/ttyUSB0");
  EXPECT_EQ(kommun::PortDevice(testsupport::TheSession().link.ports, 2), "/dev/ttyS1");
  files::NewINIFile(testsupport::TheSession());
  std::string expected = kDefaultFile;
  expected.insert(expected.find("[Type]"),
                  "[Ports]\r\nCOM1 = emu:QD517-1\r\nCOM16 = /dev/ttyUSB0\r\n\r\n");
  EXPECT_EQ(ReadFile(IniPath()), expected);

  testsupport::TheSession().link.ports = {};
  files::NewINIFile(testsupport::TheSession());
  EXPECT_EQ(ReadFile(IniPath()), kDefaultFile);
}

// Two sessions read the same settings file; a device for one run
// (qd517ctl --device) stands in for COM1 of its own session only, and the
// file written from that session keeps the settings' entry.
TEST_F(Settings, ARunsDeviceStaysOutOfTheFileAndOutOfOtherSessions) {
  WriteFile(IniPath(), "[Interface]\r\nCOM = 1\r\n\r\n[Ports]\r\nCOM1 = emu:QD517-1\r\n\r\n");
  model::Session run, other;
  ASSERT_EQ(files::ReadINIFile(run), 1);
  ASSERT_EQ(files::ReadINIFile(other), 1);
  run.link.ports.SetRunDevice(1, "/dev/ttyUSB7");
  EXPECT_EQ(kommun::PortDevice(run.link), "/dev/ttyUSB7");
  EXPECT_EQ(kommun::PortDevice(other.link), "emu:QD517-1");
  EXPECT_EQ(kommun::PortDevice(testsupport::TheSession().link),
            kommun::PortDevice(kommun::PortTable{}, 1));
  files::NewINIFile(run);
  EXPECT_NE(ReadFile(IniPath()).find("COM1 = emu:QD517-1\r\n"), std::string::npos);
  EXPECT_EQ(ReadFile(IniPath()).find("ttyUSB7"), std::string::npos);
  model::Session next;
  ASSERT_EQ(files::ReadINIFile(next), 1);
  EXPECT_EQ(kommun::PortDevice(next.link), "emu:QD517-1");
}

TEST_F(Settings, TheModelSavesTheOptionsThroughItsListener) {
  model::SetTripSupport(testsupport::TheSession(), 0);
  std::string expected = kDefaultFile;
  expected.replace(expected.find("Trip point = 1"), 14, "Trip point = 0");
  EXPECT_EQ(ReadFile(IniPath()), expected);
}

TEST_F(Settings, AWriteThatCannotHappenChangesNothing) {
  runtime::SetProgramDir(Path("missing-dir"));
  runtime::SetUserConfigDir("");
  EXPECT_EQ(files::NewINIFile(testsupport::TheSession()), 1);
  EXPECT_EQ(testsupport::TheSession().link.CommPort, 1);
  EXPECT_FALSE(std::filesystem::exists(Path("missing-dir")));
}

// A program folder that cannot be written, even by root: it would have to
// be made below a plain file.
class SettingsElsewhere : public Settings {
 protected:
  // The base set-up comes first, so that the program folder chosen here is the one that stays in
  // force.
  void SetUp() override {
    Settings::SetUp();
    WriteFile(Path("plain"), "");
    runtime::SetProgramDir(Path("plain/program"));
  }
  std::string UserIni() const { return Path("user-config/qd500.ini"); }
};

TEST_F(SettingsElsewhere, GoToTheUserFolderInTheSameFormAndAreReadFromThere) {
  files::NewINIFile(testsupport::TheSession());
  EXPECT_EQ(ReadFile(UserIni()), kDefaultFile);
  EXPECT_TRUE(popups_.errors.empty());

  testsupport::TheSession().link.CommPort = 7;
  testsupport::TheSession().language = 2;
  files::NewINIFile(testsupport::TheSession());
  testsupport::TheSession().link.CommPort = 1;
  testsupport::TheSession().language = 1;
  ASSERT_EQ(files::ReadINIFile(testsupport::TheSession()), 1);
  EXPECT_EQ(testsupport::TheSession().link.CommPort, 7);
  EXPECT_EQ(testsupport::TheSession().language, 2);
}

TEST_F(SettingsElsewhere, ThatCannotBeWrittenAnywhereAreToldOnceUntilAWriteSucceeds) {
  runtime::SetUserConfigDir(Path("plain/user"));
  files::NewINIFile(testsupport::TheSession());
  files::NewINIFile(testsupport::TheSession());
  ASSERT_EQ(popups_.errors.size(), 1u);
  EXPECT_EQ(popups_.errors[0].kind, 6);
  EXPECT_EQ(popups_.errors[0].number, 18);
  EXPECT_FALSE(std::filesystem::exists(UserIni()));

  runtime::SetUserConfigDir(Path("user-config"));
  files::NewINIFile(testsupport::TheSession());
  EXPECT_EQ(ReadFile(UserIni()), kDefaultFile);
  runtime::SetUserConfigDir(Path("plain/user"));
  files::NewINIFile(testsupport::TheSession());
  EXPECT_EQ(popups_.errors.size(), 2u) << "a new failure after a success is told again";
}

}  // namespace

// The layout of an installed program under a temporary prefix:
// <prefix>/usr/bin beside <prefix>/usr/share/qd500nova, and the system
// configuration folder <prefix>/etc/xdg. The program folder can be written
// here, as /usr/bin can by root: the installed program must not use that.
class SettingsInstalled : public Settings {
 protected:
  void SetUp() override {
    Settings::SetUp();
    std::filesystem::create_directories(Path("usr/bin"));
    std::filesystem::create_directories(Path("usr/share/qd500nova"));
    std::filesystem::create_directories(Path("etc/xdg/qd500nova"));
    runtime::SetProgramDir(Path("usr/bin"));
    const char* old = std::getenv("XDG_CONFIG_DIRS");
    hadDirs_ = old != nullptr;
    if (old) oldDirs_ = old;
    setenv("XDG_CONFIG_DIRS", (Path("etc/none") + ":" + Path("etc/xdg")).c_str(), 1);
  }
  void TearDown() override {
    if (hadDirs_)
      setenv("XDG_CONFIG_DIRS", oldDirs_.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_DIRS");
    Settings::TearDown();
  }
  std::string UserIni() const { return Path("user-config/qd500.ini"); }
  std::string AdminIni() const { return Path("etc/xdg/qd500nova/qd500.ini"); }
  std::string BesideIni() const { return Path("usr/bin/qd500.ini"); }

  bool hadDirs_ = false;
  std::string oldDirs_;
};

TEST_F(SettingsInstalled, NeverWriteBesideTheProgramEvenWhereTheyCould) {
  EXPECT_EQ(files::ReadINIFile(testsupport::TheSession()), 0);
  files::NewINIFile(testsupport::TheSession());
  EXPECT_EQ(ReadFile(UserIni()), kDefaultFile);
  EXPECT_FALSE(std::filesystem::exists(BesideIni()));
  EXPECT_TRUE(popups_.errors.empty());
}

TEST_F(SettingsInstalled, TakeTheAdministratorsDefaultsUntilTheUserHasOwnSettings) {
  const std::string admin = "[Options]\r\nLang = 0\r\n\r\n[Ports]\r\nCOM1 = emu:QD517-1\r\n\r\n";
  WriteFile(AdminIni(), admin);
  // A file an earlier version left beside the program is no one's defaults.
  WriteFile(BesideIni(), "[Options]\r\nLang = 3\r\n");
  ASSERT_EQ(files::ReadINIFile(testsupport::TheSession()), 1);
  EXPECT_EQ(testsupport::TheSession().language, 0);
  EXPECT_EQ(kommun::PortDevice(testsupport::TheSession().link.ports, 1), "emu:QD517-1");

  files::NewINIFile(testsupport::TheSession());
  std::string expected = kDefaultFile;
  expected.replace(expected.find("Lang = 1"), 8, "Lang = 0");
  expected.insert(expected.find("[Type]"), "[Ports]\r\nCOM1 = emu:QD517-1\r\n\r\n");
  EXPECT_EQ(ReadFile(UserIni()), expected);
  EXPECT_EQ(ReadFile(AdminIni()), admin);
  EXPECT_EQ(ReadFile(BesideIni()), "[Options]\r\nLang = 3\r\n");

  // From now on the user's own choice stands over the administrator's.
  testsupport::TheSession().language = 2;
  files::NewINIFile(testsupport::TheSession());
  testsupport::TheSession().language = 1;
  ASSERT_EQ(files::ReadINIFile(testsupport::TheSession()), 1);
  EXPECT_EQ(testsupport::TheSession().language, 2);
}

TEST_F(SettingsInstalled, WithoutAnyFileKeepTheDefaultsAndReadNothingBesideTheProgram) {
  WriteFile(BesideIni(), "[Options]\r\nLang = 3\r\n");
  EXPECT_EQ(files::ReadINIFile(testsupport::TheSession()), 0);
  EXPECT_EQ(testsupport::TheSession().language, 1);
}
