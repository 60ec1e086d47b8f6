// The Port menu in every language: the words for a demo device follow the
// language, and the present ports come once after a rebuild of the window.
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <string>

#include "runtime/present_ports.h"
#include "shell/messages_ui.h"
#include "shell/portmenu_ui.h"
#include "shell/ui/language_fixture.h"

using namespace ids;

namespace langtest {
namespace {

namespace ui = runtime::ui;

// A language item of the menu and the words for a demo device expected once it is chosen.
struct Row {
  int item;
  const char* demo;
};

constexpr Row kRows[] = {{MENUBAR_GERMAN, "Demoger\u00e4t"},
                         {MENUBAR_ENGLISH, "demo device"},
                         {MENUBAR_FRENCH, "appareil de d\u00e9monstration"},
                         {MENUBAR_DUTCH, "demo-apparaat"}};

class PortMenuLanguage : public LanguageTest {
 protected:
  void SetUp() override {
    LanguageTest::SetUp();
    shell::SetPresentPortSource(testsupport::TheWindow(), [] {
      return std::vector<runtime::PresentPort>{{"/dev/ttyUSB0", "FT232R USB UART", "", "", ""},
                                               {"/dev/ttyACM0", "", "", "", ""}};
    });
  }
  void TearDown() override {
    shell::SetPresentPortSource(testsupport::TheWindow(), nullptr);
    LanguageTest::TearDown();
  }
};

std::string Text(int item) {
  std::string text;
  ui::GetMenuItemText(testsupport::Shell().menuHandle, item, &text);
  return text;
}

TEST_F(PortMenuLanguage, EachLanguageNamesTheDemoDeviceAndListsThePresentPortsOnce) {
  shelltest::WriteFile(
      File("qd500.ini"),
      "[Interface]\r\nCOM = 3\r\n\r\n[Ports]\r\nCOM2 = emu:QD517-1\r\nCOM3 = /dev/ttyUSB0\r\n");
  ASSERT_EQ(Start(), 0);
  for (const Row& row : kRows) {
    ui::MenuItemAction(testsupport::Shell().menuHandle, row.item)->trigger();
    Settle();
    EXPECT_EQ(Text(MENUBAR_COM2), std::string("COM&2 - ") + row.demo + " (emu:QD517-1)");
    EXPECT_EQ(Text(MENUBAR_COM3), "COM&3 - /dev/ttyUSB0");
    EXPECT_EQ(Text(MENUBAR_PRESENT_PORT1), "/dev/ttyUSB0 - FT232R USB UART");
    int checked = -1;
    ui::GetMenuBarAttribute(testsupport::Shell().menuHandle, MENUBAR_PRESENT_PORT1,
                            ui::ATTR_CHECKED, &checked);
    EXPECT_EQ(checked, 1) << row.demo;
    QMenu* menu = ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_PORT)->menu();
    ASSERT_NE(menu, nullptr);
    // The COM items, Network port… after its separator, then the present
    // ports after theirs.
    EXPECT_EQ(menu->actions().size(), 16 + 1 + 1 + 1 + 2) << row.demo;
  }
}

// The open Port menu in each language, for a person to look at: written
// only when QD_SCREENSHOT_DIR names a folder (run under a real X server).
class PortMenuScreenshot : public LanguageTest, public ::testing::WithParamInterface<Lang> {
 protected:
  void SetUp() override {
    target_ = qEnvironmentVariable("QD_SCREENSHOT_DIR");
    if (target_.isEmpty()) GTEST_SKIP() << "QD_SCREENSHOT_DIR is not set";
    QDir().mkpath(target_);
    LanguageTest::SetUp();
    shell::SetPresentPortSource(testsupport::TheWindow(), [] {
      return std::vector<runtime::PresentPort>{
          {"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A10K3",
           "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3-if00-port0"},
          {"/dev/ttyACM0", "USB CDC serial", "Microchip", "", ""}};
    });
  }
  void TearDown() override {
    shell::SetPresentPortSource(testsupport::TheWindow(), nullptr);
    LanguageTest::TearDown();
  }
  QString target_;
};

TEST_P(PortMenuScreenshot, OpenPortMenu) {
  shelltest::WriteFile(File("qd500.ini"),
                       "[Interface]\r\nCOM = 3\r\n\r\n[Ports]\r\nCOM1 = emu:QD517-1\r\n"
                       "COM3 = /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3-if00-port0\r\n");
  ASSERT_EQ(Start(), 0);
  if (GetParam().item != MENUBAR_ENGLISH) {
    ui::MenuItemAction(testsupport::Shell().menuHandle, GetParam().item)->trigger();
    Settle();
  }
  QWidget* window = ui::PanelWindow(testsupport::Shell().BkgndPanel);
  ASSERT_NE(window, nullptr);
  QAction* options = ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_OPTIONS);
  QAction* port = ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_PORT);
  ASSERT_TRUE(options && options->menu() && port && port->menu());
  options->menu()->popup(window->mapToGlobal(QPoint(120, 30)));
  Settle();
  options->menu()->setActiveAction(port);
  port->menu()->popup(
      options->menu()->mapToGlobal(options->menu()->actionGeometry(port).topRight()));
  for (int k = 0; k < 5; ++k) {
    Settle();
    shell::WaitPainted(0.05);
  }
  const QString file = target_ + "/" + QString::fromLatin1(GetParam().name) + "-port-menu.png";
  EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(file));
  port->menu()->hide();
  options->menu()->hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, PortMenuScreenshot, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Lang>& p) {
                           // GoogleTest accepts only letters, digits and underscores in this name,
                           // so the language names must keep to them. The same name begins the
                           // picture's file name.
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace langtest
