// The error, warning and progress popups, answered through their real
// buttons.
#include <QDir>
#include <QProgressBar>
#include <ostream>

#include "link/kommun.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/paths.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/messages_ui.h"
#include "shell/qd517_ui.h"
#include "support/session.h"
#include "support/shell_fixture.h"

using namespace ids;

namespace shelltest {
namespace {

namespace ui = runtime::ui;

// The label of an error message as the popup's ring has it.
std::string ErrorText(int number) {
  // Loads a separate copy of the error panel only to read its ring, and discards it at once so
  // that it never mixes with the popup under test. The number is used directly as the ring index,
  // which is also how the popup is expected to pick a plain message.
  const int panel = ui::LoadPanel(0, "MainPan.uir", ERRORBOX);
  std::string label;
  ui::GetLabelFromIndex(panel, ERRORBOX_MESSAGE, number, &label);
  ui::DiscardPanel(panel);
  return label;
}

// One call of shell::Error and what its popup must show. The kind and number are the arguments and
// also the ring positions expected for a plain message.
struct ErrorCase {
  const char* name;
  int kind, number;
  float value;
  int outpType;
  // The number is padded on the left to seven characters before the unit, so 1.5 appears as three
  // spaces and 1.50, and 100 as one space and 100.00.
  const char* appended;  // nullptr: the plain message
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.name;
}

class ErrorPopup : public ShellTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorPopup, ShowsTheMessageWithValueAndUnit) {
  ASSERT_EQ(Start(), 0);
  const ErrorCase& c = GetParam();
  testsupport::TheSession().edited.OutpType = c.outpType;
  AnswerPopupsWith(ERRORBOX_OK, ERRORBOX_KIND, ERRORBOX_MESSAGE);
  EXPECT_EQ(shell::Error(testsupport::TheWindow(), c.kind, c.number, c.value), 1);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].kindIndex, c.kind);
  if (c.appended) {
    EXPECT_EQ(shown_[0].messageIndex, 10);
    EXPECT_EQ(shown_[0].message, ErrorText(c.number) + c.appended);
  } else {
    EXPECT_EQ(shown_[0].messageIndex, c.number);
    EXPECT_EQ(shown_[0].message, ErrorText(c.number));
  }
  // Answered and gone.
  EXPECT_EQ(ui::PanelForm(shown_[0].panel), nullptr);
}

// The cases differ in the sign of the value as well as in the unit: only a value above zero is
// appended, so 0.0 and -5.0 both leave the message plain and at its own index.
INSTANTIATE_TEST_SUITE_P(
    Examples, ErrorPopup,
    ::testing::Values(ErrorCase{"InputLimit100", 3, 8, 100.0f, 0, " 100.00 mA"},
                      ErrorCase{"InputLimitForcesmA", 3, 8, 1.5f, 1, "   1.50 mA"},
                      ErrorCase{"OutputLimitVolt", 4, 9, 20.0f, 1, "  20.00 V"},
                      ErrorCase{"OutputLimitCurrent", 4, 9, 20.0f, 0, "  20.00 mA"},
                      ErrorCase{"NoValue", 3, 8, 0.0f, 0, nullptr},
                      ErrorCase{"NegativeValue", 4, 9, -5.0f, 0, nullptr},
                      ErrorCase{"LinkTimeout", 1, 2, 0.0f, 0, nullptr},
                      ErrorCase{"FileFormat", 8, 13, 0.0f, 1, nullptr}),
    NameOf());

TEST_F(ShellTest, ComposedTextIsCutToTheSlotsNinetyNineCharacters) {
  ASSERT_EQ(Start(), 0);
  const std::string longest = ErrorText(12);
  ASSERT_GT(longest.size(), 99u);  // the form's longest message
  AnswerPopupsWith(ERRORBOX_OK, ERRORBOX_KIND, ERRORBOX_MESSAGE);
  shell::Error(testsupport::TheWindow(), 7, 12, 5.0f);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].message, longest.substr(0, 99));
  // A huge value does not overrun either.
  shell::Error(testsupport::TheWindow(), 3, 8, 3.0e38f);
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_LE(shown_[1].message.size(), 99u);
  EXPECT_EQ(shown_[1].message.rfind(ErrorText(8), 0), 0u);
}

TEST_F(ShellTest, APortThatWillNotOpenIsNamedInTheMessageUncut) {
  ASSERT_EQ(Start(), 0);
  // A long name, as /dev/serial/by-id gives them: the advice at the end stays.
  const std::string device = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0-gone";
  testsupport::TheSession().link.ports.SetOverride(1, device);
  testsupport::TheSession().link.CommPort = 1;
  AnswerPopupsWith(ERRORBOX_OK, ERRORBOX_KIND, ERRORBOX_MESSAGE);
  EXPECT_EQ(kommun::InitInterface(testsupport::TheSession().link), 0);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].kindIndex, 0);
  EXPECT_EQ(shown_[0].message, "The serial port " + device +
                                   " does not exist. Is the adapter plugged in, and is this the "
                                   "right port?");
  testsupport::TheSession().link.ports = {};
}

// The answer is the control ID of the button to press, and the result is what the warning call
// must return for it.
struct WarningCase {
  const char* name;
  int answer;
  int result;
};

void PrintTo(const WarningCase& c, std::ostream* os) {
  *os << c.name;
}

