// Start-up, the settings it reads and writes, the window it builds, a
// failed build, the language commands and the about panel.
#include <sys/stat.h>

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>

#include "files/commands_ui.h"
#include "files/settings.h"
#include "linear/editor_state_ui.h"
#include "linear/linear_panel.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/startup_ui.h"
#include "support/no_block.h"
#include "support/session.h"
#include "support/shell_fixture.h"

using namespace ids;

namespace shelltest {
namespace {

namespace ui = runtime::ui;

constexpr const char* kFormTitle = "– QD517 configuration and service";

// Records, for every window that is shown or hidden, when it happened and
// what the settings file held then.
class ShowWatcher : public QObject {
 public:
  explicit ShowWatcher(std::string ini) : ini_(std::move(ini)) { qApp->installEventFilter(this); }
  ~ShowWatcher() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && w && w->isWindow())
      events.push_back({w, e->type() == QEvent::Show, std::chrono::steady_clock::now(),
                        QFile::exists(QString::fromStdString(ini_)), ReadFile(ini_)});
    return false;
  }
  struct Event {
    QWidget* window;
    bool shown;
    std::chrono::steady_clock::time_point at;
    bool existed;
    std::string settings;
  };
  // The first show (or hide) of a window.
  const Event* First(QWidget* window, bool shown) const {
    for (const Event& e : events)
      if (e.window == window && e.shown == shown) return &e;
    return nullptr;
  }
  std::vector<Event> events;

 private:
  std::string ini_;
};

int Checked(int item) {
  int v = -1;
  ui::GetMenuBarAttribute(testsupport::Shell().menuHandle, item, ui::ATTR_CHECKED, &v);
  return v;
}

std::vector<int> CheckedAmong(int first, int last) {
  std::vector<int> items;
  for (int item = first; item <= last; ++item)
    if (Checked(item) == 1) items.push_back(item);
  return items;
}

std::string Title() {
  std::string title;
  ui::GetPanelAttribute(testsupport::Shell().BkgndPanel, ui::ATTR_TITLE, &title);
  return title;
}

using StartUpTest = ShellTest;

TEST_F(StartUpTest, WithoutSettingsFileWritesTheDefaultsBeforeTheWindowShows) {
  testsupport::TheWindow().editor.StpSelInp = 1;
  testsupport::TheWindow().editor.StpSelOut = 1;
  ShowWatcher watcher(File("qd500.ini"));
  ASSERT_EQ(Start(), 0);
  EXPECT_TRUE(generic_.empty());

  QWidget* window = ui::PanelWindow(testsupport::Shell().BkgndPanel);
  ASSERT_NE(window, nullptr);
  const ShowWatcher::Event* first = watcher.First(window, true);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->existed);
  EXPECT_EQ(first->settings, kDefaultSettings);
  EXPECT_EQ(ReadFile(File("qd500.ini")), kDefaultSettings);

  EXPECT_EQ(Title(), std::string("untitled \u2013 QD500nova ") + kFormTitle);
  EXPECT_FALSE(ui::PanelWindow(testsupport::Shell().AboutHandle) &&
               ui::PanelWindow(testsupport::Shell().AboutHandle)->isVisible());
  EXPECT_TRUE(window->isVisible());
  for (int decor : {BKGND_DECOR1, BKGND_DECOR2, BKGND_DECOR3, BKGND_DECOR4}) {
    QWidget* w = ui::CtrlWidget(testsupport::Shell().BkgndPanel, decor);
    ASSERT_NE(w, nullptr) << decor;
    EXPECT_TRUE(w->isVisible()) << decor;
  }
  EXPECT_EQ(CheckedAmong(MENUBAR_COM1, MENUBAR_COM16), std::vector<int>{MENUBAR_COM1});
  EXPECT_EQ(CheckedAmong(MENUBAR_GERMAN, MENUBAR_DUTCH), std::vector<int>{MENUBAR_ENGLISH});
  EXPECT_EQ(CheckedAmong(MENUBAR_TRIP_YES, MENUBAR_INP1_5MA),
            (std::vector<int>{MENUBAR_TRIP_YES, MENUBAR_EX_NO, MENUBAR_INP100MA}));
  EXPECT_EQ(testsupport::TheWindow().editor.StpSelInp, 0);
  EXPECT_EQ(testsupport::TheWindow().editor.StpSelOut, 0);
  EXPECT_GT(testsupport::Shell().linearHandle, 0);
  EXPECT_GT(testsupport::Shell().MainPanel, 0);
  EXPECT_EQ(testsupport::TheSession().link.SimActive, 0);
  EXPECT_EQ(testsupport::TheSession().link.AdjustActive, 0);
}

