// The events each kind of control raises through its real widget, the
// silence of values set from code, the user-event wait and timer ticks.
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>

#include "runtime/ui/ui_fixture.h"

using namespace runtime::ui;
using namespace uitest;

namespace {

// Polls the condition every 10 ms. QTest::qWait runs the event loop meanwhile, so timers can fire
// and make the condition true. The condition is tested before the time limit, so one that already
// holds returns at once, and false means it failed until ms had passed.
bool WaitFor(const std::function<bool()>& condition, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!condition()) {
    if (t.elapsed() > ms) return false;
    QTest::qWait(10);
  }
  return true;
}

// Each comparison adds 0 or 1, so the result is how many recorded events carry this event code,
// whatever their panel or control.
int Count(int event) {
  int n = 0;
  for (const Event& e : events) n += e.event == event;
  return n;
}

class Events : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    p = Load(0, CONTROLS);
    // A running timer would put ticks among the events, and most tests here compare that list
    // exactly.
    SetCtrlAttribute(p, CTRL_TIMER, ATTR_ENABLED, 0);
    DisplayPanel(p);
    QWidget* window = PanelWindow(p);
    window->activateWindow();
    // Qt gives keyboard focus only inside the active window, and the tests rely on focus moving
    // between entries.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
    events.clear();
  }
  QWidget* W(int control) const { return CtrlWidget(p, control); }
  int p = 0;
};

TEST_F(Events, EachControlKindCommitsThroughItsWidget) {
  // One user action on one control; act gets the control's real widget and works it with mouse or
  // keys.
  struct Case {
    const char* what;
    int control;
    std::function<void(QWidget*)> act;
  };
  const std::vector<Case> cases{
      {"button clicked", CTRL_BUTTON, [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }},
      {"ring chosen with the keyboard", CTRL_RING,
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); }},
      {"switch chosen", CTRL_SWITCH, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); }},
      {"numeric typed and Enter", CTRL_NUM,
       [](QWidget* w) {
         w->setFocus();
         // Selects the present number so that the typed 12.5 replaces it instead of being inserted
         // into it.
         QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(w, "12.5");
         QTest::keyClick(w, Qt::Key_Return);
       }},
      {"numeric arrow step", CTRL_NUM, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Up); }},
      {"integer arrow step", CTRL_INT, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Up); }},
      {"text typed and Enter", CTRL_TEXT,
       [](QWidget* w) {
         w->setFocus();
         QTest::keyClicks(w, "ABC");
         QTest::keyClick(w, Qt::Key_Return);
       }},
      {"multi-line text left", CTRL_MULTI,
       [this](QWidget* w) {
         w->setFocus();
         QTest::keyClicks(w, "descriptor");
         // Enter only adds a line in a multi-line text, so the commit has to come from the focus
         // leaving it.
         W(CTRL_BUTTON)->setFocus();
       }},
      {"check box clicked", CTRL_CHECK,
       [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2)); }},
      {"list item activated", CTRL_LIST,
       [](QWidget* w) {
         w->setFocus();
         QTest::keyClick(w, Qt::Key_Return);
       }},
  };
  // Enter in the list activates the current item, so there must be one before that case runs.
  SetCtrlIndex(p, CTRL_LIST, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    c.act(W(c.control));
    QCoreApplication::processEvents();
    // Exactly one commit is allowed per action. The cases share one panel, so this also shows that
    // the text committed with Enter isn't committed again when the next case takes the focus away.
    EXPECT_EQ(events, (std::vector<Event>{{p, c.control, EVENT_COMMIT}}));
  }
  double v = 0;
  GetCtrlVal(p, CTRL_NUM, &v);
  EXPECT_DOUBLE_EQ(v, 13.5);  // 12.5 typed, one step up
}

