// Printing to a PDF file and loading panels and the menu bar in another
// language.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include "runtime/ui/ui_fixture.h"

using namespace runtime::ui;
using namespace uitest;

namespace {

class PrintAndLanguage : public UiTest {};

TEST_F(PrintAndLanguage, PrintingToAFileMakesAPdf) {
  const int p = Load(0, CONTROLS);
  DisplayPanel(p);
  const std::string out = Dir() + "/panel.pdf";
  // Redirects the print job below, which passes an empty file name of its own.
  SetPrintToFile(out);
  ASSERT_EQ(SetPrintAttribute(ATTR_PRINT_COLOR_MODE, 1), 0);
  ASSERT_EQ(PrintPanel(p, "", 1, VAL_PANEL_CLIENT_AREA, 1), 0);
  QFile pdf(QString::fromStdString(out));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  // The size check rules out a file that has little more than its header.
  EXPECT_GT(pdf.size(), 1000);
  // Ends the redirection, so that named.pdf can only come from the name passed to PrintPanel.
  SetPrintToFile({});
  const std::string named = Dir() + "/named.pdf";
  EXPECT_EQ(PrintPanel(p, named, 0, VAL_PANEL_WHOLE, 0), 0);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(named)));
  EXPECT_EQ(PrintPanel(9999, named, 1, 0, 0), UIE_BAD_HANDLE);
  EXPECT_EQ(SetPrintAttribute(1, 1), UIE_BAD_ATTRIBUTE);
}

TEST_F(PrintAndLanguage, LocalizedLoadsTranslateMissingFilesKeepTheSource) {
  // Copied into the program directory set by SetUp, since the loads below give only the bare file
  // name.
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(QD_TEST_QM), QString::fromStdString(Dir() + "/TestFra.lwl")));
  const int fr = LoadLocalizedPanel(0, "TestPan.uir", CONTROLS, "TestFra.lwl");
  ASSERT_GT(fr, 0);
  // This load bypasses Load, so the handle is listed by hand for the tear-down. The assertion
  // before it keeps an error code out of the list.
  loaded_.push_back(fr);
  std::string title, label;
  GetPanelAttribute(fr, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Commandes");
  GetCtrlAttribute(fr, CTRL_BUTTON, ATTR_LABEL_TEXT, &label);
  // The translation carries its own ampersand, which marks the shortcut letter.
  EXPECT_EQ(label, "&Appliquer");
  GetLabelFromIndex(fr, CTRL_RING, 2, &label);
  EXPECT_EQ(label, "millivolt");
  EXPECT_EQ(CtrlWidget(fr, CTRL_RING)->accessibleName(), QString::fromUtf8("Unité"));
  GetLabelFromIndex(fr, CTRL_RING, 0, &label);
  EXPECT_EQ(label, "mA");  // not in the language file

  const int bk = Load(0, BKGND);
  const int bar = LoadLocalizedMenuBar(bk, "TestPan.uir", MENUBAR, "TestFra.lwl");
  EXPECT_EQ(MenuItemAction(bar, MENUBAR_OPEN)->text(), "&Ouvrir");

  // The resource file's own texts: not localized, or a language file missing.
  const int plain = Load(0, CONTROLS);
  GetPanelAttribute(plain, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Controls");
  // A missing language file is not an error: the load still returns a valid handle, and the panel
  // shows the source texts.
  const int missing = LoadLocalizedPanel(0, "TestPan.uir", CONTROLS, "Nothing.lwl");
  ASSERT_GT(missing, 0);
  loaded_.push_back(missing);
  GetPanelAttribute(missing, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Controls");
}

}  // namespace
