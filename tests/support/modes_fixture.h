#pragma once
// Fixture of the device-mode tests: the real program started offscreen in a
// fresh program directory, port 1 on the in-process virtual device, the
// clock fixed, and popups answered by clicking their real buttons.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "emulator/qd517.h"
#include "support/files.h"
#include "support/param_names.h"
#include "support/program_fixture.h"

namespace modestest {

using testsupport::ReadFile;
using testsupport::TheWindow;

using testsupport::NameOf;

// What an error popup showed.
struct Shown {
  int kind = -1;
  int message = -1;
};

class ModesTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The device variant behind port 1 ("QD517-1", "QD517-0").
  virtual const char* Variant() const { return "QD517-1"; }

  emulator::QD517& Device();
  // The memory a new device of the variant has.
  emulator::MemoryImage FreshMemory() const;

  // Start-up without the splash's wait; asserts the window was built.
  void Start();
  // The menu commands of the three modes.
  void OpenDisplay();  // with the timer stopped: the tests tick themselves
  void OpenSimulation();
  void OpenAdjustment();
  // One tick of the display's timer.
  void Tick(int times = 1);
  // Presses a button (or commits a control) through its real widget.
  static void Click(int panel, int control);
  static void Commit(int panel, int control, double value);
  static void Choose(int panel, int control, int index);
  static void Settle();
  // Whether the main panel is on the screen (its sub-window shown).
  static bool MainPanelShown();

  std::vector<Shown> errors_;  // error popups, answered OK
};

}  // namespace modestest
