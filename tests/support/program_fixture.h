#pragma once
// The base of every suite that starts the real program: a fresh temporary
// folder as the program directory with a copy of the built MainPan.uir, no
// port mapped elsewhere, and the program-wide state every such test starts
// from. The panel fixtures derive from it and add what their panels need.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "model/session.h"
#include "shell/window_ui.h"
#include "support/session.h"

namespace testsupport {

// The window of the running test's program (its fixture's), and that
// window's own state; the tests' way to the panels the program loaded.
shell::Window& TheWindow();
shell::ShellState& Shell();
measure::DisplayState& Measurement();

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest();
  ~ProgramTest() override;

  // Derived fixtures call these first and last; after SetUp they return at
  // once if it failed.
  void SetUp() override;
  void TearDown() override;

  std::string Dir() const { return dir_.path().toStdString(); }
  std::string File(const std::string& name) const { return Dir() + "/" + name; }

  // The configuration, port and mode flags of a fresh start.
  static void ResetProgramState();

  // Ends what a test of the running program may have left: the device's
  // modes, the port, the progress popup and every panel still loaded.
  static void CloseProgram();

  QTemporaryDir dir_;
  std::string oldDir_;
  std::string oldUserDir_;
  // The program's one window, over the session the tests work on; start-up
  // builds its panels (shell::StartUp(window_, ...)).
  shell::Window window_{testsupport::TheSession()};

  friend shell::Window& TheWindow();
};

}  // namespace testsupport
