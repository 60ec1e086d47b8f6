// The zero and span adjustment against the virtual device: what Escape and
// Done leave in its memory word by word, the reset of the trims, and the
// adjustment of a linearized device through the simulation.
#include <QAbstractSpinBox>
#include <QAction>
#include <QTest>
#include <QWidget>

#include "adjust/adjust_panel.h"
#include "adjust/adjust_ui.h"
#include "emulator/qd517.h"
#include "linear/linear.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/session.h"
#include "runtime/ports.h"
#include "runtime/ui.h"
#include "runtime/ui_qt.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "simulate/simdisp_panel.h"
#include "simulate/simulat_ui.h"
#include "support/modes_fixture.h"
#include "transfer/transfer.h"

using namespace ids;

namespace modestest {
namespace {

namespace ui = runtime::ui;
namespace mem = model::mem;

bool Shown(int panel, int control) {
  QWidget* w = ui::CtrlWidget(panel, control);
  return w && !w->isHidden();
}

class Adjustment : public ModesTest {
 protected:
  // Request frames of the device from now on.
  void RecordFrames() {
    Device().onFrame = [this](const emulator::QD517::Frame& f) {
      if (f.crcOk) frames_.push_back({static_cast<char>(f.request[0]), f.request[1]});
    };
  }
  void TearDown() override {
    Device().onFrame = nullptr;
    ModesTest::TearDown();
  }
  // Working calibration words 24, 25, 32 and the high byte of 33.
  std::vector<int> WorkingCalibration() {
    auto& d = Device();
    return {d.WorkingWord(mem::MulA), d.WorkingWord(mem::AddB), d.WorkingWord(mem::AddC),
            d.WorkingWord(mem::SftN) >> 8};
  }
  std::vector<int> StoredCalibration() {
    auto& d = Device();
    return {d.Word(mem::MulA), d.Word(mem::AddB), d.Word(mem::AddC), d.Word(mem::SftN) >> 8};
  }
  // Gives the device a square-root characteristic, as the send command does.
  void Linearize() {
    TheWindow().session.edited.LinFunkt = 2;
    linear::BerechneFunktion(2, TheWindow().session.edited.LinTable, TheWindow().session.edited);
    ASSERT_EQ(transfer::SendConfiguration(TheWindow().session), transfer::SendResult::Sent);
    ASSERT_TRUE(Device().Word(mem::OptionFlags) & mem::kLinearization);
    TheWindow().session.edited = model::Konfig{};
  }
  // Types a number into a numeric of a panel and presses Enter.
  static void TypeNumber(int panel, int control, const char* text) {
    auto* spin = qobject_cast<QAbstractSpinBox*>(ui::CtrlWidget(panel, control));
    ASSERT_NE(spin, nullptr) << "control " << control;
    spin->selectAll();
    QTest::keyClicks(spin, QString::fromLatin1(text));
    QTest::keyClick(spin, Qt::Key_Return);
  }
  // Chooses a menu command as the user does: a dimmed one does nothing.
  static void MenuCommand(int item) {
    QAction* action = ui::MenuItemAction(testsupport::Shell().menuHandle, item);
    ASSERT_NE(action, nullptr) << "item " << item;
    action->trigger();
  }
  static int MenuDimmed(int item) {
    int v = -1;
    ui::GetMenuBarAttribute(testsupport::Shell().menuHandle, item, ui::ATTR_DIMMED, &v);
    return v;
  }
  static double ValueOf(int panel, int control) {
    double v = -999.0;
    ui::GetCtrlVal(panel, control, &v);
    return v;
  }
  struct Seen {
    char command;
    int address;
  };
  std::vector<Seen> frames_;
};

TEST_F(Adjustment, EscapeLeavesTheDeviceAsItWas) {
  Start();
  const auto before = Device().Memory();
  OpenAdjustment();
  EXPECT_EQ(TheWindow().session.link.AdjustActive, 1);
  EXPECT_EQ(Device().WorkingWord(mem::RespShift) & 0xFF, 0);
  Commit(testsupport::Shell().adjdisp, ADJUST_ZERO, 1.5);
  Commit(testsupport::Shell().adjdisp, ADJUST_SPAN, -2.0);
  EXPECT_NE(WorkingCalibration(), StoredCalibration());  // the output moved
  Click(testsupport::Shell().adjdisp, ADJUST_ESC);
  EXPECT_EQ(TheWindow().session.link.AdjustActive, 0);
  EXPECT_EQ(testsupport::Shell().adjdisp, 0);
  EXPECT_EQ(Device().Memory(), before);
  for (int w = 0; w < emulator::kWords; ++w)
    EXPECT_EQ(Device().WorkingWord(w), before[w]) << "working word " << w;
  EXPECT_FLOAT_EQ(TheWindow().session.edited.TrimZero, 0.0f);
  EXPECT_EQ(TheWindow().session.link.CommPortOpen, 0);
  EXPECT_TRUE(MainPanelShown());
}

TEST_F(Adjustment, DoneWithoutChangeWritesBackTheWordsItRead) {
  Start();
  const auto before = Device().Memory();
  OpenAdjustment();
  RecordFrames();
  Click(testsupport::Shell().adjdisp, ADJUST_DONE);
  EXPECT_EQ(Device().Memory(), before);
  std::vector<std::pair<char, int>> writes;
  for (const Seen& f : frames_)
    if (f.command == 'W' || f.command == 'B' || f.command == 'I')
      writes.emplace_back(f.command, f.address);
  const std::vector<std::pair<char, int>> expected = {
      {'W', 0xFC}, {'W', 0xFE}, {'W', 0x30}, {'W', 0x32}, {'W', 0x40}, {'B', 0x42}, {'I', 0}};
  EXPECT_EQ(writes, expected);
  EXPECT_EQ(TheWindow().session.link.CommPortOpen, 0);
}

TEST_F(Adjustment, DoneStoresTheTrimsAndTheWordsLastSent) {
  Start();
  auto expected = Device().Memory();
  OpenAdjustment();
  Commit(testsupport::Shell().adjdisp, ADJUST_ZERO, 1.5);
  Commit(testsupport::Shell().adjdisp, ADJUST_SPAN, -2.0);
  const auto sent = WorkingCalibration();
  Click(testsupport::Shell().adjdisp, ADJUST_DONE);
  expected[mem::TrimZeroCode] = 1500;
  expected[mem::TrimSpanCode] = static_cast<uint16_t>(-2000);
  expected[mem::MulA] = static_cast<uint16_t>(sent[0]);
  expected[mem::AddB] = static_cast<uint16_t>(sent[1]);
  expected[mem::AddC] = static_cast<uint16_t>(sent[2]);
  expected[mem::SftN] = static_cast<uint16_t>(sent[3] << 8 | (expected[mem::SftN] & 0xFF));
  for (int w = 0; w < emulator::kWords; ++w)
    EXPECT_EQ(Device().Word(w), expected[w]) << "word " << w;
}

// The trims Done stored are the configuration's from then on: the main
// panel shows them and the next send writes them, not the old ones.
TEST_F(Adjustment, DoneHandsItsTrimsToTheConfigurationAndTheNextSendKeepsThem) {
  Start();
  MenuCommand(MENUBAR_ADJUST);
  ASSERT_GT(testsupport::Shell().adjdisp, 0);
  TypeNumber(testsupport::Shell().adjdisp, ADJUST_ZERO, "1.5");
  TypeNumber(testsupport::Shell().adjdisp, ADJUST_SPAN, "-2");
  Click(testsupport::Shell().adjdisp, ADJUST_DONE);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.TrimZero, 1.5f);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.TrimSpan, -2.0f);
  EXPECT_TRUE(MainPanelShown());
  EXPECT_NEAR(ValueOf(testsupport::Shell().MainPanel, MAIN_TRIMZERO), 1.5, 1e-6);
  EXPECT_NEAR(ValueOf(testsupport::Shell().MainPanel, MAIN_TRIMSPAN), -2.0, 1e-6);
  const auto adjusted = StoredCalibration();

