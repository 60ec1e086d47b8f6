#include "runtime/ui/ui_fixture.h"

#include <QFile>

namespace uitest {

int TestCtrlCallback(int panel, int control, int event, void* callbackData, int, int) {
  events.push_back({panel, control, event});
  dataSeen.push_back(callbackData);
  return 0;
}
int TestPanelCallback(int panel, int event, void* callbackData, int, int) {
  events.push_back({panel, 0, event});
  dataSeen.push_back(callbackData);
  return 0;
}
void TestMenuCallback(int menuBar, int item, void* callbackData, int panel) {
  menuEvents.push_back({menuBar, item, panel});
  dataSeen.push_back(callbackData);
}

namespace {

// The suite's callbacks, registered before the first test as the program
// registers its handlers before it loads a panel. The application object is
// the one every GUI suite shares (support/qt_app.cpp).
class CallbackEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    runtime::ui::RegisterCtrlCallbacks({{"TestCtrlCallback", &TestCtrlCallback}});
    runtime::ui::RegisterPanelCallbacks({{"TestPanelCallback", &TestPanelCallback}});
    runtime::ui::RegisterMenuCallbacks({{"TestMenuCallback", &TestMenuCallback}});
  }
};

[[maybe_unused]] auto* const environment =
    ::testing::AddGlobalTestEnvironment(new CallbackEnvironment);  // gtest owns it

}  // namespace

void UiTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  oldDir_ = runtime::ProgramDir();
  runtime::SetProgramDir(Dir());
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(QD_TEST_UIR), dir_.filePath(QStringLiteral("TestPan.uir"))));
  events.clear();
  menuEvents.clear();
  dataSeen.clear();
  runtime::ui::SetUserEventTimeout(10000);  // a test that forgets to answer fails, never hangs
}

void UiTest::TearDown() {
  for (int p : loaded_) runtime::ui::DiscardPanel(p);
  runtime::ui::RemovePopup(1);
  runtime::ui::SetModalHook(nullptr);
  runtime::ui::SetFileSelectAnswerer(nullptr);
  runtime::ui::SetGenericMessageAnswerer(nullptr);
  runtime::ui::SetPrintToFile({});
  runtime::ui::SetUserEventTimeout(0);
  Settle();
  runtime::SetProgramDir(oldDir_);
}

int UiTest::Load(int parent, int panelId) {
  const int h = runtime::ui::LoadPanel(parent, "TestPan.uir", panelId);
  if (h > 0 && parent == 0) loaded_.push_back(h);
  return h;
}

void UiTest::Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace uitest
