// Two main windows over two sessions: each builds its own panels, shows its
// own session, marks its own port and language, and a command chosen in
// one window's menu changes that window only.
#include <QAction>
#include <string>

#include "model/session.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/statusbar_ui.h"
#include "support/shell_fixture.h"

using namespace ids;

namespace shelltest {
namespace {

namespace ui = runtime::ui;

double Number(int panel, int control) {
  double v = -999.0;
  ui::GetCtrlVal(panel, control, &v);
  return v;
}

int Checked(const shell::Window& w, int item) {
  int v = -1;
  ui::GetMenuBarAttribute(w.shell.menuHandle, item, ui::ATTR_CHECKED, &v);
  return v;
}

std::string Title(const shell::Window& w) {
  std::string title;
  ui::GetPanelAttribute(w.shell.BkgndPanel, ui::ATTR_TITLE, &title);
  return title;
}

// A second window beside the program's, taken down again with its panels;
// the status bar goes back to the program's window.
class SecondWindow {
 public:
  SecondWindow(model::Session& s, shell::Window& first) : window(s), first_(first) {}
  ~SecondWindow() {
    if (window.shell.BkgndPanel > 0) ui::DiscardPanel(window.shell.BkgndPanel);
    if (window.shell.AboutHandle > 0) ui::DiscardPanel(window.shell.AboutHandle);
    shell::InstallStatusBar(first_);
  }
  SecondWindow(const SecondWindow&) = delete;
  SecondWindow& operator=(const SecondWindow&) = delete;
  shell::Window window;

 private:
  shell::Window& first_;
};

TEST_F(ShellTest, TwoWindowsOverTwoSessionsKeepTheirOwnPanelsAndState) {
  ASSERT_EQ(Start(), 0);
  shell::Window& first = testsupport::TheWindow();
  const float firstMax = first.session.edited.MaxInp;
  model::Session otherSession;
  otherSession.edited = first.session.edited;
  otherSession.edited.MaxInp = firstMax / 2;
  otherSession.fileName = File("other.qd5");
  otherSession.link.CommPort = 3;
  otherSession.saved = otherSession.edited;  // nothing unsaved to ask about
  SecondWindow other(otherSession, first);
  shell::Window& second = other.window;
  ASSERT_EQ(shell::ChangeLanguage(second, 2), 0);  // French

  struct Handle {
    const char* what;
    int shell::ShellState::*handle;
  };
  for (const Handle& h : {Handle{"background", &shell::ShellState::BkgndPanel},
                          Handle{"menu bar", &shell::ShellState::menuHandle},
                          Handle{"main panel", &shell::ShellState::MainPanel},
                          Handle{"editor", &shell::ShellState::linearHandle},
                          Handle{"about", &shell::ShellState::AboutHandle}}) {
    SCOPED_TRACE(h.what);
    EXPECT_GT(second.shell.*h.handle, 0);
    EXPECT_NE(second.shell.*h.handle, first.shell.*h.handle);
  }
  EXPECT_DOUBLE_EQ(Number(first.shell.MainPanel, MAIN_MAXINP), firstMax);
  EXPECT_DOUBLE_EQ(Number(second.shell.MainPanel, MAIN_MAXINP), firstMax / 2);
  EXPECT_EQ(first.shell.LanguageFile, shell::LanguageFileOf(1));
  EXPECT_EQ(second.shell.LanguageFile, shell::LanguageFileOf(2));
  EXPECT_EQ(Checked(first, MENUBAR_COM1), 1);
  EXPECT_EQ(Checked(first, MENUBAR_COM1 + 2), 0);
  EXPECT_EQ(Checked(second, MENUBAR_COM1), 0);
  EXPECT_EQ(Checked(second, MENUBAR_COM1 + 2), 1);
  EXPECT_EQ(Checked(first, MENUBAR_ENGLISH), 1);
  EXPECT_EQ(Checked(second, MENUBAR_FRENCH), 1);

  // German chosen in the second window's menu rebuilds that window only,
  // and the title that follows the command is that window's.
  const int firstBackground = first.shell.BkgndPanel;
  const std::string firstTitle = Title(first);
  ui::MenuItemAction(second.shell.menuHandle, MENUBAR_GERMAN)->trigger();
  EXPECT_EQ(otherSession.language, 0);
  EXPECT_EQ(second.shell.LanguageFile, shell::LanguageFileOf(0));
  EXPECT_EQ(Checked(second, MENUBAR_GERMAN), 1);
  EXPECT_EQ(first.session.language, 1);
  EXPECT_EQ(first.shell.LanguageFile, shell::LanguageFileOf(1));
  EXPECT_EQ(first.shell.BkgndPanel, firstBackground);
  EXPECT_EQ(Checked(first, MENUBAR_ENGLISH), 1);
  EXPECT_EQ(Checked(first, MENUBAR_GERMAN), 0);
  EXPECT_DOUBLE_EQ(Number(second.shell.MainPanel, MAIN_MAXINP), firstMax / 2);
  EXPECT_NE(Title(second).find("other.qd5"), std::string::npos) << Title(second);
  EXPECT_EQ(Title(first), firstTitle);
  EXPECT_EQ(firstTitle.find("other.qd5"), std::string::npos) << firstTitle;

  // New in the second window: the file's name leaves that window's title,
  // which only the step after every handler brings up to date.
  ui::MenuItemAction(second.shell.menuHandle, MENUBAR_NEW)->trigger();
  EXPECT_TRUE(otherSession.fileName.empty());
  EXPECT_EQ(Title(second).find("other.qd5"), std::string::npos) << Title(second);
  EXPECT_EQ(Title(first), firstTitle);
}

}  // namespace
}  // namespace shelltest
