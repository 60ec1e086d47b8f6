// Qt's own texts follow the window's language: the file dialog that File >
// Open shows and a text field's context menu, after every language switch.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/ui/language_fixture.h"

using namespace ids;

namespace langtest {
namespace {

namespace ui = runtime::ui;

struct QtTexts {
  int item;              // the language's menu item
  const char* name;      // for messages
  const char* lookIn;    // the file dialog's folder label
  const char* fileName;  // its file name label
  const char* undo;      // a text field's first context-menu entry
};

// What Qt's own translations say (qtbase_*.qm of qt6-translations-l10n).
constexpr QtTexts kTexts[] = {
    {MENUBAR_GERMAN, "ger", "Suchen in:", "Datei&name:", "&Rückgängig"},
    {MENUBAR_FRENCH, "fra", "Voir dans :", "&Nom de fichier :", "&Annuler"},
    {MENUBAR_DUTCH, "ned", "Zoeken in:", "Bestands&naam:", "&Ongedaan maken"},
    {MENUBAR_ENGLISH, "eng", "Look in:", "File &name:", "&Undo"},
};

std::string LabelText(QWidget* dialog, const char* objectName) {
  auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(objectName));
  return label ? label->text().toStdString() : std::string("(no label ") + objectName + ")";
}

TEST_F(LanguageTest, QtsOwnDialogAndMenuTextsFollowEveryLanguageSwitch) {
  ASSERT_EQ(Start(), 0);
  for (const QtTexts& t : kTexts) {
    SCOPED_TRACE(t.name);
    Choose(t.item);

    // File > Open, as a click on the menu item; the real Qt file dialog.
    std::string lookIn, fileName;
    bool asked = false;
    ui::SetModalHook([&](ui::ModalMoment moment, int) {
      if (moment != ui::ModalMoment::WaitStarted) return;
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      asked = true;
      lookIn = LabelText(dialog, "lookInLabel");
      fileName = LabelText(dialog, "fileNameLabel");
      QMetaObject::invokeMethod(dialog, "reject");
    });
    Choose(MENUBAR_OPEN);
    ui::SetModalHook(nullptr);
    ASSERT_TRUE(asked) << "File > Open showed no file dialog";
    EXPECT_EQ(lookIn, t.lookIn);
    EXPECT_EQ(fileName, t.fileName);

    auto* tag = qobject_cast<QLineEdit*>(ui::CtrlWidget(testsupport::Shell().MainPanel, MAIN_TAG));
    ASSERT_NE(tag, nullptr);
    std::unique_ptr<QMenu> menu(tag->createStandardContextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    // The text before the tab; the shortcut after it is Qt's too ("Strg+Z").
    EXPECT_EQ(menu->actions().front()->text().section(QLatin1Char('\t'), 0, 0).toStdString(),
              t.undo);
  }
}

}  // namespace
}  // namespace langtest
