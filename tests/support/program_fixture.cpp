#include "support/program_fixture.h"

#include <QFile>

#include "link/kommun.h"
#include "model/session.h"
#include "runtime/paths.h"
#include "runtime/ports.h"
#include "runtime/status.h"
#include "runtime/ui.h"
#include "shell/qd517_ui.h"
#include "support/program.h"
#include "support/session.h"

namespace testsupport {

namespace {

ProgramTest* running = nullptr;

}  // namespace

shell::Window& TheWindow() {
  // Outside a fixture (a suite's own set-up) the window over the same
  // session stands in.
  static shell::Window outside(testsupport::TheSession());
  return running ? running->window_ : outside;
}

shell::ShellState& Shell() {
  return TheWindow().shell;
}

measure::DisplayState& Measurement() {
  return TheWindow().measurement;
}

ProgramTest::ProgramTest() {
  running = this;
}

ProgramTest::~ProgramTest() {
  // The status bar and the line trace were handed this test's window; the
  // next test's start-up would otherwise report into a window that is gone.
  runtime::SetStatusView(nullptr, nullptr);
  kommun::SetTraceSink(window_.session.link, nullptr);
  running = nullptr;
}

void ProgramTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  oldDir_ = runtime::ProgramDir();
  runtime::SetProgramDir(Dir());
  // The user's own settings (window place, recent files) of this test only.
  oldUserDir_ = runtime::UserConfigDir();
  runtime::SetUserConfigDir(Dir() + "/user-config");
  ASSERT_TRUE(QFile::copy(QStringLiteral(QD_BIN_DIR "/MainPan.uir"),
                          dir_.filePath(QStringLiteral("MainPan.uir"))));
  testsupport::TheSession().link.ports = {};
  ResetProgramState();
}

void ProgramTest::TearDown() {
  // The window's password dialogs and its status bar end with the window;
  // the session and the status fields live on into the next test.
  window_.session.passwordPrompts = {};
  runtime::SetStatusView(nullptr, nullptr);
  // So do the listeners its start-up connected to it.
  window_.session.listeners = {};
  runtime::SetProgramDir(oldDir_);
  runtime::SetUserConfigDir(oldUserDir_);
}

void ProgramTest::ResetProgramState() {
  ResetProgram();
}

void ProgramTest::CloseProgram() {
  testsupport::TheSession().link.SimActive = 0;
  testsupport::TheSession().link.AdjustActive = 0;
  kommun::CloseInterface(testsupport::TheSession().link);
  runtime::ui::RemovePopup(1);
  for (int* handle : {&testsupport::Shell().measdisp, &testsupport::Shell().simdisp,
                      &testsupport::Shell().adjdisp, &testsupport::Shell().MainPanel,
                      &testsupport::Shell().BkgndPanel, &testsupport::Shell().AboutHandle}) {
    if (*handle > 0) runtime::ui::DiscardPanel(*handle);
    *handle = 0;
  }
}

}  // namespace testsupport
