#pragma once
// Runs the program's event loop the way start-up does, until the program
// ends it or the time runs out, so that a test can never hang on a window
// that stays open.
#include <QObject>
#include <QTimer>

#include "runtime/ui.h"

namespace testsupport {

// True when the program ended the loop itself within timeoutMs.
inline bool RunUntilProgramEnds(int timeoutMs) {
  bool timedOut = false;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [&timedOut] {
    timedOut = true;
    runtime::ui::QuitUserInterface(0);
  });
  limit.start(timeoutMs);
  runtime::ui::RunUserInterface();
  return !timedOut;
}

}  // namespace testsupport
