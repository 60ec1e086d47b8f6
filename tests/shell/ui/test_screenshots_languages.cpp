// Pictures of every panel and popup in each language, for a person to look
// at for clipped, overlapping or untranslated texts: written only when
// QD_SCREENSHOT_DIR names a folder (run under a real X server, e.g. Xvfb);
// skipped otherwise.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "adjust/adjust_panel.h"
#include "emulator/qd517.h"
#include "files/configfile.h"
#include "linear/editor_ui.h"
#include "linear/linear_panel.h"
#include "link/kommun.h"
#include "link/port_table.h"
#include "measure/measdisp_panel.h"
#include "measure/measdisp_ui.h"
#include "model/memmap.h"
#include "model/message_ids.h"
#include "model/session.h"
#include "password/password_panel.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "shell/comparewin_ui.h"
#include "shell/help_ui.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/modes_ui.h"
#include "shell/ui/language_fixture.h"
#include "simulate/simdisp_panel.h"
#include "support/net_servers.h"
#include "support/session.h"

using namespace ids;

namespace langtest {
namespace {

namespace ui = runtime::ui;

class Screenshots : public LanguageTest, public ::testing::WithParamInterface<Lang> {
 protected:
  void SetUp() override {
    target_ = qEnvironmentVariable("QD_SCREENSHOT_DIR");
    if (target_.isEmpty()) GTEST_SKIP() << "QD_SCREENSHOT_DIR is not set";
    QDir().mkpath(target_);
    LanguageTest::SetUp();
    testsupport::TheSession().link.ports.SetOverride(1, "emu:QD517-1,fast");
  }
  void Save(QWidget* w, const std::string& name) {
    ASSERT_NE(w, nullptr) << name;
    for (int k = 0; k < 3; ++k) {
      Settle();
      shell::WaitPainted(0.05);
    }
    const QString file = target_ + "/" + QString::fromLatin1(GetParam().name) + "-" +
                         QString::fromStdString(name) + ".png";
    EXPECT_TRUE(w->window()->grab().save(file)) << name;
  }
  void SavePanel(int panel, const std::string& name) { Save(ui::PanelWindow(panel), name); }
  // Grabs the popup when its wait starts, then answers it with `answer`.
  void GrabAndAnswer(const std::string& name, int answer) {
    ui::SetModalHook([this, name, answer](ui::ModalMoment moment, int panel) {
      if (moment != ui::ModalMoment::WaitStarted || panel <= 0) return;
      SavePanel(panel, name);
      if (auto* b = qobject_cast<QAbstractButton*>(ui::CtrlWidget(panel, answer))) b->click();
    });
  }
  // A popup form shown on its own, in the current language.
  void SaveForm(int form, const std::string& name) {
    const int p =
        ui::LoadLocalizedPanel(0, shell::kResourceFile, form, testsupport::Shell().LanguageFile);
    ASSERT_GT(p, 0) << name;
    ui::DisplayPanel(p);
    SavePanel(p, name);
    ui::DiscardPanel(p);
  }
  static void Click(int panel, int control) {
    auto* b = qobject_cast<QAbstractButton*>(ui::CtrlWidget(panel, control));
    ASSERT_NE(b, nullptr) << control;
    b->click();
    Settle();
  }
  QString target_;
};

TEST_P(Screenshots, EveryPanelAndPopup) {
  const Lang& l = GetParam();
  ASSERT_EQ(Start(), 0);
  if (l.language != 1) Choose(l.item);
  SavePanel(testsupport::Shell().BkgndPanel, "main");

  GrabAndAnswer("error-composed", ERRORBOX_OK);
  shell::Error(testsupport::TheWindow(), 3, 8, 100.0f);
  GrabAndAnswer("error-longest", ERRORBOX_OK);
  shell::Error(testsupport::TheWindow(), 7, 12, 0.0f);
  GrabAndAnswer("error-diskfull", ERRORBOX_OK);
  shell::Error(testsupport::TheWindow(), 6, model::kMsgDiskFull, 0.0f);
  GrabAndAnswer("error-settingsheld", ERRORBOX_OK);
  shell::Error(testsupport::TheWindow(), model::kErrorKindFileFormat, model::kMsgSettingsHeld,
               0.0f);
  // A network port nothing listens on, opened for real: its message names
  // the server.
  testsupport::TheSession().link.ports.SetOverride(
      1, "tcp://127.0.0.1:" + std::to_string(linktest::FreeLoopbackPort()));
  GrabAndAnswer("error-refused", ERRORBOX_OK);
  EXPECT_EQ(kommun::InitInterface(testsupport::TheSession().link), 0);
  testsupport::TheSession().link.ports.SetOverride(1, "emu:QD517-1,fast");
  GrabAndAnswer("warning", WARNINGBOX_NO);
  shell::Warning(testsupport::TheWindow(), 1, 1);
  ui::SetModalHook(nullptr);

  shell::TransferWindow(testsupport::TheWindow(), 0, 0, 0.0);
  shell::TransferWindow(testsupport::TheWindow(), 2, 40, 0.0);
  SavePanel(testsupport::Shell().pHandle, "transfer");
  shell::TransferWindow(testsupport::TheWindow(), 1, 0, 0.0);

  // Network port… as the command shows it, with the network ports mapped.
  testsupport::TheSession().link.ports.SetOverride(2, "tcp://192.168.1.20:4001");
  testsupport::TheSession().link.ports.SetOverride(5, "rfc2217://moxa-3.plant.local:950");
  testsupport::TheSession().link.CommPort = 5;
  GrabAndAnswer("netport", NETPORT_CANCEL);
  Choose(MENUBAR_NETWORK_PORT);
  ui::SetModalHook(nullptr);
  testsupport::TheSession().link.CommPort = 1;

  SaveForm(CONFIGLIST, "configlist");
  SaveForm(PASSWORD, "password");
  SaveForm(NEWPASSWORD, "newpassword");

  ui::DisplayPanel(testsupport::Shell().AboutHandle);
  SavePanel(testsupport::Shell().AboutHandle, "about");
  ui::HidePanel(testsupport::Shell().AboutHandle);

  Choose(MENUBAR_CONTENTS);
  QWidget* help = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("QD500HelpWindow")) help = w;
  Save(help, "help");
  if (help) help->close();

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

