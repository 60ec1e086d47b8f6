// The Port menu: what each COM item opens, the serial ports present after
// them, and a present port chosen for the COM number in use, as the settings
// file keeps it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/kommun.h"
#include "model/session.h"
#include "runtime/ports.h"
#include "runtime/present_ports.h"
#include "runtime/status.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/portmenu_ui.h"
#include "shell/qd517_ui.h"
#include "support/session.h"
#include "support/shell_fixture.h"
#include "support/typing.h"

using namespace ids;

namespace shelltest {
namespace {

namespace ui = runtime::ui;

// The last field of the first adapter. Where a port has such a name, choosing it stores this name
// in the settings file and not the path.
constexpr const char* kById = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3-if00-port0";

// Three kinds of port: one with every field filled, one with nothing but its path, and one with an
// ampersand in its description. Only the first has a by-id name.
std::vector<runtime::PresentPort> Adapters() {
  return {{"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A10K3", kById},
          {"/dev/ttyACM0", "", "", "", ""},
          {"/dev/ttyUSB1", "R&D adapter", "", "", ""}};
}

std::string Text(int item) {
  std::string text = "(none)";
  ui::GetMenuItemText(testsupport::Shell().menuHandle, item, &text);
  return text;
}

int Checked(int item) {
  int v = -1;
  ui::GetMenuBarAttribute(testsupport::Shell().menuHandle, item, ui::ATTR_CHECKED, &v);
  return v;
}

int Dimmed(int item) {
  int v = -1;
  ui::GetMenuBarAttribute(testsupport::Shell().menuHandle, item, ui::ATTR_DIMMED, &v);
  return v;
}

void Choose(int item) {
  QAction* a = ui::MenuItemAction(testsupport::Shell().menuHandle, item);
  ASSERT_NE(a, nullptr) << item;
  a->trigger();
}

// The settings file after a start with COM 3 and the given [Ports] lines.
std::string Settings(const std::string& ports) {
  // Compared byte for byte with the file the program writes, so the order of sections, the blank
  // lines and the CRLF endings all count. The [Ports] section is left out when there are no lines
  // for it.
  return "[Interface]\r\nCOM = 3\r\n\r\n[Options]\r\nLang = 1\r\n\r\n" +
         (ports.empty() ? std::string() : "[Ports]\r\n" + ports + "\r\n") +
         "[Type]\r\nEX version = 0\r\nInput100mA = 1\r\nTrip point = 1\r\n\r\n";
}

class PortMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    shell::SetPresentPortSource(window_, [this] { return present_; });
  }
  void TearDown() override {
    shell::SetPresentPortSource(window_, nullptr);
    ShellTest::TearDown();
  }
  int StartWith(const std::string& settings) {
    WriteFile(File("qd500.ini"), settings);
    return Start();
  }

  std::vector<runtime::PresentPort> present_ = Adapters();
};

TEST_F(PortMenuTest, ComItemsSayWhatTheyOpenAndThePresentPortsFollowASeparator) {
  ASSERT_EQ(StartWith(Settings("COM2 = emu:QD517-1\r\nCOM3 = /dev/ttyUSB7\r\n")), 0);
  EXPECT_EQ(Text(MENUBAR_COM1), "COM&1 - /dev/ttyS0");
  EXPECT_EQ(Text(MENUBAR_COM2), "COM&2 - demo device (emu:QD517-1)");
  EXPECT_EQ(Text(MENUBAR_COM3), "COM&3 - /dev/ttyUSB7");
  EXPECT_EQ(Text(MENUBAR_COM10), "COM1&0 - /dev/ttyS9");
  EXPECT_EQ(Text(MENUBAR_COM16), "COM1&6 - /dev/ttyS15");
  EXPECT_EQ(Checked(MENUBAR_COM3), 1);

  EXPECT_EQ(Text(MENUBAR_PRESENT_PORT1),
            std::string("/dev/ttyUSB0 - FT232R USB UART, FTDI, A10K3, ") + kById);
  EXPECT_EQ(Text(MENUBAR_PRESENT_PORT1 + 1), "/dev/ttyACM0");
  EXPECT_EQ(Text(MENUBAR_PRESENT_PORT1 + 2), "/dev/ttyUSB1 - R&&D adapter");
  EXPECT_EQ(Text(MENUBAR_PRESENT_PORT1 + 3), "(none)");
  for (int i = 0; i < 3; ++i) EXPECT_NE(Checked(MENUBAR_PRESENT_PORT1 + i), 1) << i;

  // COM1 to COM16, one separator, Network port…, one separator, then the
  // present ports, in that order.
  QMenu* menu = ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_PORT)->menu();
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 16 + 1 + 1 + 1 + 3);
  EXPECT_EQ(actions[15], ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_COM16));
  EXPECT_TRUE(actions[16]->isSeparator());
  EXPECT_EQ(actions[17], ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_NETWORK_PORT));
  EXPECT_TRUE(actions[18]->isSeparator());
  EXPECT_EQ(actions[19],
            ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_PRESENT_PORT1));
}

