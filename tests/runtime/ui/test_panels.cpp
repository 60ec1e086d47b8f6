// Loading, window structure, discarding, activation, panel attributes and
// panel events.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>

#include "runtime/ui/ui_fixture.h"

using namespace runtime::ui;
using namespace uitest;

namespace {

class Panels : public UiTest {};

// Returns a damaged copy of a resource file's bytes; d is passed by value, so the caller's bytes
// stay whole for the next kind of damage. A name without a branch of its own, such as "header",
// gives the four bytes "qres" with nothing after them.
QByteArray Damage(QByteArray d, const std::string& how) {
  if (how == "truncated") return d.left(d.size() * 6 / 10);
  if (how == "version") {
    d[7] = 9;
    return d;
  }
  if (how == "offsets") {
    // The offsets read from these bytes then point far beyond the end of the file.
    for (int i = 8; i < 20; ++i) d[i] = char(0x7F);
    return d;
  }
  if (how == "scrambled") {
    // Starts at byte 24 and changes every seventh byte, so the start of the file still looks right
    // and the damage only shows further in.
    for (qsizetype i = 24; i < d.size(); i += 7) d[i] = char(d[i] ^ 0x5A);
    return d;
  }
  if (how == "garbage") return QByteArray(d.size(), 'x');
  return QByteArray("qres");
}

TEST_F(Panels, LoadFailuresAreNegativeCodesNeverCrashes) {
  EXPECT_EQ(LoadPanel(0, "Missing.uir", CONTROLS), UIE_FILE_NOT_FOUND);
  EXPECT_EQ(LoadPanel(0, "TestPan.uir", 99), UIE_NOT_FOUND);
  EXPECT_EQ(LoadPanel(12345, "TestPan.uir", CONTROLS), UIE_BAD_HANDLE);
  // The sound file is only read. Each damaged copy gets its own name next to it, so the other
  // tests keep a working TestPan.uir.
  QFile good(QString::fromStdString(runtime::ProgramFile("TestPan.uir")));
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  const QByteArray bytes = good.readAll();
  for (const std::string how :
       {"truncated", "version", "offsets", "scrambled", "garbage", "header"}) {
    SCOPED_TRACE(how);
    const std::string name = "Damaged-" + how + ".uir";
    QFile f(QString::fromStdString(runtime::ProgramFile(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Damage(bytes, how));
    // The bytes must be on disk before LoadPanel opens the file by its name.
    f.close();
    // Only a negative result is asked for, because the code depends on where the damage is
    // noticed.
    for (int id : {CONTROLS, BKGND, POPUP}) EXPECT_LT(LoadPanel(0, name, id), 0);
    // The parent comes from the sound file, so the failure is due to the damaged menu bar and not
    // to a bad handle.
    EXPECT_LT(LoadLocalizedMenuBar(Load(0, BKGND), name, MENUBAR, ""), 0);
  }
  EXPECT_GT(Load(0, CONTROLS), 0);  // the sound file still loads
}

TEST_F(Panels, TopLevelIsAWindowChildrenAreSubWindowsOfTheBackground) {
  const int bk = Load(0, BKGND);
  const int child = LoadPanel(bk, "TestPan.uir", CONTROLS);
  ASSERT_GT(child, 0);
  ASSERT_EQ(DisplayPanel(bk), 0);
  ASSERT_EQ(DisplayPanel(child), 0);
  auto* window = qobject_cast<QMainWindow*>(PanelWindow(bk));
  ASSERT_NE(window, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(PanelWindow(child));
  ASSERT_NE(sub, nullptr);
  // window() gives the outermost window around a widget, so the child lies inside the background's
  // window and isn't one of its own.
  EXPECT_EQ(sub->window(), window);
  // The form is the sub-window's content, in a scroll area for windows
  // smaller than the form's layout needs.
  auto* scroll = qobject_cast<QScrollArea*>(sub->widget());
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->widget(), PanelForm(child));
  EXPECT_TRUE(sub->isVisible());
  EXPECT_TRUE(PanelForm(child)->isVisible());
  EXPECT_TRUE(CtrlWidget(child, CTRL_BUTTON)->isVisible());
  // The child was displayed last, which made it the active panel.
  EXPECT_EQ(GetActivePanel(), child);
  // The background's own controls stay under the child area.
  EXPECT_NE(CtrlWidget(bk, 2), nullptr);
  // A child's child joins the same area.
  const int grandchild = LoadPanel(child, "TestPan.uir", CONTROLS);
  DisplayPanel(grandchild);
  auto* sub2 = qobject_cast<QMdiSubWindow*>(PanelWindow(grandchild));
  ASSERT_NE(sub2, nullptr);
  // Panels of any depth share one area: the grandchild lies beside its parent panel, not inside
  // it.
  EXPECT_EQ(sub2->mdiArea(), sub->mdiArea());
}

TEST_F(Panels, DiscardingAParentDiscardsItsChildren) {
  const int bk = Load(0, BKGND);
  const int child = LoadPanel(bk, "TestPan.uir", CONTROLS);
  const int grandchild = LoadPanel(child, "TestPan.uir", POPUP);
  // Loaded without a parent, so it must survive when bk is discarded.
  const int sibling = Load(0, ABOUT);
  // QPointers become null when their widgets are deleted, so they show that the forms are gone and
  // not just their handles.
  QPointer<QWidget> childForm = PanelForm(child), grandForm = PanelForm(grandchild);
  // Makes the grandchild a popup as well, so discarding has to take it off the popups too.
  InstallPopup(grandchild);
  ASSERT_EQ(DiscardPanel(bk), 0);
  int v = 0;
  for (int gone : {bk, child, grandchild})
    EXPECT_EQ(GetPanelAttribute(gone, ATTR_VISIBLE, &v), UIE_BAD_HANDLE);
  EXPECT_EQ(DiscardPanel(bk), UIE_BAD_HANDLE);
  EXPECT_EQ(RemovePopup(0), UIE_NOT_FOUND);  // the popup went with its parent
  // The widgets are deleted later, not inside DiscardPanel, so the pointers may still be set until
  // this has run.
  Settle();
  EXPECT_TRUE(childForm.isNull());
  EXPECT_TRUE(grandForm.isNull());
  EXPECT_EQ(GetPanelAttribute(sibling, ATTR_VISIBLE, &v), 0);
  EXPECT_EQ(SetCtrlVal(child, CTRL_NUM, 1.0), UIE_BAD_HANDLE);
}

TEST_F(Panels, ChildFittedBelowTheMenuBarFillsTheAreaExactly) {
  const int bk = Load(0, BKGND);
  ASSERT_GT(LoadLocalizedMenuBar(bk, "TestPan.uir", MENUBAR, ""), 0);
  SetPanelAttribute(bk, ATTR_WINDOW_ZOOM, VAL_MAXIMIZE);
  DisplayPanel(bk);
  // The child must fit with the menu bar shown and hidden. M stays 0 when the bar is hidden, so
  // the same steps work for both.
  for (int menuVisible : {1, 0}) {
    SCOPED_TRACE(menuVisible);
    SetPanelAttribute(bk, ATTR_MENU_BAR_VISIBLE, menuVisible);
    const int child = LoadPanel(bk, "TestPan.uir", CONTROLS);
    // The fitting rule of the main window, step by step.
    int T = 0, W = 0, H = 0, M = 0, vis = 0, B = 0, F = 0;
    GetPanelAttribute(bk, ATTR_TOP, &T);
    GetPanelAttribute(bk, ATTR_WIDTH, &W);
    GetPanelAttribute(bk, ATTR_HEIGHT, &H);
    GetPanelAttribute(bk, ATTR_MENU_BAR_VISIBLE, &vis);
    EXPECT_EQ(vis, menuVisible);
    if (vis) GetPanelAttribute(bk, ATTR_MENU_HEIGHT, &M);
    H -= M;
    T += M + 1;
    // The full size is only provisional; title bar and frame are read from the child next, and its
    // final size follows from them.
    SetPanelSize(child, H, W);
    GetPanelAttribute(child, ATTR_TITLEBAR_THICKNESS, &B);
    GetPanelAttribute(child, ATTR_FRAME_THICKNESS, &F);
    EXPECT_GT(B, 0);
    // A panel's size excludes its title bar and frame. With H at 680 after the menu, W 1000, B 25
    // and F 4, the child becomes 647 high and 992 wide, and 647 + 25 + 2 * 4 gives the 680 again.
    SetPanelSize(child, H - B - 2 * F, W - 2 * F);
    SetPanelPos(child, T, F);
    DisplayPanel(child);
    auto* sub = qobject_cast<QMdiSubWindow*>(PanelWindow(child));
    ASSERT_NE(sub, nullptr);
    // Compares the outer edge with the visible area: it starts at its corner and has its exact
    // size, so there is neither a gap nor an overhang.
    EXPECT_EQ(sub->geometry(), QRect(QPoint(0, 0), sub->mdiArea()->viewport()->size()));
    int h = 0, w = 0;
    GetPanelAttribute(child, ATTR_HEIGHT, &h);
    GetPanelAttribute(child, ATTR_WIDTH, &w);
    EXPECT_EQ(h, H - B - 2 * F);
    EXPECT_EQ(w, W - 2 * F);
    // Removed before the next round, which loads and fits a new child.
    DiscardPanel(child);
  }
}

TEST_F(Panels, AttributesReadBackAsSet) {
  const int p = Load(0, CONTROLS);
  std::string title;
  GetPanelAttribute(p, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Controls");
  SetPanelAttribute(p, ATTR_TITLE, "QD500nova Controls");
  GetPanelAttribute(p, ATTR_TITLE, &title);
  EXPECT_EQ(title, "QD500nova Controls");
  EXPECT_EQ(PanelWindow(p)->windowTitle(), "QD500nova Controls");
  // Height comes first, then width, as the values read back below confirm.
  SetPanelSize(p, 300, 400);
  int h = 0, w = 0, v = 0;
  GetPanelAttribute(p, ATTR_HEIGHT, &h);
  GetPanelAttribute(p, ATTR_WIDTH, &w);
  EXPECT_EQ(h, 300);
  EXPECT_EQ(w, 400);
  GetPanelAttribute(p, ATTR_VISIBLE, &v);
  // Loading alone doesn't show a panel.
  EXPECT_EQ(v, 0);
  SetPanelAttribute(p, ATTR_VISIBLE, 1);
  GetPanelAttribute(p, ATTR_VISIBLE, &v);
  EXPECT_EQ(v, 1);
  SetPanelAttribute(p, ATTR_WINDOW_ZOOM, VAL_MAXIMIZE);
  GetPanelAttribute(p, ATTR_WINDOW_ZOOM, &v);
  EXPECT_EQ(v, VAL_MAXIMIZE);
  EXPECT_EQ(SetPanelAttribute(p, ATTR_MENU_BAR_VISIBLE, 1), UIE_BAD_ATTRIBUTE);  // it has none
  // A panel without a menu bar still answers for its height, with 0, so code that subtracts it
  // needs no special case. Showing the missing bar is an error, though.
  EXPECT_EQ(GetPanelAttribute(p, ATTR_MENU_HEIGHT, &v), 0);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(SetPanelAttribute(p, 9999, 1), UIE_BAD_ATTRIBUTE);
  EXPECT_EQ(SetPanelSize(p, 0, 10), UIE_BAD_VALUE);
  HidePanel(p);
  GetPanelAttribute(p, ATTR_VISIBLE, &v);
  EXPECT_EQ(v, 0);
}

TEST_F(Panels, CloseBoxResizeAndLeftClickBecomePanelEvents) {
  const int about = Load(0, ABOUT);  // its form names TestPanelCallback
  DisplayPanel(about);
  QTest::mouseClick(PanelForm(about), Qt::LeftButton, {}, QPoint(5, 5));
  // A click on the label counts as a click on the panel. The right click after it raises nothing,
  // so two events are left.
  QTest::mouseClick(PanelForm(about)->findChild<QLabel*>(), Qt::LeftButton);  // on its text
  QTest::mouseClick(PanelForm(about), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(events,
            (std::vector<Event>{{about, 0, EVENT_LEFT_CLICK}, {about, 0, EVENT_LEFT_CLICK}}));
  events.clear();
  PanelWindow(about)->close();
  EXPECT_EQ(events, (std::vector<Event>{{about, 0, EVENT_CLOSE}}));
  EXPECT_TRUE(PanelWindow(about)->isVisible());  // the handler decides
  events.clear();
  SetPanelSize(about, 150, 250);  // from code: no event
  EXPECT_TRUE(events.empty());
  // Resizing the window directly stands for the user dragging its edge, which is reported, unlike
  // SetPanelSize above.
  PanelWindow(about)->resize(500, 400);
  EXPECT_EQ(events, (std::vector<Event>{{about, 0, EVENT_PANEL_SIZE}}));

  const int bk = Load(0, BKGND);
  const int child = LoadPanel(bk, "TestPan.uir", CONTROLS);
  // Here the callback is installed by code instead of being named in the form, and the panel is a
  // sub-window, whose close box has to behave the same way.
  InstallPanelCallback(child, &TestPanelCallback, nullptr);
  DisplayPanel(bk);
  DisplayPanel(child);
  events.clear();
  PanelWindow(child)->close();
  EXPECT_EQ(events, (std::vector<Event>{{child, 0, EVENT_CLOSE}}));
  EXPECT_TRUE(PanelWindow(child)->isVisible());
}

TEST_F(Panels, ActivePanelFollowsDisplayAndSetActive) {
  const int bk = Load(0, BKGND);
  const int a = LoadPanel(bk, "TestPan.uir", CONTROLS);
  const int b = LoadPanel(bk, "TestPan.uir", CONTROLS);
  DisplayPanel(bk);
  DisplayPanel(a);
  DisplayPanel(b);
  EXPECT_EQ(GetActivePanel(), b);
  SetActivePanel(a);
  EXPECT_EQ(GetActivePanel(), a);
  DiscardPanel(a);
  // After the active child is discarded its parent becomes active, not the other child b, which is
  // still open.
  EXPECT_EQ(GetActivePanel(), bk);
  EXPECT_EQ(SetActivePanel(a), UIE_BAD_HANDLE);
}

TEST_F(Panels, PicturesComeFromTheResourceFile) {
  const int p = Load(0, CONTROLS);
  auto* stack = qobject_cast<QStackedWidget*>(CtrlWidget(p, CTRL_PICTURE));
  ASSERT_NE(stack, nullptr);
  // The picture control keeps one page per value, so page 1 is the picture for value 1.
  auto* picture = qobject_cast<QLabel*>(stack->widget(1));
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->pixmap().isNull());
}

TEST_F(Panels, UnregisteredCallbackNamesListsWhatNoModuleRegistered) {
  EXPECT_EQ(UnregisteredCallbackNames("TestPan.uir"), std::vector<std::string>{"CmMissingHandler"});
  // A missing file gives one entry instead of an empty list, so it can't be mistaken for a file
  // whose callbacks are all registered.
  EXPECT_EQ(UnregisteredCallbackNames("Missing.uir").size(), 1u);
}

}  // namespace

namespace {

// The status bar appears with its first field, on a top-level window only,
// and takes its height from the window's area; plain text is shown as it is.
TEST_F(Panels, StatusBarFieldsOnATopLevelWindow) {
  const int bk = Load(0, BKGND);
  DisplayPanel(bk);
  int height = -1;
  GetPanelAttribute(bk, ATTR_STATUS_BAR_HEIGHT, &height);
  EXPECT_EQ(height, 0);
  std::string text = "x";
  // Reading a field that was never set succeeds and overwrites the "x" with an empty text.
  EXPECT_EQ(GetStatusBarText(bk, 0, &text), 0);
  EXPECT_EQ(text, "");
  // Text that looks like markup must come back unchanged, angle brackets and & included.
  EXPECT_EQ(SetStatusBarText(bk, 0, "<b>saved</b> to /tmp/a&b.qd5"), 0);
  // Fields can be set in any order. Field 2 was skipped and still reads as empty.
  EXPECT_EQ(SetStatusBarText(bk, 3, "on"), 0);
  GetStatusBarText(bk, 0, &text);
  EXPECT_EQ(text, "<b>saved</b> to /tmp/a&b.qd5");
  GetStatusBarText(bk, 3, &text);
  EXPECT_EQ(text, "on");
  GetStatusBarText(bk, 2, &text);
  EXPECT_EQ(text, "");
  GetPanelAttribute(bk, ATTR_STATUS_BAR_HEIGHT, &height);
  EXPECT_GT(height, 0);
  // The valid fields are 0 to kStatusFields - 1; these are the nearest numbers on either side.
  for (int field : {-1, kStatusFields}) {
    EXPECT_EQ(SetStatusBarText(bk, field, "x"), UIE_BAD_VALUE);
    EXPECT_EQ(GetStatusBarText(bk, field, &text), UIE_BAD_VALUE);
  }
  const int child = LoadPanel(bk, "TestPan.uir", CONTROLS);
  EXPECT_EQ(SetStatusBarText(child, 0, "x"), UIE_BAD_HANDLE);
  DiscardPanel(child);
  DiscardPanel(bk);
  EXPECT_EQ(SetStatusBarText(bk, 0, "x"), UIE_BAD_HANDLE);
}

}  // namespace
