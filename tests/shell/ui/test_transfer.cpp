// Receive, send and the password commands end to end: the real menu items
// of the started program, its real popups answered by clicking their
// buttons, a virtual device in process and behind qd517-emu on a
// pseudo-terminal. Each test ends with the device's memory word by word.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "files/menumarks_ui.h"
#include "linear/linear.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/options.h"
#include "model/session.h"
#include "password/password_panel.h"
#include "password/passwort_ui.h"
#include "runtime/ports.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "shell/window_ui.h"
#include "support/cut_write.h"
#include "support/limit_cases.h"
#include "support/session.h"
#include "support/variant_cases.h"
#include "support/xfer_fixture.h"

using namespace ids;

namespace xfertest {
namespace {

namespace mem = model::mem;
using emulator::MemoryImage;

const auto kLines =
    ::testing::Values(Line::InProcess, Line::Pty, Line::Ser2net, Line::Ser2netRfc2217);

// Puts a password into an image in the packed form that PasswordWords gives, three consecutive
// words from mem::PasswordWords on. The tests use it for the device's starting state and for the
// expected result. It leaves the flag word alone, so protection has to be switched on separately.
void StorePassword(MemoryImage& m, const char* text) {
  const auto words = PasswordWords(text);
  for (int j = 0; j < 3; ++j) m[mem::PasswordWords + j] = words[j];
}

// The line is the only parameter. Each TEST_P of this suite gets it through L() and hands it to
// UseDevice, and branches on it only where the two devices are controlled or counted differently.
class Xfer : public XferTest, public ::testing::WithParamInterface<Line> {
 protected:
  Line L() const { return GetParam(); }
};

// ---- receive -------------------------------------------------------------

TEST_P(Xfer, ReceiveTakesTheDeviceAndItsOptions) {
  const MemoryImage factory = Factory("QD517-1");
  UseDevice(L(), factory);
  testsupport::TheSession().options.TripSupport = 0;
  testsupport::TheSession().options.Inp100mA = 0;
  testsupport::TheSession().options.EXSupport = 1;
  files::DeviceTypeMenuMarker(testsupport::TheWindow());
  testsupport::TheSession().edited.MinInp = 0.0f;
  // The changed range is not saved anywhere: the user lets it go.
  Choose(MENUBAR_RECEIVE, {{"UNSAVED", UNSAVED_DISCARD}});
  ExpectCount('R', 4 + 1 + 40 + 7);
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].popup, "UNSAVED");
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 1);
  EXPECT_EQ(testsupport::TheSession().options.Inp100mA, 1);
  EXPECT_EQ(testsupport::TheSession().options.EXSupport, 0);
  EXPECT_EQ(Checked(MENUBAR_TRIP_YES), 1);
  EXPECT_EQ(Checked(MENUBAR_TRIP_NO), 0);
  EXPECT_EQ(Checked(MENUBAR_INP100MA), 1);
  EXPECT_EQ(Checked(MENUBAR_EX_NO), 1);
  EXPECT_EQ(testsupport::TheSession().edited.TripType, 2);
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.TripPoint, 89.99937f);
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.Hysteresis, 1.004514f);
  EXPECT_EQ(testsupport::TheSession().edited.MinInp, 4.0f);
  EXPECT_EQ(testsupport::TheSession().edited.MaxInp, 20.0f);
  ExpectPanelShowsSave();
  EXPECT_EQ(transfersOpened_, 1);
  ExpectClosedDown();
  ExpectMemory(factory);
}

