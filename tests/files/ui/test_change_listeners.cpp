// What a command changes in the session reaches what shows and keeps it
// through the listeners the window connects at start-up: each command tells
// the listeners of what it changed once and no other, and the panel, the
// menu marks and the settings file show the change.
#include <cstdio>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "files/commands_ui.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/status.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/window_ui.h"
#include "support/edit_fixture.h"
#include "support/session.h"

using namespace ids;

namespace edittest {
namespace {

struct Told {
  int configuration = 0, options = 0, port = 0;
  bool operator==(const Told&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Told& t) {
  return os << "{configuration " << t.configuration << ", options " << t.options << ", port "
            << t.port << "}";
}

// Counts each listener's calls and passes them on to what the window
// connected.
void Count(model::Session& s, Told& told) {
  auto wrap = [](std::function<void()>& listener, int& n) {
    listener = [inner = listener, &n] {
      ++n;
      if (inner) inner();
    };
  };
  wrap(s.listeners.configurationChanged, told.configuration);
  wrap(s.listeners.optionsChanged, told.options);
  wrap(s.listeners.portChanged, told.port);
}

struct Settings {
  int com = 1, lang = 1, ex = 0, inp100mA = 1, trip = 1;
};

std::string SettingsFile(const Settings& s) {
  char text[200];
  std::snprintf(text, sizeof text,
                "[Interface]\r\nCOM = %d\r\n\r\n[Options]\r\nLang = %d\r\n\r\n"
                "[Type]\r\nEX version = %d\r\nInput100mA = %d\r\nTrip point = %d\r\n\r\n",
                s.com, s.lang, s.ex, s.inp100mA, s.trip);
  return text;
}

void SetTag(const char* text) {
  char buffer[9] = {};
  std::strncpy(buffer, text, 8);
  model::PackASCII(testsupport::TheSession().edited.Tag, buffer, model::kTagBytes, '\n');
}

class ChangeListeners : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    if (HasFatalFailure()) return;
    AnswerConfigListWith(0);
    AnswerUnsavedWith(UNSAVED_DISCARD);
    Count(testsupport::TheSession(), told_);
  }
  Told told_;
};

struct CommandCase {
  const char* name;
  int item;
  Told told;
  Settings settings;
  void (*before)() = [] {};
  void (*shown)() = [] {};
};

void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << c.name;
}

class Command : public ChangeListeners, public ::testing::WithParamInterface<CommandCase> {
 public:
  // What the cases look at.
  using EditTest::Checked;
  using EditTest::Dimmed;
  using EditTest::Number;
  using EditTest::Text;
};

TEST_P(Command, TellsWhatItChangedOnceAndItIsShown) {
  const CommandCase& c = GetParam();
  // Written again only by a listener that keeps the settings.
  std::remove(File("qd500.ini").c_str());
  c.before();
  Menu(c.item);
  EXPECT_EQ(told_, c.told);
  EXPECT_EQ(ReadFile(File("qd500.ini")),
            c.told.options + c.told.port > 0 ? SettingsFile(c.settings) : std::string());
  c.shown();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Command,
    ::testing::Values(
        CommandCase{.name = "PortCom3",
                    .item = MENUBAR_COM1 + 2,
                    .told = {.port = 1},
                    .settings = {.com = 3},
                    .shown =
                        [] {
                          EXPECT_EQ(Command::Checked(MENUBAR_COM1 + 2), 1);
                          EXPECT_EQ(Command::Checked(MENUBAR_COM1), 0);
                          EXPECT_EQ(testsupport::TheSession().link.CommPort, 3);
                          EXPECT_EQ(runtime::CurrentStatus().port.rfind("COM3", 0), 0u)
                              << runtime::CurrentStatus().port;
                        }},
        CommandCase{
            .name = "NoTripOutput",
            .item = MENUBAR_TRIP_NO,
            .told = {.options = 1},
            .settings = {.trip = 0},
            .shown =
                [] {
                  EXPECT_EQ(Command::Checked(MENUBAR_TRIP_NO), 1);
                  EXPECT_EQ(Command::Checked(MENUBAR_TRIP_YES), 0);
                  EXPECT_EQ(Command::Dimmed(testsupport::Shell().MainPanel, MAIN_TRIPTYPE), 1);
                  EXPECT_EQ(Command::Dimmed(testsupport::Shell().MainPanel, MAIN_TRIPPOINT), 1);
                }},
        CommandCase{.name = "ExVariant",
                    .item = MENUBAR_EX_YES,
                    .told = {.options = 1},
                    .settings = {.ex = 1},
                    .shown = [] { EXPECT_EQ(Command::Checked(MENUBAR_EX_YES), 1); }},
        // The current input changes the option and the range of the
        // configuration measuring current.
        CommandCase{.name = "Input1_5mA",
                    .item = MENUBAR_INP1_5MA,
                    .told = {.configuration = 1, .options = 1},
                    .settings = {.inp100mA = 0},
                    .shown =
                        [] {
                          EXPECT_EQ(Command::Checked(MENUBAR_INP1_5MA), 1);
                          EXPECT_EQ(Command::Checked(MENUBAR_INP100MA), 0);
                          EXPECT_NEAR(Command::Number(testsupport::Shell().MainPanel, MAIN_MAXINP),
                                      1.0, 5e-5);
                        }},
        CommandCase{
            .name = "NewConfiguration",
            .item = MENUBAR_NEW,
            .told = {.configuration = 1},
            .settings = {},
            .before = [] { SetTag("old"); },
            .shown =
                [] { EXPECT_EQ(Command::Text(testsupport::Shell().MainPanel, MAIN_TAG), ""); }},
        CommandCase{.name = "German",
                    .item = MENUBAR_GERMAN,
                    .told = {.options = 1},
                    .settings = {.lang = 0},
                    .shown =
                        [] {
                          EXPECT_EQ(Command::Checked(MENUBAR_GERMAN), 1);
                          EXPECT_EQ(Command::Checked(MENUBAR_TRIP_YES), 1)
                              << "the new menu bar marks the options";
                        }}),
    testsupport::NameOf());

