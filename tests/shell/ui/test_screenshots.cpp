// Pictures of the program's popups for looking at them, written only when
// QD_SCREENSHOT_DIR names a folder (scripts/screenshots sets it and runs
// this under a virtual display).
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "model/konfig.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/qd517_ui.h"
#include "support/shell_fixture.h"

using namespace ids;

namespace shelltest {
namespace {

namespace ui = runtime::ui;

class Screenshots : public ShellTest {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("QD_SCREENSHOT_DIR");
    // An empty variable counts as unset. The skip comes before the base setup, so nothing is
    // started when no pictures are wanted.
    if (!dir || !*dir) GTEST_SKIP() << "QD_SCREENSHOT_DIR not set";
    out_ = dir;
    ShellTest::SetUp();
  }
  void Save(QWidget* w, const std::string& name) {
    // An ASSERT here ends only this helper, so one missing window costs its own picture and the
    // others are still taken.
    ASSERT_NE(w, nullptr) << name;
    // Pending events are handled first, so that the picture shows the finished window.
    Settle();
    EXPECT_TRUE(w->grab().save(QString::fromStdString(out_ + "/" + name + ".png"))) << name;
  }
  // Grabs the popup when its wait starts, then answers it with `answer`.
  void GrabAndAnswer(const std::string& name, int answer) {
    // The name and the answer are captured by value, because the hook runs later, when this
    // function has long returned.
    ui::SetModalHook([this, name, answer](ui::ModalMoment moment, int panel) {
      if (moment != ui::ModalMoment::WaitStarted) return;
      Save(ui::PanelWindow(panel), name);
      // The click ends the wait, so the picture has to be saved first. It also lets the blocked
      // shell::Error or shell::Warning call return.
      qobject_cast<QAbstractButton*>(ui::CtrlWidget(panel, answer))->click();
    });
  }
  std::string out_;
};

TEST_F(Screenshots, EveryPopup) {
  for (const char* file : {"QD500ger.lwl", "QD500eng.lwl", "QD500fra.lwl", "QD500ned.lwl"})
    QFile::copy(QStringLiteral(QD_BIN_DIR "/") + file, QString::fromStdString(File(file)));
  ASSERT_EQ(Start(), 0);
  Save(ui::PanelWindow(testsupport::Shell().BkgndPanel), "main-window-drawn");

  GrabAndAnswer("error-composed", ERRORBOX_OK);
  shell::Error(testsupport::TheWindow(), 3, 8, 100.0f);
  GrabAndAnswer("error-longest", ERRORBOX_OK);
  shell::Error(testsupport::TheWindow(), 7, 12, 0.0f);
  GrabAndAnswer("error-plain", ERRORBOX_OK);
  shell::Error(testsupport::TheWindow(), 1, 2, 0.0f);
  GrabAndAnswer("error-password-interrupted", ERRORBOX_OK);
  shell::Error(testsupport::TheWindow(), 9, 24, 0.0f);
  GrabAndAnswer("error-password-completed", ERRORBOX_OK);
  shell::Error(testsupport::TheWindow(), 9, 23, 0.0f);
  GrabAndAnswer("error-port-owner-only", ERRORBOX_OK);
  shell::Error(testsupport::TheWindow(), 0, 32, 0.0f);
  GrabAndAnswer("warning", WARNINGBOX_NO);
  shell::Warning(testsupport::TheWindow(), 1, 1);
  ui::SetModalHook(nullptr);

  shell::TransferWindow(testsupport::TheWindow(), 0, 0, 0.0);
  shell::TransferWindow(testsupport::TheWindow(), 2, 40, 0.0);
  Save(ui::PanelWindow(testsupport::Shell().pHandle), "transfer");
  shell::TransferWindow(testsupport::TheWindow(), 1, 0, 0.0);

  ui::DisplayPanel(testsupport::Shell().AboutHandle);
  Save(ui::PanelWindow(testsupport::Shell().AboutHandle), "about");
  ui::HidePanel(testsupport::Shell().AboutHandle);

  // The start-up error is the layer's generic popup: shown for real here.
  ui::SetGenericMessageAnswerer(nullptr);
  QTimer::singleShot(300, [this] {
    QWidget* dialog = QApplication::activeModalWidget();
    Save(dialog, "startup-error");
    if (auto* d = qobject_cast<QDialog*>(dialog)) d->accept();
  });
  ui::GenericMessagePopup(
      "Error", "Error during panel loading, error -3\n\nRepeat installation please...", "OK");
  ui::SetGenericMessageAnswerer([](const std::string&, const std::string&) { return 1; });

  // The window and the messages in the other languages, whose texts run longer.
  struct Language {
    int item;
    const char* name;
  };
  for (Language l : {Language{MENUBAR_GERMAN, "ger"}, Language{MENUBAR_FRENCH, "fra"},
                     Language{MENUBAR_DUTCH, "ned"}}) {
    ui::MenuItemAction(testsupport::Shell().menuHandle, l.item)->trigger();
    Settle();
    Save(ui::PanelWindow(testsupport::Shell().BkgndPanel), std::string("main-window-") + l.name);
    GrabAndAnswer(std::string("error-longest-") + l.name, ERRORBOX_OK);
    shell::Error(testsupport::TheWindow(), 7, 12, 0.0f);
    GrabAndAnswer(std::string("error-password-interrupted-") + l.name, ERRORBOX_OK);
    shell::Error(testsupport::TheWindow(), 9, 24, 0.0f);
    GrabAndAnswer(std::string("error-password-not-kept-") + l.name, ERRORBOX_OK);
    shell::Error(testsupport::TheWindow(), 9, 25, 0.0f);
    GrabAndAnswer(std::string("error-port-owner-only-") + l.name, ERRORBOX_OK);
    shell::Error(testsupport::TheWindow(), 0, 32, 0.0f);
    GrabAndAnswer(std::string("warning-") + l.name, WARNINGBOX_NO);
    shell::Warning(testsupport::TheWindow(), 0, 0);
    ui::SetModalHook(nullptr);
    shell::TransferWindow(testsupport::TheWindow(), 0, 0, 0.0);
    shell::TransferWindow(testsupport::TheWindow(), 2, 70, 0.0);
    Save(ui::PanelWindow(testsupport::Shell().pHandle), std::string("transfer-") + l.name);
    shell::TransferWindow(testsupport::TheWindow(), 1, 0, 0.0);
  }
}

}  // namespace
}  // namespace shelltest
