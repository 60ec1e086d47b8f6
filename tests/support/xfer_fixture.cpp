#include "support/xfer_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "emulator/control.h"
#include "files/configfile.h"
#include "files/settings.h"
#include "link/kommun.h"
#include "link/port_table.h"
#include "model/calcpara.h"
#include "model/memmap.h"
#include "model/options.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "password/password_panel.h"
#include "password/passwort.h"
#include "password/passwort_ui.h"
#include "runtime/paths.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/language_ui.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/qd517_ui.h"
#include "shell/startup_ui.h"
#include "shell/transfer_ui.h"
#include "support/session.h"
#include "support/typing.h"

using namespace ids;

namespace xfertest {

namespace ui = runtime::ui;
namespace mem = model::mem;

namespace {

// The form's object name is what script answers are matched against. Without a form the name is
// empty, which matches no named answer and so is reported as unexpected.
std::string PopupName(int panel) {
  QWidget* form = ui::PanelForm(panel);
  return form ? form->objectName().toStdString() : std::string();
}

// The control that ends each popup without agreeing to anything.
int Dismiss(const std::string& popup) {
  if (popup == "ERRORBOX") return ERRORBOX_OK;
  if (popup == "WARNINGBOX") return WARNINGBOX_NO;
  if (popup == "PASSWORD") return PASSWORD_CANCEL;
  if (popup == "NEWPASSWORD") return NEWPASSWORD_CANCEL;
  if (popup == "UNSAVED") return UNSAVED_CANCEL;
  if (popup == "COMPARE") return COMPARE_CLOSE;
  if (popup == "HISTORY") return HISTORY_CLOSE;
  if (popup == "HISTSET") return HISTSET_CANCEL;
  if (popup == "CONFIGLIST") return CONFIGLIST_CANCEL;
  return 0;
}

void Click(int panel, int control, bool mouse = false) {
  auto* b = qobject_cast<QAbstractButton*>(ui::CtrlWidget(panel, control));
  if (!b) return;
  if (mouse) {
    // The press and the release come as two events, as from a real mouse:
    // the press moves the focus, the release is the click.
    QTest::mousePress(b, Qt::LeftButton);
    // The zero timer lets the release run from the event loop after the caller has returned. With
    // the button as context, the release is dropped if the button is destroyed first.
    QTimer::singleShot(0, b, [b] { QTest::mouseRelease(b, Qt::LeftButton); });
  } else {
    b->click();
  }
}

// The head row and the cells of a table control.
std::vector<std::vector<std::string>> Cells(int panel, int control) {
  std::vector<std::vector<std::string>> rows;
  auto* table = qobject_cast<QTableWidget*>(ui::CtrlWidget(panel, control));
  if (!table) return rows;
  std::vector<std::string> head;
  for (int c = 0; c < table->columnCount(); ++c)
    head.push_back(
        table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text().toStdString() : "");
  // The head row is added even for a table without rows, so an empty result means that the control
  // is no table.
  rows.push_back(head);
  for (int r = 0; r < table->rowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < table->columnCount(); ++c)
      row.push_back(table->item(r, c) ? table->item(r, c)->text().toStdString() : "");
    rows.push_back(row);
  }
  return rows;
}

// Types like a user and tells whether the entry showed nothing but masks.
bool Type(int panel, int control, const std::string& text, bool focus) {
  auto* e = qobject_cast<QLineEdit*>(ui::CtrlWidget(panel, control));
  if (!e) return false;
  if (focus) {
    // A dialog counts as active while the main window it belongs to has the
    // focus, so waiting for the dialog's window alone can end early; the
    // focus goes to the entry only once the dialog is the active window.
    QWidget* dialog = e->window();
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 5000));
    e->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(e->hasFocus());
  }
  const QString characters = QString::fromStdString(text);
  testsupport::TypeCharacters(e, characters);
  const QString shown = e->displayText();
  // The entry takes at most 12 characters: 8 typed must show 8 stars, and 15 typed must show 12.
  const auto typed = std::min<qsizetype>(characters.size(), 12);
  return e->echoMode() == QLineEdit::Password && e->maxLength() == 12 && shown.size() == typed &&
         shown.count(QLatin1Char('*')) == typed;
}