  MenuCommand(MENUBAR_SEND);
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(Device().Word(mem::TrimZeroCode), 1500);
  EXPECT_EQ(Device().Word(mem::TrimSpanCode), static_cast<uint16_t>(-2000));
  EXPECT_EQ(StoredCalibration(), adjusted);
}

// Trims the device's memory did not take are not the configuration's: the
// edited trims stay, and what the program knew the device held is
// forgotten either way, since its calibration words were written outside
// a send.
TEST_F(Adjustment, TrimsTheDeviceDidNotStoreStayOutOfTheConfiguration) {
  // The attempts at the unanswered write take no real time.
  TheWindow().session.link.ports.SetOverride(1, std::string("emu:") + Variant() + ",fast,virtual");
  Device().SetMemory(FreshMemory());
  Start();
  MenuCommand(MENUBAR_ADJUST);
  ASSERT_GT(testsupport::Shell().adjdisp, 0);
  TypeNumber(testsupport::Shell().adjdisp, ADJUST_ZERO, "1.5");
  TypeNumber(testsupport::Shell().adjdisp, ADJUST_SPAN, "-2");
  const model::Konfig before = TheWindow().session.edited;
  TheWindow().session.device = {model::DeviceKnowledge::State::Holds,
                                TheWindow().session.link.CommPort, before};
  // The write of the trim words is neither stored nor answered; everything
  // else is carried out and answered.
  Device().BeforeRequest([this](const uint8_t(&request)[5]) {
    const bool lost = request[0] == 'W' && request[1] / 2 == mem::TrimZeroCode;
    Device().SetSilent(lost);
    if (lost) Device().IgnoreNextWrite(mem::TrimZeroCode);
  });
  Click(testsupport::Shell().adjdisp, ADJUST_DONE);
  Device().BeforeRequest(nullptr);
  Device().SetSilent(false);
  EXPECT_FALSE(errors_.empty());
  EXPECT_TRUE(MainPanelShown());
  EXPECT_FLOAT_EQ(TheWindow().session.edited.TrimZero, before.TrimZero);
  EXPECT_FLOAT_EQ(TheWindow().session.edited.TrimSpan, before.TrimSpan);
  EXPECT_EQ(TheWindow().session.device.state, model::DeviceKnowledge::State::Unknown);
  EXPECT_EQ(Device().Word(mem::TrimZeroCode), FreshMemory()[mem::TrimZeroCode]);
}