TEST_F(Events, LeavingAnEntryUnchangedCommitsNothing) {
  for (int c : {CTRL_NUM, CTRL_TEXT, CTRL_MULTI}) {
    W(c)->setFocus();
    W(CTRL_BUTTON)->setFocus();
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(events.empty());
  W(CTRL_TEXT)->setFocus();
  QTest::keyClick(W(CTRL_TEXT), Qt::Key_Return);  // Enter always commits
  EXPECT_EQ(events, (std::vector<Event>{{p, CTRL_TEXT, EVENT_COMMIT}}));
}

TEST_F(Events, ValuesSetFromCodeRaiseNoEvent) {
  SetCtrlVal(p, CTRL_NUM, 5.0);
  SetCtrlVal(p, CTRL_INT, 7);
  SetCtrlVal(p, CTRL_RING, 1);
  SetCtrlIndex(p, CTRL_SWITCH, 1);
  SetCtrlVal(p, CTRL_TEXT, "TAG");
  SetCtrlVal(p, CTRL_MULTI, "text");
  ResetTextBox(p, CTRL_MULTI, "other");
  SetCtrlVal(p, CTRL_CHECK, 1);
  InsertListItem(p, CTRL_LIST, 0, "new", 0);
  SetCtrlIndex(p, CTRL_LIST, 1);
  ClearListCtrl(p, CTRL_RING);
  SetCtrlAttribute(p, CTRL_NUM, ATTR_PRECISION, 1);
  SetCtrlAttribute(p, CTRL_GRAPH, ATTR_NUM_CURSORS, 1);
  SetGraphCursor(p, CTRL_GRAPH, 1, 10.0, 20.0);
  // Passing through the entries after the values were set from code must not commit either: the
  // new values count as the unchanged state, not as something the user typed.
  for (int c : {CTRL_NUM, CTRL_TEXT, CTRL_MULTI}) {
    W(c)->setFocus();
    W(CTRL_BUTTON)->setFocus();
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(events.empty());
}

TEST_F(Events, GetUserEventReturnsTheNextCommitWithoutCallback) {
  // GetUserEvent blocks this thread, so the clicks are made from the hook that it calls once the
  // wait has begun.
  SetModalHook([this](ModalMoment m, int) {
    if (m != ModalMoment::WaitStarted) return;
    QTest::mouseClick(W(CTRL_BUTTON), Qt::LeftButton);  // has a callback: not the answer
    QTest::mouseClick(W(CTRL_PLAIN), Qt::LeftButton);
  });
  int panel = 0, control = 0;
  EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_COMMIT);
  EXPECT_EQ(panel, p);
  EXPECT_EQ(control, CTRL_PLAIN);
  // The button's commit went to its callback and is recorded there. The plain control's commit
  // ended the wait instead and so isn't in this list.
  EXPECT_EQ(events, (std::vector<Event>{{p, CTRL_BUTTON, EVENT_COMMIT}}));

  // Answered later from the running loop.
  SetModalHook([this](ModalMoment, int) {
    // The click comes 20 ms after the hook returns, so the wait has to run the event loop to
    // receive it.
    QTimer::singleShot(20, [this] { QTest::mouseClick(W(CTRL_PLAIN), Qt::LeftButton); });
  });
  EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_COMMIT);
  EXPECT_EQ(control, CTRL_PLAIN);

  SetModalHook(nullptr);
  EXPECT_EQ(GetUserEvent(0, &panel, &control), EVENT_NONE);  // only a look
  // Limits a wait to 50 ms. When it runs out, the result is EVENT_NONE and panel is set to 0, not
  // left at the p of the earlier answer.
  SetUserEventTimeout(50);
  EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_NONE);
  EXPECT_EQ(panel, 0);
  // Without a wait, a commit without callback goes nowhere.
  QTest::mouseClick(W(CTRL_PLAIN), Qt::LeftButton);
  // The click above came while nothing waited. It isn't stored, so this wait runs into its time
  // limit.
  EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_NONE);
}

TEST_F(Events, MenuItemWithoutCallbackEndsTheWait) {
  const int bk = Load(0, BKGND);
  const int bar = LoadLocalizedMenuBar(bk, "TestPan.uir", MENUBAR, "");
  ASSERT_GT(bar, 0);
  SetModalHook([bar](ModalMoment, int) { MenuItemAction(bar, MENUBAR_PLAIN)->trigger(); });
  int panel = 0, control = 0;
  EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_COMMIT);
  // For a menu item the panel result holds the handle of the menu bar, not that of the panel that
  // carries it.
  EXPECT_EQ(panel, bar);
  EXPECT_EQ(control, MENUBAR_PLAIN);
}

TEST_F(Events, QuitEndsTheLoopAndAnyWait) {
  SetModalHook([](ModalMoment, int) { QuitUserInterface(7); });
  // Runs once RunUserInterface has started its loop, so the wait is nested in it. The hook quits
  // from inside that wait: the wait ends first with EVENT_NONE, then the outer loop returns the 7.
  QTimer::singleShot(0, [] {
    int panel = 0, control = 0;
    EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_NONE);
  });
  EXPECT_EQ(RunUserInterface(), 7);
}

TEST_F(Events, TimerTicksAtItsIntervalButNotDuringSerialWaits) {
  double interval = 0.0;
  GetCtrlAttribute(p, CTRL_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_DOUBLE_EQ(interval, 0.05);
  SetCtrlAttribute(p, CTRL_TIMER, ATTR_ENABLED, 1);
  ASSERT_TRUE(WaitFor([] { return Count(EVENT_TIMER_TICK) >= 2; }));
  for (const Event& e : events) EXPECT_EQ(e, (Event{p, CTRL_TIMER, EVENT_TIMER_TICK}));

  events.clear();
  // Sleeping doesn't run the event loop, so the 50 ms timer falls due without being delivered.
  // ProcessDrawEvents must then leave that tick alone.
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  ProcessDrawEvents();
  EXPECT_EQ(Count(EVENT_TIMER_TICK), 0);

  SetCtrlAttribute(p, CTRL_TIMER, ATTR_ENABLED, 0);
  // Lets a tick that is already due pass before the list is cleared; the 150 ms after that would
  // hold about three ticks if the timer still ran.
  QTest::qWait(20);
  events.clear();
  QTest::qWait(150);
  EXPECT_EQ(Count(EVENT_TIMER_TICK), 0);
  EXPECT_EQ(ResetTimer(p, CTRL_TIMER), 0);
  EXPECT_EQ(ResetTimer(p, CTRL_NUM), UIE_BAD_ATTRIBUTE);
}

}  // namespace