class WarningPopup : public ShellTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(WarningPopup, OnlyYesAgrees) {
  ASSERT_EQ(Start(), 0);
  AnswerPopupsWith(GetParam().answer, WARNINGBOX_KIND, WARNINGBOX_MESSAGE);
  // Through the interface the link and the transfers use.
  EXPECT_EQ(runtime::Warning(testsupport::TheWindow().session.link.popups, 1, 1),
            GetParam().result);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].kindIndex, 1);
  EXPECT_EQ(shown_[0].messageIndex, 1);
  EXPECT_EQ(ui::PanelForm(shown_[0].panel), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Answers, WarningPopup,
                         ::testing::Values(WarningCase{"Yes", WARNINGBOX_YES, 1},
                                           WarningCase{"No", WARNINGBOX_NO, 0}),
                         NameOf());

TEST_F(ShellTest, AWarningNobodyAnswersIsNotAgreedTo) {
  ASSERT_EQ(Start(), 0);
  ui::SetUserEventTimeout(200);
  EXPECT_EQ(shell::Warning(testsupport::TheWindow(), 0, 0), 0);
}

TEST_F(ShellTest, PopupsWithoutTheirPanelWaitForNothing) {
  ASSERT_EQ(Start(), 0);
  // A program directory without the resource file: no popup can be loaded.
  const std::string empty = File("empty");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(empty)));
  runtime::SetProgramDir(empty);
  int waits = 0;
  ui::SetModalHook([&waits](ui::ModalMoment moment, int) {
    if (moment == ui::ModalMoment::WaitStarted) ++waits;
  });
  EXPECT_EQ(shell::Error(testsupport::TheWindow(), 3, 8, 1.0f), 1);
  EXPECT_EQ(shell::Warning(testsupport::TheWindow(), 0, 0), 0);
  shell::TransferWindow(testsupport::TheWindow(), 0, 0, 0.0);
  EXPECT_EQ(testsupport::Shell().pHandle, 0);
  shell::TransferWindow(testsupport::TheWindow(), 2, 50, 0.0);
  shell::TransferWindow(testsupport::TheWindow(), 1, 0, 0.0);
  EXPECT_EQ(waits, 0);
  runtime::SetProgramDir(Dir());
}

TEST_F(ShellTest, PopupsWithoutAWindowWaitForNothing) {
  // Before the window exists there is no panel a popup could lie over.
  int waits = 0;
  ui::SetModalHook([&waits](ui::ModalMoment moment, int) {
    if (moment == ui::ModalMoment::WaitStarted) ++waits;
  });
  EXPECT_EQ(shell::Error(testsupport::TheWindow(), 1, 2, 0.0f), 1);
  EXPECT_EQ(shell::Warning(testsupport::TheWindow(), 1, 1), 0);
  shell::TransferWindow(testsupport::TheWindow(), 0, 0, 0.0);
  EXPECT_EQ(testsupport::Shell().pHandle, 0);
  shell::TransferWindow(testsupport::TheWindow(), 1, 0, 0.0);
  EXPECT_EQ(waits, 0);
}

// --- progress popup ------------------------------------------------------------------

TEST_F(ShellTest, ProgressPopupOpensMovesAndCloses) {
  ASSERT_EQ(Start(), 0);
  std::vector<int> installed;
  ui::SetModalHook([&installed](ui::ModalMoment moment, int panel) {
    if (moment == ui::ModalMoment::PopupInstalled) installed.push_back(panel);
  });
  runtime::TransferWindow(testsupport::TheWindow().session.link.popups, 0, 0, 0.0);
  ASSERT_GT(testsupport::Shell().pHandle, 0);
  EXPECT_EQ(installed, std::vector<int>{testsupport::Shell().pHandle});
  auto* bar =
      qobject_cast<QProgressBar*>(ui::CtrlWidget(testsupport::Shell().pHandle, TRANSFER_PROGRESS));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->value(), 0);
  runtime::TransferWindow(testsupport::TheWindow().session.link.popups, 2, 40, 0.0);
  EXPECT_EQ(bar->value(), 40);
  // A second open goes on with the same popup.
  const int first = testsupport::Shell().pHandle;
  runtime::TransferWindow(testsupport::TheWindow().session.link.popups, 0, 0, 0.0);
  EXPECT_EQ(testsupport::Shell().pHandle, first);
  EXPECT_EQ(installed.size(), 1u);
  runtime::TransferWindow(testsupport::TheWindow().session.link.popups, 2, 100, 0.0);
  EXPECT_EQ(bar->value(), 100);
  runtime::TransferWindow(testsupport::TheWindow().session.link.popups, 1, 0, 0.0);
  EXPECT_EQ(testsupport::Shell().pHandle, 0);
  EXPECT_EQ(ui::PanelForm(first), nullptr);
  // Closing again, or an unknown operation, does nothing.
  runtime::TransferWindow(testsupport::TheWindow().session.link.popups, 1, 0, 0.0);
  runtime::TransferWindow(testsupport::TheWindow().session.link.popups, 7, 0, 0.0);
  EXPECT_EQ(testsupport::Shell().pHandle, 0);
}

TEST_F(ShellTest, ErrorDuringATransferShowsAboveTheProgressPopup) {
  ASSERT_EQ(Start(), 0);
  runtime::TransferWindow(testsupport::TheWindow().session.link.popups, 0, 0, 0.0);
  ASSERT_GT(testsupport::Shell().pHandle, 0);
  AnswerPopupsWith(ERRORBOX_OK, ERRORBOX_KIND, ERRORBOX_MESSAGE);
  runtime::Error(testsupport::TheWindow().session.link.popups, 1, 2, 0.0f);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_NE(shown_[0].panel, testsupport::Shell().pHandle);
  // The error removed only itself: the progress popup is still there.
  EXPECT_NE(ui::PanelForm(testsupport::Shell().pHandle), nullptr);
  runtime::TransferWindow(testsupport::TheWindow().session.link.popups, 1, 0, 0.0);
  EXPECT_EQ(testsupport::Shell().pHandle, 0);
}

}  // namespace
}  // namespace shelltest