TEST_F(PortMenuTest, ChoosingAPresentPortMapsTheComNumberInUseToIt) {
  ASSERT_EQ(StartWith(Settings("")), 0);
  ASSERT_EQ(ReadFile(File("qd500.ini")), Settings(""));

  Choose(MENUBAR_PRESENT_PORT1);  // the by-id name, which outlives a change of socket
  EXPECT_EQ(ReadFile(File("qd500.ini")), Settings(std::string("COM3 = ") + kById + "\r\n"));
  EXPECT_EQ(testsupport::TheSession().link.CommPort, 3);
  EXPECT_EQ(Checked(MENUBAR_COM3), 1);
  EXPECT_EQ(Checked(MENUBAR_PRESENT_PORT1), 1);
  EXPECT_NE(Checked(MENUBAR_PRESENT_PORT1 + 1), 1);
  EXPECT_EQ(Text(MENUBAR_COM3), std::string("COM&3 - ") + kById);

  Choose(MENUBAR_PRESENT_PORT1 + 1);  // no by-id name: its path
  EXPECT_EQ(ReadFile(File("qd500.ini")), Settings("COM3 = /dev/ttyACM0\r\n"));
  // The entry it replaced is told, not dropped without a word.
  EXPECT_EQ(runtime::CurrentStatus().message,
            std::string("COM3 now opens /dev/ttyACM0 instead of ") + kById);
  EXPECT_NE(Checked(MENUBAR_PRESENT_PORT1), 1);
  EXPECT_EQ(Checked(MENUBAR_PRESENT_PORT1 + 1), 1);

  // Another COM number opens none of the present ports; the mapping stays.
  Choose(MENUBAR_COM1);
  EXPECT_EQ(Checked(MENUBAR_COM1), 1);
  EXPECT_NE(Checked(MENUBAR_COM3), 1);
  for (int i = 0; i < 3; ++i) EXPECT_NE(Checked(MENUBAR_PRESENT_PORT1 + i), 1) << i;
  EXPECT_EQ(Text(MENUBAR_COM3), "COM&3 - /dev/ttyACM0");
  EXPECT_EQ(ReadFile(File("qd500.ini")),
            "[Interface]\r\nCOM = 1\r\n\r\n[Options]\r\nLang = 1\r\n\r\n"
            "[Ports]\r\nCOM3 = /dev/ttyACM0\r\n\r\n"
            "[Type]\r\nEX version = 0\r\nInput100mA = 1\r\nTrip point = 1\r\n\r\n");
}

TEST_F(PortMenuTest, APresentPortNamedByItsPathInTheFileIsMarked) {
  // The file gives the plain path, although choosing this port would have stored its by-id name.
  // Either name has to be recognised as the same port.
  ASSERT_EQ(StartWith(Settings("COM3 = /dev/ttyUSB0\r\n")), 0);
  EXPECT_EQ(Checked(MENUBAR_PRESENT_PORT1), 1);
  EXPECT_NE(Checked(MENUBAR_PRESENT_PORT1 + 1), 1);
}

TEST_F(PortMenuTest, AComNumberOutsideTheTableMapsNothing) {
  const std::string settings =
      "[Interface]\r\nCOM = 19\r\n\r\n[Options]\r\nLang = 1\r\n\r\n"
      "[Type]\r\nEX version = 0\r\nInput100mA = 1\r\nTrip point = 1\r\n\r\n";
  ASSERT_EQ(StartWith(settings), 0);
  Choose(MENUBAR_PRESENT_PORT1);
  EXPECT_EQ(ReadFile(File("qd500.ini")), settings);
  EXPECT_NE(Checked(MENUBAR_PRESENT_PORT1), 1);
  for (int n = 1; n <= runtime::kPortCount; ++n)
    EXPECT_EQ(testsupport::TheSession().link.ports.Override(n), "") << n;
}

