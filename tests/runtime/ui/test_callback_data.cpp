// What the handlers a form connects by name are handed as callbackData: the
// data their panel was loaded with, so that every handler of a window's
// panels reaches that window and no other.
#include <QAbstractButton>
#include <QAction>
#include <QMainWindow>

#include "runtime/ui/ui_fixture.h"

using namespace runtime::ui;
using namespace uitest;

namespace {

class CallbackData : public UiTest {
 protected:
  // Loads a top-level panel with data, remembered for the tear-down.
  int LoadWith(int panelId, void* data) {
    const int h = LoadPanel(0, "TestPan.uir", panelId, data);
    if (h > 0) loaded_.push_back(h);
    return h;
  }
  // What the button's handler is handed when the user clicks it.
  static void* ButtonData(int panel) {
    dataSeen.clear();
    qobject_cast<QAbstractButton*>(CtrlWidget(panel, CTRL_BUTTON))->click();
    return dataSeen.size() == 1 ? dataSeen[0] : &dataSeen;  // &dataSeen: not one call
  }
  // What the panel's callback is handed when the user closes its window.
  static void* CloseData(int panel) {
    dataSeen.clear();
    PanelWindow(panel)->close();
    return dataSeen.size() == 1 ? dataSeen[0] : &dataSeen;
  }
  // What a menu item's handler is handed when the user chooses it.
  static void* ItemData(int bar, int item) {
    dataSeen.clear();
    MenuItemAction(bar, item)->trigger();
    return dataSeen.size() == 1 ? dataSeen[0] : &dataSeen;
  }
  int one = 1, two = 2, three = 3;
};

TEST_F(CallbackData, ControlHandlersGetTheirPanelsDataAndChildrenTheirParents) {
  const int top = LoadWith(CONTROLS, &one);
  const int bk = LoadWith(BKGND, &two);
  const int inherits = LoadPanel(bk, "TestPan.uir", CONTROLS);
  const int own = LoadPanel(bk, "TestPan.uir", CONTROLS, &three);
  const int grandchild = LoadPanel(own, "TestPan.uir", CONTROLS);
  const int none = LoadWith(CONTROLS, nullptr);
  for (int p : {top, bk, inherits, own, grandchild, none}) ASSERT_GT(p, 0);
  struct Case {
    const char* what;
    int panel;
    void* expected;
  };
  for (const Case& c : {Case{"top-level", top, &one}, Case{"child without data", inherits, &two},
                        Case{"child with its own", own, &three},
                        Case{"child of a child with its own", grandchild, &three},
                        Case{"top-level without data", none, nullptr}}) {
    SCOPED_TRACE(c.what);
    DisplayPanel(c.panel);
    EXPECT_EQ(ButtonData(c.panel), c.expected);
  }
  // One panel's data is not another's: the first panel still gets its own.
  EXPECT_EQ(ButtonData(top), &one);
}

TEST_F(CallbackData, PanelCallbacksGetTheLoadsDataUntilOneIsInstalled) {
  const int about = LoadWith(ABOUT, &one);  // its form names TestPanelCallback
  DisplayPanel(about);
  EXPECT_EQ(CloseData(about), &one);
  InstallPanelCallback(about, &TestPanelCallback, &two);
  EXPECT_EQ(CloseData(about), &two);
  // The controls keep the load's data when the panel callback gets other.
  const int bk = LoadWith(BKGND, &one);
  const int child = LoadPanel(bk, "TestPan.uir", CONTROLS);
  InstallPanelCallback(child, &TestPanelCallback, &three);
  DisplayPanel(bk);
  DisplayPanel(child);
  EXPECT_EQ(CloseData(child), &three);
  EXPECT_EQ(ButtonData(child), &one);
  // An installed control callback keeps its own data.
  InstallCtrlCallback(child, CTRL_BUTTON, &TestCtrlCallback, &two);
  EXPECT_EQ(ButtonData(child), &two);
}

TEST_F(CallbackData, MenuItemsGetTheBarsDataOrTheirPanels) {
  const int bk = LoadWith(BKGND, &one);
  const int bar = LoadLocalizedMenuBar(bk, "TestPan.uir", MENUBAR, "");
  ASSERT_GT(bar, 0);
  DisplayPanel(bk);
  EXPECT_EQ(ItemData(bar, MENUBAR_OPEN), &one);
  ASSERT_EQ(AppendMenuItem(bar, MENUBAR_OPTIONS, 40, "Added", &TestMenuCallback, true), 0);
  EXPECT_EQ(ItemData(bar, 40), &one);

  const int other = LoadWith(BKGND, &one);
  const int own = LoadLocalizedMenuBar(other, "TestPan.uir", MENUBAR, "", &two);
  ASSERT_GT(own, 0);
  ASSERT_EQ(AppendMenuItem(own, MENUBAR_OPTIONS, 40, "Added", &TestMenuCallback, false), 0);
  for (int item : {MENUBAR_OPEN, MENUBAR_YES, 40}) {
    SCOPED_TRACE(item);
    EXPECT_EQ(ItemData(own, item), &two);
  }
}

// The hook that follows every handler is handed the data of the panel whose
// handler ran, even where the handler itself was installed with other data,
// so that what follows a change happens in the window that made it.
TEST_F(CallbackData, TheAfterCallbackHookGetsThePanelsData) {
  static std::vector<void*> hooked;
  hooked.clear();
  SetAfterCallbackHook([](void* panelData) { hooked.push_back(panelData); });
  const int top = LoadWith(CONTROLS, &one);
  const int bk = LoadWith(BKGND, &two);
  const int child = LoadPanel(bk, "TestPan.uir", CONTROLS);
  const int bar = LoadLocalizedMenuBar(bk, "TestPan.uir", MENUBAR, "", &three);
  ASSERT_GT(bar, 0);
  DisplayPanel(top);
  DisplayPanel(bk);
  DisplayPanel(child);
  EXPECT_EQ(ButtonData(top), &one);
  InstallCtrlCallback(child, CTRL_BUTTON, &TestCtrlCallback, &three);
  EXPECT_EQ(ButtonData(child), &three);
  InstallPanelCallback(child, &TestPanelCallback, &one);
  EXPECT_EQ(CloseData(child), &one);
  EXPECT_EQ(ItemData(bar, MENUBAR_OPEN), &three);
  EXPECT_EQ(hooked, (std::vector<void*>{&one, &two, &two, &three}));
  SetAfterCallbackHook(nullptr);
  EXPECT_EQ(ButtonData(top), &one);
  EXPECT_EQ(hooked.size(), 4u);
}

}  // namespace
