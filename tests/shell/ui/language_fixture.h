#pragma once
// The shell's fixture with the four language files and help files of the
// build copied into the program directory, and the texts a language file
// gives, read with Qt's own translator.
#include <QAction>
#include <QFile>
#include <QTranslator>
#include <string>

#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "support/shell_fixture.h"

namespace langtest {

struct Lang {
  int language;      // the value of Language
  int item;          // its menu item
  const char* lwl;   // language file
  const char* hlp;   // help file
  const char* name;  // for file names and messages
};

inline constexpr Lang kLanguages[] = {
    {0, ids::MENUBAR_GERMAN, "QD500ger.lwl", "QD500_D.hlp", "ger"},
    {1, ids::MENUBAR_ENGLISH, "QD500eng.lwl", "QD500_E.hlp", "eng"},
    {2, ids::MENUBAR_FRENCH, "QD500fra.lwl", "QD500_F.hlp", "fra"},
    {3, ids::MENUBAR_DUTCH, "QD500ned.lwl", "QD500_N.hlp", "ned"},
};

// The text a language file gives for a source text of a form, or the
// source text where it gives none (as the panels show it).
inline std::string Translated(const Lang& l, const char* form, const char* source) {
  QTranslator t;
  if (!t.load(QStringLiteral(QD_BIN_DIR "/") + QString::fromLatin1(l.lwl))) return source;
  const QString s = t.translate(form, source);
  return s.isEmpty() ? std::string(source) : s.toStdString();
}

class LanguageTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (const Lang& l : kLanguages)
      for (const char* f : {l.lwl, l.hlp})
        ASSERT_TRUE(QFile::copy(QStringLiteral(QD_BIN_DIR "/") + QString::fromLatin1(f),
                                QString::fromStdString(File(f))))
            << f;
  }
  // The real menu command, as a click on the item does it.
  static void Choose(int item) {
    QAction* action = runtime::ui::MenuItemAction(testsupport::Shell().menuHandle, item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
    Settle();
  }
};

}  // namespace langtest