TEST_P(Xfer, ReceiveOfALinearizedDeviceReadsItsTableInInversionOrder) {
  model::Konfig cfg = testsupport::TheSession().edited;
  cfg.LinFunkt = 2;
  cfg.Inversion = 1;
  linear::BerechneFunktion(cfg.LinFunkt, cfg.LinTable, cfg);
  const MemoryImage memory = ExpectedAfterSend(cfg, Factory("QD517-1"));
  ASSERT_NE(memory[mem::OptionFlags] & mem::kLinearization, 0);
  UseDevice(L(), memory);
  Choose(MENUBAR_RECEIVE);
  ExpectCount('R', 4 + 1 + 97 + 7);
  EXPECT_EQ(testsupport::TheSession().edited.LinFunkt, 2);
  EXPECT_EQ(testsupport::TheSession().edited.Inversion, 1);
  // Percent of the trimmed output span: word 64 is the last table point,
  // word 120 the first.
  const float c = testsupport::TheSession().edited.MinOutp,
              d = testsupport::TheSession().edited.MaxOutp;
  const float z =
      static_cast<float>(c + (d - c) * testsupport::TheSession().edited.TrimZero / 100.0);
  const float e =
      z + static_cast<float>((d - c) * (testsupport::TheSession().edited.TrimSpan + 100.0) / 100.0);
  const float F = static_cast<float>(memory[mem::CurrFullScale] / 1000.0);
  const float lo = 24576.0f * z / F, hi = 24576.0f * e / F;
  auto percent = [&](int word) {
    return static_cast<float>(100.0 * (static_cast<int16_t>(memory[word]) - lo) / (hi - lo));
  };
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.LinTable[56], percent(64));
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.LinTable[0], percent(120));
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.LinTable[28], percent(92));
  ExpectPanelShowsSave();
  ExpectClosedDown();
  ExpectMemory(memory);
}

TEST_P(Xfer, ReceiveFromASilentDeviceShowsTheLinkErrorAndKeepsSave) {
  UseDevice(L(), Factory("QD517-0"));
  if (L() == Line::InProcess) {
    dev_->SetSilent(true);
  } else {
    ASSERT_TRUE(tool_->Command("silent on"));
  }
  testsupport::TheSession().edited.MinInp = 2.0f;
  Choose(MENUBAR_RECEIVE, {{"UNSAVED", UNSAVED_DISCARD}, {"ERRORBOX", ERRORBOX_OK}});
  // No byte came back at all: "nothing was transferred". The changes the
  // user was ready to give up stay, since nothing replaced them.
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[1].kind, 0);
  EXPECT_EQ(seen_[1].message, 6);
  EXPECT_EQ(testsupport::TheSession().edited.MinInp, 2.0f);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport,
            1);  // not taken from a device that never answered
  EXPECT_EQ(transfersOpened_, 1);
  ExpectClosedDown();
  if (L() != Line::InProcess) {
    ASSERT_TRUE(tool_->Command("silent off"));
  }
  ExpectMemory(Factory("QD517-0"));
}

// ---- send ------------------------------------------------------------------

TEST_P(Xfer, SendWritesFortySevenWordsAndKeepsTheDevicesPassword) {
  // Right after the start the program's image holds no password; the
  // device's own must survive.
  MemoryImage before = Factory("QD517-1");
  StorePassword(before, "SECRET");
  UseDevice(L(), before);
  const MemoryImage expected = ExpectedAfterSend(testsupport::TheSession().edited, before);
  Scramble();
  Choose(MENUBAR_SEND);
  if (L() == Line::InProcess) {
    EXPECT_EQ(Count('W'), 47);
    EXPECT_EQ(Count('I'), 1);
  }
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(transfersOpened_, 1);
  ExpectPanelShowsSave();
  ExpectClosedDown();
  ExpectMemory(expected);
  const MemoryImage after = Memory();
  for (int w = 61; w <= 63; ++w) EXPECT_EQ(after[w], before[w]) << w;
}

TEST_P(Xfer, SendWithACharacteristicWritesOneHundredFourWords) {
  const MemoryImage before = Factory("QD517-1");
  UseDevice(L(), before);
  testsupport::TheSession().edited.LinFunkt = 3;
  linear::BerechneFunktion(3, testsupport::TheSession().edited.LinTable,
                           testsupport::TheSession().edited);
  const MemoryImage expected = ExpectedAfterSend(testsupport::TheSession().edited, before);
  Choose(MENUBAR_SEND);
  ExpectCount('W', 104);
  ExpectClosedDown();
  ExpectMemory(expected);
}