// The trim entries take any number typed; a trim beyond what the device's
// word carries is held to its limit before it is sent.
TEST_F(Adjustment, ATrimTypedBeyondTheWordIsHeldToItsLimit) {
  Start();
  MenuCommand(MENUBAR_ADJUST);
  TypeNumber(testsupport::Shell().adjdisp, ADJUST_ZERO, "50");
  TypeNumber(testsupport::Shell().adjdisp, ADJUST_SPAN, "-40");
  EXPECT_FLOAT_EQ(testsupport::TheWindow().adjustment.running.config.TrimZero, 32.767f);
  EXPECT_FLOAT_EQ(testsupport::TheWindow().adjustment.running.config.TrimSpan, -32.768f);
  EXPECT_NEAR(ValueOf(testsupport::Shell().adjdisp, ADJUST_ZERO), 32.767, 1e-6);
  EXPECT_NEAR(ValueOf(testsupport::Shell().adjdisp, ADJUST_SPAN), -32.768, 1e-6);
  Click(testsupport::Shell().adjdisp, ADJUST_DONE);
  EXPECT_EQ(Device().Word(mem::TrimZeroCode), 32767);
  EXPECT_EQ(Device().Word(mem::TrimSpanCode), static_cast<uint16_t>(-32768));
}

// A simulation opened beside the adjustment reads the device's stored words
// into the image; Done still stores the trims the user set.
TEST_F(Adjustment, DoneStoresItsTrimsAlsoWhenASimulationWasOpenedDuringIt) {
  Start();
  MenuCommand(MENUBAR_ADJUST);
  TypeNumber(testsupport::Shell().adjdisp, ADJUST_ZERO, "1.5");
  TypeNumber(testsupport::Shell().adjdisp, ADJUST_SPAN, "0.75");
  const auto sent = WorkingCalibration();
  MenuCommand(MENUBAR_SIMULATION);
  ASSERT_EQ(TheWindow().session.link.SimActive, 1);
  Click(testsupport::Shell().adjdisp, ADJUST_DONE);
  EXPECT_EQ(Device().Word(mem::TrimZeroCode), 1500);
  EXPECT_EQ(Device().Word(mem::TrimSpanCode), 750);
  EXPECT_EQ(StoredCalibration(), sent);
  Click(testsupport::Shell().simdisp, SIMDISP_DONE);
  EXPECT_TRUE(MainPanelShown());
  EXPECT_FLOAT_EQ(TheWindow().session.edited.TrimZero, 1.5f);
  EXPECT_NEAR(ValueOf(testsupport::Shell().MainPanel, MAIN_TRIMSPAN), 0.75, 1e-6);
}

