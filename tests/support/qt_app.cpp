// The application object of a GUI suite, created before its first test and
// destroyed after its last. Every suite of a ui/ folder links this file;
// they run offscreen unless a display is given.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "runtime/numbers.h"

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "qd500nova-test";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QApplication>(argc, argv);
    runtime::KeepNumbersWithAPoint();  // as the program does
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app_.reset();
  }

 private:
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] auto* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);  // gtest owns it

}  // namespace
