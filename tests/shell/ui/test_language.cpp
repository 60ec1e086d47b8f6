// Switching the user language through the menu: the window is built anew in
// the chosen language and shows the same configuration and options.
#include <QAbstractSpinBox>
#include <QFile>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "editing/texts.h"
#include "files/settings.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/status.h"
#include "shell/language_ui.h"
#include "shell/ui/language_fixture.h"
#include "support/session.h"

using namespace ids;

namespace langtest {
namespace {

namespace ui = runtime::ui;

struct Handles {
  int main, bkgnd, menu, linear;
};

Handles Current() {
  return {testsupport::Shell().MainPanel, testsupport::Shell().BkgndPanel,
          testsupport::Shell().menuHandle, testsupport::Shell().linearHandle};
}

std::string Label(int panel, int control) {
  std::string s;
  EXPECT_GE(ui::GetCtrlAttribute(panel, control, ui::ATTR_LABEL_TEXT, &s), 0) << control;
  return s;
}

std::string ItemLabel(int panel, int control, int index) {
  std::string s;
  EXPECT_GE(ui::GetLabelFromIndex(panel, control, index, &s), 0) << control;
  return s;
}

int Checked(int item) {
  int on = -1;
  ui::GetMenuBarAttribute(testsupport::Shell().menuHandle, item, ui::ATTR_CHECKED, &on);
  return on;
}

TEST_F(LanguageTest, SwitchingThroughAllLanguagesKeepsTheConfigurationAndRebuildsTheWindow) {
  ASSERT_EQ(Start(), 0);
  // A configuration and options unlike the defaults, on a port other than 1.
  testsupport::TheSession().edited.RippleSuppr = 1;
  testsupport::TheSession().edited.RespTime = 6;
  testsupport::TheSession().edited.TripType = 1;
  testsupport::TheSession().edited.MinOutp = 0.0f;
  testsupport::TheSession().edited.MaxOutp = 10.0f;
  testsupport::TheSession().edited.OutpType = 1;
  std::memcpy(testsupport::TheSession().edited.Tag, "TAG-0815", 8);
  testsupport::TheSession().options.TripSupport = 0;
  testsupport::TheSession().options.EXSupport = 1;
  testsupport::TheSession().options.Inp100mA = 0;
  testsupport::TheSession().link.CommPort = 3;
  Choose(MENUBAR_ENGLISH);  // marks the port and shows Save
  model::Konfig before;
  std::memcpy(&before, &testsupport::TheSession().edited, sizeof before);

  Handles previous = Current();
  for (const Lang& l : {kLanguages[0], kLanguages[2], kLanguages[3], kLanguages[1]}) {
    SCOPED_TRACE(l.name);
    Choose(l.item);
    EXPECT_EQ(testsupport::TheSession().language, l.language);
    EXPECT_EQ(testsupport::Shell().LanguageFile, l.lwl);
    EXPECT_EQ(std::memcmp(&before, &testsupport::TheSession().edited, sizeof before), 0);
    EXPECT_EQ(testsupport::TheSession().options.TripSupport, 0);
    EXPECT_EQ(testsupport::TheSession().options.EXSupport, 1);
    EXPECT_EQ(testsupport::TheSession().options.Inp100mA, 0);
    EXPECT_EQ(testsupport::TheSession().link.CommPort, 3);

    // Every panel of the window is new.
    const Handles now = Current();
    EXPECT_GT(now.main, 0);
    EXPECT_NE(now.main, previous.main);
    EXPECT_NE(now.bkgnd, previous.bkgnd);
    EXPECT_NE(now.menu, previous.menu);
    EXPECT_NE(now.linear, previous.linear);
    previous = now;

    // Texts of the language: a label of the main panel and the title.
    EXPECT_EQ(Label(testsupport::Shell().MainPanel, MAIN_MODIFYLINEAR),
              Translated(l, "MAIN", "&Edit characteristic…"));
    std::string title;
    ui::GetPanelAttribute(testsupport::Shell().BkgndPanel, ui::ATTR_TITLE, &title);
    // The tag typed above is not saved anywhere: the title marks it.
    EXPECT_EQ(title, Translated(l, "BKGND", "untitled") + "* \u2013 QD500nova " +
                         Translated(l, "BKGND", "– QD517 configuration and service"));

    // Exactly the chosen language checked, the port still checked.
    for (const Lang& other : kLanguages)
      EXPECT_EQ(Checked(other.item), other.language == l.language ? 1 : 0) << other.name;
    EXPECT_EQ(Checked(MENUBAR_COM1 + 2), 1);
    EXPECT_EQ(Checked(MENUBAR_COM1), 0);

    // The mains frequencies read the same in every language; the response
    // times are those of the stored frequency, at the stored index.
    EXPECT_EQ(ItemLabel(testsupport::Shell().MainPanel, MAIN_RIPPLESUPPR, 0), "50 Hz");
    int ripple = -1, resp = -1, count = 0;
    ui::GetCtrlIndex(testsupport::Shell().MainPanel, MAIN_RIPPLESUPPR, &ripple);
    ui::GetCtrlIndex(testsupport::Shell().MainPanel, MAIN_RESPTIME, &resp);
    ui::GetNumListItems(testsupport::Shell().MainPanel, MAIN_RESPTIME, &count);
    EXPECT_EQ(ripple, 1);
    EXPECT_EQ(resp, 6);
    ASSERT_EQ(count, model::kRespTimeCount);
    for (int i = 0; i < model::kRespTimeCount; ++i)
      EXPECT_EQ(ItemLabel(testsupport::Shell().MainPanel, MAIN_RESPTIME, i),
                editing::resptext[1][i])
          << i;
  }
}

TEST_F(LanguageTest, AChangeIsStoredInTheSettingsFile) {
  ASSERT_EQ(Start(), 0);
  Choose(MENUBAR_DUTCH);
  EXPECT_NE(shelltest::ReadFile(File("qd500.ini")).find("Lang = 3\r\n"), std::string::npos);
  testsupport::TheSession().language = 1;
  ASSERT_TRUE(files::ReadINIFile(testsupport::TheSession()));
  EXPECT_EQ(testsupport::TheSession().language, 3);
}

// --- the language files ---------------------------------------------------------------

struct Message {
  std::string context, source;
};

// Every source text of the forms, as the translation sources list them.
std::vector<Message> SourceTexts() {
  std::vector<Message> all;
  QFile f(QStringLiteral(QD_SOURCE_DIR "/resources/lang/QD500_eng.ts"));
  if (!f.open(QIODevice::ReadOnly)) return all;
  QXmlStreamReader xml(&f);
  std::string context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText().toStdString();
    if (xml.name() == QLatin1String("source"))
      all.push_back({context, xml.readElementText().toStdString()});
  }
  return all;
}

TEST(LanguageFiles, EveryTextOfEveryFormIsTranslatedInEachFile) {
  const std::vector<Message> texts = SourceTexts();
  std::set<std::string> forms;
  for (const Message& m : texts) forms.insert(m.context);
  ASSERT_GE(forms.size(), 10u);  // the main panel, the editor, the popups, the menu bar, ...
  ASSERT_TRUE(forms.count("MAIN") && forms.count("MENUBAR") && forms.count("ERRORBOX"));

  for (const Lang& l : kLanguages) {
    SCOPED_TRACE(l.name);
    QTranslator t;
    ASSERT_TRUE(t.load(QStringLiteral(QD_BIN_DIR "/") + QString::fromLatin1(l.lwl)));
    std::map<std::string, int> changed;
    for (const Message& m : texts) {
      const QString s = t.translate(m.context.c_str(), m.source.c_str());
      // A text missing from the file, or left unfinished, comes back empty.
      EXPECT_FALSE(s.isEmpty()) << m.context << ": " << m.source;
      if (!s.isEmpty() && s.toStdString() != m.source) ++changed[m.context];
    }
    // The German file really replaces the English source texts, in every form.
    if (l.language == 0) {
      for (const std::string& form : forms) EXPECT_GT(changed[form], 0) << form;
    }
  }
}

// The status bar is built anew with the window; what it said stays, and the
// protection it reports is said in the new language.
TEST_F(LanguageTest, TheStatusBarKeepsItsFieldsAcrossALanguageChange) {
  ASSERT_EQ(Start(), 0);
  runtime::StatusPort("COM1 /dev/ttyUSB0");
  runtime::StatusLink("last exchange fine");
  runtime::StatusProtection(1);
  for (const Lang& l : kLanguages) {
    SCOPED_TRACE(l.name);
    ui::MenuItemAction(testsupport::Shell().menuHandle, l.item)->trigger();
    Settle();
    std::string port, link, protection;
    ui::GetStatusBarText(testsupport::Shell().BkgndPanel, 1, &port);
    ui::GetStatusBarText(testsupport::Shell().BkgndPanel, 2, &link);
    ui::GetStatusBarText(testsupport::Shell().BkgndPanel, 3, &protection);
    EXPECT_EQ(port, "COM1 /dev/ttyUSB0");
    EXPECT_EQ(link, "last exchange fine");
    EXPECT_EQ(protection, Translated(l, "BKGND", "Password protection on"));
    if (l.language == 0) {
      EXPECT_EQ(protection, "Passwortschutz ein");
    }
  }
}

// Everything the window says is said again in the new language: what just
// happened (here a typed range end the rule changed), the port, and the
// about panel; the splash at start speaks the language of the settings.
TEST_F(LanguageTest, AfterASwitchTheStatusBarAndTheAboutPanelSpeakTheNewLanguage) {
  shelltest::WriteFile(File("qd500.ini"), "[Options]\r\nLang = 0\r\n");
  ASSERT_EQ(Start(), 0);
  const char* purpose =
      "Configuration and service tool for QD517 measuring transmitters: read, edit and send "
      "device configurations, keep them in files and print them, show and record measured "
      "values, simulate input values and trip states, adjust zero and span, and protect the "
      "device with its password.";
  std::string about;
  ui::GetCtrlVal(testsupport::Shell().AboutHandle, ABOUT_PURPOSE, &about);
  EXPECT_EQ(about, Translated(kLanguages[0], "ABOUT", purpose));
  EXPECT_NE(about, purpose);
  auto* spin =
      qobject_cast<QAbstractSpinBox*>(ui::CtrlWidget(testsupport::Shell().MainPanel, MAIN_MAXINP));
  ASSERT_NE(spin, nullptr);
  spin->setFocus();
  spin->selectAll();
  QTest::keyClicks(spin, QStringLiteral("500"));
  QTest::keyClick(spin, Qt::Key_Return);
  for (const Lang& l : {kLanguages[2], kLanguages[3], kLanguages[1], kLanguages[0]}) {
    SCOPED_TRACE(l.name);
    Choose(l.item);
    std::string message = Translated(l, "BKGND", "%1: %2 is not allowed here; %3 was stored");
    message.replace(message.find("%3"), 2, "100");
    message.replace(message.find("%2"), 2, "500");
    message.replace(message.find("%1"), 2, Translated(l, "MAIN", "Measuring range end"));
    EXPECT_EQ(runtime::CurrentStatus().message, message);
    std::string shownMessage;
    ui::GetStatusBarText(testsupport::Shell().BkgndPanel, 0, &shownMessage);
    EXPECT_EQ(shownMessage, message);
    ui::GetCtrlVal(testsupport::Shell().AboutHandle, ABOUT_PURPOSE, &about);
    EXPECT_EQ(about, Translated(l, "ABOUT", purpose));
  }
}

}  // namespace
}  // namespace langtest