TEST_P(Xfer, PasswordFlagsOfTheDeviceAreAddedToTheCalculatedWord) {
  // Protection on, with the exemption for sends: no dialog. The low byte
  // of word 125 goes back as the device had it, so the word calculated as
  // 0x0203 from a device holding 0x5003 goes out as 0x5203.
  MemoryImage before = Factory("QD517-1");
  before[mem::FunctionFlags] = 0x5003;
  StorePassword(before, "SECRET");
  UseDevice(L(), before);
  testsupport::TheSession().edited.LinFunkt = 2;
  linear::BerechneFunktion(2, testsupport::TheSession().edited.LinTable,
                           testsupport::TheSession().edited);
  MemoryImage plain = before;
  plain[mem::FunctionFlags] = 0x0003;
  ASSERT_EQ(ExpectedAfterSend(testsupport::TheSession().edited, plain)[mem::FunctionFlags], 0x0203);
  const MemoryImage expected = ExpectedAfterSend(testsupport::TheSession().edited, before);
  Choose(MENUBAR_SEND);
  EXPECT_TRUE(seen_.empty());
  ExpectClosedDown();
  EXPECT_EQ(Memory()[mem::FunctionFlags], 0x5203);
  ExpectMemory(expected);
}

using testsupport::TripVariantCase;

class TripVariant : public XferTest,
                    public ::testing::WithParamInterface<std::tuple<Line, TripVariantCase>> {};

TEST_P(TripVariant, TheAnswerDecidesAndThePanelAndMarksFollow) {
  const auto [line, c] = GetParam();
  const MemoryImage before = Factory(c.variant);
  UseDevice(line, before);
  testsupport::TheSession().options.TripSupport = c.tripSupport;
  files::DeviceTypeMenuMarker(testsupport::TheWindow());
  ASSERT_EQ(testsupport::TheSession().edited.TripType, 2);
  model::Konfig sent = testsupport::TheSession().edited;
  sent.TripType = 0;
  const MemoryImage expected = c.yes ? ExpectedAfterSend(sent, before) : before;
  Scramble();
  Choose(MENUBAR_SEND, {{"WARNINGBOX", c.yes ? WARNINGBOX_YES : WARNINGBOX_NO}});
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].kind, c.warning);
  EXPECT_EQ(seen_[0].message, c.warning);
  const int trip = c.yes ? 1 - c.tripSupport : c.tripSupport;
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, trip);
  EXPECT_EQ(testsupport::TheSession().edited.TripType, c.yes ? 0 : 2);
  EXPECT_EQ(Checked(MENUBAR_TRIP_YES), trip);
  EXPECT_EQ(Checked(MENUBAR_TRIP_NO), 1 - trip);
  ExpectCount('W', c.yes ? 47 : 0);
  ExpectPanelShowsSave();
  EXPECT_EQ(transfersOpened_, 1);
  ExpectClosedDown();
  ExpectMemory(expected);
}

INSTANTIATE_TEST_SUITE_P(Warnings, TripVariant,
                         ::testing::Combine(kLines,
                                            ::testing::ValuesIn(testsupport::kTripVariantCases)),
                         [](const auto& p) {
                           return LineName(std::get<0>(p.param)) + "_" + std::get<1>(p.param).name;
                         });

TEST_P(Xfer, AnAcceptedWarningStaysWhenALaterCheckStopsTheSend) {
  const MemoryImage before = Factory("QD517-0");
  UseDevice(L(), before);
  testsupport::TheSession().options.TripSupport = 1;
  testsupport::TheSession().options.Inp100mA = 0;  // the device has the 100 mA input: message 17
  Scramble();
  Choose(MENUBAR_SEND, {{"WARNINGBOX", WARNINGBOX_YES}, {"ERRORBOX", ERRORBOX_OK}});
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[1].kind, 10);
  EXPECT_EQ(seen_[1].message, 17);
  EXPECT_EQ(testsupport::TheSession().edited.TripType, 0);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 0);
  EXPECT_EQ(Checked(MENUBAR_TRIP_NO), 1);
  ExpectPanelShowsSave();
  ExpectClosedDown();
  ExpectMemory(before);
}

using testsupport::LimitCase;

class Limits : public XferTest,
               public ::testing::WithParamInterface<std::tuple<Line, LimitCase>> {};