// While the adjustment of a linearized device runs (with the simulation it
// opened), neither mode can be opened again: a second adjustment would take
// the linear stage the first one put in the device as its starting point.
TEST_F(Adjustment, ASecondAdjustmentOfALinearizedDeviceIsNotOffered) {
  Start();
  Linearize();
  const auto before = Device().Memory();
  MenuCommand(MENUBAR_ADJUST);
  ASSERT_EQ(TheWindow().session.link.SimActive, 1);
  EXPECT_EQ(MenuDimmed(MENUBAR_ADJUST), 1);
  EXPECT_EQ(MenuDimmed(MENUBAR_SIMULATION), 1);
  MenuCommand(MENUBAR_ADJUST);  // dimmed: nothing happens
  Click(testsupport::Shell().adjdisp, ADJUST_DONE);
  EXPECT_EQ(Device().Word(mem::MulA), before[mem::MulA]);
  for (int w = mem::LinCodes; w < mem::LinCodes + 57; ++w)
    EXPECT_EQ(Device().Word(w), before[w]) << "word " << w;
  Click(testsupport::Shell().simdisp, SIMDISP_DONE);
  EXPECT_TRUE(MainPanelShown());
}

TEST_F(Adjustment, ResetOfTheTrimsSendsTheZeroTrimWordsAtOnce) {
  Start();
  const auto before = Device().Memory();
  OpenAdjustment();
  Commit(testsupport::Shell().adjdisp, ADJUST_ZERO, 3.0);
  Click(testsupport::Shell().adjdisp, ADJUST_RESET);
  EXPECT_EQ(WorkingCalibration(), StoredCalibration());
  double zero = -1;
  ui::GetCtrlVal(testsupport::Shell().adjdisp, ADJUST_ZERO, &zero);
  EXPECT_EQ(zero, 0.0);
  EXPECT_EQ(Device().Memory(), before);  // stored only by Done
}