  // The file popup of Append, titled and labelled for appending; cancelled.
  ui::SetFileSelectAnswerer(nullptr);
  QTimer::singleShot(300, [this] {
    QWidget* dialog = QApplication::activeModalWidget();
    Save(dialog, "append");
    if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
  });
  Choose(MENUBAR_APPEND);

  Click(testsupport::Shell().MainPanel, MAIN_MODIFYLINEAR);
  SavePanel(testsupport::Shell().BkgndPanel, "editor");
  Click(testsupport::Shell().linearHandle, LINEAR_CANCEL);

  shell::CmMeasDisplay(testsupport::Shell().menuHandle, MENUBAR_MEASDISPLAY,
                       &testsupport::TheWindow(), testsupport::Shell().MainPanel);
  ASSERT_GT(testsupport::Shell().measdisp, 0);
  ui::SetCtrlAttribute(testsupport::Shell().measdisp, MEASDISP_TIMER, ui::ATTR_ENABLED, 0);
  measure::CmReadMeas(testsupport::Shell().measdisp, MEASDISP_TIMER, ui::EVENT_TIMER_TICK,
                      &testsupport::TheWindow(), 0, 0);
  SavePanel(testsupport::Shell().BkgndPanel, "measdisp");
  Click(testsupport::Shell().measdisp, MEASDISP_OPTIONS);
  ASSERT_GT(testsupport::Measurement().optionimage, 0);
  SavePanel(testsupport::Measurement().optionimage, "measopt");
  Click(testsupport::Measurement().optionimage, MEASOPT_CLOSE);
  Click(testsupport::Shell().measdisp, MEASDISP_END);