TEST_P(Limits, ConflictShowsItsMessageAndWritesNothing) {
  const auto [line, c] = GetParam();
  const MemoryImage before = Factory(c.variant);
  UseDevice(line, before);
  testsupport::TheSession().options.Inp100mA = c.inp100mA;
  testsupport::TheSession().edited = testsupport::Configured(c, testsupport::TheSession().edited);
  Scramble();
  Choose(MENUBAR_SEND, {{"ERRORBOX", ERRORBOX_OK}});
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].kind, c.kind);
  if (*c.appended) {
    EXPECT_EQ(seen_[0].message, 10);
    ASSERT_GT(seen_[0].messages.size(), static_cast<size_t>(c.number));
    EXPECT_EQ(seen_[0].text, seen_[0].messages[c.number] + c.appended);
  } else {
    EXPECT_EQ(seen_[0].message, c.number);
  }
  ExpectCount('W', 0);
  ExpectPanelShowsSave();
  EXPECT_EQ(transfersOpened_, 1);
  ExpectClosedDown();
  ExpectMemory(before);
}

INSTANTIATE_TEST_SUITE_P(Send, Limits,
                         ::testing::Combine(kLines, ::testing::ValuesIn(testsupport::Conflicts())),
                         [](const auto& p) {
                           return LineName(std::get<0>(p.param)) + "_" + std::get<1>(p.param).name;
                         });

TEST_P(Xfer, ThirtyVoltsPassTheExCheck) {
  const MemoryImage before = Factory("QD517-1,ex");
  UseDevice(L(), before);
  testsupport::TheSession().edited.MeasTask = 1;
  testsupport::TheSession().edited.InpUnit = 1;
  testsupport::TheSession().edited.MinInp = 0.0f;
  testsupport::TheSession().edited.MaxInp = 30.0f;
  const MemoryImage expected = ExpectedAfterSend(testsupport::TheSession().edited, before);
  Choose(MENUBAR_SEND);
  EXPECT_TRUE(seen_.empty());
  ExpectClosedDown();
  ExpectMemory(expected);
}

// ---- the password on a send --------------------------------------------------

struct PasswordCase {
  const char* name;
  // The bytes as the device holds them, in Latin-1, while typed is what goes into the dialog in
  // UTF-8.
  const char* stored;
  const char* typed;
  int button;
  bool sent;
};
void PrintTo(const PasswordCase& c, std::ostream* os) {
  *os << c.name;
}

class SendPassword : public XferTest,
                     public ::testing::WithParamInterface<std::tuple<Line, PasswordCase>> {};

TEST_P(SendPassword, OnlyTheRightPasswordLetsTheSendGoOn) {
  const auto [line, c] = GetParam();
  MemoryImage before = Factory("QD517-1");
  before[mem::FunctionFlags] |= mem::kPasswordOn;
  StorePassword(before, c.stored);
  UseDevice(line, before);
  std::vector<Answer> script{{"PASSWORD", c.button, c.typed, ""}};
  const bool wrong = c.button == PASSWORD_OK && !c.sent;
  if (wrong) script.push_back({"ERRORBOX", ERRORBOX_OK});
  const MemoryImage expected =
      c.sent ? ExpectedAfterSend(testsupport::TheSession().edited, before) : before;
  Choose(MENUBAR_SEND, script);
  ASSERT_GE(seen_.size(), 1u);
  EXPECT_TRUE(seen_[0].masked);
  if (wrong) {
    ASSERT_EQ(seen_.size(), 2u);
    EXPECT_EQ(seen_[1].kind, 9);
    EXPECT_EQ(seen_[1].message, 14);
  }
  // Refused before the progress popup: nothing was read beyond the flags.
  EXPECT_EQ(transfersOpened_, c.sent ? 1 : 0);
  ExpectCount('W', c.sent ? 47 : 0);
  ExpectClosedDown();
  ExpectMemory(expected);
}