// With QD_SCREENSHOTS naming a folder, each answered popup is saved there
// as the user saw it, for looking at the forms.
void SaveScreenshot(int panel, const std::string& popup) {
  const QString folder = qEnvironmentVariable("QD_SCREENSHOTS");
  QWidget* window = ui::PanelWindow(panel);
  if (folder.isEmpty() || !window) return;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  QString name = QString::fromStdString(std::string(test->name()) + "_" + popup);
  // Names of parameterized tests contain slashes, which would be taken for folders. A second popup
  // of the same kind in one test overwrites the first picture.
  name.replace(QLatin1Char('/'), QLatin1Char('_'));
  window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace

// The text is cut at 15 characters and padded with zeros before packing. Six packed bytes then
// become three words, low byte first: the bytes 0x12, 0x34 give the word 0x3412.
std::vector<uint16_t> PasswordWords(const char* text) {
  char work[16] = {};
  std::snprintf(work, sizeof work, "%s", text);
  unsigned char packed[model::kPasswordBytes];
  model::PackASCII(packed, work, model::kPasswordBytes, 10);
  std::vector<uint16_t> words;
  for (int j = 0; j < 3; ++j)
    words.push_back(static_cast<uint16_t>(packed[2 * j] | (packed[2 * j + 1] << 8)));
  return words;
}

void XferTest::SetUp() {
  ProgramTest::SetUp();
  if (HasFatalFailure()) return;
  shell::RegisterCallbacks();
  shell::RegisterTransferCallbacks();
  password::RegisterPasswordCallbacks();
  ui::SetUserEventTimeout(10000);  // a popup nobody answers fails the test, never hangs it
  ui::SetGenericMessageAnswerer([](const std::string&, const std::string& text) {
    ADD_FAILURE() << "unexpected message: " << text;
    return 1;
  });
  ASSERT_EQ(shell::StartUp(window_, 0.0), 0);
  ui::SetModalHook([this](ui::ModalMoment moment, int panel) {
    if (panel <= 0 || (moment == ui::ModalMoment::WaitStarted && panel == answering_)) return;
    const std::string name = PopupName(panel);
    if (moment == ui::ModalMoment::PopupInstalled) {
      if (name == "TRANSFER") ++transfersOpened_;
      return;
    }
    Seen s;
    s.popup = name;
    const int kindCtrl = name == "ERRORBOX" ? ERRORBOX_KIND : WARNINGBOX_KIND;
    const int messageCtrl = name == "ERRORBOX" ? ERRORBOX_MESSAGE : WARNINGBOX_MESSAGE;
    if (name == "ERRORBOX" || name == "WARNINGBOX") {
      ui::GetCtrlIndex(panel, kindCtrl, &s.kind);
      ui::GetCtrlIndex(panel, messageCtrl, &s.message);
      ui::GetLabelFromIndex(panel, messageCtrl, s.message, &s.text);
      int items = 0;
      ui::GetNumListItems(panel, messageCtrl, &items);
      for (int i = 0; i < items; ++i) {
        std::string label;
        ui::GetLabelFromIndex(panel, messageCtrl, i, &label);
        s.messages.push_back(label);
      }
    }
    if (name == "CONFIGLIST") {
      ui::GetPanelAttribute(panel, ui::ATTR_TITLE, &s.title);
      ui::GetCtrlVal(panel, CONFIGLIST_CAPTION, &s.summary);
    }
    if (name == "COMPARE") {
      ui::GetPanelAttribute(panel, ui::ATTR_TITLE, &s.title);
      ui::GetCtrlVal(panel, COMPARE_SUMMARY, &s.summary);
      s.fields = Cells(panel, COMPARE_FIELDS);
      s.words = Cells(panel, COMPARE_WORDS);
      int visible = 1;
      ui::GetCtrlAttribute(panel, COMPARE_FIELDS, ui::ATTR_VISIBLE, &visible);
      s.fieldsShown = visible != 0;
    }
    if (name == "HISTORY") {
      ui::GetCtrlVal(panel, HISTORY_WHERE, &s.where);
      s.devices = Cells(panel, HISTORY_DEVICES);
      s.entries = Cells(panel, HISTORY_ENTRIES);
      s.detail = Cells(panel, HISTORY_DETAIL);
    }
    if (script_.empty() || script_.front().popup != name) {
      ADD_FAILURE() << "unexpected popup " << name << " (" << s.kind << ", " << s.message << ": "
                    << s.text << ")";
      seen_.push_back(s);
      Click(panel, Dismiss(name));
      return;
    }
    const Answer a = script_.front();
    script_.pop_front();
    if (name == "PASSWORD") {
      s.masked = Type(panel, PASSWORD_ENTRY, a.first, a.mouse);
    } else if (name == "NEWPASSWORD") {
      s.masked = Type(panel, NEWPASSWORD_ENTRY, a.first, a.mouse) &&
                 Type(panel, NEWPASSWORD_CONFIRM, a.second, a.mouse);
    }
    seen_.push_back(s);
    if (name == "HISTORY") {
      // The ring's item is read when the button is clicked.
      auto* ring = qobject_cast<QComboBox*>(ui::CtrlWidget(panel, HISTORY_STATE));
      if (ring) ring->setCurrentIndex(a.state);
    }
    if (name == "HISTSET") {
      // A server chosen in the ring, its name and port typed as a person
      // types them (the entries emptied first, as by selecting their text).
      auto* ring = qobject_cast<QComboBox*>(ui::CtrlWidget(panel, HISTSET_KIND));
      if (ring) ring->setCurrentIndex(a.state);
      for (const auto& [control, text] :
           {std::pair{HISTSET_SERVER, a.first}, {HISTSET_PORT, a.second}}) {
        auto* e = qobject_cast<QLineEdit*>(ui::CtrlWidget(panel, control));
        if (!e || text.empty()) continue;
        e->selectAll();
        e->del();
        testsupport::TypeCharacters(e, QString::fromStdString(text));
      }
    }
    SaveScreenshot(panel, name);
    if (a.button == Answer::kReturnKey || a.button == Answer::kEscapeKey) {
      QWidget* form = ui::PanelForm(panel);
      // The keyboard goes to the widget with the focus in the popup's window.
      QWidget* at = form->focusWidget() ? form->focusWidget() : form;
      QTest::keyClick(at, a.button == Answer::kReturnKey ? Qt::Key_Return : Qt::Key_Escape);
      return;
    }
    if (a.button == Answer::kCloseBox) {
      ui::PanelWindow(panel)->close();
      return;
    }
    if (name == "CONFIGLIST") {  // the button is the line to pick, taken with Enter
      auto* list = qobject_cast<QListWidget*>(ui::CtrlWidget(panel, CONFIGLIST_LIST));
      if (!list) return;
      list->setCurrentRow(a.button);
      QTest::keyClick(list, Qt::Key_Return);
      return;
    }
    if (a.button == Answer::kEnter) {
      const int last = name == "NEWPASSWORD" ? NEWPASSWORD_CONFIRM : PASSWORD_ENTRY;
      if (QWidget* entry = ui::CtrlWidget(panel, last)) QTest::keyClick(entry, Qt::Key_Return);
      return;
    }
    if (a.mouse) answering_ = panel;  // its click is still on its way
    Click(panel, a.button, a.mouse);
  });
}

void XferTest::TearDown() {
  testsupport::TheSession().link.SimActive = 0;
  testsupport::TheSession().link.AdjustActive = 0;
  kommun::CloseInterface(testsupport::TheSession().link);
  ui::SetModalHook(nullptr);
  ui::RemovePopup(1);
  for (int* handle : {&testsupport::Shell().MainPanel, &testsupport::Shell().BkgndPanel,
                      &testsupport::Shell().AboutHandle}) {
    if (*handle > 0) ui::DiscardPanel(*handle);
    *handle = 0;
  }
  ui::SetGenericMessageAnswerer(nullptr);
  ui::SetUserEventTimeout(0);
  testsupport::TheWindow().session.link.popups = nullptr;
  testsupport::TheSession().link.ports = {};
  server_.reset();
  tool_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  ProgramTest::TearDown();
}

emulator::MemoryImage XferTest::Factory(const std::string& variant) {
  emulator::Options options;
  // A variant that cannot be parsed marks the test as failed, but a memory image is still
  // returned, since a function with a result cannot use ASSERT.
  EXPECT_TRUE(emulator::ParseVariant(variant, options));
  return emulator::DefaultMemory(options);
}

void XferTest::UseDevice(Line line, const emulator::MemoryImage& memory, bool lineTimed) {
  line_ = line;
  kommun::CloseInterface(testsupport::TheSession().link);
  if (line == Line::InProcess) {
    // Without line timing the port runs on its own clock: a silent device's
    // 30 attempts cost no time, while the link sees every time-out pass.
    testsupport::TheSession().link.ports.SetOverride(
        1, lineTimed ? "emu:QD517-1" : "emu:QD517-1,fast,virtual");
    dev_ = runtime::rs232::VirtualDevice(
        1, kommun::PortDevice(testsupport::TheSession().link.ports, 1));
    ASSERT_NE(dev_, nullptr);
    // The port's device lives for the whole run: no fault of an earlier
    // test may reach this one.
    dev_->onFrame = nullptr;
    dev_->SetSilent(false);
    dev_->DropNext(0);
    dev_->BadCrcNext(0);
    dev_->BadEchoNext(0);
    dev_->PartialNext(0, 0);
    dev_->NoiseBeforeNext(0, 1);
    dev_->SetReplyDelay(std::chrono::milliseconds(0));
    dev_->SetBusy(emulator::QD517::Busy::Parallel);
    dev_->HoldNext(0);
    dev_->SetMemory(memory);
    for (int c = 0; c < 128; ++c) base_[c] = dev_->RequestCount(static_cast<char>(c));
    return;
  }
  const std::string file = dir_.filePath(QStringLiteral("device.mem")).toStdString();
  std::ofstream(file, std::ios::binary) << emulator::FormatMemory(memory);
  tool_ = std::make_unique<linktest::EmuTool>(std::vector<std::string>{"--memory", file});
  ASSERT_TRUE(tool_->Started());
  dev_ = nullptr;
  if (line == Line::Pty) {
    testsupport::TheSession().link.ports.SetOverride(1, tool_->Pty());
    return;
  }
  using linktest::Ser2net;
  server_ = std::make_unique<Ser2net>(
      tool_->Pty(), line == Line::Ser2net ? Ser2net::Mode::Raw : Ser2net::Mode::Rfc2217);
  ASSERT_EQ(server_->Error(), "");
  testsupport::TheSession().link.ports.SetOverride(1, server_->Entry());
}

emulator::MemoryImage XferTest::Memory() {
  emulator::MemoryImage m{};
  if (dev_) return dev_->Memory();
  std::vector<uint16_t> words;
  EXPECT_TRUE(tool_ && tool_->Dump(words));
  // A dump shorter than the image leaves the remaining words at 0, and a longer one is cut off. A
  // failed dump is already reported by the line above.
  std::copy_n(words.begin(), std::min<size_t>(words.size(), m.size()), m.begin());
  return m;
}

void XferTest::ExpectMemory(const emulator::MemoryImage& expected) {
  const emulator::MemoryImage m = Memory();
  for (int w = 0; w < 128; ++w) EXPECT_EQ(m[w], expected[w]) << "word " << w;
}

emulator::MemoryImage XferTest::ExpectedAfterSend(const model::Konfig& cfg,
                                                  const emulator::MemoryImage& before) {
  uint16_t image[128];
  std::copy(std::begin(testsupport::TheSession().image), std::end(testsupport::TheSession().image),
            image);
  std::copy(before.begin(), before.end(), std::begin(testsupport::TheSession().image));
  model::Konfig work = cfg;
  model::BerechneParameter(testsupport::TheSession(), work, 0);
  emulator::MemoryImage m = before;
  const int last = cfg.LinFunkt ? 120 : 63;
  for (int w = 24; w <= last; ++w) {
    if (w < mem::PasswordWords || w >= mem::PasswordWords + 3)
      m[w] = testsupport::TheSession().image[w];
  }
  for (int w = 121; w <= 127; ++w) m[w] = testsupport::TheSession().image[w];
  m[125] = static_cast<uint16_t>(m[125] | (before[125] & mem::kPasswordFlags));
  std::copy(std::begin(image), std::end(image), std::begin(testsupport::TheSession().image));
  return m;
}

long XferTest::Count(char command) const {
  if (!dev_) return -1;
  // base_ has 128 entries, so the command must be a character from 0 to 127.
  return dev_->RequestCount(command) - base_[static_cast<unsigned char>(command)];
}

void XferTest::ExpectCount(char command, long expected) const {
  if (dev_) {
    EXPECT_EQ(Count(command), expected) << "requests " << command;
  }
}

void XferTest::Choose(int item, std::vector<Answer> script) {
  script_.assign(script.begin(), script.end());
  transfersOpened_ = 0;
  seen_.clear();
  QAction* action = ui::MenuItemAction(testsupport::Shell().menuHandle, item);
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(action->isEnabled());
  action->trigger();
  EXPECT_TRUE(script_.empty()) << script_.size() << " popup(s) never came, next "
                               << script_.front().popup;
}

void XferTest::Scramble() {
  ui::SetCtrlIndex(testsupport::Shell().MainPanel, MAIN_TRIPTYPE,
                   (testsupport::TheSession().edited.TripType + 1) % 3);
  ui::SetCtrlIndex(testsupport::Shell().MainPanel, MAIN_INVERSION,
                   1 - testsupport::TheSession().edited.Inversion);
  ui::SetCtrlIndex(testsupport::Shell().MainPanel, MAIN_MEASTASK,
                   1 - testsupport::TheSession().edited.MeasTask);
}

void XferTest::ExpectPanelShowsSave() {
  int index = -1;
  ui::GetCtrlIndex(testsupport::Shell().MainPanel, MAIN_TRIPTYPE, &index);
  EXPECT_EQ(index, testsupport::TheSession().edited.TripType);
  ui::GetCtrlIndex(testsupport::Shell().MainPanel, MAIN_INVERSION, &index);
  EXPECT_EQ(index, testsupport::TheSession().edited.Inversion);
  ui::GetCtrlIndex(testsupport::Shell().MainPanel, MAIN_MEASTASK, &index);
  EXPECT_EQ(index, testsupport::TheSession().edited.MeasTask);
  double v = 0.0;
  ui::GetCtrlVal(testsupport::Shell().MainPanel, MAIN_MININP, &v);
  EXPECT_NEAR(v, testsupport::TheSession().edited.MinInp, 0.01);
  ui::GetCtrlVal(testsupport::Shell().MainPanel, MAIN_MAXINP, &v);
  EXPECT_NEAR(v, testsupport::TheSession().edited.MaxInp, 0.01);
}

int XferTest::Checked(int item) {
  int v = -1;
  ui::GetMenuBarAttribute(testsupport::Shell().menuHandle, item, ui::ATTR_CHECKED, &v);
  return v;
}

void XferTest::ExpectClosedDown() {
  EXPECT_EQ(testsupport::TheSession().link.CommPortOpen, 0);
  EXPECT_EQ(testsupport::Shell().pHandle, 0);
  EXPECT_EQ(ui::RemovePopup(0), ui::UIE_NOT_FOUND);
  EXPECT_EQ(ui::GetActivePanel(), testsupport::Shell().MainPanel);
}

}  // namespace xfertest