  shell::CmSimulation(testsupport::Shell().menuHandle, MENUBAR_SIMULATION,
                      &testsupport::TheWindow(), testsupport::Shell().MainPanel);
  ASSERT_GT(testsupport::Shell().simdisp, 0);
  SavePanel(testsupport::Shell().BkgndPanel, "simulation");
  shell::CmAdjust(testsupport::Shell().menuHandle, MENUBAR_ADJUST, &testsupport::TheWindow(),
                  testsupport::Shell().MainPanel);
  ASSERT_GT(testsupport::Shell().adjdisp, 0);
  SavePanel(testsupport::Shell().BkgndPanel, "simulation-adjustment");
}

// The main window as large as the screen it runs on (run it under screens
// of 1600x1000, 1366x768 and 1024x700), its status bar after a receive from
// a protected device, the question about unsaved changes and the editor's
// question about changed points.
TEST_P(Screenshots, StatusBarAndUnsavedChanges) {
  ASSERT_EQ(Start(), 0);
  if (GetParam().language != 1) Choose(GetParam().item);
  const QSize screen = ui::PanelWindow(testsupport::Shell().BkgndPanel)->window()->screen()->size();
  const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
  SavePanel(testsupport::Shell().BkgndPanel, "main-" + size);
  emulator::QD517* device =
      runtime::rs232::VirtualDevice(1, kommun::PortDevice(testsupport::TheSession().link.ports, 1));
  ASSERT_NE(device, nullptr);
  device->SetWord(
      model::mem::FunctionFlags,
      static_cast<uint16_t>(device->Word(model::mem::FunctionFlags) | model::mem::kPasswordOn));
  Choose(MENUBAR_RECEIVE);
  SavePanel(testsupport::Shell().BkgndPanel, "received-" + size);
  // The compare window as Compare with file shows it, beside what came.
  model::Konfig other = testsupport::TheSession().edited;
  other.MaxInp = 10.0f;
  other.TripPoint = 80.0f;
  GrabAndAnswer("compare-" + size, COMPARE_CLOSE);
  shell::ShowComparison(testsupport::TheWindow(), shell::CompareKind::File,
                        files::CompareRecords(other, testsupport::TheSession().edited,
                                              shell::DeviceBase(testsupport::TheWindow().session),
                                              shell::PanelCompareTexts(testsupport::TheWindow())),
                        "/home/technician/pump3.qd5");
  ui::SetModalHook(nullptr);
  auto* tag = qobject_cast<QLineEdit*>(ui::CtrlWidget(testsupport::Shell().MainPanel, MAIN_TAG));
  ASSERT_NE(tag, nullptr);
  tag->setText(QStringLiteral("TANK3"));
  tag->setModified(true);
  Q_EMIT tag->editingFinished();
  SavePanel(testsupport::Shell().BkgndPanel, "modified-" + size);
  GrabAndAnswer("unsaved-" + size, UNSAVED_CANCEL);
  Choose(MENUBAR_NEW);
  Click(testsupport::Shell().MainPanel, MAIN_MODIFYLINEAR);
  ui::SetCtrlVal(testsupport::Shell().linearHandle, LINEAR_OUTPUT, 7.0);
  linear::CmLinOutput(testsupport::Shell().linearHandle, LINEAR_OUTPUT, ui::EVENT_COMMIT,
                      &testsupport::TheWindow(), 0, 0);
  SavePanel(testsupport::Shell().BkgndPanel, "editor-changed-" + size);
  GrabAndAnswer("editor-cancel-" + size, UNSAVED_DISCARD);
  Click(testsupport::Shell().linearHandle, LINEAR_CANCEL);
  ui::SetModalHook(nullptr);
  // Made smaller after start, as a user drags it: the panels follow.
  QWidget* window = ui::PanelWindow(testsupport::Shell().BkgndPanel)->window();
  window->showNormal();
  window->resize(screen * 3 / 4);
  SavePanel(testsupport::Shell().BkgndPanel, "resized-" + size);
  Click(testsupport::Shell().MainPanel, MAIN_MODIFYLINEAR);
  SavePanel(testsupport::Shell().BkgndPanel, "resized-editor-" + size);
  Click(testsupport::Shell().linearHandle, LINEAR_CANCEL);
}

// Runs both tests once per entry of kLanguages. GoogleTest requires these names to be unique and
// made of letters, digits and underscores; the same name also starts each picture's file name.
INSTANTIATE_TEST_SUITE_P(Languages, Screenshots, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Lang>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace langtest
