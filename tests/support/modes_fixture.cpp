#include "support/modes_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QSpinBox>
#include <fstream>
#include <iterator>

#include "adjust/adjust_ui.h"
#include "files/settings.h"
#include "link/kommun.h"
#include "link/port_table.h"
#include "measure/measdisp_panel.h"
#include "measure/measdisp_ui.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/clock.h"
#include "runtime/paths.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "runtime/ui_widgets.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/modes_ui.h"
#include "shell/qd517_ui.h"
#include "shell/startup_ui.h"
#include "simulate/simulat_ui.h"
#include "support/session.h"

using namespace ids;

namespace modestest {

namespace ui = runtime::ui;

void ModesTest::SetUp() {
  ProgramTest::SetUp();
  if (HasFatalFailure()) return;
  testsupport::TheSession().link.ports.SetOverride(1, std::string("emu:") + Variant() + ",fast");
  // The virtual device lives for the whole run: every test starts it anew.
  Device().SetMemory(FreshMemory());
  Device().SetSilent(false);
  Device().SetDemo(false);
  Device().DropNext(0);
  Device().SetInput(0.012);
  shell::RegisterCallbacks();
  measure::RegisterMeasDispCallbacks();
  simulate::RegisterSimulatCallbacks();
  adjust::RegisterAdjustCallbacks();
  shell::InstallPopups(testsupport::TheWindow());
  runtime::FixClock({2026, 3, 5, 10, 59, 30});
  ui::SetUserEventTimeout(10000);  // a popup nobody answers fails the test, never hangs it
  ui::SetGenericMessageAnswerer([](const std::string&, const std::string&) { return 1; });
  ui::SetModalHook([this](ui::ModalMoment moment, int panel) {
    if (moment != ui::ModalMoment::WaitStarted || panel <= 0) return;
    Shown s;
    ui::GetCtrlIndex(panel, ERRORBOX_KIND, &s.kind);
    ui::GetCtrlIndex(panel, ERRORBOX_MESSAGE, &s.message);
    errors_.push_back(s);
    if (auto* ok = qobject_cast<QAbstractButton*>(ui::CtrlWidget(panel, ERRORBOX_OK))) ok->click();
  });
}

void ModesTest::TearDown() {
  measure::CloseMeasFile(testsupport::Measurement().MeasFileHandle);
  CloseProgram();
  ui::SetModalHook(nullptr);
  ui::SetGenericMessageAnswerer(nullptr);
  ui::SetFileSelectAnswerer(nullptr);
  ui::SetPrintToFile("");
  ui::SetUserEventTimeout(0);
  runtime::ReleaseClock();
  testsupport::TheWindow().session.link.popups = nullptr;
  testsupport::TheSession().link.ports = {};
  Settle();
  ProgramTest::TearDown();
}

emulator::QD517& ModesTest::Device() {
  emulator::QD517* device =
      runtime::rs232::VirtualDevice(1, kommun::PortDevice(testsupport::TheSession().link.ports, 1));
  EXPECT_NE(device, nullptr);
  return *device;
}

emulator::MemoryImage ModesTest::FreshMemory() const {
  emulator::Options options;
  // Follows Variant(), so a derived fixture that overrides it also starts with matching memory.
  emulator::ParseVariant(Variant(), options);
  return emulator::DefaultMemory(options);
}

void ModesTest::Start() {
  // The start-up makes the session anew from the settings file, which names
  // no device: the test's port table goes into it again (the same entry
  // finds the same device, memory and all).
  const kommun::PortTable ports = window_.session.link.ports;
  ASSERT_EQ(shell::StartUp(window_, 0.0), 0);
  window_.session.link.ports = ports;
}

void ModesTest::OpenDisplay() {
  shell::CmMeasDisplay(testsupport::Shell().menuHandle, MENUBAR_MEASDISPLAY,
                       &testsupport::TheWindow(), testsupport::Shell().MainPanel);
  ASSERT_GT(testsupport::Shell().measdisp, 0);
  ui::SetCtrlAttribute(testsupport::Shell().measdisp, MEASDISP_TIMER, ui::ATTR_ENABLED, 0);
}

void ModesTest::OpenSimulation() {
  shell::CmSimulation(testsupport::Shell().menuHandle, MENUBAR_SIMULATION,
                      &testsupport::TheWindow(), testsupport::Shell().MainPanel);
  ASSERT_GT(testsupport::Shell().simdisp, 0);
}

void ModesTest::OpenAdjustment() {
  shell::CmAdjust(testsupport::Shell().menuHandle, MENUBAR_ADJUST, &testsupport::TheWindow(),
                  testsupport::Shell().MainPanel);
  ASSERT_GT(testsupport::Shell().adjdisp, 0);
}

void ModesTest::Tick(int times) {
  // As the display's timer ticks: through the panel, which hands the
  // handler the window the display belongs to.
  auto* timer = dynamic_cast<ui::detail::TimerControl*>(
      ui::CtrlWidget(testsupport::Shell().measdisp, MEASDISP_TIMER));
  ASSERT_NE(timer, nullptr);
  for (int k = 0; k < times; ++k) timer->onTick();
}

void ModesTest::Click(int panel, int control) {
  auto* button = qobject_cast<QAbstractButton*>(ui::CtrlWidget(panel, control));
  ASSERT_NE(button, nullptr) << "control " << control;
  // click() runs the connected handlers before it returns and does nothing on a disabled button.
  button->click();
}

void ModesTest::Commit(int panel, int control, double value) {
  QWidget* w = ui::CtrlWidget(panel, control);
  ASSERT_NE(w, nullptr) << "control " << control;
  w->setFocus();
  // setValue does not emit editingFinished, which Qt sends on Enter or loss of focus, so it is
  // emitted by hand. Values outside the control's range are clamped, and an integer control drops
  // the fraction: 2.9 becomes 2.
  if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
    d->setValue(value);
    emit d->editingFinished();
  } else if (auto* i = qobject_cast<QSpinBox*>(w)) {
    i->setValue(static_cast<int>(value));
    emit i->editingFinished();
  } else {
    FAIL() << "control " << control << " is no numeric";
  }
}

void ModesTest::Choose(int panel, int control, int index) {
  auto* combo = qobject_cast<QComboBox*>(ui::CtrlWidget(panel, control));
  ASSERT_NE(combo, nullptr) << "control " << control;
  combo->setCurrentIndex(index);
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so a handler waiting for
  // it needs this.
  emit combo->activated(index);
}

void ModesTest::Settle() {
  // Deferred deletions are not carried out by processEvents here, so they are sent first; the
  // events they lead to are handled after.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace modestest

namespace modestest {

bool ModesTest::MainPanelShown() {
  QWidget* w = ui::PanelWindow(testsupport::Shell().MainPanel);
  return w && w->isVisible();
}

}  // namespace modestest