TEST_F(StartUpTest, SplashStaysItsTimeAndGoesBeforeTheWindowComes) {
  ShowWatcher watcher(File("qd500.ini"));
  constexpr double kSplash = 0.3;  // the program's 2.0 s, shortened
  ASSERT_EQ(shell::StartUp(window_, kSplash), 0);
  QWidget* splash = ui::PanelWindow(testsupport::Shell().AboutHandle);
  QWidget* window = ui::PanelWindow(testsupport::Shell().BkgndPanel);
  const ShowWatcher::Event* shown = watcher.First(splash, true);
  const ShowWatcher::Event* hidden = watcher.First(splash, false);
  const ShowWatcher::Event* built = watcher.First(window, true);
  ASSERT_TRUE(shown && hidden && built);
  EXPECT_GE(std::chrono::duration<double>(hidden->at - shown->at).count(), kSplash);
  EXPECT_LE(hidden->at, built->at);
  // The settings were written while the splash was up.
  EXPECT_EQ(hidden->settings, kDefaultSettings);
}

TEST_F(StartUpTest, TakesTheSettingsFileAndRewritesItWithAllKeys) {
  WriteFile(File("qd500.ini"), "[interface]\r\ncom = 3\r\n");
  ASSERT_EQ(Start(), 0);
  EXPECT_EQ(testsupport::TheSession().link.CommPort, 3);
  EXPECT_EQ(CheckedAmong(MENUBAR_COM1, MENUBAR_COM16), std::vector<int>{MENUBAR_COM3});
  EXPECT_EQ(ReadFile(File("qd500.ini")),
            "[Interface]\r\nCOM = 3\r\n\r\n[Options]\r\nLang = 1\r\n\r\n"
            "[Type]\r\nEX version = 0\r\nInput100mA = 1\r\nTrip point = 1\r\n\r\n");
}

TEST_F(StartUpTest, OptionsOutsideTheirTablesMarkNoForeignMenuItem) {
  // Port 19 would be item 53 (German), option value 5 item 21 (Adjustment).
  WriteFile(File("qd500.ini"),
            "[Interface]\r\nCOM = 19\r\n\r\n[Options]\r\nLang = 7\r\n\r\n"
            "[Type]\r\nEX version = 0\r\nInput100mA = 0\r\nTrip point = 5\r\n\r\n");
  ASSERT_EQ(Start(), 0);
  EXPECT_TRUE(CheckedAmong(MENUBAR_COM1, MENUBAR_COM16).empty());
  EXPECT_EQ(CheckedAmong(MENUBAR_GERMAN, MENUBAR_DUTCH), std::vector<int>{MENUBAR_ENGLISH});
  EXPECT_EQ(testsupport::Shell().LanguageFile, "QD500eng.lwl");
  EXPECT_EQ(testsupport::TheSession().language, 7);
  EXPECT_EQ(CheckedAmong(MENUBAR_TRIP_YES, MENUBAR_INP1_5MA),
            (std::vector<int>{MENUBAR_TRIP_YES, MENUBAR_EX_NO, MENUBAR_INP1_5MA}));
  EXPECT_NE(Checked(MENUBAR_ADJUST), 1);
}

