// Receive and send against the in-process virtual device, without panels:
// every check of the send with its message, the words that reach the
// device, and the password rules. Each test ends by comparing the device's
// memory word by word with what it must hold.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "emulator/qd517.h"
#include "files/configfile.h"
#include "files/settings.h"
#include "link/kommun.h"
#include "link/port_table.h"
#include "model/calcpara.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/options.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "password/change_record.h"
#include "password/passwort.h"
#include "runtime/digest.h"
#include "runtime/ini.h"
#include "runtime/paths.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "support/cut_write.h"
#include "support/limit_cases.h"
#include "support/program.h"
#include "support/session.h"
#include "support/variant_cases.h"
#include "transfer/transfer.h"

namespace {

namespace mem = model::mem;
using emulator::MemoryImage;

struct Call {
  int kind;
  int number;
  float value;
};

class Popups final : public runtime::Popups {
 public:
  int Error(int kind, int number, float value) override {
    errors.push_back({kind, number, value});
    return 1;
  }
  int Warning(int kind, int number) override {
    warnings.push_back({kind, number, 0.0f});
    return answerYes ? 1 : 0;
  }
  void TransferWindow(int operation, int, double) override {
    if (operation == 0) ++opened;
    if (operation == 1) ++closed;
  }
  std::vector<Call> errors;
  std::vector<Call> warnings;
  bool answerYes = false;
  int opened = 0;
  int closed = 0;
};

// The password the "user" types next, and how often a prompt appeared.
std::string typedPassword;
bool cancelPassword = false;
int passwordPrompts = 0;
std::string typedNew1, typedNew2;

int AskPassword(char* text, int size) {
  ++passwordPrompts;
  if (cancelPassword) return 0;
  std::snprintf(text, static_cast<size_t>(size), "%s", typedPassword.c_str());
  return 1;
}
int AskNewPassword(char* a, char* b, int size) {
  ++passwordPrompts;
  if (cancelPassword) return 0;
  std::snprintf(a, static_cast<size_t>(size), "%s", typedNew1.c_str());
  std::snprintf(b, static_cast<size_t>(size), "%s", typedNew2.c_str());
  return 1;
}

// An 8-character password as the device's words 61..63 hold it.
std::array<uint16_t, 3> PasswordWords(const char* text) {
  char work[16] = {};
  std::snprintf(work, sizeof work, "%s", text);
  unsigned char packed[6];
  model::PackASCII(packed, work, 6, 10);
  std::array<uint16_t, 3> words{};
  for (int j = 0; j < 3; ++j)
    words[j] = static_cast<uint16_t>(packed[2 * j] | (packed[2 * j + 1] << 8));
  return words;
}

void StorePassword(emulator::QD517& dev, const char* text) {
  const auto words = PasswordWords(text);
  for (int j = 0; j < 3; ++j) dev.SetWord(mem::PasswordWords + j, words[j]);
}

class Transfer : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProgram();
    dir_ = std::filesystem::temp_directory_path() /
           ("qd-transfer-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    runtime::SetProgramDir(dir_.string());
    testsupport::TheSession().link.popups = &popups_;
    testsupport::TheSession().passwordPrompts = {&AskPassword, &AskNewPassword};
    typedPassword.clear();
    cancelPassword = false;
    passwordPrompts = 0;
    files::InitNeueDatei(testsupport::TheSession());
    UseDevice("QD517-1");
  }
  void TearDown() override {
    kommun::CloseInterface(testsupport::TheSession().link);
    testsupport::TheSession().link.popups = nullptr;
    testsupport::TheSession().link.ports = {};
    std::filesystem::remove_all(dir_);
  }

  // A factory-fresh virtual device of the given variant on port 1.
  emulator::QD517& UseDevice(const std::string& variant) {
    // On the port's own clock: waiting out a silent device costs no time.
    testsupport::TheSession().link.ports.SetOverride(1, "emu:" + variant + ",fast,virtual");
    emulator::Options options;
    EXPECT_TRUE(emulator::ParseVariant(variant, options));
    dev_ = runtime::rs232::VirtualDevice(
        1, kommun::PortDevice(testsupport::TheSession().link.ports, 1));
    dev_->SetMemory(emulator::DefaultMemory(options));
    before_ = dev_->Memory();
    // The port's device lives for the whole run; count from here on.
    baseWrites_ = dev_->RequestCount('W');
    baseReads_ = dev_->RequestCount('R');
    baseResets_ = dev_->RequestCount('I');
    return *dev_;
  }
  long Writes() const { return dev_->RequestCount('W') - baseWrites_; }
  long Reads() const { return dev_->RequestCount('R') - baseReads_; }
  long Resets() const { return dev_->RequestCount('I') - baseResets_; }

  // The device memory must equal `expected` word by word.
  void ExpectMemory(const MemoryImage& expected) {
    for (int w = 0; w < 128; ++w) EXPECT_EQ(dev_->Word(w), expected[w]) << "word " << w;
  }

  // The words a send of Save must leave: the device's own memory with the
  // block 24..63 (or 24..120) and 121..127 replaced by the calculation, the
  // password words and flags kept.
  MemoryImage ExpectedAfterSend() {
    MemoryImage m = before_;
    std::copy(std::begin(m), std::end(m), std::begin(testsupport::TheSession().image));
    model::BerechneParameter(testsupport::TheSession(), testsupport::TheSession().edited, 0);
    const int last = testsupport::TheSession().edited.LinFunkt ? 120 : 63;
    for (int w = 24; w <= last; ++w) {
      if (w >= mem::PasswordWords && w < mem::PasswordWords + 3) continue;
      m[w] = testsupport::TheSession().image[w];
    }
    for (int w = 121; w <= 127; ++w) m[w] = testsupport::TheSession().image[w];
    m[125] = static_cast<uint16_t>(m[125] | (before_[125] & mem::kPasswordFlags));
    return m;
  }

  std::filesystem::path dir_;
  Popups popups_;
  emulator::QD517* dev_ = nullptr;
  MemoryImage before_{};
  long baseWrites_ = 0, baseReads_ = 0, baseResets_ = 0;
};

