// The Port menu in every language: the words for a demo device follow the
// language, and the present ports come once after a rebuild of the window.
#include <QMenu>
#include <string>

#include "language_fixture.h"
#include "runtime/present_ports.h"
#include "shell/portmenu.h"

namespace langtest {
namespace {

namespace ui = runtime::ui;

// One round of the test: the menu command that switches the language and the words then expected
// for a demo device.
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
  // Replaces the search for real devices with two fixed ports, so the result does not depend on
  // the machine. The second has no description. It must be set before Start builds the menu.
  void SetUp() override {
    LanguageTest::SetUp();
    shell::SetPresentPortSource([] {
      return std::vector<runtime::PresentPort>{{"/dev/ttyUSB0", "FT232R USB UART", "", "", ""},
                                               {"/dev/ttyACM0", "", "", "", ""}};
    });
  }
  // Takes the fixed ports away again, so that they do not reach tests that run later in the same
  // process.
  void TearDown() override {
    shell::SetPresentPortSource(nullptr);
    LanguageTest::TearDown();
  }
};

std::string Text(int item) {
  std::string text;
  ui::GetMenuItemText(shell::menuHandle, item, &text);
  return text;
}

TEST_F(PortMenuLanguage, EachLanguageNamesTheDemoDeviceAndListsThePresentPortsOnce) {
  // COM3 is both the selected port and the first present one, which is why that entry must carry
  // the mark; COM2 is the demo device.
  shelltest::WriteFile(File("qd500.ini"),
            "[Interface]\r\nCOM = 3\r\n\r\n[Ports]\r\nCOM2 = emu:QD517-1\r\nCOM3 = /dev/ttyUSB0\r\n");
  ASSERT_EQ(Start(), 0);
  for (const Row& row : kRows) {
    ui::MenuItemAction(shell::menuHandle, row.item)->trigger();
    Settle();
    EXPECT_EQ(Text(MENUBAR_COM2), std::string("COM&2 - ") + row.demo + " (emu:QD517-1)");
    EXPECT_EQ(Text(MENUBAR_COM3), "COM&3 - /dev/ttyUSB0");
    EXPECT_EQ(Text(MENUBAR_PRESENT_PORT1), "/dev/ttyUSB0 - FT232R USB UART");
    int checked = -1;
    ui::GetMenuBarAttribute(shell::menuHandle, MENUBAR_PRESENT_PORT1, ui::ATTR_CHECKED, &checked);
    EXPECT_EQ(checked, 1) << row.demo;
    // Fetched anew in each round, because a language change rebuilds the window and a pointer from
    // before could be stale.
    QMenu* menu = ui::MenuItemAction(shell::menuHandle, MENUBAR_PORT)->menu();
    ASSERT_NE(menu, nullptr);
    // 19 entries in each round. If a rebuild added the two present ports again, the count would
    // rise to 21.
    EXPECT_EQ(menu->actions().size(), 16 + 1 + 2) << row.demo;
  }
}

}  // namespace
}  // namespace langtest