// TenTyped shows that only the first eight characters count. EightWithUmlauts is twelve bytes in
// UTF-8 but eight characters, so nothing is cut off; its stored form also shows that a to z are
// raised to capitals while umlauts stay as typed. That literal is split because \xDF followed by
// ABCD would be read as one long hex escape.
INSTANTIATE_TEST_SUITE_P(
    Send, SendPassword,
    ::testing::Combine(
        kLines,
        ::testing::Values(PasswordCase{"Wrong", "SECRET", "SECRETS", PASSWORD_OK, false},
                          PasswordCase{"Cancelled", "SECRET", "SECRET", PASSWORD_CANCEL, false},
                          PasswordCase{"MixedCase", "SECRET", "sEcReT", PASSWORD_OK, true},
                          PasswordCase{"TenTyped", "SECRET12", "secret12xy", PASSWORD_OK, true},
                          // Characters count as typed, one Latin-1 byte each.
                          PasswordCase{"Umlaut", "M\xFCLLER", "Müller", PASSWORD_OK, true},
                          PasswordCase{"EightWithUmlauts",
                                       "\xE4\xF6\xFC\xDF"
                                       "ABCD",
                                       "äöüßabcd", PASSWORD_OK, true},
                          PasswordCase{"UmlautWrong", "M\xFCLLER", "Muller", PASSWORD_OK, false},
                          PasswordCase{"Enter", "SECRET", "secret", Answer::kEnter, true})),
    [](const auto& p) { return LineName(std::get<0>(p.param)) + "_" + std::get<1>(p.param).name; });

TEST_F(XferTest, CancelClickedAfterTypingIsACancel) {
  // The click on Cancel first takes the focus from the entry, which commits
  // it; that commit must not count as OK.
  MemoryImage before = Factory("QD517-1");
  before[mem::FunctionFlags] |= mem::kPasswordOn;
  StorePassword(before, "SECRET");
  UseDevice(Line::InProcess, before);
  // The typed password is the right one, so a commit taken for OK would let the send through and
  // the write count would not stay at 0.
  Answer a{"PASSWORD", PASSWORD_CANCEL, "SECRET", ""};
  a.mouse = true;
  Choose(MENUBAR_SEND, {a});
  EXPECT_EQ(seen_.size(), 1u);
  EXPECT_EQ(Count('W'), 0);
  ExpectClosedDown();
  ExpectMemory(before);
}

// ---- failures on the line during a send ------------------------------------------

TEST_F(XferTest, AReadFailingAfterThePasswordEndsTheSendWithoutWriting) {
  const MemoryImage before = Factory("QD517-1");
  UseDevice(Line::InProcess, before);
  // The flag word is answered; the device falls silent during the read of
  // its limits.
  dev_->onFrame = [this](const emulator::QD517::Frame& f) {
    // The second byte of a request is twice the word number, which still fits a byte for the last
    // word, 127.
    if (f.request[0] == 'R' && f.request[1] == 2 * mem::DeviceOptions) dev_->SetSilent(true);
  };
  Scramble();
  Choose(MENUBAR_SEND, {{"ERRORBOX", ERRORBOX_OK}});
  // The hook goes before the silence is lifted, so that no later read of the same word can silence
  // the device again.
  dev_->onFrame = nullptr;
  dev_->SetSilent(false);
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].message, 6);
  EXPECT_EQ(Count('W'), 0);
  EXPECT_EQ(transfersOpened_, 1);
  ExpectPanelShowsSave();
  ExpectClosedDown();
  ExpectMemory(before);
}

TEST_F(XferTest, AWriteFailingStopsTheBlocksButStillRestartsTheDevice) {
  const MemoryImage before = Factory("QD517-1");
  UseDevice(Line::InProcess, before);
  const MemoryImage sent = ExpectedAfterSend(testsupport::TheSession().edited, before);
  // The first word is written and answered; then the device stays silent,
  // carrying out what it hears: the second word (all its attempts) and the
  // restart.
  dev_->onFrame = [this](const emulator::QD517::Frame& f) {
    if (f.request[0] == 'W') dev_->SetSilent(true);
  };
  // One failure, one message: the failed block's. The block 121..127 is not
  // tried once the first broke off, and the restart is tried once, silently:
  // a device that has just failed 30 attempts is gone more likely than not.
  Choose(MENUBAR_SEND, {{"ERRORBOX", ERRORBOX_OK}});
  dev_->onFrame = nullptr;
  dev_->SetSilent(false);
  ASSERT_EQ(seen_.size(), 1u);
  for (const Seen& s : seen_) EXPECT_EQ(s.message, 6);
  EXPECT_EQ(Count('W'), 1 + 30);
  EXPECT_EQ(Count('I'), 1);
  MemoryImage expected = before;
  expected[24] = sent[24];
  expected[25] = sent[25];
  EXPECT_EQ(transfersOpened_, 1);
  ExpectPanelShowsSave();
  ExpectClosedDown();
  ExpectMemory(expected);
}