TEST_F(Transfer, ReceiveReadsFiftyTwoWordsAndTakesTheDeviceOptions) {
  testsupport::TheSession().options.TripSupport = 0;
  testsupport::TheSession().options.Inp100mA = 0;
  ASSERT_EQ(transfer::ReceiveConfiguration(testsupport::TheSession()), 1);
  EXPECT_EQ(Reads(), 4 + 1 + 40 + 7);
  EXPECT_EQ(testsupport::TheSession().link.CommPortOpen, 0);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 1);
  EXPECT_EQ(testsupport::TheSession().options.Inp100mA, 1);
  EXPECT_EQ(testsupport::TheSession().edited.TripType, 2);
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.TripPoint, 89.99937f);
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.Hysteresis, 1.004514f);
  EXPECT_EQ(testsupport::TheSession().edited.MinInp, 4.0f);
  EXPECT_EQ(testsupport::TheSession().edited.MaxInp, 20.0f);
  EXPECT_EQ(testsupport::TheSession().link.ReqAlarmState, 1);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "qd500.ini"));
  EXPECT_EQ(popups_.opened, 1);
  EXPECT_EQ(popups_.closed, 1);
  ExpectMemory(before_);
}

TEST_F(Transfer, LinearizedDeviceIsReadWithItsTableInInversionOrder) {
  testsupport::TheSession().edited.LinFunkt = 2;  // square root
  testsupport::TheSession().edited.Inversion = 1;
  ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
  const model::Konfig sent = testsupport::TheSession().edited;
  files::InitNeueDatei(testsupport::TheSession());
  const long readsBefore = Reads();
  ASSERT_EQ(transfer::ReceiveConfiguration(testsupport::TheSession()), 1);
  EXPECT_EQ(Reads() - readsBefore, 4 + 1 + 97 + 7);
  EXPECT_EQ(testsupport::TheSession().edited.LinFunkt, 2);
  EXPECT_EQ(testsupport::TheSession().edited.Inversion, 1);
  // The table comes back from the device's codes, within code rounding.
  for (int i = 0; i < 57; ++i)
    EXPECT_NEAR(testsupport::TheSession().edited.LinTable[i], sent.LinTable[i], 0.01) << i;
}

TEST_F(Transfer, SendWritesFortySevenWordsThenResets) {
  const MemoryImage expected = ExpectedAfterSend();
  ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
  EXPECT_EQ(Writes(), 47);
  EXPECT_EQ(Resets(), 1);
  EXPECT_EQ(testsupport::TheSession().link.CommPortOpen, 0);
  EXPECT_TRUE(popups_.errors.empty());
  ExpectMemory(expected);
}

// A receive and a send handed a session that is not the one in use change
// that session alone: its configurations, image, options and what its
// device is known to hold; the words the send writes are made from its
// image, password flags included.
TEST_F(Transfer, TheSessionHandedInIsTheOneAReceiveAndASendChange) {
  const model::Konfig editedInUse = testsupport::TheSession().edited;
  MemoryImage imageInUse{};
  std::copy(std::begin(testsupport::TheSession().image), std::end(testsupport::TheSession().image),
            imageInUse.begin());
  const model::Options optionsInUse = testsupport::TheSession().options;

  model::Session other;
  other.link.ports = testsupport::TheSession().link.ports;    // the same settings' port table
  other.link.popups = testsupport::TheSession().link.popups;  // the test's recorder
  other.options.TripSupport = 0;
  other.options.Inp100mA = 0;
  ASSERT_EQ(transfer::ReceiveConfiguration(other), 1);
  EXPECT_EQ(other.options.TripSupport, 1);
  EXPECT_EQ(other.options.Inp100mA, 1);
  EXPECT_EQ(other.edited.TripType, 2);
  EXPECT_FLOAT_EQ(other.edited.TripPoint, 89.99937f);
  EXPECT_TRUE(model::SameConfiguration(other.edited, other.lastRead));
  EXPECT_FALSE(model::Unsaved(other));
  EXPECT_EQ(other.device.state, model::DeviceKnowledge::State::Holds);
  for (int w = 0; w < 128; ++w) EXPECT_EQ(other.image[w], before_[w]) << "word " << w;

  other.edited.TripPoint = 50.0f;
  MemoryImage expected = before_;
  {
    model::Session scratch = other;
    model::Calculate(scratch.edited, 0, scratch.image, scratch.maxInput);
    for (int w = 24; w <= 63; ++w)
      if (w < mem::PasswordWords || w >= mem::PasswordWords + 3) expected[w] = scratch.image[w];
    for (int w = 121; w <= 127; ++w) expected[w] = scratch.image[w];
    expected[125] = static_cast<uint16_t>(expected[125] | (before_[125] & mem::kPasswordFlags));
  }
  ASSERT_EQ(transfer::SendConfiguration(other), transfer::SendResult::Sent);
  EXPECT_TRUE(popups_.errors.empty());
  ExpectMemory(expected);
  EXPECT_EQ(
      model::DeviceHoldsSave(testsupport::TheSession(), testsupport::TheSession().link.CommPort),
      -1);  // the fixture's session learnt nothing

  EXPECT_TRUE(model::SameConfiguration(testsupport::TheSession().edited, editedInUse));
  for (int w = 0; w < 128; ++w)
    EXPECT_EQ(testsupport::TheSession().image[w], imageInUse[w]) << "word " << w;
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, optionsInUse.TripSupport);
  EXPECT_EQ(testsupport::TheSession().options.Inp100mA, optionsInUse.Inp100mA);
}

