#pragma once
// Fixture of the user-interface tests: a fresh program directory holding
// the test forms as TestPan.uir, the panels it loaded discarded again, and
// every hook of the layer reset. Callbacks registered by the suite record
// what they receive.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "runtime/paths.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"

namespace uitest {

// Numbers of the test forms.
constexpr int ABOUT = 1, BKGND = 3, CONTROLS = 8, POPUP = 5, MENUBAR = 2;
constexpr int CTRL_MULTI = 2, CTRL_TEXT = 3, CTRL_NUM = 4, CTRL_INT = 5, CTRL_RING = 6,
              CTRL_SWITCH = 7, CTRL_BUTTON = 10, CTRL_PLAIN = 11, CTRL_CHECK = 12, CTRL_LIST = 13,
              CTRL_PICTURE = 14, CTRL_LED = 15, CTRL_GRAPH = 18, CTRL_CHART = 19, CTRL_TIMER = 20,
              CTRL_PROGRESS = 21, CTRL_DATE = 23;
constexpr int POPUP_MESSAGE = 3, POPUP_OK = 4, POPUP_CANCEL = 5, POPUP_ENTRY = 6;
constexpr int MENUBAR_FILE = 1, MENUBAR_OPEN = 3, MENUBAR_PLAIN = 4, MENUBAR_OPTIONS = 5,
              MENUBAR_YES = 6, MENUBAR_NO = 7;

struct Event {
  int panel, control, event;
  bool operator==(const Event&) const = default;
};
inline std::vector<Event> events;      // control, panel (control 0) and menu events
inline std::vector<Event> menuEvents;  // menu bar, item, panel
inline std::vector<void*> dataSeen;    // the callbackData of every callback, in order

int TestCtrlCallback(int panel, int control, int event, void* callbackData, int, int);
int TestPanelCallback(int panel, int event, void* callbackData, int, int);
void TestMenuCallback(int menuBar, int item, void* callbackData, int panel);

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Loads a panel of the test forms and remembers it for the tear-down.
  int Load(int parent, int panelId);
  void Settle();  // lets Qt finish deferred deletions and layouts
  std::string Dir() const { return dir_.path().toStdString(); }

  QTemporaryDir dir_;
  std::string oldDir_;
  std::vector<int> loaded_;
};

}  // namespace uitest
