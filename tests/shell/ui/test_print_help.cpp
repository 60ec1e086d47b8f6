// The print command's stamps on paper only, and the help command's window.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "files/settings.h"
#include "measure/measdisp_panel.h"
#include "model/konfig.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/clock.h"
#include "runtime/ports.h"
#include "shell/help_ui.h"
#include "shell/modes_ui.h"
#include "shell/ui/language_fixture.h"
#include "support/session.h"

using namespace ids;

namespace langtest {
namespace {

namespace ui = runtime::ui;

int Visible(int control) {
  int v = -1;
  ui::GetCtrlAttribute(testsupport::Shell().MainPanel, control, ui::ATTR_VISIBLE, &v);
  return v;
}

// Reads a PDF back as text through the pdftotext tool. Failures come back as a sentence in
// brackets instead of an assertion, and since the callers print the text when a search fails, the
// reason appears in the test output.
std::string PdfText(const std::string& pdf) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    return "(pdftotext missing: scripts/install-deps installs poppler-utils)";
  QProcess p;
  // The layout option keeps words that stand side by side on the page on one line, and the final
  // dash sends the text to standard output.
  p.start(QStringLiteral("pdftotext"),
          {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
  if (!p.waitForFinished(30000)) return "(pdftotext did not finish)";
  return p.readAllStandardOutput().toStdString();
}

class PrintTest : public LanguageTest {
 protected:
  // The print target and the fixed clock are set outside the fixture, so both are put back after
  // each test, even one that stopped at an ASSERT.
  void TearDown() override {
    ui::SetPrintToFile("");
    runtime::ReleaseClock();
    LanguageTest::TearDown();
  }
};

TEST_F(PrintTest, TheDateAndTimeAreOnThePrintoutAndNeverOnTheScreen) {
  ASSERT_EQ(Start(), 0);
  Settle();  // the window as the user sees it, the characteristic drawn
  runtime::FixClock({2008, 3, 5, 9, 7, 3});
  const std::string pdf = File("print.pdf");
  ui::SetPrintToFile(pdf);
  EXPECT_EQ(Visible(MAIN_PRINTDATE), 0);
  EXPECT_EQ(Visible(MAIN_PRINTTIME), 0);

  Choose(MENUBAR_PRINT);

  EXPECT_EQ(Visible(MAIN_PRINTDATE), 0);
  EXPECT_EQ(Visible(MAIN_PRINTTIME), 0);
  std::string date, time;
  ui::GetCtrlVal(testsupport::Shell().MainPanel, MAIN_PRINTDATE, &date);
  ui::GetCtrlVal(testsupport::Shell().MainPanel, MAIN_PRINTTIME, &time);
  EXPECT_EQ(date, "05.03.2008");
  EXPECT_EQ(time, "09:07:03");
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf))) << "nothing printed";
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("05.03.2008"), std::string::npos) << text;
  EXPECT_NE(text.find("09:07:03"), std::string::npos) << text;
  // The whole main panel is on the page, as text rather than a bitmap.
  for (const char* label : {"Measuring input", "Output", "Trip output", "Descriptor"})
    EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
}

TEST_F(PrintTest, ACancelledPrintDialogHidesTheStampsToo) {
  ASSERT_EQ(Start(), 0);
  // The real print dialog, cancelled by the user as soon as it waits.
  int asked = 0;
  // No print file is set here, so the command opens its dialog and waits. The hook runs inside
  // that wait, the only point at which the dialog can be reached and the stamps seen.
  ui::SetModalHook([&asked](ui::ModalMoment moment, int) {
    if (moment != ui::ModalMoment::WaitStarted) return;
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++asked;
      EXPECT_EQ(Visible(MAIN_PRINTDATE), 1);  // on the panel while it would print
      // Must come last: rejecting the dialog ends the wait and lets the command hide the stamps.
      d->reject();
    }
  });
  Choose(MENUBAR_PRINT);
  // The checks in the hook run only if the dialog appeared, so the count makes sure that they did.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Visible(MAIN_PRINTDATE), 0);
  EXPECT_EQ(Visible(MAIN_PRINTTIME), 0);
}