TEST_F(XferTest, PortThatCannotBeOpenedShowsTheLinkErrorOnly) {
  const MemoryImage factory = Factory("QD517-1");
  UseDevice(Line::InProcess, factory);  // still there, but no longer on port 1
  testsupport::TheSession().link.ports.SetOverride(
      1, dir_.filePath(QStringLiteral("no-such-port")).toStdString());
  const model::Konfig kept = testsupport::TheSession().edited;
  Choose(MENUBAR_RECEIVE, {{"ERRORBOX", ERRORBOX_OK}});
  Choose(MENUBAR_SEND, {{"ERRORBOX", ERRORBOX_OK}});
  EXPECT_EQ(seen_.size(), 1u);
  EXPECT_EQ(transfersOpened_, 0);
  EXPECT_EQ(testsupport::TheSession().edited.MinInp, kept.MinInp);
  EXPECT_EQ(testsupport::TheSession().edited.TripType, kept.TripType);
  ExpectCount('R', 0);
  ExpectClosedDown();
  ExpectMemory(factory);
}

// ---- the password commands -----------------------------------------------------------

TEST_P(Xfer, ActivateAndDeactivateWriteOnlyTheFlagWord) {
  MemoryImage before = Factory("QD517-1");
  StorePassword(before, "SECRET");
  UseDevice(L(), before);
  Choose(MENUBAR_PW_ACTIVATE, {{"PASSWORD", PASSWORD_OK, "secret", ""}});
  MemoryImage on = before;
  on[mem::FunctionFlags] |= mem::kPasswordOn;
  ExpectCount('W', 1);
  ExpectClosedDown();
  ExpectMemory(on);
  // Capitals and trailing blanks make no difference to the comparison, so this entry matches the
  // stored SECRET.
  Choose(MENUBAR_PW_DEACTIVATE, {{"PASSWORD", PASSWORD_OK, "Secret  ", ""}});
  // Frame counts run on since UseDevice, unlike seen_: this is one write for each of the two
  // commands.
  ExpectCount('W', 2);
  EXPECT_EQ(transfersOpened_, 0);
  ExpectClosedDown();
  ExpectMemory(before);
}

// The status bar's protection field follows what the commands wrote.
TEST_F(XferTest, ThePasswordCommandsShowTheProtectionTheyWrote) {
  const auto protection = [] {
    std::string text = "(none)";
    EXPECT_EQ(runtime::ui::GetStatusBarText(testsupport::Shell().BkgndPanel, 3, &text), 0);
    return text;
  };
  MemoryImage m = Factory("QD517-1");
  StorePassword(m, "SECRET");
  UseDevice(Line::InProcess, m);
  Choose(MENUBAR_PW_ACTIVATE, {{"PASSWORD", PASSWORD_OK, "secret", ""}});
  EXPECT_EQ(protection(), "Password protection on");
  Choose(MENUBAR_PW_DEACTIVATE, {{"PASSWORD", PASSWORD_OK, "secret", ""}});
  EXPECT_EQ(protection(), "Password protection off");
  // Refused: the bar keeps what the device was last seen to hold.
  Choose(MENUBAR_PW_ACTIVATE, {{"PASSWORD", PASSWORD_OK, "wrong", ""}, {"ERRORBOX", ERRORBOX_OK}});
  EXPECT_EQ(protection(), "Password protection off");
}