TEST_F(PortMenuTest, PresentPortsAreLockedWithTheComItemsWhileAModeRuns) {
  ASSERT_EQ(StartWith(Settings("")), 0);
  shell::ActivateMenu(testsupport::TheWindow(), 1, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Dimmed(MENUBAR_PRESENT_PORT1 + i), 1) << i;
  EXPECT_EQ(Dimmed(MENUBAR_NETWORK_PORT), 1);
  shell::ActivateMenu(testsupport::TheWindow(), 0, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Dimmed(MENUBAR_PRESENT_PORT1 + i), 0) << i;
  EXPECT_EQ(Dimmed(MENUBAR_NETWORK_PORT), 0);
}

TEST_F(PortMenuTest, AMachineWithMorePortsThanItemsShowsTheFirstOnes) {
  // Changed before the start, so the menu is built from this list. The six extra ports must be
  // dropped without a fault.
  present_.clear();
  for (int i = 0; i < kPresentPortItems + 6; ++i)
    present_.push_back({"/dev/ttyUSB" + std::to_string(i), "", "", "", ""});
  ASSERT_EQ(StartWith(Settings("")), 0);
  // The items are numbered from MENUBAR_PRESENT_PORT1, so the last one lies kPresentPortItems - 1
  // above it.
  const int last = MENUBAR_PRESENT_PORT1 + kPresentPortItems - 1;
  EXPECT_EQ(Text(last), "/dev/ttyUSB" + std::to_string(kPresentPortItems - 1));
  EXPECT_EQ(Text(last + 1), "(none)");
}

TEST_F(PortMenuTest, NoPresentPortsLeaveTheComItemsAlone) {
  present_.clear();
  ASSERT_EQ(StartWith(Settings("")), 0);
  QMenu* menu = ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_PORT)->menu();
  ASSERT_NE(menu, nullptr);
  // COM1 to COM16, Network port… after its separator, and no separator with
  // nothing under it.
  ASSERT_EQ(menu->actions().size(), 18);
  EXPECT_EQ(menu->actions().back(),
            ui::MenuItemAction(testsupport::Shell().menuHandle, MENUBAR_NETWORK_PORT));
}

// ---- Network port… -----------------------------------------------------------------

QWidget* Form(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == name) return w;
  return nullptr;
}

template <class W>
W* Control(QWidget* form, const char* name) {
  return form ? form->findChild<W*>(name) : nullptr;
}

// One thing a person does in the dialog. The dialog takes one commit per
// wait, so an act that commits is the last of its turn, and the next turn
// comes when the dialog waits again; looking commits nothing.
struct Act {
  std::function<void(QWidget*)> run;
  bool commits = true;
};

Act Look(std::function<void(QWidget*)> look) {
  return {std::move(look), false};
}
void Leave(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(w, &out);
}
Act PickKind(int index) {
  return {[index](QWidget* form) {
    auto* kind = Control<QComboBox>(form, "NETPORT_KIND");
    kind->setCurrentIndex(index);
    emit kind->activated(index);
  }};
}
// Selects what the field holds and types over it, then leaves the field.
Act TypeInto(const char* field, std::string text) {
  return {[field, text](QWidget* form) {
    auto* w = Control<QWidget>(form, field);
    w->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->selectAll();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) spin->selectAll();
    testsupport::TypeCharacters(w, QString::fromStdString(text));
    Leave(w);
  }};
}
Act Click(const char* button) {
  return {[button](QWidget* form) {
    QTest::mouseClick(Control<QPushButton>(form, button), Qt::LeftButton);
  }};
}

class NetworkPortTest : public PortMenuTest {
 protected:
  // Opens Network port… and acts in it; false when the dialog never came or
  // closed before every act was done.
  bool Answer(std::vector<Act> acts) {
    auto left = std::make_shared<std::vector<Act>>(std::move(acts));
    bool came = false;
    ui::SetModalHook([&came, left](ui::ModalMoment moment, int) {
      if (moment != ui::ModalMoment::WaitStarted) return;
      QTimer::singleShot(0, [&came, left] {
        QWidget* form = Form("NETPORT");
        if (!form) return;
        came = true;
        while (!left->empty()) {
          const Act act = left->front();
          left->erase(left->begin());
          act.run(form);
          if (act.commits) break;
        }
      });
    });
    Choose(MENUBAR_NETWORK_PORT);
    ui::SetModalHook(nullptr);
    return came && left->empty();
  }
};