TEST_F(PrintTest, TheRecordingPrintsItsPanelTheSameWay) {
  ASSERT_EQ(Start(), 0);
  testsupport::TheWindow().session.link.ports.SetOverride(1, "emu:QD517-1,fast");
  shell::CmMeasDisplay(testsupport::Shell().menuHandle, MENUBAR_MEASDISPLAY,
                       &testsupport::TheWindow(), testsupport::Shell().MainPanel);
  ASSERT_GT(testsupport::Shell().measdisp, 0);
  ui::SetCtrlAttribute(testsupport::Shell().measdisp, MEASDISP_TIMER, ui::ATTR_ENABLED, 0);
  const std::string pdf = File("record.pdf");
  ui::SetPrintToFile(pdf);
  auto* print =
      qobject_cast<QAbstractButton*>(ui::CtrlWidget(testsupport::Shell().measdisp, MEASDISP_PRINT));
  ASSERT_NE(print, nullptr);
  print->click();
  Settle();
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Measured value"), std::string::npos) << text;
  EXPECT_EQ(text.find("Measuring input"), std::string::npos) << "the main panel was printed";
}

// --- help -----------------------------------------------------------------------------

QDialog* HelpWindow() {
  // Recognises the window by its object name, because the title changes with the language. Gives
  // nullptr if it was never created.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("QD500HelpWindow")) return qobject_cast<QDialog*>(w);
  return nullptr;
}

// The file shown in a visible help window. A window that exists but was closed counts as none, and
// the local path leaves out a section mark such as #password.
std::string HelpShown() {
  QDialog* w = HelpWindow();
  if (!w || !w->isVisible()) return "(no help window)";
  return w->findChild<QTextBrowser*>()->source().toLocalFile().toStdString();
}

class HelpTest : public LanguageTest {
 protected:
  void TearDown() override {
    // One opened without a program window belongs to nobody but itself.
    if (QDialog* w = HelpWindow(); w && !w->parent()) w->close();
    LanguageTest::TearDown();
  }
};

TEST_F(HelpTest, EachLanguageOpensItsOwnFileInTheHelpWindow) {
  ASSERT_EQ(Start(), 0);
  for (const Lang& l : kLanguages) {
    SCOPED_TRACE(l.name);
    Choose(l.item);
    Choose(MENUBAR_CONTENTS);
    EXPECT_EQ(HelpShown(), File(l.hlp));
    QDialog* w = HelpWindow();
    ASSERT_NE(w, nullptr);
    // The help must not block the program, so that the user can read it while working in the main
    // window.
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->isWindow());
    // The document, not its HTML source, with its title.
    auto* browser = w->findChild<QTextBrowser*>();
    EXPECT_EQ(browser->toPlainText().toStdString().find("<html"), std::string::npos);
    EXPECT_NE(w->windowTitle().toStdString().find("QD500nova"), std::string::npos);
  }
  // No generic message appeared in any language, so each help file was found.
  EXPECT_TRUE(generic_.empty());
}

TEST_F(HelpTest, TheWindowIsReusedFollowsItsLinksAndClosesWithEscape) {
  ASSERT_EQ(Start(), 0);
  Choose(MENUBAR_CONTENTS);
  QDialog* first = HelpWindow();
  ASSERT_NE(first, nullptr);
  Choose(MENUBAR_CONTENTS);
  // The same pointer shows that the window was reused. The count below also rules out a second,
  // forgotten one.
  EXPECT_EQ(HelpWindow(), first);
  int windows = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    windows += w->objectName() == QLatin1String("QD500HelpWindow");
  EXPECT_EQ(windows, 1);

  // A link of the contents, resolved as the browser does for a click: the
  // same document, scrolled down to the section.
  auto* browser = first->findChild<QTextBrowser*>();
  // A small window makes the document longer than the view, without which the scroll bar could not
  // move at all.
  first->resize(700, 500);
  Settle();
  // The starting position has to be the top, or the later value above 0 would prove nothing.
  ASSERT_EQ(browser->verticalScrollBar()->value(), 0);
  browser->setSource(browser->source().resolved(QUrl(QStringLiteral("#password"))));
  Settle();
  EXPECT_EQ(browser->source().fragment().toStdString(), "password");
  EXPECT_EQ(browser->source().toLocalFile().toStdString(), File("QD500_E.hlp"));
  EXPECT_GT(browser->verticalScrollBar()->value(), 0);

  // Sent straight to the dialog, so the test does not depend on which window has the keyboard
  // focus.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(first, &escape);
  Settle();
  EXPECT_FALSE(first->isVisible());
  Choose(MENUBAR_CONTENTS);
  // After Escape the command must show the window again and not merely find the hidden one, which
  // HelpShown would report as no help window.
  EXPECT_EQ(HelpShown(), File("QD500_E.hlp"));
}