// A password command works on the session of the window whose menu chose
// it: a second window's command asks that window's technician, through its
// session's prompts, and neither shows the first window's dialog nor
// touches the first window's image.
TEST_F(XferTest, APasswordCommandWorksOnTheSessionOfItsWindow) {
  MemoryImage m = Factory("QD517-1");
  StorePassword(m, "SECRET");
  UseDevice(Line::InProcess, m);
  model::Session& first = testsupport::TheWindow().session;
  const uint16_t firstFlags = first.image[mem::FunctionFlags];
  model::Session other;
  other.link.CommPort = first.link.CommPort;  // the same device, on a line of its own
  other.link.ports = first.link.ports;        // the same settings' port table
  int asked = 0;
  other.passwordPrompts.askPassword = [&asked](char* text, int size) {
    ++asked;
    std::snprintf(text, static_cast<size_t>(size), "%s", "secret");
    return 1;
  };
  shell::Window second(other);
  password::ActivatePassword(second.shell.menuHandle, MENUBAR_PW_ACTIVATE, &second,
                             second.shell.MainPanel);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(seen_.empty());  // no popup of the first window waited for an answer
  MemoryImage on = m;
  on[mem::FunctionFlags] |= mem::kPasswordOn;
  ExpectMemory(on);
  EXPECT_EQ(other.image[mem::FunctionFlags], on[mem::FunctionFlags]);
  EXPECT_EQ(first.image[mem::FunctionFlags], firstFlags);
  EXPECT_EQ(other.link.CommPortOpen, 0);
  ExpectClosedDown();
}

// Enter in the entries ends the dialogs as OK does.
TEST_P(Xfer, EnterAnswersThePasswordCommandsAsOKDoes) {
  MemoryImage before = Factory("QD517-1");
  StorePassword(before, "SECRET");
  UseDevice(L(), before);
  Choose(MENUBAR_PW_ACTIVATE, {{"PASSWORD", Answer::kEnter, "secret", ""}});
  MemoryImage on = before;
  on[mem::FunctionFlags] |= mem::kPasswordOn;
  ExpectClosedDown();
  ExpectMemory(on);
  Choose(MENUBAR_PW_MODIFY, {{"PASSWORD", Answer::kEnter, "secret", ""},
                             {"NEWPASSWORD", Answer::kEnter, "neu-1", "NEU-1"}});
  // The two entries differ only in case and are accepted as equal; the capitals are what gets
  // stored. The flag set by the activation stays in the expected image, since a change of password
  // does not touch it.
  StorePassword(on, "NEU-1");
  ExpectClosedDown();
  ExpectMemory(on);
}

TEST_P(Xfer, ModifyWritesExactlyThePasswordWords) {
  MemoryImage before = Factory("QD517-1");
  before[mem::FunctionFlags] |= mem::kPasswordOn;
  StorePassword(before, "SECRET");
  UseDevice(L(), before);
  Choose(MENUBAR_PW_MODIFY, {{"PASSWORD", PASSWORD_OK, "SECRET", ""},
                             {"NEWPASSWORD", NEWPASSWORD_OK, "Neu-1", "NEU-1"}});
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_TRUE(seen_[1].masked);
  MemoryImage changed = before;
  StorePassword(changed, "NEU-1");
  // All three words are written, even for a password of five characters, so nothing of a longer
  // old one can remain.
  ExpectCount('W', 3);
  ExpectClosedDown();
  ExpectMemory(changed);
}

// A device that stops taking the new password after its first word: the
// message says what it may hold, and the next password command, with the
// new password typed into the real dialog, finishes the change and goes on.
TEST_F(XferTest, AnInterruptedChangeIsFinishedByTheNextPasswordCommand) {
  MemoryImage before = Factory("QD517-1");
  StorePassword(before, "OLD12345");
  UseDevice(Line::InProcess, before);
  testsupport::CutPasswordWrite(*dev_, 1);
  Choose(MENUBAR_PW_MODIFY, {{"PASSWORD", PASSWORD_OK, "old12345", ""},
                             {"NEWPASSWORD", NEWPASSWORD_OK, "new67890", "NEW67890"},
                             {"ERRORBOX", ERRORBOX_OK}});
  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_EQ(seen_[2].kind, 9);
  EXPECT_EQ(seen_[2].message, 24);
  EXPECT_EQ(seen_[2].text,
            "The password change was interrupted: the device holds the old password, the new "
            "one or part of each. Within a day, repeat the command on this computer with the old "
            "or the new password: the change is finished or, where none of it arrived, the old "
            "password counts.");
  MemoryImage expected = before;
  expected[mem::PasswordWords] = PasswordWords("NEW67890")[0];
  ExpectClosedDown();
  ExpectMemory(expected);

  testsupport::Reconnect(*dev_);
  Choose(MENUBAR_PW_ACTIVATE,
         {{"PASSWORD", PASSWORD_OK, "New67890", ""}, {"ERRORBOX", ERRORBOX_OK}});
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[1].kind, 9);
  EXPECT_EQ(seen_[1].message, 23);
  EXPECT_EQ(seen_[1].text,
            "An interrupted password change was completed: the device now holds the new password.");
  StorePassword(expected, "NEW67890");
  expected[mem::FunctionFlags] |= mem::kPasswordOn;
  ExpectClosedDown();
  ExpectMemory(expected);
}