// A hand-edited file's trims of 50 % and -40 % reach the device as the
// trims its words hold, 32.767 % and -32.768 %, with the gain and offset of
// those; receiving that and sending it back changes no calibration word,
// with or without a characteristic table.
TEST_F(Transfer, AReceivedCalibrationIsSentBackUnchanged) {
  for (const int function : {model::kLinFunktLinear, model::kLinFunktSqrt}) {
    SCOPED_TRACE(function);
    files::InitNeueDatei(testsupport::TheSession());
    testsupport::TheSession().edited.LinFunkt = function;
    testsupport::TheSession().edited.TrimZero = 50.0f;
    testsupport::TheSession().edited.TrimSpan = -40.0f;
    ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
    const MemoryImage sent = dev_->Memory();
    EXPECT_EQ(static_cast<int16_t>(sent[mem::TrimZeroCode]), 32767);
    EXPECT_EQ(static_cast<int16_t>(sent[mem::TrimSpanCode]), -32768);
    if (function == model::kLinFunktLinear) {
      EXPECT_EQ(static_cast<int16_t>(sent[mem::MulA]), 30849);
      EXPECT_EQ(static_cast<int16_t>(sent[mem::AddC]), -9219);
    }

    ASSERT_EQ(transfer::ReceiveConfiguration(testsupport::TheSession()), 1);
    EXPECT_FLOAT_EQ(testsupport::TheSession().edited.TrimZero, 32.767f);
    EXPECT_FLOAT_EQ(testsupport::TheSession().edited.TrimSpan, -32.768f);
    ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
    for (const int w : {mem::MulA, mem::AddB, mem::AddC, mem::SftN, mem::LimOben, mem::LimUnten,
                        mem::TrimZeroCode, mem::TrimSpanCode})
      EXPECT_EQ(dev_->Word(w), sent[static_cast<std::size_t>(w)]) << "word " << w;
    if (function == model::kLinFunktLinear) ExpectMemory(sent);
  }
  EXPECT_TRUE(popups_.errors.empty());
}

TEST_F(Transfer, SendWithCharacteristicWritesOneHundredFourWords) {
  testsupport::TheSession().edited.LinFunkt = 3;
  const MemoryImage expected = ExpectedAfterSend();
  ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
  EXPECT_EQ(Writes(), 104);
  ExpectMemory(expected);
}

TEST_F(Transfer, PasswordFlagsOfTheDeviceAreKept) {
  // Protection on with the send exemption: the send passes without a
  // prompt, and word 125 gets the device's flags back.
  dev_->SetWord(mem::FunctionFlags, 0x5003);
  before_ = dev_->Memory();
  testsupport::TheSession().edited.LinFunkt = 2;
  ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
  EXPECT_EQ(passwordPrompts, 0);
  EXPECT_EQ(dev_->Word(mem::FunctionFlags), 0x5203);
}

TEST_F(Transfer, DevicePasswordWordsSurviveASendFromAnOlderImage) {
  StorePassword(*dev_, "SECRET");
  before_ = dev_->Memory();
  // An image left behind by another device must never reach this one.
  for (int j = 0; j < 3; ++j) testsupport::TheSession().image[mem::PasswordWords + j] = 0x1234;
  const MemoryImage expected = ExpectedAfterSend();
  ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
  ExpectMemory(expected);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(dev_->Word(61 + j), before_[61 + j]);
}

using testsupport::TripVariantCase;

class TripVariant : public Transfer, public ::testing::WithParamInterface<TripVariantCase> {};

TEST_P(TripVariant, WarningDecidesWhetherAnythingIsWritten) {
  const TripVariantCase c = GetParam();
  UseDevice(c.variant);
  testsupport::TheSession().options.TripSupport = c.tripSupport;
  popups_.answerYes = c.yes;
  ASSERT_EQ(popups_.warnings.size(), 0u);
  const auto result = transfer::SendConfiguration(testsupport::TheSession());
  ASSERT_EQ(popups_.warnings.size(), 1u);
  EXPECT_EQ(popups_.warnings[0].kind, c.warning);
  EXPECT_EQ(popups_.warnings[0].number, c.warning);
  if (c.yes) {
    EXPECT_EQ(result, transfer::SendResult::Sent);
    EXPECT_EQ(testsupport::TheSession().edited.TripType, 0);
    EXPECT_EQ(testsupport::TheSession().options.TripSupport, 1 - c.tripSupport);
    EXPECT_EQ(Writes(), 47);
    ExpectMemory(ExpectedAfterSend());
  } else {
    EXPECT_EQ(result, transfer::SendResult::Aborted);
    EXPECT_EQ(testsupport::TheSession().edited.TripType, 2);
    EXPECT_EQ(testsupport::TheSession().options.TripSupport, c.tripSupport);
    EXPECT_EQ(Writes(), 0);
    ExpectMemory(before_);
  }
  EXPECT_EQ(testsupport::TheSession().link.CommPortOpen, 0);
  EXPECT_EQ(popups_.opened, popups_.closed);
}

INSTANTIATE_TEST_SUITE_P(Warnings, TripVariant, ::testing::ValuesIn(testsupport::kTripVariantCases),
                         [](const auto& row) { return std::string(row.param.name); });

using testsupport::LimitCase;

class Limits : public Transfer, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(Limits, ConflictRaisesItsMessageAndWritesNothing) {
  const LimitCase c = GetParam();
  UseDevice(c.variant);
  testsupport::TheSession().options.Inp100mA = c.inp100mA;
  testsupport::TheSession().edited = testsupport::Configured(c, testsupport::TheSession().edited);
  EXPECT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Aborted);
  ASSERT_EQ(popups_.errors.size(), 1u);
  EXPECT_EQ(popups_.errors[0].kind, c.kind);
  EXPECT_EQ(popups_.errors[0].number, c.number);
  EXPECT_FLOAT_EQ(popups_.errors[0].value, c.value);
  EXPECT_EQ(Writes(), 0);
  EXPECT_EQ(testsupport::TheSession().link.CommPortOpen, 0);
  ExpectMemory(before_);
}