// A language number, the help files deleted beforehand, and the file that must be shown in the
// end.
struct Fallback {
  const char* name;
  int language;
  std::vector<const char*> removed;
  const char* shown;  // empty: no help file at all
};

class HelpFallback : public HelpTest, public ::testing::WithParamInterface<Fallback> {};

TEST_P(HelpFallback, ShowsTheFileThatIsThere) {
  const Fallback& c = GetParam();
  for (const char* f : c.removed) ASSERT_TRUE(QFile::remove(QString::fromStdString(File(f))));
  testsupport::TheSession().language = c.language;
  shell::CmHelpContents(0, MENUBAR_CONTENTS, &testsupport::TheWindow(), 0);
  Settle();
  if (*c.shown) {
    EXPECT_EQ(HelpShown(), File(c.shown));
    EXPECT_TRUE(generic_.empty());
  } else {
    // What the system help would have said: the file is not there.
    ASSERT_EQ(generic_.size(), 1u);
    EXPECT_NE(generic_[0].second.find(File("QD500_D.hlp")), std::string::npos)
        << generic_[0].second;
  }
}

// The order is the language's own file, then German. An unknown number starts with English: -1
// looks for QD500_E.hlp, finds it deleted and ends at QD500_D.hlp. French with both files gone
// ends at the message.
INSTANTIATE_TEST_SUITE_P(
    Languages, HelpFallback,
    ::testing::Values(Fallback{"DutchWithoutItsFile", 3, {"QD500_N.hlp"}, "QD500_D.hlp"},
                      Fallback{"UnknownLanguageIsEnglish", 7, {}, "QD500_E.hlp"},
                      Fallback{"UnknownWithoutEnglish", -1, {"QD500_E.hlp"}, "QD500_D.hlp"},
                      Fallback{"NoHelpAtAll", 2, {"QD500_F.hlp", "QD500_D.hlp"}, ""}),
    shelltest::NameOf{});

}  // namespace
}  // namespace langtest

// --- the printed configuration report ---------------------------------------------

namespace langtest {
namespace {

std::string MainLabel(int control) {
  std::string text;
  ui::GetCtrlAttribute(testsupport::Shell().MainPanel, control, ui::ATTR_LABEL_TEXT, &text);
  return text;
}

// One A4 page in each language, every text on it as text.
TEST_F(PrintTest, TheReportIsOnePageOfTextInEveryLanguage) {
  ASSERT_EQ(Start(), 0);
  runtime::FixClock({2008, 3, 5, 9, 7, 3});
  for (const Lang& l : kLanguages) {
    SCOPED_TRACE(l.name);
    Choose(l.item);
    char tag[model::kTagBytes / 3 * 4 + 1] = "FT-101";
    model::PackASCII(testsupport::TheSession().edited.Tag, tag, model::kTagBytes, 0);
    char descr[model::kDescrBytes / 3 * 4 + 1] = "PUMP 3 INLET";
    model::PackASCII(testsupport::TheSession().edited.Descr, descr, model::kDescrBytes, 0);
    testsupport::TheSession().edited.TripPoint = 87.5f;
    const std::string pdf = File(std::string("report_") + l.name + ".pdf");
    ui::SetPrintToFile(pdf);
    Choose(MENUBAR_PRINT_REPORT);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf))) << "nothing printed";
    const std::string text = PdfText(pdf);
    EXPECT_LE(std::count(text.begin(), text.end(), '\f'), 1) << "more than one page";
    const std::string expected[] = {
        "QD500nova",
        Translated(l, "REPORT", "Configuration report"),
        "05.03.2008 09:07:03",
        "FT-101",
        "PUMP 3 INLET",
        "QD517-1",
        Translated(l, "REPORT", "(not saved to a file)"),
        MainLabel(MAIN_TRIPPOINT),
        "87.500 %",
        MainLabel(MAIN_MININP),
        "4.0000 mA",
        MainLabel(MAIN_ENERGDEL),
        "0.20 s",
        MainLabel(MAIN_LINEAR),
        Translated(l, "REPORT", "Signature"),
        Translated(l, "REPORT", "Name"),
    };
    for (const auto& e : expected) EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;
    const QString shots = qEnvironmentVariable("QD_SCREENSHOTS");
    if (!shots.isEmpty())
      QFile::copy(QString::fromStdString(pdf),
                  shots + QStringLiteral("/report_") + l.name + ".pdf");
  }
}

}  // namespace
}  // namespace langtest
