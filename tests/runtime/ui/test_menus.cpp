// The menu bar: items by number, dimming and check marks, commands and
// the bar's visibility.
#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include "runtime/ui/ui_fixture.h"

using namespace runtime::ui;
using namespace uitest;

namespace {

// Each test gets a background panel with its menu bar. The bar has a handle of its own, and it is
// attached before the panel is displayed.
class Menus : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    bk = Load(0, BKGND);
    bar = LoadLocalizedMenuBar(bk, "TestPan.uir", MENUBAR, "");
    ASSERT_GT(bar, 0);
    DisplayPanel(bk);
  }
  int bk = 0, bar = 0;
};

TEST_F(Menus, ItemsAreDimmedAndCheckedByNumber) {
  for (int item : {MENUBAR_OPEN, MENUBAR_PLAIN, MENUBAR_OPTIONS, MENUBAR_YES}) {
    SCOPED_TRACE(item);
    int v = -1;
    ASSERT_EQ(SetMenuBarAttribute(bar, item, ATTR_DIMMED, 1), 0);
    GetMenuBarAttribute(bar, item, ATTR_DIMMED, &v);
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(MenuItemAction(bar, item)->isEnabled());
    SetMenuBarAttribute(bar, item, ATTR_DIMMED, 0);
    GetMenuBarAttribute(bar, item, ATTR_DIMMED, &v);
    EXPECT_EQ(v, 0);
  }
  int v = -1;
  // Checking one item must leave the other unchecked and must not move a mark between them.
  SetMenuBarAttribute(bar, MENUBAR_NO, ATTR_CHECKED, 1);
  GetMenuBarAttribute(bar, MENUBAR_NO, ATTR_CHECKED, &v);
  EXPECT_EQ(v, 1);
  GetMenuBarAttribute(bar, MENUBAR_YES, ATTR_CHECKED, &v);
  EXPECT_EQ(v, 0);
  // Three different errors: an item the bar lacks, a bar that doesn't exist, and an attribute that
  // isn't known.
  EXPECT_EQ(SetMenuBarAttribute(bar, 99, ATTR_DIMMED, 1), UIE_NOT_FOUND);
  EXPECT_EQ(SetMenuBarAttribute(bar + 1000, MENUBAR_OPEN, ATTR_DIMMED, 1), UIE_BAD_HANDLE);
  EXPECT_EQ(SetMenuBarAttribute(bar, MENUBAR_OPEN, 4711, 1), UIE_BAD_ATTRIBUTE);
}

TEST_F(Menus, CommandsReachTheirCallbacksAndClicksLeaveTheCheckMarks) {
  MenuItemAction(bar, MENUBAR_OPEN)->trigger();
  MenuItemAction(bar, MENUBAR_YES)->trigger();
  // In menuEvents the third number is the panel that carries the bar, not an event code as in
  // events.
  EXPECT_EQ(menuEvents, (std::vector<Event>{{bar, MENUBAR_OPEN, bk}, {bar, MENUBAR_YES, bk}}));
  int v = -1;
  GetMenuBarAttribute(bar, MENUBAR_YES, ATTR_CHECKED, &v);
  // A checkable QAction toggles itself when triggered, so that change has to be undone for the
  // mark to stay off.
  EXPECT_EQ(v, 0);  // the handler, not the click, sets it
}

TEST_F(Menus, TheBarCanBeHiddenAndItsHeightRead) {
  int visible = 0, height = 0;
  GetPanelAttribute(bk, ATTR_MENU_BAR_VISIBLE, &visible);
  GetPanelAttribute(bk, ATTR_MENU_HEIGHT, &height);
  EXPECT_EQ(visible, 1);
  EXPECT_GT(height, 10);
  SetPanelAttribute(bk, ATTR_MENU_BAR_VISIBLE, 0);
  GetPanelAttribute(bk, ATTR_MENU_BAR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  // The bar itself must be hidden, not just the attribute changed.
  EXPECT_TRUE(qobject_cast<QMainWindow*>(PanelWindow(bk))->menuWidget()->isHidden());
}

TEST_F(Menus, OnlyTopLevelPanelsCarryABarAndItGoesWithThem) {
  const int child = LoadPanel(bk, "TestPan.uir", CONTROLS);
  EXPECT_EQ(LoadLocalizedMenuBar(child, "TestPan.uir", MENUBAR, ""), UIE_BAD_HANDLE);
  EXPECT_EQ(LoadLocalizedMenuBar(bk, "TestPan.uir", 77, ""), UIE_NOT_FOUND);
  DiscardPanel(bk);
  // The bar's handle ends with its panel, so a stale one is refused.
  EXPECT_EQ(SetMenuBarAttribute(bar, MENUBAR_OPEN, ATTR_DIMMED, 1), UIE_BAD_HANDLE);
}

}  // namespace
