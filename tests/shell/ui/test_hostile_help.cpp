// Help files that somebody changed to do harm: the help window shows what
// it can of them at once and never reads without end, waits on a pipe,
// or exhausts the stack.
#include <sys/stat.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QTextBrowser>
#include <QTextDocument>
#include <functional>
#include <string>

#include "runtime/help_text.h"
#include "shell/ui/language_fixture.h"
#include "support/no_block.h"

using namespace ids;

namespace langtest {
namespace {

// Looks through the top-level widgets by object name and skips hidden ones, so a help window that
// was closed but not yet deleted is not taken for the open one. Null when no help window is
// showing, hence the null check in each test before the browser is used.
QTextBrowser* HelpBrowser() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("QD500HelpWindow") && w->isVisible())
      return w->findChild<QTextBrowser*>();
  return nullptr;
}

class HostileHelp : public LanguageTest {
 protected:
  void TearDown() override {
    // The help window stands on its own without a parent, so it is closed here, before the base
    // fixture takes down the rest.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("QD500HelpWindow") && !w->parent()) w->close();
    LanguageTest::TearDown();
  }
  // Replaces the English help file and opens help from the menu.
  QTextBrowser* Open(const std::string& html) {
    // The file has to be in place before the menu command opens help. Start() must have run by
    // then, as the command is chosen from the built menu.
    shelltest::WriteFile(File("QD500_E.hlp"), html);
    Choose(MENUBAR_CONTENTS);
    return HelpBrowser();
  }
  // Whether the document gets the bytes of a picture it names.
  bool Loads(QTextBrowser* b, const std::string& url) {
    // The resource may come back as raw bytes or as a decoded image, so either one counts as
    // loaded. An invalid variant yields neither and gives false.
    const QVariant v =
        b->document()->resource(QTextDocument::ImageResource, QUrl(QString::fromStdString(url)));
    return !v.toByteArray().isEmpty() || !v.value<QImage>().isNull();
  }
};

// A small picture: an SVG the image reader knows.
constexpr const char* kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' "
    "height='4'/></svg>";

TEST_F(HostileHelp, APictureOfTheZeroDeviceIsNotRead) {
  ASSERT_EQ(Start(), 0);
  QTextBrowser* b = Open(
      "<html><body><p>Zero</p><img src=\"/dev/zero\"><img src=\"file:///dev/zero\"></body></html>");
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b->toPlainText().toStdString().find("Zero"), std::string::npos);
  EXPECT_FALSE(Loads(b, "/dev/zero"));
  EXPECT_FALSE(Loads(b, "file:///dev/zero"));
}

TEST_F(HostileHelp, APictureThatIsAPipeIsNotWaitedOn) {
  const std::string fifo = File("pipe.png");
  // Opening a pipe for reading normally blocks until a writer opens it, and none does here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(Start(), 0);
  // Set up before the help opens so that it covers the whole loading of the page.
  testsupport::PipeWatchdog watchdog(fifo);
  QTextBrowser* b = Open("<html><body><p>Pipe</p><img src=\"pipe.png\"></body></html>");
  EXPECT_FALSE(watchdog.Waited());
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b->toPlainText().toStdString().find("Pipe"), std::string::npos);
}

TEST_F(HostileHelp, PicturesComeOnlyFromTheHelpFolder) {
  ASSERT_TRUE(QDir(QString::fromStdString(Dir())).mkdir(QStringLiteral("elsewhere")));
  shelltest::WriteFile(File("mine.svg"), kPicture);
  shelltest::WriteFile(File("elsewhere/other.svg"), kPicture);
  ASSERT_EQ(Start(), 0);
  QTextBrowser* b = Open(
      "<html><body><img src=\"mine.svg\"><img src=\"elsewhere/other.svg\">"
      "<img src=\"../" +
      QDir(QString::fromStdString(Dir())).dirName().toStdString() +
      "/elsewhere/other.svg\"></body></html>");
  ASSERT_NE(b, nullptr);
  // Shows that Loads() can return true, so the refusals below are not just a helper that finds
  // nothing.
  EXPECT_TRUE(Loads(b, "mine.svg"));
  EXPECT_FALSE(Loads(b, "elsewhere/other.svg"));
  EXPECT_FALSE(Loads(b, "file://" + File("elsewhere/other.svg")));
}

TEST_F(HostileHelp, TwentyThousandNestedTablesAreShownFlat) {
  std::string html = "<html><body><p>Deep</p>";
  // Three elements per round put the text 60,000 elements deep, where a recursion per level would
  // use up the stack.
  for (int i = 0; i < 20000; ++i) html += "<table><tr><td>";
  html += "bottom";
  for (int i = 0; i < 20000; ++i) html += "</td></tr></table>";
  html += "</body></html>";
  ASSERT_EQ(Start(), 0);
  QTextBrowser* b = Open(html);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b->toPlainText().toStdString().find("bottom"), std::string::npos);
}

TEST_F(HostileHelp, A47MegabyteDocumentShowsItsStartOnly) {
  std::string html = "<html><body><p>Start of a long document</p>";
  // Each paragraph is 1008 bytes, so it takes nearly 48,900 of them to reach 49,283,072 bytes.
  const std::string para = "<p>" + std::string(1000, 'x') + "</p>\n";
  while (html.size() < (47u << 20)) html += para;
  html += "<p>END OF DOCUMENT</p></body></html>";
  ASSERT_EQ(Start(), 0);
  QTextBrowser* b = Open(html);
  ASSERT_NE(b, nullptr);
  const std::string text = b->toPlainText().toStdString();
  EXPECT_NE(text.find("Start of a long document"), std::string::npos);
  // The marker is the last paragraph, so its absence proves that the text was cut.
  EXPECT_EQ(text.find("END OF DOCUMENT"), std::string::npos);
  EXPECT_LE(text.size(), runtime::kMaxHelpBytes);
}

}  // namespace
}  // namespace langtest
