#include "support/shell_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <fstream>
#include <iterator>

#include "files/configfile.h"
#include "files/settings.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/options.h"
#include "model/session.h"
#include "runtime/paths.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/language_ui.h"
#include "shell/messages_ui.h"
#include "shell/qd517_ui.h"
#include "shell/startup_ui.h"
#include "support/event_loop.h"
#include "support/session.h"

namespace shelltest {

namespace ui = runtime::ui;

void ShellTest::SetUp() {
  ProgramTest::SetUp();
  if (HasFatalFailure()) return;
  shell::RegisterCallbacks();
  shell::InstallPopups(testsupport::TheWindow());
  ui::SetUserEventTimeout(10000);  // a popup nobody answers fails the test, never hangs it
  ui::SetGenericMessageAnswerer([this](const std::string& title, const std::string& text) {
    generic_.emplace_back(title, text);
    return 1;
  });
}

void ShellTest::TearDown() {
  CloseProgram();
  ui::SetModalHook(nullptr);
  ui::SetGenericMessageAnswerer(nullptr);
  ui::SetUserEventTimeout(0);
  testsupport::TheWindow().session.link.popups = nullptr;
  testsupport::TheSession().link.ports = {};
  Settle();
  ProgramTest::TearDown();
}

int ShellTest::Start() {
  return shell::StartUp(window_, 0.0);
}

void ShellTest::AnswerPopupsWith(int answer, int kindCtrl, int messageCtrl) {
  ui::SetModalHook([this, answer, kindCtrl, messageCtrl](ui::ModalMoment moment, int panel) {
    if (moment != ui::ModalMoment::WaitStarted || panel <= 0) return;
    Shown s;
    s.panel = panel;
    ui::GetCtrlIndex(panel, kindCtrl, &s.kindIndex);
    ui::GetCtrlIndex(panel, messageCtrl, &s.messageIndex);
    ui::GetLabelFromIndex(panel, messageCtrl, s.messageIndex, &s.message);
    shown_.push_back(s);
    // If `answer` is no button nothing is clicked, and the popup waits until the user event
    // timeout.
    if (auto* button = qobject_cast<QAbstractButton*>(ui::CtrlWidget(panel, answer)))
      button->click();
  });
}

void ShellTest::Settle() {
  // Sent explicitly, because processEvents alone does not deliver deferred deletions.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

bool ShellTest::RunLoop(int timeoutMs) {
  return testsupport::RunUntilProgramEnds(timeoutMs);
}

}  // namespace shelltest