TEST_F(ChangeListeners, AFileOpenedIsShownOnceWithItsVariantMarked) {
  const std::string path = File("tank3.qd5");
  std::string line =
      "TANK3\t07.03.2026\t09:05:01\tQD517-0\t\t[mA]\t    4.0000\t   16.0000\t50 Hz\t 0\t[mA]\t"
      "    4.0000\t   20.0000\t    0.0000\t    0.0000\t0\t   90.0000\t    1.0000\t    0.2000\t"
      "    0.2000\t0\t1\t0\t0\t";
  for (int i = 0; i < 57; ++i) {
    char v[16];
    std::snprintf(v, sizeof v, "%8.3f\t", 2.0 * (i - 3));
    line += v;
  }
  std::string header;
  for (int i = 0; i < 25; ++i) header += "T\t";
  WriteFile(path, header + "\r\n" + line + "\r\n");
  AnswerFileSelectWith(path);
  Menu(MENUBAR_OPEN);

  EXPECT_EQ(told_, (Told{.configuration = 1, .options = 1}));
  EXPECT_EQ(Command::Text(testsupport::Shell().MainPanel, MAIN_TAG), "TANK3");
  EXPECT_NEAR(Command::Number(testsupport::Shell().MainPanel, MAIN_MAXINP), 16.0, 5e-5);
  EXPECT_EQ(Command::Checked(MENUBAR_TRIP_NO), 1);
  EXPECT_EQ(ReadFile(File("qd500.ini")), SettingsFile({.trip = 0}));
  EXPECT_TRUE(errors_.empty());
}

// The option and port commands change the session of the window their menu
// was loaded with: a second window over another session, on the same
// menu, takes the options and the port into its own session and tells its
// own listeners; the first window's session, listeners and settings file
// stay as they were.
TEST_F(ChangeListeners, OptionCommandsChangeTheSessionOfTheWindowTheyAreHanded) {
  const std::string settings = ReadFile(File("qd500.ini"));
  const model::Options firstOptions = testsupport::TheSession().options;
  const model::Konfig firstEdited = testsupport::TheSession().edited;
  model::Session otherSession;
  Told toldOther;
  Count(otherSession, toldOther);
  shell::Window other(otherSession);
  other.shell = testsupport::Shell();  // the same panels and menu
  const int menu = testsupport::Shell().menuHandle;

  files::CmTripSupport(menu, MENUBAR_TRIP_NO, &other, 0);
  files::CmExSupport(menu, MENUBAR_EX_YES, &other, 0);
  files::CmInp1_5mA(menu, MENUBAR_INP1_5MA, &other, 0);
  files::CmCom(menu, MENUBAR_COM1 + 4, &other, 0);

  EXPECT_EQ(otherSession.options.TripSupport, 0);
  EXPECT_EQ(otherSession.options.EXSupport, 1);
  EXPECT_EQ(otherSession.options.Inp100mA, 0);
  EXPECT_FLOAT_EQ(otherSession.edited.MaxInp, 1.0f);
  EXPECT_EQ(otherSession.link.CommPort, 5);
  EXPECT_EQ(toldOther, (Told{.configuration = 1, .options = 3, .port = 1}));

  EXPECT_EQ(told_, Told{});
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, firstOptions.TripSupport);
  EXPECT_EQ(testsupport::TheSession().options.EXSupport, firstOptions.EXSupport);
  EXPECT_EQ(testsupport::TheSession().options.Inp100mA, firstOptions.Inp100mA);
  EXPECT_TRUE(model::SameConfiguration(testsupport::TheSession().edited, firstEdited));
  EXPECT_EQ(testsupport::TheSession().link.CommPort, 1);
  EXPECT_EQ(ReadFile(File("qd500.ini")), settings);
}

}  // namespace
}  // namespace edittest