TEST_F(NetworkPortTest, TheDialogMapsTheComNumberInUseAndListsTheMappedOnes) {
  ASSERT_EQ(StartWith(Settings("COM5 = rfc2217://box-7.plant:950\r\n")), 0);
  ASSERT_TRUE(Answer({Look([](QWidget* form) {
                        EXPECT_EQ(Control<QLineEdit>(form, "NETPORT_COM")->text(), "COM3");
                        auto* list = Control<QListWidget>(form, "NETPORT_MAPPED");
                        ASSERT_EQ(list->count(), 1);
                        EXPECT_EQ(list->item(0)->text(), "COM5  rfc2217://box-7.plant:950");
                      }),
                      PickKind(0), TypeInto("NETPORT_HOST", " 10.0.0.7 "),
                      TypeInto("NETPORT_TCPPORT", "70000"), Click("NETPORT_OK")}));
  // The spin box takes no digit that would pass its 65535: 7000 is typed.
  EXPECT_EQ(ReadFile(File("qd500.ini")),
            Settings("COM3 = tcp://10.0.0.7:7000\r\nCOM5 = rfc2217://box-7.plant:950\r\n"));
  EXPECT_EQ(Text(MENUBAR_COM3), "COM&3 - tcp://10.0.0.7:7000");
  EXPECT_EQ(Text(MENUBAR_COM5), "COM&5 - rfc2217://box-7.plant:950");
  EXPECT_EQ(runtime::CurrentStatus().port, "COM3: tcp://10.0.0.7:7000");

  // Opened again, it shows the entry of the port in use; a mapped one picked
  // from the list fills the fields.
  ASSERT_TRUE(Answer({{[](QWidget* form) {
                        EXPECT_EQ(Control<QLineEdit>(form, "NETPORT_HOST")->text(), "10.0.0.7");
                        EXPECT_EQ(Control<QSpinBox>(form, "NETPORT_TCPPORT")->value(), 7000);
                        EXPECT_EQ(Control<QComboBox>(form, "NETPORT_KIND")->currentIndex(), 0);
                        auto* list = Control<QListWidget>(form, "NETPORT_MAPPED");
                        ASSERT_EQ(list->count(), 2);
                        // Return on the second line, as a keyboard user picks it.
                        list->setFocus();
                        list->setCurrentRow(1);
                        QTest::keyClick(list, Qt::Key_Return);
                      }},
                      Look([](QWidget* form) {
                        EXPECT_EQ(Control<QLineEdit>(form, "NETPORT_HOST")->text(), "box-7.plant");
                        EXPECT_EQ(Control<QSpinBox>(form, "NETPORT_TCPPORT")->value(), 950);
                        EXPECT_EQ(Control<QComboBox>(form, "NETPORT_KIND")->currentIndex(), 1);
                      }),
                      Click("NETPORT_OK")}));
  EXPECT_EQ(ReadFile(File("qd500.ini")),
            Settings("COM3 = rfc2217://box-7.plant:950\r\nCOM5 = rfc2217://box-7.plant:950\r\n"));
}

TEST_F(NetworkPortTest, AHostThatCannotBeAnEntryKeepsTheDialogAndCancelChangesNothing) {
  ASSERT_EQ(StartWith(Settings("")), 0);
  for (const char* host : {"plant box", "[::1]", "box/1", "   "}) {
    ASSERT_TRUE(
        Answer({Look([](QWidget* form) {
                  EXPECT_FALSE(Control<QLabel>(form, "NETPORT_PROBLEM")->isVisible());
                }),
                PickKind(1), TypeInto("NETPORT_HOST", host), TypeInto("NETPORT_TCPPORT", "2000"),
                Click("NETPORT_OK"), Look([host](QWidget* form) {
                  // Still open, and saying why.
                  EXPECT_TRUE(Control<QLabel>(form, "NETPORT_PROBLEM")->isVisible()) << host;
                }),
                Click("NETPORT_CANCEL")}))
        << host;
    EXPECT_EQ(ReadFile(File("qd500.ini")), Settings("")) << host;
    EXPECT_EQ(testsupport::TheSession().link.ports.Override(3), "") << host;
    EXPECT_EQ(Text(MENUBAR_COM3), "COM&3 - /dev/ttyS2") << host;
  }
}

}  // namespace
}  // namespace shelltest