INSTANTIATE_TEST_SUITE_P(Send, Limits, ::testing::ValuesIn(testsupport::Conflicts()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Transfer, ExDevicePassesThirtyVolts) {
  UseDevice("QD517-1,ex");
  testsupport::TheSession().edited.MeasTask = 1;
  testsupport::TheSession().edited.InpUnit = 1;
  testsupport::TheSession().edited.MinInp = 0;
  testsupport::TheSession().edited.MaxInp = 30;
  EXPECT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
  EXPECT_TRUE(popups_.errors.empty());
}

// ---- password ------------------------------------------------------------------

class Password : public Transfer {
 protected:
  void Protect(const char* stored, uint16_t flags) {
    StorePassword(*dev_, stored);
    dev_->SetWord(mem::FunctionFlags, flags);
    before_ = dev_->Memory();
  }
};

TEST_F(Password, ProtectedDeviceAsksAndAcceptsMixedCase) {
  Protect("SECRET", 0x1000);
  typedPassword = "SeCrEt  ";
  const MemoryImage expected = ExpectedAfterSend();
  EXPECT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
  EXPECT_EQ(passwordPrompts, 1);
  ExpectMemory(expected);
}

TEST_F(Password, OnlyTheFirstEightCharactersCount) {
  Protect("ABCDEFGH", 0x1000);
  typedPassword = "abcdefghXY";
  EXPECT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
}

TEST_F(Password, WrongOrCancelledEntryWritesNothing) {
  Protect("SECRET", 0x1000);
  typedPassword = "SECRES";
  EXPECT_EQ(transfer::SendConfiguration(testsupport::TheSession()),
            transfer::SendResult::NotStarted);
  ASSERT_EQ(popups_.errors.size(), 1u);
  EXPECT_EQ(popups_.errors[0].kind, 9);
  EXPECT_EQ(popups_.errors[0].number, 14);
  cancelPassword = true;
  EXPECT_EQ(transfer::SendConfiguration(testsupport::TheSession()),
            transfer::SendResult::NotStarted);
  EXPECT_EQ(popups_.errors.size(), 1u);  // a cancel says nothing
  EXPECT_EQ(Writes(), 0);
  EXPECT_EQ(testsupport::TheSession().link.CommPortOpen, 0);
  ExpectMemory(before_);
}

TEST_F(Password, CommandsAlwaysAskAndWriteOnlyTheirWords) {
  Protect("OLDPASS", 0x0000);  // protection off: the commands still ask
  typedPassword = "oldpass";
  EXPECT_EQ(password::SetProtection(testsupport::TheSession(), 1), 1);
  EXPECT_EQ(passwordPrompts, 1);
  MemoryImage expected = before_;
  expected[125] = 0x1000;
  ExpectMemory(expected);
  EXPECT_EQ(Writes(), 1);

  typedNew1 = "newpass";
  typedNew2 = "NEWPASS";
  EXPECT_EQ(password::ChangePassword(testsupport::TheSession()), 1);
  EXPECT_EQ(Writes(), 1 + 3);
  const auto words = PasswordWords("NEWPASS");
  for (int j = 0; j < 3; ++j) expected[61 + j] = words[j];
  ExpectMemory(expected);
  before_ = dev_->Memory();

  typedPassword = "NEWPASS";
  typedNew1 = "one";
  typedNew2 = "two";
  EXPECT_EQ(password::ChangePassword(testsupport::TheSession()), 0);
  ASSERT_FALSE(popups_.errors.empty());
  EXPECT_EQ(popups_.errors.back().number, 15);
  // The image still holds the stored password, not the mismatched entry.
  EXPECT_EQ(testsupport::TheSession().image[61], before_[61]);
  ExpectMemory(before_);
  // A change that went through keeps no record of itself.
  EXPECT_FALSE(std::filesystem::exists(dir_ / password::change_record::kFileName));
}

// Each session asks its own technician: a password typed for one session
// opens nothing for another, and a session without prompts (a program that
// installed none) is refused as if cancelled, without asking anybody.
TEST_F(Password, EachSessionAsksThroughItsOwnPrompts) {
  Protect("SECRET", 0x1000);
  typedPassword = "SECRET";
  model::Session silent;
  silent.link.ports = testsupport::TheSession().link.ports;    // the same settings' port table
  silent.link.popups = testsupport::TheSession().link.popups;  // the test's recorder
  EXPECT_EQ(password::SetProtection(silent, 0), 0);
  EXPECT_EQ(passwordPrompts, 0);
  EXPECT_EQ(popups_.errors.size(), 0u);  // a cancel says nothing

  int wrongAsked = 0;
  model::Session other;
  other.link.ports = testsupport::TheSession().link.ports;
  other.link.popups = testsupport::TheSession().link.popups;  // the test's recorder
  other.passwordPrompts.askPassword = [&wrongAsked](char* text, int size) {
    ++wrongAsked;
    std::snprintf(text, static_cast<size_t>(size), "%s", "GUESS");
    return 1;
  };
  EXPECT_EQ(password::SetProtection(other, 0), 0);
  EXPECT_EQ(wrongAsked, 1);
  EXPECT_EQ(passwordPrompts, 0);
  ASSERT_EQ(popups_.errors.size(), 1u);
  EXPECT_EQ(popups_.errors[0].number, 14);
  ExpectMemory(before_);

  EXPECT_EQ(password::SetProtection(testsupport::TheSession(), 0), 1);
  EXPECT_EQ(passwordPrompts, 1);
  EXPECT_EQ(wrongAsked, 1);
  EXPECT_EQ(dev_->Word(mem::FunctionFlags) & mem::kPasswordOn, 0);
}

// ---- a password change cut off in the middle -------------------------------

constexpr const char* kOld = "OLD12345";
constexpr const char* kNew = "NEW67890";

class CutChange : public Password {
 protected:
  void TearDown() override {
    Reconnect();
    runtime::SetUserConfigDir(userConfig_);
    Password::TearDown();
  }
  void CutAfter(int stored) { testsupport::CutPasswordWrite(*dev_, stored); }
  void Reconnect() { testsupport::Reconnect(*dev_); }
  // The first `newWords` words of the new password, the rest of the old.
  static MemoryImage Mixed(MemoryImage m, int newWords) {
    const auto o = PasswordWords(kOld), n = PasswordWords(kNew);
    for (int j = 0; j < 3; ++j) m[61 + j] = j < newWords ? n[j] : o[j];
    return m;
  }
  std::vector<int> Messages() const {
    std::vector<int> n;
    for (const auto& e : popups_.errors) n.push_back(e.number);
    return n;
  }
  std::filesystem::path Record() const { return dir_ / password::change_record::kFileName; }
  static bool ReadFileText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return static_cast<bool>(in);
  }

  // Changes kOld to kNew on a device that stops after `stored` words (and
  // with replyLost, before the reply to the last of them).
  void Interrupt(int stored, bool replyLost = false) {
    Interrupt(kOld, kNew, stored, replyLost);
    ExpectMemory(Mixed(before_, stored));
  }
  void Interrupt(const char* from, const char* to, int stored, bool replyLost = false) {
    Protect(from, 0x0000);
    typedPassword = from;
    typedNew1 = typedNew2 = to;
    testsupport::CutPasswordWrite(*dev_, stored, replyLost);
    EXPECT_EQ(password::ChangePassword(testsupport::TheSession()), 0);
    // Said as it is: part of the new password may be in the device.
    EXPECT_EQ(Messages(), std::vector<int>{24});
    Reconnect();
    popups_.errors.clear();
  }
  // The device's words as a password command leaves them with typed.
  int Activate(const char* typed) {
    popups_.errors.clear();
    typedPassword = typed;
    return password::SetProtection(testsupport::TheSession(), 1);
  }
  // The words of the record file, rewritten by edit.
  void EditRecord(const std::function<void(runtime::Ini&)>& edit) {
    runtime::Ini ini;
    ASSERT_TRUE(ini.ReadFile(Record().string()));
    edit(ini);
    ASSERT_TRUE(ini.WriteFile(Record().string()));
  }

  std::string userConfig_ = runtime::UserConfigDir();
};

