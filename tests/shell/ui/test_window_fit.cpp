// The window at the small screens technicians have: every panel fitted to
// the main window lies inside it, in every language, also after the window
// was made smaller than it started (dragged, or placed by the window
// manager), and scrolls where its controls need more room.
#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <string>

#include "linear/linear_panel.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/ui/language_fixture.h"

using namespace ids;

namespace langtest {
namespace {

namespace ui = runtime::ui;

class WindowFit : public LanguageTest, public ::testing::WithParamInterface<Lang> {
 protected:
  // The sub-window lies inside its area, and what does not fit scrolls.
  static void ExpectFitsOrScrolls(int panel, const std::string& what) {
    SCOPED_TRACE(what);
    auto* sub = qobject_cast<QMdiSubWindow*>(ui::PanelWindow(panel));
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(sub->isVisible());
    const QRect area = sub->mdiArea()->viewport()->rect();
    EXPECT_TRUE(area.contains(sub->geometry()))
        << "sub-window " << sub->geometry().width() << "x" << sub->geometry().height() << " in "
        << area.width() << "x" << area.height();
    auto* scroll = qobject_cast<QScrollArea*>(sub->widget());
    ASSERT_NE(scroll, nullptr);
    const QSize needed = ui::PanelForm(panel)->minimumSizeHint();
    const QSize room = scroll->maximumViewportSize();
    if (needed.width() > room.width()) {
      EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    }
    if (needed.height() > room.height()) {
      EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    }
  }
};

TEST_P(WindowFit, FittedPanelsFollowTheWindowMadeSmaller) {
  ASSERT_EQ(Start(), 0);
  if (GetParam().language != 1) Choose(GetParam().item);
  QWidget* window = ui::PanelWindow(testsupport::Shell().BkgndPanel)->window();
  window->showNormal();
  for (const QSize size : {QSize(1366, 768), QSize(1024, 700), QSize(800, 560)}) {
    const std::string what = std::to_string(size.width()) + "x" + std::to_string(size.height());
    window->resize(size);  // as the user's drag or the window manager does it
    Settle();
    ExpectFitsOrScrolls(testsupport::Shell().MainPanel, "main panel at " + what);
    ui::DisplayPanel(
        testsupport::Shell().linearHandle);  // the editor where Edit characteristic puts it
    Settle();
    ExpectFitsOrScrolls(testsupport::Shell().linearHandle, "editor at " + what);
    ui::HidePanel(testsupport::Shell().linearHandle);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFit, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Lang>& p) {
                           return std::string(p.param.name);
                         });

// The fitted panels offer no close box that would do nothing, and no
// minimize whose icon would lie over the window's footer; the editor's
// close box is its Cancel.
TEST_F(LanguageTest, FittedSubWindowsOfferOnlyWhatWorks) {
  ASSERT_EQ(Start(), 0);
  for (const int panel : {testsupport::Shell().MainPanel, testsupport::Shell().linearHandle}) {
    SCOPED_TRACE(panel);
    auto* sub = qobject_cast<QMdiSubWindow*>(ui::PanelWindow(panel));
    ASSERT_NE(sub, nullptr);
    const Qt::WindowFlags flags = sub->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), panel == testsupport::Shell().linearHandle);
  }
  // The main panel's sub-window refuses a close it cannot do and stays.
  ui::PanelWindow(testsupport::Shell().MainPanel)->close();
  Settle();
  EXPECT_TRUE(ui::PanelWindow(testsupport::Shell().MainPanel)->isVisible());
  // The editor's close box is its Cancel: the editor goes, the main panel
  // comes back.
  qobject_cast<QAbstractButton*>(ui::CtrlWidget(testsupport::Shell().MainPanel, MAIN_MODIFYLINEAR))
      ->click();
  Settle();
  ASSERT_TRUE(ui::PanelWindow(testsupport::Shell().linearHandle)->isVisible());
  ui::PanelWindow(testsupport::Shell().linearHandle)->close();
  Settle();
  EXPECT_FALSE(ui::PanelWindow(testsupport::Shell().linearHandle)->isVisible());
  EXPECT_TRUE(ui::PanelWindow(testsupport::Shell().MainPanel)->isVisible());
}

}  // namespace
}  // namespace langtest