TEST_F(StartUpTest, FillsTheWindowFromTheLanguageLoad) {
  ASSERT_EQ(Start(), 0);
  // Function names from the editor's ring, shown for Save's function.
  std::string label;
  for (int i = 0; i < shell::kLinearFunctions; ++i) {
    ui::GetLabelFromIndex(testsupport::Shell().linearHandle, LINEAR_FUNCTION, i, &label);
    EXPECT_EQ(testsupport::Shell().LinearText[i], label);
  }
  std::string shownName;
  ui::GetCtrlVal(testsupport::Shell().MainPanel, MAIN_LINEAR, &shownName);
  EXPECT_EQ(shownName, testsupport::Shell().LinearText[testsupport::TheSession().edited.LinFunkt]);
  // Exactly one row of response times, the one of 50 Hz.
  int count = 0;
  ui::GetNumListItems(testsupport::Shell().MainPanel, MAIN_RESPTIME, &count);
  EXPECT_EQ(count, 15);
  ui::GetLabelFromIndex(testsupport::Shell().MainPanel, MAIN_RESPTIME, 4, &label);
  EXPECT_EQ(label, "1.5 s");
  ui::GetLabelFromIndex(testsupport::Shell().MainPanel, MAIN_RESPTIME, 14, &label);
  EXPECT_EQ(label, "1500 s");
}

TEST_F(StartUpTest, ResponseTimesFollowTheRippleSuppressionOfSave) {
  ASSERT_EQ(Start(), 0);
  testsupport::TheSession().edited.RippleSuppr = 1;
  testsupport::TheSession().edited.RespTime = 4;
  ASSERT_EQ(shell::ChangeLanguage(testsupport::TheWindow(), 1), 0);
  std::string label;
  ui::GetLabelFromIndex(testsupport::Shell().MainPanel, MAIN_RESPTIME, 4, &label);
  EXPECT_EQ(label, "1.2 s");
  int index = -1;
  ui::GetCtrlIndex(testsupport::Shell().MainPanel, MAIN_RESPTIME, &index);
  EXPECT_EQ(index, 4);
}

struct BrokenResource {
  const char* name;
  const char* bytes;  // nullptr: no file at all
};

void PrintTo(const BrokenResource& c, std::ostream* os) {
  *os << c.name;
}

class StartUpFailure : public ShellTest, public ::testing::WithParamInterface<BrokenResource> {};

TEST_P(StartUpFailure, ShowsTheErrorPopupWithCodeMinusOneAndEnds) {
  QFile::remove(QString::fromStdString(File("MainPan.uir")));
  if (GetParam().bytes) WriteFile(File("MainPan.uir"), GetParam().bytes);
  const int r = Start();
  EXPECT_EQ(r, -1);
  ASSERT_EQ(generic_.size(), 1u);
  EXPECT_EQ(generic_[0].first, "Error");
  EXPECT_EQ(generic_[0].second,
            "Error during panel loading, error -1\n\nRepeat installation please...");
  EXPECT_FALSE(shell::WindowUsable(r));
  EXPECT_EQ(testsupport::Shell().BkgndPanel, 0);
  // The settings were still read and written.
  EXPECT_EQ(ReadFile(File("qd500.ini")), kDefaultSettings);
}

INSTANTIATE_TEST_SUITE_P(Resource, StartUpFailure,
                         ::testing::Values(BrokenResource{"Missing", nullptr},
                                           BrokenResource{"Damaged", "qres\0\0\0\3garbage"},
                                           BrokenResource{"Empty", ""}),
                         NameOf());

// --- language commands ---------------------------------------------------------

struct LanguageCase {
  const char* name;
  int item;
  int language;
  const char* file;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.name;
}

class LanguageCommand : public ShellTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageCommand, RebuildsTheWindowInTheChosenLanguage) {
  ASSERT_EQ(Start(), 0);
  testsupport::TheSession().edited.MaxInp = 16.5f;  // Save survives the rebuild as it stands
  const int oldMain = testsupport::Shell().MainPanel;
  QAction* item = ui::MenuItemAction(testsupport::Shell().menuHandle, GetParam().item);
  ASSERT_NE(item, nullptr);
  item->trigger();
  Settle();

