#pragma once
// Fixture of the shell tests: the real program's panels from a copy of the
// built MainPan.uir in a fresh program directory, the program-wide state of
// a fresh start, and popups answered by clicking their real buttons.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/param_names.h"
#include "support/program_fixture.h"

namespace shelltest {

// The settings file a start without one leaves behind.
inline constexpr const char* kDefaultSettings =
    "[Interface]\r\nCOM = 1\r\n\r\n"
    "[Options]\r\nLang = 1\r\n\r\n"
    "[Type]\r\nEX version = 0\r\nInput100mA = 1\r\nTrip point = 1\r\n\r\n";

using testsupport::ReadFile;
using testsupport::WriteFile;

using testsupport::NameOf;

// What a popup showed when the user was asked.
struct Shown {
  int panel = 0;
  int kindIndex = -1;
  int messageIndex = -1;
  std::string message;  // label of the selected message item
};

class ShellTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Start-up without the splash's wait; generic popups are recorded and
  // answered with their first button.
  int Start();
  // Answers every popup wait by clicking the control `answer` of the popup
  // and records what the popup showed (kind and message rings).
  void AnswerPopupsWith(int answer, int kindCtrl, int messageCtrl);
  // Lets Qt finish deferred deletions, layouts and paints.
  static void Settle();
  // Runs the event loop until something ends it, at most timeoutMs.
  static bool RunLoop(int timeoutMs);

  std::vector<Shown> shown_;
  std::vector<std::pair<std::string, std::string>> generic_;  // title, text
};

}  // namespace shelltest