TEST_F(CutChange, EveryCutLeavesAMixNeitherPasswordMatches) {
  const auto o = PasswordWords(kOld), n = PasswordWords(kNew);
  for (int j = 0; j < 3; ++j) ASSERT_NE(o[j], n[j]) << "the test needs words that differ";
}

struct Resume {
  const char* name;
  int stored;         // words the device took before it fell silent
  const char* typed;  // at the next password command
  bool finished;
};
void PrintTo(const Resume& c, std::ostream* os) {
  *os << c.name;
}

class Resumes : public CutChange, public ::testing::WithParamInterface<Resume> {};

// The next command with the old or the new password finishes the change,
// says so and goes on; any other password is refused and leaves the mix.
TEST_P(Resumes, TheOldOrTheNewPasswordFinishesTheChange) {
  const Resume& c = GetParam();
  Interrupt(c.stored);
  ASSERT_TRUE(std::filesystem::exists(Record()));
  const MemoryImage mixed = dev_->Memory();
  typedPassword = c.typed;
  const long writes = Writes();
  EXPECT_EQ(password::SetProtection(testsupport::TheSession(), 1), c.finished ? 1 : 0);
  if (c.finished) {
    EXPECT_EQ(Messages(), std::vector<int>{23});
    MemoryImage expected = Mixed(before_, 3);
    expected[125] = 0x1000;  // the command went on as usual
    ExpectMemory(expected);
    EXPECT_FALSE(std::filesystem::exists(Record()));
  } else {
    EXPECT_EQ(Messages(), std::vector<int>{14});
    EXPECT_EQ(Writes(), writes);
    ExpectMemory(mixed);
    EXPECT_TRUE(std::filesystem::exists(Record()));
  }
}