  EXPECT_EQ(testsupport::TheSession().language, GetParam().language);
  EXPECT_EQ(testsupport::Shell().LanguageFile, GetParam().file);
  EXPECT_NE(testsupport::Shell().MainPanel, oldMain);
  EXPECT_EQ(ui::PanelForm(oldMain), nullptr);
  // No language file is installed here: the source texts stand. Save was
  // changed, so the title carries the mark.
  EXPECT_EQ(Title(), std::string("untitled* \u2013 QD500nova ") + kFormTitle);
  EXPECT_EQ(CheckedAmong(MENUBAR_GERMAN, MENUBAR_DUTCH), std::vector<int>{GetParam().item});
  EXPECT_EQ(CheckedAmong(MENUBAR_COM1, MENUBAR_COM16), std::vector<int>{MENUBAR_COM1});
  double maxInp = 0.0;
  ui::GetCtrlVal(testsupport::Shell().MainPanel, MAIN_MAXINP, &maxInp);
  EXPECT_EQ(maxInp, 16.5);
  EXPECT_NE(ReadFile(File("qd500.ini")).find("Lang = " + std::to_string(GetParam().language)),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Items, LanguageCommand,
    ::testing::Values(LanguageCase{"German", MENUBAR_GERMAN, 0, "QD500ger.lwl"},
                      LanguageCase{"English", MENUBAR_ENGLISH, 1, "QD500eng.lwl"},
                      LanguageCase{"French", MENUBAR_FRENCH, 2, "QD500fra.lwl"},
                      LanguageCase{"Dutch", MENUBAR_DUTCH, 3, "QD500ned.lwl"}),
    NameOf());

TEST_F(StartUpTest, FrenchFromItsLanguageFile) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(QD_BIN_DIR "/QD500fra.lwl"),
                          QString::fromStdString(File("QD500fra.lwl"))));
  ASSERT_EQ(Start(), 0);
  testsupport::TheSession().edited.LinFunkt = 2;
  testsupport::TheSession().edited.MinOutp = 2.0f;
  ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_FRENCH)->trigger();
  Settle();

  // The French form title, as the language file gives it.
  const int probe = ui::LoadLocalizedPanel(0, "MainPan.uir", BKGND, "QD500fra.lwl");
  std::string french;
  ui::GetPanelAttribute(probe, ui::ATTR_TITLE, &french);
  ui::DiscardPanel(probe);
  ASSERT_NE(french, kFormTitle);
  // Save was changed before the switch: the mark stays, the name is the
  // French word for a configuration without a file.
  EXPECT_EQ(Title(), "sans titre* \u2013 QD500nova " + french);
  EXPECT_EQ(CheckedAmong(MENUBAR_GERMAN, MENUBAR_DUTCH), std::vector<int>{MENUBAR_FRENCH});
  EXPECT_EQ(CheckedAmong(MENUBAR_COM1, MENUBAR_COM16), std::vector<int>{MENUBAR_COM1});
  // The function names are the French ones, and the panel shows Save.
  std::string label;
  ui::GetLabelFromIndex(testsupport::Shell().linearHandle, LINEAR_FUNCTION, 2, &label);
  EXPECT_EQ(label, testsupport::Shell().LinearText[2]);
  std::string shownName;
  ui::GetCtrlVal(testsupport::Shell().MainPanel, MAIN_LINEAR, &shownName);
  EXPECT_EQ(shownName, label);
  double minOutp = 0.0;
  ui::GetCtrlVal(testsupport::Shell().MainPanel, MAIN_MINOUTP, &minOutp);
  EXPECT_EQ(minOutp, 2.0);
  // The response times are the same in every language.
  ui::GetLabelFromIndex(testsupport::Shell().MainPanel, MAIN_RESPTIME, 4, &label);
  EXPECT_EQ(label, "1.5 s");
}

TEST(Utf8Prefix, CutsTranslatedTextsBetweenCharacters) {
  struct Case {
    const char* text;
    std::size_t max;
    const char* expected;
  };
  for (const Case& c :
       {Case{"Réglage", 20, "Réglage"}, Case{"Réglage", 7, "Réglag"}, Case{"Réglage", 2, "R"},
        Case{"Réglage", 3, "Ré"}, Case{"ab€", 4, "ab"}, Case{"ab€", 5, "ab€"}, Case{"abc", 0, ""}})
    EXPECT_EQ(shell::Utf8Prefix(c.text, c.max), c.expected) << c.text << " " << c.max;
}

