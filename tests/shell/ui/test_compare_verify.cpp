// Compare and verify through the menu: the compare window with what differs
// between Save and the device or a file, and the send that reads back what
// it wrote, against a device that takes every write and one that loses one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "files/configfile.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/session.h"
#include "runtime/clock.h"
#include "runtime/status.h"
#include "runtime/texts_en.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "support/session.h"
#include "support/xfer_fixture.h"

using namespace ids;

namespace xfertest {
namespace {

namespace mem = model::mem;
namespace ui = runtime::ui;
using Row = std::vector<std::string>;
using emulator::MemoryImage;

const auto kLines =
    ::testing::Values(Line::InProcess, Line::Pty, Line::Ser2net, Line::Ser2netRfc2217);

// Runs each test over the line given as its parameter and looks up the compare window among the
// popups recorded in seen_.
class CompareVerify : public XferTest, public ::testing::WithParamInterface<Line> {
 protected:
  Line L() const { return GetParam(); }
  // The compare window the last command showed.
  const Seen& Window() {
    // Static, because a reference to it is returned. ADD_FAILURE does not leave the test, so
    // callers go on with an empty record.
    static const Seen none;
    for (const auto& s : seen_)
      if (s.popup == "COMPARE") return s;
    ADD_FAILURE() << "no compare window";
    return none;
  }
  // True only if one row matches in every cell; its position does not matter.
  bool HasRow(const std::vector<Row>& rows, const Row& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
  }
};

std::string Hex(uint16_t w) {
  // Seven bytes are used: 0x, four digits and the terminator. Word 26 would give 0x001A.
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(w));
  return text;
}

TEST_P(CompareVerify, CompareWithDeviceShowsIdenticalThenTheChangedField) {
  const MemoryImage factory = Factory("QD517-1");
  UseDevice(L(), factory);
  const model::Konfig before = testsupport::TheSession().edited;
  Choose(MENUBAR_COMPARE_DEVICE, {{"COMPARE", COMPARE_CLOSE}});
  EXPECT_EQ(Window().summary, "Identical: no field and no device word differs.");
  EXPECT_EQ(Window().title, "Compare with the device");
  ASSERT_EQ(Window().fields.size(), 1u);  // the head row alone
  EXPECT_EQ(Window().fields[0], (Row{"Field", "Device", "Main panel"}));
  EXPECT_EQ(Window().words.size(), 1u);

  testsupport::TheSession().edited.TripPoint = 80.0f;
  Choose(MENUBAR_COMPARE_DEVICE, {{"COMPARE", COMPARE_CLOSE}});
  const Seen w = Window();
  EXPECT_EQ(w.summary.rfind("The highlighted values differ.", 0), 0u);
  EXPECT_EQ(w.fields.size(), 2u);
  EXPECT_TRUE(HasRow(w.fields, {"Trip point", "89.999 %", "80.000 %"}));
  EXPECT_EQ(w.words.size(), 3u);
  EXPECT_EQ(w.words.at(1).at(0), "26");
  EXPECT_EQ(w.words.at(1).at(1), Hex(factory[mem::GrEin]));
  EXPECT_EQ(w.words.at(2).at(0), "27");
  // Nothing written, Save as it was besides the change made here.
  ExpectCount('W', 0);
  ExpectMemory(factory);
  EXPECT_EQ(testsupport::TheSession().edited.TripPoint, 80.0f);
  EXPECT_EQ(testsupport::TheSession().edited.Hysteresis, before.Hysteresis);
  ExpectClosedDown();
}

TEST_P(CompareVerify, CompareWithFileShowsATableEntry) {
  UseDevice(L(), Factory("QD517-1"));
  model::Konfig other = testsupport::TheSession().edited;
  other.LinFunkt = 1;
  testsupport::TheSession().edited.LinFunkt = 1;
  other.LinTable[20] = 50.0f;
  files::Titles titles;
  for (int i = 0; i < files::kTitleCount; ++i)
    titles[static_cast<size_t>(i)] = runtime::texts_en::kFileColumnTitle[i];
  const std::string path = dir_.filePath("other.qd5").toStdString();
  ASSERT_EQ(files::StoreConfig(path, false, testsupport::TheSession().edited, 1, titles, "50 Hz",
                               runtime::Now()),
            files::FileResult::Ok);
  ASSERT_EQ(files::StoreConfig(path, true, other, 1, titles, "50 Hz", runtime::Now()),
            files::FileResult::Ok);
  std::string asked;
  ui::SetFileSelectAnswerer([&](const ui::FileSelectRequest& r) {
    asked = r.title;
    return path;
  });
  Choose(MENUBAR_COMPARE_FILE, {{"CONFIGLIST", 1}, {"COMPARE", COMPARE_CLOSE}});
  ui::SetFileSelectAnswerer(nullptr);
  // Every step says it chooses what to compare with, and the window names
  // the file.
  EXPECT_EQ(asked, "Compare with file");
  ASSERT_FALSE(seen_.empty());
  EXPECT_EQ(seen_[0].title, "Compare with file");
  EXPECT_EQ(seen_[0].summary,
            "Choose the configuration to compare with: double-click its line or press Enter.");
  const Seen w = Window();
  EXPECT_EQ(w.title, "Compare with a file \u2013 other.qd5");
  EXPECT_EQ(w.fields.at(0), (Row{"Field", "File", "Main panel"}));
  EXPECT_EQ(w.fields.size(), 2u);
  EXPECT_TRUE(HasRow(w.fields, {"Characteristic 34 %", "50.000 %", "34.000 %"}));
  ASSERT_EQ(w.words.size(), 2u);
  EXPECT_EQ(w.words[1][0], std::to_string(mem::LinCodes + 20));
  ExpectCount('R', 0);  // a file compare leaves the device alone
}

TEST_P(CompareVerify, SendAndVerifyOnACleanDeviceSaysVerified) {
  UseDevice(L(), Factory("QD517-1"));
  testsupport::TheSession().edited.TripPoint = 75.0f;
  Choose(MENUBAR_SEND_VERIFY);
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(runtime::CurrentStatus().message,
            "Configuration sent to the device on COM1 and verified: every word reads back as sent");
  ExpectCount('R', 1 + 4 + 3 + 40 + 7);  // password flags, limits, password words; the read-back
  ExpectMemory(ExpectedAfterSend(testsupport::TheSession().edited, Factory("QD517-1")));
  ExpectClosedDown();
}

TEST_P(CompareVerify, SendAndVerifyCatchesAWriteTheDeviceIgnored) {
  const MemoryImage factory = Factory("QD517-1");
  UseDevice(L(), factory);
  if (L() != Line::InProcess) {
    ASSERT_TRUE(tool_->Command("ignorewrite 26"));
  } else {
    dev_->IgnoreNextWrite(mem::GrEin);
  }
  testsupport::TheSession().edited.TripPoint = 75.0f;
  Choose(MENUBAR_SEND_VERIFY, {{"COMPARE", COMPARE_CLOSE}});
  const Seen w = Window();
  EXPECT_EQ(w.title, "Send and verify");
  EXPECT_FALSE(w.fieldsShown);
  EXPECT_EQ(w.summary.rfind("These words read back otherwise", 0), 0u);
  ASSERT_EQ(w.words.size(), 2u);
  EXPECT_EQ(w.words[0], (Row{"Word", "Device", "Sent"}));
  const MemoryImage sent = ExpectedAfterSend(testsupport::TheSession().edited, factory);
  EXPECT_EQ(w.words[1], (Row{"26", Hex(factory[mem::GrEin]), Hex(sent[mem::GrEin])}));
  EXPECT_EQ(runtime::CurrentStatus().message,
            "Configuration sent to the device on COM1, but the check of what it holds failed");
  ExpectClosedDown();
}

// The name generator puts the line's name into each test name, so a failure tells which line it
// came from.
INSTANTIATE_TEST_SUITE_P(Lines, CompareVerify, kLines,
                         [](const ::testing::TestParamInfo<Line>& p) { return LineName(p.param); });

}  // namespace
}  // namespace xfertest