INSTANTIATE_TEST_SUITE_P(Cut, Resumes,
                         ::testing::Values(Resume{"OneWordOld", 1, "old12345", true},
                                           Resume{"OneWordNew", 1, "NEW67890", true},
                                           Resume{"TwoWordsOld", 2, "Old12345", true},
                                           Resume{"TwoWordsNew", 2, "new67890xy", true},
                                           Resume{"OneWordWrong", 1, "OLD12346", false},
                                           Resume{"TwoWordsWrong", 2, "", false},
                                           Resume{"TwoWordsHalfOldHalfNew", 2, "NEW62345", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// A send to a protected device finishes the change the same way and goes on.
TEST_F(CutChange, AProtectedSendFinishesTheChangeAndSends) {
  Interrupt(1);
  dev_->SetWord(mem::FunctionFlags, 0x1000);
  before_ = Mixed(dev_->Memory(), 3);
  typedPassword = kNew;
  const MemoryImage expected = ExpectedAfterSend();
  EXPECT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
  EXPECT_EQ(Messages(), std::vector<int>{23});
  ExpectMemory(expected);
}

// Without its record a mix stays locked against everything: the program
// never guesses what a device's words once were.
TEST_F(CutChange, WithoutTheRecordAMixAcceptsNoPassword) {
  Interrupt(2);
  const MemoryImage mixed = dev_->Memory();
  std::filesystem::remove(Record());
  for (const char* typed : {kOld, kNew}) {
    popups_.errors.clear();
    typedPassword = typed;
    EXPECT_EQ(password::SetProtection(testsupport::TheSession(), 1), 0) << typed;
    EXPECT_EQ(Messages(), std::vector<int>{14}) << typed;
  }
  ExpectMemory(mixed);
}

// The record of one device's cut change does nothing for another device on
// the port, whatever is typed, and stays for its own device.
TEST_F(CutChange, TheRecordOfAnotherDeviceIsLeftAlone) {
  Interrupt(1);
  const MemoryImage cut = dev_->Memory();
  StorePassword(*dev_, "OTHER");
  const MemoryImage other = dev_->Memory();
  for (const char* typed : {kOld, kNew}) {
    popups_.errors.clear();
    typedPassword = typed;
    EXPECT_EQ(password::SetProtection(testsupport::TheSession(), 1), 0) << typed;
    EXPECT_EQ(Messages(), std::vector<int>{14}) << typed;
  }
  ExpectMemory(other);
  dev_->SetMemory(cut);
  popups_.errors.clear();
  typedPassword = kOld;
  EXPECT_EQ(password::SetProtection(testsupport::TheSession(), 0), 1);
  EXPECT_EQ(Messages(), std::vector<int>{23});
  ExpectMemory(Mixed(cut, 3));
}

// The record holds neither password nor the words they pack into.
TEST_F(CutChange, TheRecordHoldsNoPassword) {
  Interrupt(1);
  std::string text;
  ASSERT_TRUE(ReadFileText(Record(), text));
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  for (const char* secret : {"old12345", "new67890", "12345", "67890"})
    EXPECT_EQ(lower.find(secret), std::string::npos) << secret;
  // The packed words in either byte order (shorter runs of digits turn up
  // in any hash by chance).
  for (const char* password : {kOld, kNew}) {
    std::string wordOrder, byteOrder;
    for (const uint16_t w : PasswordWords(password)) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "%04x", w);
      wordOrder += hex;
      std::snprintf(hex, sizeof hex, "%02x%02x", w & 0xFF, w >> 8);
      byteOrder += hex;
    }
    EXPECT_EQ(lower.find(wordOrder), std::string::npos) << password;
    EXPECT_EQ(lower.find(byteOrder), std::string::npos) << password;
  }
}

// A change whose record cannot be kept is not begun.
TEST_F(CutChange, AChangeThatCannotBeKeptWritesNothing) {
  Protect(kOld, 0x0000);
  runtime::SetProgramDir((dir_ / "missing").string());
  runtime::SetUserConfigDir("");
  typedPassword = kOld;
  typedNew1 = typedNew2 = kNew;
  EXPECT_EQ(password::ChangePassword(testsupport::TheSession()), 0);
  EXPECT_EQ(Messages(), std::vector<int>{25});
  EXPECT_EQ(Writes(), 0);
  for (int j = 0; j < 3; ++j)
    EXPECT_EQ(testsupport::TheSession().image[61 + j], before_[61 + j]) << j;
  ExpectMemory(before_);
}

// Every state a cut can leave, the first word written or not, the reply to
// the last word lost or not, is settled by the next command with the old
// and with the new password: finished where the device took any of the new
// words, forgotten where it took none (the old password still counts).
struct Settle {
  const char* name;
  int stored;
  bool replyLost;
  const char* typed;
  int result;                 // of the command
  std::vector<int> messages;  // it shows
  int newWords;               // the device's words afterwards, as in Mixed
};
void PrintTo(const Settle& c, std::ostream* os) {
  *os << c.name;
}
class Settles : public CutChange, public ::testing::WithParamInterface<Settle> {};

TEST_P(Settles, EveryStateIsSettledByTheOldAndByTheNewPassword) {
  const Settle& c = GetParam();
  Interrupt(c.stored, c.replyLost);
  ASSERT_TRUE(std::filesystem::exists(Record()));
  EXPECT_EQ(Activate(c.typed), c.result);
  EXPECT_EQ(Messages(), c.messages);
  MemoryImage expected = Mixed(before_, c.newWords);
  if (c.result == 1) expected[125] = 0x1000;
  ExpectMemory(expected);
  EXPECT_FALSE(std::filesystem::exists(Record()));
  // Settled for good: the password the device holds now works plainly.
  popups_.errors.clear();
  typedPassword = c.newWords == 3 ? kNew : kOld;
  EXPECT_EQ(password::SetProtection(testsupport::TheSession(), 0), 1);
  EXPECT_TRUE(popups_.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Cut, Settles,
                         ::testing::Values(Settle{"NothingWrittenOld", 0, false, kOld, 1, {}, 0},
                                           Settle{"NothingWrittenNew", 0, false, kNew, 0, {14}, 0},
                                           Settle{"FirstReplyLostOld", 1, true, kOld, 1, {23}, 3},
                                           Settle{"FirstReplyLostNew", 1, true, kNew, 1, {23}, 3},
                                           Settle{"OneWordOld", 1, false, kOld, 1, {23}, 3},
                                           Settle{"TwoWordsNew", 2, false, kNew, 1, {23}, 3},
                                           Settle{"LastReplyLostOld", 3, true, kOld, 1, {23}, 3},
                                           Settle{"LastReplyLostNew", 3, true, kNew, 1, {23}, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

// A cut that leaves the device's words as they were is no cut: a change
// from OLDPASS1 to OLDXYZ99 cut after the first word (the same in both)
// leaves OLDPASS1, and OLDXYZ99 must open neither that device nor another
// one that holds OLDPASS1.
TEST_F(CutChange, ACutThatLeftTheOldWordsFinishesNothing) {
  Interrupt("OLDPASS1", "OLDXYZ99", 1);
  const auto oldWords = PasswordWords("OLDPASS1");
  ASSERT_EQ(oldWords[0], PasswordWords("OLDXYZ99")[0]) << "the test needs a first word alike";
  const MemoryImage a = dev_->Memory();
  for (int j = 0; j < 3; ++j) ASSERT_EQ(a[61 + j], oldWords[j]) << j;
  // Device B: never touched, holding OLDPASS1, with a tag of its own.
  MemoryImage b = a;
  b[58] ^= 0x0101;
  for (const MemoryImage& device : {b, a}) {
    dev_->SetMemory(device);
    const long writes = Writes();
    EXPECT_EQ(Activate("OLDXYZ99"), 0);
    EXPECT_EQ(Messages(), std::vector<int>{14});
    EXPECT_EQ(Writes(), writes);
    ExpectMemory(device);
  }
  EXPECT_EQ(Activate("OLDPASS1"), 1);
  EXPECT_TRUE(popups_.errors.empty());
}

// A record acts for the device and the port it was made for only: another
// device in exactly the cut state (its tag or its factory words differ, or
// it is on another port) is neither opened nor written by either password;
// the record then still finishes its own device.
struct Elsewhere {
  const char* name;
  int word;  // of the other device that differs (-1: none)
  int port;  // the other device is on
};
void PrintTo(const Elsewhere& c, std::ostream* os) {
  *os << c.name;
}
class ElsewhereCut : public CutChange, public ::testing::WithParamInterface<Elsewhere> {};

TEST_P(ElsewhereCut, TheRecordActsOnlyForItsDeviceAndPort) {
  const Elsewhere& c = GetParam();
  Interrupt(2);
  const MemoryImage cut = dev_->Memory();
  MemoryImage other = cut;
  if (c.word >= 0) other[static_cast<std::size_t>(c.word)] ^= 0x0001;
  emulator::QD517* own = dev_;
  if (c.port != 1) {
    // Another name for a device of its own.
    testsupport::TheSession().link.ports.SetOverride(c.port, "emu:QD517-1,virtual,fast");
    testsupport::TheSession().link.CommPort = c.port;
    dev_ = runtime::rs232::VirtualDevice(
        c.port, kommun::PortDevice(testsupport::TheSession().link.ports, c.port));
    ASSERT_NE(dev_, nullptr);
    ASSERT_NE(dev_, own);
  }
  dev_->SetMemory(other);
  for (const char* typed : {kOld, kNew}) {
    const long writes = Writes();
    EXPECT_EQ(Activate(typed), 0) << typed;
    EXPECT_EQ(Messages(), std::vector<int>{14}) << typed;
    EXPECT_EQ(Writes(), writes) << typed;
  }
  ExpectMemory(other);
  dev_ = own;
  testsupport::TheSession().link.CommPort = 1;
  dev_->SetMemory(cut);
  EXPECT_EQ(Activate(kNew), 1);
  EXPECT_EQ(Messages(), std::vector<int>{23});
}

INSTANTIATE_TEST_SUITE_P(Cut, ElsewhereCut,
                         ::testing::Values(Elsewhere{"OtherTag", 59, 1},
                                           Elsewhere{"OtherFactoryWords", 19, 1},
                                           Elsewhere{"OtherPort", -1, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

// A record acts for a day after its change began, and not when it claims
// to have begun in the future.
TEST_F(CutChange, ARecordActsForADayOnly) {
  Interrupt(1);
  const MemoryImage cut = dev_->Memory();
  const long long now = static_cast<long long>(std::time(nullptr));
  for (const long long started : {now - 24 * 3600 - 60, now + 3 * 24 * 3600}) {
    EditRecord(
        [&](runtime::Ini& ini) { ini.PutString("Change 1", "started", std::to_string(started)); });
    EXPECT_EQ(Activate(kOld), 0) << started;
    EXPECT_EQ(Messages(), std::vector<int>{14}) << started;
    ExpectMemory(cut);
  }
  EditRecord([&](runtime::Ini& ini) {
    ini.PutString("Change 1", "started", std::to_string(now - 23 * 3600));
  });
  EXPECT_EQ(Activate(kOld), 1);
  EXPECT_EQ(Messages(), std::vector<int>{23});
}

// A new change of a device replaces the record of its earlier one, which
// has nothing left to finish: the device was let in with the password it
// holds (here set meanwhile from elsewhere).
TEST_F(CutChange, ANewChangeOfTheDeviceReplacesItsEarlierRecord) {
  Interrupt(1);
  StorePassword(*dev_, "THIRD");
  testsupport::CutPasswordWrite(*dev_, 1);
  typedPassword = "third";
  typedNew1 = typedNew2 = "FOURTH";
  EXPECT_EQ(password::ChangePassword(testsupport::TheSession()), 0);
  Reconnect();
  runtime::Ini ini;
  ASSERT_TRUE(ini.ReadFile(Record().string()));
  int kept = 0;
  for (int slot = 1; slot <= password::change_record::kMaxKept; ++slot)
    kept += ini.HasSection("Change " + std::to_string(slot)) ? 1 : 0;
  EXPECT_EQ(kept, 1);
  // The one kept is the new change's: FOURTH finishes it.
  EXPECT_EQ(Activate("FOURTH"), 1);
  EXPECT_EQ(Messages(), std::vector<int>{23});
}

// The record may be read by its owner only, and a folder made for it too.
TEST_F(CutChange, TheRecordAndTheFolderMadeForItAreTheOwnersOnly) {
  runtime::SetProgramDir((dir_ / "missing").string());
  const std::filesystem::path config = dir_ / "home" / "config" / "qd500nova";
  runtime::SetUserConfigDir(config.string());
  Interrupt(1);
  struct stat st {};
  ASSERT_EQ(::stat((config / password::change_record::kFileName).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  for (const auto& folder : {config, config.parent_path(), config.parent_path().parent_path()}) {
    ASSERT_EQ(::stat(folder.c_str(), &st), 0) << folder;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
  }
  // A record left readable by an earlier version is closed when rewritten.
  ::chmod((config / password::change_record::kFileName).c_str(), 0644);
  Interrupt(2);
  ASSERT_EQ(::stat((config / password::change_record::kFileName).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A record as the version before the sealed records kept it (salted
// SHA-256 hashes, the new words masked with a hash of the old password)
// still finishes its cut, within its day and on its port, and never one
// that left the old words.
std::string Sha(const char* purpose, const std::string& salt, const std::string& data) {
  const auto d = runtime::Sha256(std::string(purpose) + '\0' + salt + data);
  return {reinterpret_cast<const char*>(d.data()), d.size()};
}
std::string HexOf(const std::string& bytes) {
  std::string out;
  char two[3];
  for (const char c : bytes) {
    std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
    out += two;
  }
  return out;
}
std::string WordBytes(const std::array<uint16_t, 3>& words) {
  std::string out;
  for (const uint16_t w : words) {
    out += static_cast<char>(w >> 8);
    out += static_cast<char>(w & 0xFF);
  }
  return out;
}
void WriteEarlierRecord(const std::filesystem::path& path, const char* from, const char* to,
                        const std::string& port, long long started) {
  const std::string salt = "0123456789abcdef";
  const auto o = PasswordWords(from), n = PasswordWords(to);
  runtime::Ini ini;
  const char* s = "Change 1";
  ini.PutString(s, "started", std::to_string(started));
  ini.PutInt(s, "port", 1);
  ini.PutString(s, "device", port);
  ini.PutString(s, "order", "61 62 63");
  ini.PutString(s, "salt", HexOf(salt));
  ini.PutString(s, "old", HexOf(Sha("old", salt, from)));
  ini.PutString(s, "new", HexOf(Sha("new", salt, to)));
  ini.PutString(s, "words", HexOf(Sha("words", salt, WordBytes(n))));
  ini.PutString(s, "cut1", HexOf(Sha("cut", salt, WordBytes({n[0], o[1], o[2]}))));
  ini.PutString(s, "cut2", HexOf(Sha("cut", salt, WordBytes({n[0], n[1], o[2]}))));
  const std::string key = Sha("seal", salt, from);
  std::string sealed = WordBytes(n);
  for (std::size_t i = 0; i < sealed.size(); ++i) sealed[i] = static_cast<char>(sealed[i] ^ key[i]);
  ini.PutString(s, "sealed", HexOf(sealed));
  ASSERT_TRUE(ini.WriteFile(path.string()));
}

TEST_F(CutChange, ARecordOfTheEarlierFormStillFinishesItsCut) {
  const std::string port = kommun::PortDevice(testsupport::TheSession().link.ports, 1);
  const long long now = static_cast<long long>(std::time(nullptr));
  for (const char* typed : {kOld, kNew}) {
    Protect(kOld, 0x0000);
    dev_->SetMemory(Mixed(dev_->Memory(), 1));
    const MemoryImage cut = dev_->Memory();
    WriteEarlierRecord(Record(), kOld, kNew, "another port", now);
    EXPECT_EQ(Activate(typed), 0) << typed;
    WriteEarlierRecord(Record(), kOld, kNew, port, now - 2 * 24 * 3600);
    EXPECT_EQ(Activate(typed), 0) << typed;
    ExpectMemory(cut);
    WriteEarlierRecord(Record(), kOld, kNew, port, now);
    EXPECT_EQ(Activate(typed), 1) << typed;
    EXPECT_EQ(Messages(), std::vector<int>{23}) << typed;
    MemoryImage expected = Mixed(cut, 3);
    expected[125] = 0x1000;
    ExpectMemory(expected);
    EXPECT_FALSE(std::filesystem::exists(Record()));
  }
  // Its cut after a first word alike left the old words: nothing to finish.
  Protect("OLDPASS1", 0x0000);
  WriteEarlierRecord(Record(), "OLDPASS1", "OLDXYZ99", port, now);
  EXPECT_EQ(Activate("OLDXYZ99"), 0);
  EXPECT_EQ(Messages(), std::vector<int>{14});
  ExpectMemory(before_);
}

}  // namespace

// ---- compare with the device and verify a send ---------------------------------

namespace {

std::vector<int> WordNumbers(const std::vector<files::WordDiff>& diffs) {
  std::vector<int> w;
  for (const auto& d : diffs) w.push_back(d.word);
  return w;
}

TEST_F(Transfer, FreshDeviceCompares) {
  // The device's trip point reads back as 89.99937 %: the same words as the
  // 90 % of the default configuration, so no difference.
  const model::Konfig save = testsupport::TheSession().edited;
  model::Konfig device;
  files::Image words{};
  ASSERT_EQ(transfer::ReadForCompare(testsupport::TheSession(), testsupport::TheSession().edited,
                                     device, words),
            1);
  EXPECT_EQ(testsupport::TheSession().link.CommPortOpen, 0);
  EXPECT_EQ(
      std::memcmp(&save.TripPoint, &testsupport::TheSession().edited.TripPoint, sizeof(float)), 0);
  const auto texts = files::EnglishCompareTexts();
  EXPECT_TRUE(
      files::CompareWithDevice(device, words, testsupport::TheSession().edited, texts).Identical());

  testsupport::TheSession().edited.Hysteresis = 2.5f;
  const auto c = files::CompareWithDevice(device, words, testsupport::TheSession().edited, texts);
  ASSERT_EQ(c.fields.size(), 1u);
  EXPECT_EQ(c.fields[0].name, "Hysteresis");
  EXPECT_EQ(c.fields[0].a, "1.005 %");
  EXPECT_EQ(c.fields[0].b, "2.500 %");
  ASSERT_EQ(WordNumbers(c.words), (std::vector<int>{mem::GrAus}));
  EXPECT_EQ(c.words[0].a, before_[mem::GrAus]);
  ExpectMemory(before_);
  EXPECT_EQ(Writes(), 0);
}

// A table about to be sent is compared with the codes the device holds,
// even when the device has no table in force and a receive would not read them.
TEST_F(Transfer, CompareReadsTheTableWordsASendWouldWrite) {
  testsupport::TheSession().edited.LinFunkt = 2;
  model::Konfig device;
  files::Image words{};
  ASSERT_EQ(transfer::ReadForCompare(testsupport::TheSession(), testsupport::TheSession().edited,
                                     device, words),
            1);
  EXPECT_EQ(Reads(), 4 + 1 + 40 + 7 + 57);
  const auto c = files::CompareWithDevice(device, words, testsupport::TheSession().edited,
                                          files::EnglishCompareTexts());
  const auto w = WordNumbers(c.words);
  EXPECT_NE(std::find(w.begin(), w.end(), mem::LinCodes + 56), w.end());
  for (const auto& d : c.words) EXPECT_EQ(d.a, before_[static_cast<size_t>(d.word)]) << d.word;
}

TEST_F(Transfer, VerifyPassesOnADeviceThatTakesEveryWrite) {
  const char* variants[] = {"QD517-1", "QD517-0,1.5mA"};
  for (const char* variant : variants) {
    SCOPED_TRACE(variant);
    UseDevice(variant);
    testsupport::TheSession().options.TripSupport = std::string(variant) == "QD517-1" ? 1 : 0;
    testsupport::TheSession().options.Inp100mA =
        std::string(variant).find("1.5mA") == std::string::npos ? 1 : 0;
    files::InitNeueDatei(testsupport::TheSession());
    testsupport::TheSession().edited.LinFunkt = 3;
    StorePassword(*dev_, "SECRET");
    ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
    std::vector<files::WordDiff> diffs{{1, 2, 3}};
    const long readsBefore = Reads();
    EXPECT_EQ(transfer::VerifySend(testsupport::TheSession(), diffs),
              transfer::VerifyResult::Verified);
    EXPECT_TRUE(diffs.empty());
    EXPECT_EQ(Reads() - readsBefore, 97 + 7);
    EXPECT_EQ(testsupport::TheSession().link.CommPortOpen, 0);
  }
}

TEST_F(Transfer, VerifyCatchesAWriteTheDeviceIgnored) {
  testsupport::TheSession().edited.TripPoint = 80.0f;
  dev_->IgnoreNextWrite(mem::GrEin);
  ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()),
            transfer::SendResult::Sent);  // every reply was good
  std::vector<files::WordDiff> diffs;
  EXPECT_EQ(transfer::VerifySend(testsupport::TheSession(), diffs),
            transfer::VerifyResult::Differs);
  ASSERT_EQ(WordNumbers(diffs), (std::vector<int>{mem::GrEin}));
  EXPECT_EQ(diffs[0].a, before_[mem::GrEin]);              // what the device kept
  EXPECT_EQ(diffs[0].b, ExpectedAfterSend()[mem::GrEin]);  // what was sent
  EXPECT_NE(diffs[0].a, diffs[0].b);
}

TEST_F(Transfer, VerifyReportsAFailedReadBack) {
  ASSERT_EQ(transfer::SendConfiguration(testsupport::TheSession()), transfer::SendResult::Sent);
  dev_->SetSilent(true);
  std::vector<files::WordDiff> diffs;
  EXPECT_EQ(transfer::VerifySend(testsupport::TheSession(), diffs),
            transfer::VerifyResult::ReadFailed);
  dev_->SetSilent(false);
  EXPECT_TRUE(diffs.empty());
  EXPECT_FALSE(popups_.errors.empty());
  EXPECT_EQ(testsupport::TheSession().link.CommPortOpen, 0);
  EXPECT_EQ(popups_.opened, popups_.closed);
}

}  // namespace