// --- about panel -------------------------------------------------------------------

TEST_F(StartUpTest, AboutPanelShowsAgainAndHidesOnALeftClick) {
  ASSERT_EQ(Start(), 0);
  QAction* about = ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_ABOUT);
  ASSERT_NE(about, nullptr);
  about->trigger();
  Settle();
  QWidget* window = ui::PanelWindow(testsupport::Shell().AboutHandle);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  QWidget* form = ui::PanelForm(testsupport::Shell().AboutHandle);
  QTest::mouseClick(form, Qt::RightButton);
  Settle();
  EXPECT_TRUE(window->isVisible());
  QTest::mouseClick(form, Qt::LeftButton);
  Settle();
  EXPECT_FALSE(window->isVisible());
  EXPECT_NE(ui::PanelForm(testsupport::Shell().AboutHandle), nullptr);  // hidden, still loaded
  // Its close box hides it as well, rather than being refused.
  about->trigger();
  Settle();
  ASSERT_TRUE(window->isVisible());
  window->close();
  Settle();
  EXPECT_FALSE(window->isVisible());
  EXPECT_NE(ui::PanelForm(testsupport::Shell().AboutHandle), nullptr);
}

// --- the handler tables ---------------------------------------------------------------

TEST_F(StartUpTest, EveryHandlerNamedInTheFormsIsRegistered) {
  // Sorted; what is left here has no module yet.
  const std::vector<std::string> missing = ui::UnregisteredCallbackNames("MainPan.uir");
  const std::vector<std::string> expected = {};
  EXPECT_EQ(missing, expected);
}

// --- start-up time: measured, not asserted ------------------------------------------------

TEST_F(StartUpTest, TimeToTheShownMainWindow) {
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_EQ(Start(), 0);
  Settle();
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_TRUE(ui::PanelWindow(testsupport::Shell().MainPanel) != nullptr);
  RecordProperty("startup_ms", std::to_string(ms));
  std::printf("start-up to the shown main window, without the splash wait: %.1f ms\n", ms);
}

// --- named pipes in place of files -------------------------------------------

// A pipe as the settings file is no settings file: the defaults stand and
// the window comes, instead of the splash waiting for a writer for ever.
// Nor can the settings be kept in it, which the user is told.
TEST_F(StartUpTest, ASettingsFileThatIsAPipeGivesTheDefaults) {
  const std::string ini = File("qd500.ini");
  ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0);
  AnswerPopupsWith(ERRORBOX_OK, ERRORBOX_KIND, ERRORBOX_MESSAGE);
  testsupport::PipeWatchdog watchdog(ini);
  ASSERT_EQ(Start(), 0);
  EXPECT_FALSE(watchdog.Waited());
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].messageIndex, 18);  // the settings cannot be saved
  EXPECT_GT(testsupport::Shell().MainPanel, 0);
  EXPECT_EQ(testsupport::TheSession().link.CommPort, 1);
  EXPECT_EQ(testsupport::TheSession().language, 1);
  struct stat st {};
  ASSERT_EQ(::stat(ini.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is not replaced by a file";
}

// Opening a pipe as a configuration file shows the file error and changes
// nothing; the window answers again at once.
TEST_F(StartUpTest, OpeningAPipeAsAConfigurationShowsTheFileError) {
  ASSERT_EQ(Start(), 0);
  const std::string fifo = File("pipe.qd5");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  AnswerPopupsWith(ERRORBOX_OK, ERRORBOX_KIND, ERRORBOX_MESSAGE);
  testsupport::TheSession().edited.TripPoint = 42.0f;
  testsupport::PipeWatchdog watchdog(fifo);
  EXPECT_EQ(files::OpenConfigFile(testsupport::TheWindow(), fifo), 0);
  EXPECT_FALSE(watchdog.Waited());
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].kindIndex, 6);
  EXPECT_EQ(shown_[0].messageIndex, 11);
  EXPECT_EQ(testsupport::TheSession().edited.TripPoint, 42.0f);
}

}  // namespace
}  // namespace shelltest