struct RefusedCase {
  const char* name;
  int item;
  std::vector<Answer> script;
  // Cancelled cases use -1, and then no popup is checked; they rest on the untouched memory and
  // the write count.
  int error;  // message shown, or -1
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

class Refused : public XferTest,
                public ::testing::WithParamInterface<std::tuple<Line, RefusedCase>> {};

TEST_P(Refused, NothingIsWritten) {
  const auto [line, c] = GetParam();
  MemoryImage before = Factory("QD517-1");
  StorePassword(before, "SECRET");
  UseDevice(line, before);
  Choose(c.item, c.script);
  if (c.error >= 0) {
    ASSERT_FALSE(seen_.empty());
    EXPECT_EQ(seen_.back().popup, "ERRORBOX");
    EXPECT_EQ(seen_.back().kind, 9);
    EXPECT_EQ(seen_.back().message, c.error);
  }
  ExpectCount('W', 0);
  // The image keeps the stored password as read, never a typed one.
  const auto stored = PasswordWords("SECRET");
  for (int j = 0; j < 3; ++j)
    EXPECT_EQ(testsupport::TheSession().image[mem::PasswordWords + j], stored[j]) << j;
  ExpectClosedDown();
  ExpectMemory(before);
}

// Each case has one reason to fail. The cancelled ones carry valid entries, so only the button can
// stop them, and ModifyEntriesDiffer gives the right current password to get as far as the second
// dialog. Protection is off in all of them, yet the password is still asked for.
INSTANTIATE_TEST_SUITE_P(
    Commands, Refused,
    ::testing::Combine(
        kLines, ::testing::Values(
                    RefusedCase{"ActivateWrong",
                                MENUBAR_PW_ACTIVATE,
                                {{"PASSWORD", PASSWORD_OK, "SECRE", ""}, {"ERRORBOX", ERRORBOX_OK}},
                                14},
                    RefusedCase{"DeactivateCancelled",
                                MENUBAR_PW_DEACTIVATE,
                                {{"PASSWORD", PASSWORD_CANCEL, "SECRET", ""}},
                                -1},
                    RefusedCase{"ModifyWrongCurrent",
                                MENUBAR_PW_MODIFY,
                                {{"PASSWORD", PASSWORD_OK, "", ""}, {"ERRORBOX", ERRORBOX_OK}},
                                14},
                    RefusedCase{"ModifyEntriesDiffer",
                                MENUBAR_PW_MODIFY,
                                {{"PASSWORD", PASSWORD_OK, "secret", ""},
                                 {"NEWPASSWORD", NEWPASSWORD_OK, "ONE", "TWO"},
                                 {"ERRORBOX", ERRORBOX_OK}},
                                15},
                    RefusedCase{"ModifyCancelled",
                                MENUBAR_PW_MODIFY,
                                {{"PASSWORD", PASSWORD_OK, "secret", ""},
                                 {"NEWPASSWORD", NEWPASSWORD_CANCEL, "ONE", "ONE"}},
                                -1})),
    [](const auto& p) { return LineName(std::get<0>(p.param)) + "_" + std::get<1>(p.param).name; });

// Runs every TEST_P of Xfer once per line; without an instantiation GoogleTest would not run them.
// The other suites have their own, because they combine the line with a case.
INSTANTIATE_TEST_SUITE_P(Lines, Xfer, kLines, [](const auto& p) { return LineName(p.param); });

}  // namespace
}  // namespace xfertest