TEST_F(Adjustment, LinearizedDeviceIsAdjustedAtTheRangeBeginThroughTheSimulation) {
  Start();
  Linearize();
  OpenAdjustment();
  ASSERT_EQ(TheWindow().session.link.SimActive, 1);
  ASSERT_GT(testsupport::Shell().simdisp, 0);
  EXPECT_TRUE(Shown(testsupport::Shell().adjdisp, ADJUST_LINNOTE));
  EXPECT_TRUE(Shown(testsupport::Shell().simdisp, SIMDISP_ADJUSTNOTE));
  EXPECT_EQ(Device().WorkingWord(mem::OptionFlags) & mem::kLinearization, 0);
  EXPECT_TRUE(Device().Simulating());
  EXPECT_EQ(Device().ForcedCode(),
            simulate::InputCodeOf(testsupport::TheWindow().simulation.running,
                                  testsupport::TheWindow().adjustment.running.config.MinInp));
  double value = 0;
  ui::GetCtrlVal(testsupport::Shell().simdisp, SIMDISP_VALUE, &value);
  EXPECT_DOUBLE_EQ(value, testsupport::TheWindow().adjustment.running.config.MinInp);

  // Only the ends of the range: just below the middle is the begin.
  Commit(testsupport::Shell().simdisp, SIMDISP_VALUE, 11.99);
  ui::GetCtrlVal(testsupport::Shell().simdisp, SIMDISP_VALUE, &value);
  EXPECT_DOUBLE_EQ(value, 4.0);
  Commit(testsupport::Shell().simdisp, SIMDISP_VALUE, 12.0);
  ui::GetCtrlVal(testsupport::Shell().simdisp, SIMDISP_VALUE, &value);
  EXPECT_DOUBLE_EQ(value, 20.0);

  // The simulation belongs to the adjustment until it ends.
  Click(testsupport::Shell().simdisp, SIMDISP_DONE);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].kind, 7);
  EXPECT_EQ(errors_[0].message, 12);
  EXPECT_EQ(TheWindow().session.link.SimActive, 1);
  EXPECT_GT(testsupport::Shell().simdisp, 0);

  Commit(testsupport::Shell().adjdisp, ADJUST_ZERO, 1.0);
  RecordFrames();
  Click(testsupport::Shell().adjdisp, ADJUST_DONE);
  // The 57 table words first, then the trims and the calibration words.
  std::vector<int> written;
  for (const Seen& f : frames_)
    if (f.command == 'W') written.push_back(f.address);
  ASSERT_EQ(written.size(), 57u + 5u);
  for (int i = 0; i < 57; ++i) EXPECT_EQ(written[i], 0x80 + 2 * i);
  EXPECT_EQ(written[57], 0xFC);
  EXPECT_EQ(Device().Word(mem::TrimZeroCode), 1000);
  EXPECT_TRUE(Device().Word(mem::OptionFlags) & mem::kLinearization);
  EXPECT_FALSE(Device().Simulating());  // the reset ended it
  // The simulation stays open and may now be closed.
  EXPECT_GT(testsupport::Shell().simdisp, 0);
  EXPECT_EQ(TheWindow().session.link.CommPortOpen, 1);
  Click(testsupport::Shell().simdisp, SIMDISP_DONE);
  EXPECT_EQ(TheWindow().session.link.SimActive, 0);
  EXPECT_EQ(TheWindow().session.link.CommPortOpen, 0);
  EXPECT_TRUE(MainPanelShown());
}

TEST_F(Adjustment, DuringASimulationTakesItsRecordWithoutReading) {
  Start();
  OpenSimulation();
  const long reads = Device().RequestCount('R');
  OpenAdjustment();
  EXPECT_EQ(Device().RequestCount('R'), reads);
  EXPECT_EQ(TheWindow().session.link.AdjustActive, 1);
  EXPECT_EQ(TheWindow().session.link.SimActive, 1);
  Click(testsupport::Shell().adjdisp, ADJUST_ESC);
  // The simulation still runs: no main panel, the port stays open.
  EXPECT_FALSE(MainPanelShown());
  EXPECT_EQ(TheWindow().session.link.CommPortOpen, 1);
  Click(testsupport::Shell().simdisp, SIMDISP_DONE);
  EXPECT_EQ(TheWindow().session.link.CommPortOpen, 0);
  EXPECT_TRUE(MainPanelShown());
}

TEST_F(Adjustment, SimulationOpenedDuringAnAdjustmentEndsOnItsOwn) {
  Start();
  OpenAdjustment();
  OpenSimulation();
  EXPECT_EQ(TheWindow().session.link.SimActive, 1);
  Click(testsupport::Shell().simdisp, SIMDISP_DONE);  // no linearization: it may end
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(TheWindow().session.link.SimActive, 0);
  EXPECT_FALSE(MainPanelShown());
  EXPECT_EQ(TheWindow().session.link.CommPortOpen, 1);
  Click(testsupport::Shell().adjdisp, ADJUST_ESC);
  EXPECT_EQ(TheWindow().session.link.CommPortOpen, 0);
  EXPECT_TRUE(MainPanelShown());
}

}  // namespace
}  // namespace modestest
