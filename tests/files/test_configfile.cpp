#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstring>

#include "files/configfile.h"
#include "files/support.h"
#include "model/konfig.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/texts_en.h"
#include "support/records.h"
#include "support/session.h"

namespace {

using files::FileResult;
using filestest::FilesTest;
using filestest::ReadFile;
using filestest::WriteFile;

files::Titles English() {
  files::Titles t;
  for (int i = 0; i < files::kTitleCount; ++i)
    t[static_cast<std::size_t>(i)] = runtime::texts_en::kFileColumnTitle[i];
  return t;
}

// 25 titles, each followed by a tab, which is just the number of tabs the header check asks for.
// The line end is left out, so the tests add it themselves. The table values after field 24 all
// stand under the last title.
const std::string kHeader =
    "Tag\tDate\tTime\tDevice type\tDescriptor\tMeasuring task\tMeasuring range begin\t"
    "Measuring range end\tRipple suppression\tResponse time\tOutput type\tOutput range begin\t"
    "Output range end\tZero trim\tSpan trim\tTrip type\tTrip point\tHysteresis\tEnergize delay\t"
    "De-energize delay\tAlarm function\tPower-off behaviour\tCharacteristic function\tInverted\t"
    "Characteristic\t";

// Fields 1 to 24 of the default configuration saved at 05.03.2024 09:07:01.
const std::string kDefaultFields =
    "\t05.03.2024\t09:07:01\tQD517-1\t\t"
    "[mA]\t    4.0000\t   20.0000\t50 Hz\t 0\t"
    "[mA]\t    4.0000\t   20.0000\t    0.0000\t    0.0000\t"
    "2\t   90.0000\t    1.0000\t    0.2000\t    0.2000\t0\t1\t"
    "0\t0\t";

// Builds the default table as text, point i being 2 * i - 6: point 0 gives "  -6.000" and point 56
// gives " 106.000".
std::string LinearTableFields(char separator = '\t') {
  std::string s;
  char buf[32];
  for (int i = 0; i < model::kTablePoints; ++i) {
    std::snprintf(buf, sizeof buf, "%8.3f", 2.0 * i - 6);
    s += buf;
    // In the tab form the last value has its tab too, as in a saved file. With another separator
    // the caller adds the closing tab.
    if (separator == '\t' || i + 1 < model::kTablePoints) s += separator;
  }
  return s;
}

// The text goes through a zeroed buffer, so it is padded with zeros and ends with one even when
// cut at 63 characters. nbytes is the packed size, not the number of characters.
void SetText(unsigned char* packed, const char* text, int nbytes) {
  char work[64] = {};
  std::strncpy(work, text, sizeof work - 1);
  model::PackASCII(packed, work, nbytes, 10);
}

std::string Text(const unsigned char* packed, int nbytes) {
  char text[64] = {};
  model::UnpackASCII(packed, text, nbytes, 10);
  return text;
}

// Numbers are compared with a tolerance of a few float steps, as they have been through decimal
// text. The checks are EXPECT ones, so a single run shows all the fields that differ.
void ExpectSameRecord(const model::Konfig& a, const model::Konfig& b) {
  EXPECT_EQ(a.OutpType, b.OutpType);
  EXPECT_EQ(a.MeasTask, b.MeasTask);
  EXPECT_EQ(a.InpUnit, b.InpUnit);
  EXPECT_FLOAT_EQ(a.MinOutp, b.MinOutp);
  EXPECT_FLOAT_EQ(a.MaxOutp, b.MaxOutp);
  EXPECT_FLOAT_EQ(a.MinInp, b.MinInp);
  EXPECT_FLOAT_EQ(a.MaxInp, b.MaxInp);
  EXPECT_EQ(a.LinFunkt, b.LinFunkt);
  EXPECT_EQ(a.Inversion, b.Inversion);
  EXPECT_FLOAT_EQ(a.EnergDel, b.EnergDel);
  EXPECT_FLOAT_EQ(a.DeenergDel, b.DeenergDel);
  EXPECT_FLOAT_EQ(a.TripPoint, b.TripPoint);
  EXPECT_FLOAT_EQ(a.Hysteresis, b.Hysteresis);
  EXPECT_EQ(a.TripType, b.TripType);
  EXPECT_EQ(a.PowerOff, b.PowerOff);
  EXPECT_EQ(a.AlarmFunction, b.AlarmFunction);
  EXPECT_EQ(a.RespTime, b.RespTime);
  EXPECT_EQ(a.RippleSuppr, b.RippleSuppr);
  // The packed texts are compared over their full size, so the padding behind a short text has to
  // match too.
  EXPECT_EQ(0, std::memcmp(a.Descr, b.Descr, sizeof a.Descr));
  EXPECT_EQ(0, std::memcmp(a.Tag, b.Tag, sizeof a.Tag));
  EXPECT_FLOAT_EQ(a.TrimZero, b.TrimZero);
  EXPECT_FLOAT_EQ(a.TrimSpan, b.TrimSpan);
  for (int i = 0; i < model::kTablePoints; ++i) EXPECT_FLOAT_EQ(a.LinTable[i], b.LinTable[i]) << i;
}

class ConfigFile : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    files::InitNeueDatei(testsupport::TheSession());
  }
  FileResult Store(const std::string& path, bool append, const model::Konfig& r, int trip = 1) {
    return files::StoreConfig(path, append, r, trip, English(),
                              runtime::texts_en::kRipple[r.RippleSuppr ? 1 : 0], kWhen);
  }
  files::LoadedConfig Load(const std::string& path, int index = 0) {
    files::LoadedConfig loaded;
    EXPECT_EQ(files::LoadConfig(path, index, loaded), FileResult::Ok);
    return loaded;
  }
  std::string DataFile(const std::string& lines) {
    const std::string path = Path("data.qd5");
    WriteFile(path, kHeader + "\r\n" + lines);
    return path;
  }
};

TEST_F(ConfigFile, DefaultsGiveTheDefaultConfiguration) {
  const model::Konfig& s = testsupport::TheSession().edited;
  EXPECT_EQ(s.MeasTask, 0);
  EXPECT_FLOAT_EQ(s.MinInp, 4.0f);
  EXPECT_FLOAT_EQ(s.MaxInp, 20.0f);
  EXPECT_EQ(s.TripType, 2);
  EXPECT_FLOAT_EQ(s.LinTable[0], -6.0f);
  EXPECT_FLOAT_EQ(s.LinTable[56], 106.0f);
  EXPECT_EQ(Text(s.Tag, model::kTagBytes), "");
  testsupport::TheSession().options.Inp100mA = 0;
  files::InitNeueDatei(testsupport::TheSession());
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.MinInp, 0.2f);
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.MaxInp, 1.0f);
}

TEST_F(ConfigFile, SavingTheDefaultsWritesHeaderAndLineByteForByte) {
  const std::string path = Path("new.qd5");
  ASSERT_EQ(Store(path, false, testsupport::TheSession().edited), FileResult::Ok);
  EXPECT_EQ(ReadFile(path), kHeader + "\r\n" + kDefaultFields + LinearTableFields() + "\r\n");
  EXPECT_NE(ReadFile(path).find("\t  -6.000\t  -4.000\t"), std::string::npos);
  EXPECT_NE(ReadFile(path).find("\t 104.000\t 106.000\t\r\n"), std::string::npos);
  ASSERT_EQ(Store(path, false, testsupport::TheSession().edited, 0), FileResult::Ok);
  EXPECT_NE(ReadFile(path).find("\tQD517-0\t"), std::string::npos) << "saving replaces the file";
  EXPECT_EQ(ReadFile(path).find("QD517-1"), std::string::npos);
}

TEST_F(ConfigFile, TheDefaultConfigurationComesBackAsItWasSaved) {
  const std::string path = Path("round.qd5");
  ASSERT_EQ(Store(path, false, testsupport::TheSession().edited), FileResult::Ok);
  files::LoadedConfig loaded = Load(path);
  ExpectSameRecord(loaded.record, testsupport::TheSession().edited);
  EXPECT_EQ(loaded.tripSupport, 1);
}

TEST_F(ConfigFile, AFullRecordComesBackWithItsTexts) {
  const model::Konfig r = testsupport::EveryFieldChanged();
  const std::string path = Path("full.qd5");
  ASSERT_EQ(Store(path, false, r), FileResult::Ok);
  EXPECT_NE(ReadFile(path).find("\r\nPT-100\t"), std::string::npos);
  EXPECT_NE(ReadFile(path).find("\t60 Hz\t14\t[V]\t"), std::string::npos);
  ExpectSameRecord(Load(path).record, r);
}

TEST_F(ConfigFile, ALineFeedInATextIsWrittenAsAnApostrophe) {
  model::Konfig r = testsupport::TheSession().edited;
  SetText(r.Descr, "A\nB", model::kDescrBytes);
  EXPECT_EQ(Text(r.Descr, model::kDescrBytes), "A\nB");
  std::string line = files::DataLine(r, 1, "50 Hz", kWhen);
  EXPECT_NE(line.find("\tQD517-1\tA'B\t[mA]\t"), std::string::npos);
  EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST_F(ConfigFile, MillivoltRangesBelowOneVoltComeBackInMillivolts) {
  struct Case {
    float min, max;
    const char* written;
    int unit;
    float loadedMin, loadedMax;
  };
  const Case cases[] = {
      {0.0f, 500.0f, "[V]\t    0.0000\t    0.5000\t", 2, 0.0f, 500.0f},
      {0.0f, 1000.0f, "[V]\t    0.0000\t    1.0000\t", 1, 0.0f, 1.0f},
      {-999.0f, 0.0f, "[V]\t   -0.9990\t    0.0000\t", 2, -999.0f, 0.0f},
  };
  for (const auto& c : cases) {
    model::Konfig r = testsupport::TheSession().edited;
    r.MeasTask = 1;
    r.InpUnit = 2;
    r.MinInp = c.min;
    r.MaxInp = c.max;
    const std::string path = Path("mv.qd5");
    ASSERT_EQ(Store(path, false, r), FileResult::Ok);
    EXPECT_NE(ReadFile(path).find(c.written), std::string::npos) << c.max;
    model::Konfig back = Load(path).record;
    EXPECT_EQ(back.MeasTask, 1);
    EXPECT_EQ(back.InpUnit, c.unit) << c.max;
    EXPECT_FLOAT_EQ(back.MinInp, c.loadedMin);
    EXPECT_FLOAT_EQ(back.MaxInp, c.loadedMax);
  }
}

TEST_F(ConfigFile, ACommaSeparatedTableLoadsLikeTheTabForm) {
  const std::string tabs = Path("data.qd5");
  ASSERT_EQ(Store(tabs, false, testsupport::TheSession().edited), FileResult::Ok);
  const model::Konfig fromTabs = Load(tabs).record;
  const std::string path = DataFile(kDefaultFields + LinearTableFields(',') + "\t\r\n");
  ExpectSameRecord(Load(path).record, fromTabs);
  // Compact values: fewer than 100 characters before the tab still read.
  std::string compact;
  for (int i = 0; i < model::kTablePoints; ++i) compact += std::to_string(i % 10) + ",";
  compact.back() = '\t';
  const model::Konfig r = Load(DataFile(kDefaultFields + compact + "\r\n")).record;
  EXPECT_FLOAT_EQ(r.LinTable[0], 0.0f);
  EXPECT_FLOAT_EQ(r.LinTable[9], 9.0f);
  EXPECT_FLOAT_EQ(r.LinTable[56], 6.0f);
}

// One exact spelling selects the first choice in each field: "[mA]", "50 Hz" and "QD517-1".
// Whatever else stands there, even with just a blank more or a letter in another case, counts as
// the other choice: voltage, 60 Hz and no trip support.
TEST_F(ConfigFile, TheTextFieldsAreComparedExactly) {
  struct Case {
    const char* unit;
    const char* ripple;
    const char* variant;
    int task, ripple1, trip;
  };
  const Case cases[] = {
      {"[mA]", "50 Hz", "QD517-1", 0, 0, 1},
      {"[V]", "60 Hz", "QD517-0", 1, 1, 0},
      {"[mA] ", "50 hz", "qd517-1", 1, 1, 0},
      {"mA", "", "QD517-1 ", 1, 1, 0},
  };
  for (const auto& c : cases) {
    // The range 4 to 20 matters: as volts it is not below 1 V, so InpUnit becomes 1 and can be
    // compared with c.task. With a smaller range it would be 2.
    std::string line = std::string("T\t\t\t") + c.variant + "\t\t" + c.unit + "\t4\t20\t" +
                       c.ripple + "\t0\t" + c.unit + "\t4\t20\t0\t0\t";
    files::LoadedConfig l = files::ParseConfigLine(line);
    EXPECT_EQ(l.record.MeasTask, c.task) << c.unit;
    EXPECT_EQ(l.record.InpUnit, c.task) << c.unit;
    EXPECT_EQ(l.record.OutpType, c.task) << c.unit;
    EXPECT_EQ(l.record.RippleSuppr, c.ripple1) << c.ripple;
    EXPECT_EQ(l.tripSupport, c.trip) << c.variant;
  }
}

// Puts the same text into an integer and a float field, as the two conversions part ways. "1e999"
// is too large for a float and gives 0, while the integer stops at the e and gives 1. "0x1p4"
// gives 0 in both, as hexadecimal is not read.
TEST_F(ConfigFile, NumbersThatAreNoneReadAsZeroAndIntegersSaturate) {
  struct Case {
    const char* text;
    float asFloat;
    int asInt;
  };
  const Case cases[] = {
      {"  12.5xyz", 12.5f, 12},
      {"abc", 0.0f, 0},
      {"", 0.0f, 0},
      {"inf", 0.0f, 0},
      {"-nan", 0.0f, 0},
      {"1e999", 0.0f, 1},
      {"0x1p4", 0.0f, 0},
      {"+7", 7.0f, 7},
      {"-3", -3.0f, -3},
      {"99999999999", 99999997952.0f, 2147483647},
      {"-99999999999999999999999", -1e23f, -2147483647 - 1},
  };
  for (const auto& c : cases) {
    // Fifteen tabs skip fields 1 to 15, so the text lands in field 16 and, after one more tab, in
    // field 17. Field 17 is ended by the end of the line.
    std::string line = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    line += c.text;  // TripType
    line += "\t";
    line += c.text;  // TripPoint
    files::LoadedConfig l = files::ParseConfigLine(line);
    EXPECT_FLOAT_EQ(l.record.TripPoint, c.asFloat) << c.text;
    EXPECT_EQ(l.record.TripType, c.asInt) << c.text;
  }
  // Nine tabs lead to field 10. The response time is held to 0 to 255 instead of wrapping: 300
  // gives 255 and not 44, and -4 gives 0.
  EXPECT_EQ(files::ParseConfigLine("\t\t\t\t\t\t\t\t\t300\t").record.RespTime, 255);
  EXPECT_EQ(files::ParseConfigLine("\t\t\t\t\t\t\t\t\t-4\t").record.RespTime, 0);
}

// The minus sign and the decimal point come after the comma in ASCII, so they stay within a
// number.
TEST_F(ConfigFile, ATableValueEndsAtAnyCharacterUpToTheComma) {
  // Tab, comma, plus sign and control characters end a value; blanks do not.
  const model::Konfig r =
      files::ParseConfigLine(kDefaultFields + " 1 . 5e1\t+7,-2.5\x01" + "3").record;
  EXPECT_FLOAT_EQ(r.LinTable[0], 1.0f) << "the conversion stops at the inner blank";
  // The tab ends value 0 and the plus sign directly after it ends value 1, which is therefore
  // empty and reads as 0. The 7 thus becomes value 2.
  EXPECT_FLOAT_EQ(r.LinTable[1], 0.0f);
  EXPECT_FLOAT_EQ(r.LinTable[2], 7.0f);
  EXPECT_FLOAT_EQ(r.LinTable[3], -2.5f);
  // The control character ended -2.5, and the end of the line ends this last value.
  EXPECT_FLOAT_EQ(r.LinTable[4], 3.0f);
  EXPECT_FLOAT_EQ(r.LinTable[5], 0.0f);
}

TEST_F(ConfigFile, MissingFieldsReadAsEmptyAndTheLineIsNeverOverrun) {
  files::LoadedConfig l = files::ParseConfigLine("ab\t01.01.2000");
  EXPECT_EQ(Text(l.record.Tag, model::kTagBytes), "AB");
  // An empty unit field is not "[mA]", so the task becomes voltage.
  EXPECT_EQ(l.record.MeasTask, 1);
  EXPECT_EQ(l.record.InpUnit, 2) << "0 to 0 V is below 1 V";
  EXPECT_FLOAT_EQ(l.record.MaxOutp, 0.0f);
  EXPECT_EQ(l.record.TripType, 0);
  for (float v : l.record.LinTable) EXPECT_EQ(v, 0.0f);
  // The tag is padded to eight characters and two blanks stand before each further column, so the
  // missing time and device type leave four blanks at the end.
  EXPECT_EQ(files::ListItem(4, "ab\t01.01.2000"), "  4  AB        01.01.2000    ");

  // Table values the line does not reach read as 0.
  std::string line = kDefaultFields;
  for (int i = 0; i < 10; ++i) line += "1.5\t";
  l = files::ParseConfigLine(line);
  EXPECT_FLOAT_EQ(l.record.LinTable[9], 1.5f);
  EXPECT_FLOAT_EQ(l.record.LinTable[10], 0.0f);
}

TEST_F(ConfigFile, TheRestOfALineBeyond999CharactersIsIgnored) {
  // A descriptor field padded so that the table starts near the limit.
  std::string fields = kDefaultFields;
  fields.insert(fields.find("\t[mA]"), std::string(700, 'x'));
  const std::string path = DataFile(fields + LinearTableFields() + "\r\n" + kDefaultFields +
                                    LinearTableFields() + "\r\n");
  const model::Konfig first = Load(path, 0).record;
  EXPECT_FLOAT_EQ(first.TripPoint, 90.0f);
  EXPECT_FLOAT_EQ(first.LinTable[0], -6.0f);
  EXPECT_FLOAT_EQ(first.LinTable[56], 0.0f);
  ExpectSameRecord(Load(path, 1).record, testsupport::TheSession().edited);
}

// The first character is never counted, even when it is a tab. So 25 tabs alone count as 24 and
// fail, while 26 tabs, or a letter and 25 tabs, pass.
TEST_F(ConfigFile, TheHeaderNeeds25TabsAfterItsFirstCharacter) {
  const std::string path = Path("h.qd5");
  struct Case {
    std::string header;
    FileResult result;
  };
  const Case cases[] = {
      {std::string(24, '\t'), FileResult::BadHeader},
      {"x" + std::string(24, '\t'), FileResult::BadHeader},
      {std::string(25, '\t'), FileResult::BadHeader},
      {"x" + std::string(25, '\t'), FileResult::Ok},
      {std::string(26, '\t'), FileResult::Ok},
      {"", FileResult::BadHeader},
  };
  for (const auto& c : cases) {
    WriteFile(path, c.header + "\r\n" + kDefaultFields + LinearTableFields() + "\r\n");
    files::LoadedConfig l;
    EXPECT_EQ(files::LoadConfig(path, 0, l), c.result) << c.header.size();
  }
  WriteFile(path, "");
  // The entry shows that a refused file leaves the caller's list as it was.
  std::vector<std::string> items{"kept"};
  EXPECT_EQ(files::ListConfigs(path, items), FileResult::BadHeader);
  EXPECT_EQ(items, std::vector<std::string>{"kept"});
}

TEST_F(ConfigFile, FailuresNameTheirMessages) {
  files::LoadedConfig l;
  l.record.TripType = 77;
  const FileResult open = files::LoadConfig(Path("missing.qd5"), 0, l);
  EXPECT_EQ(open, FileResult::CannotOpen);
  WriteFile(Path("bad.qd5"), std::string(24, '\t') + "x\r\n");
  const FileResult header = files::LoadConfig(Path("bad.qd5"), 0, l);
  EXPECT_EQ(header, FileResult::BadHeader);
  EXPECT_EQ(l.record.TripType, 77) << "nothing is changed";
  files::ReportFailure(testsupport::TheSession().link.popups, open);
  files::ReportFailure(testsupport::TheSession().link.popups, header);
  files::ReportFailure(testsupport::TheSession().link.popups, FileResult::Ok);
  ASSERT_EQ(popups_.errors.size(), 2u);
  EXPECT_EQ(popups_.errors[0].kind, 6);
  EXPECT_EQ(popups_.errors[0].number, 11);
  EXPECT_EQ(popups_.errors[1].kind, 8);
  EXPECT_EQ(popups_.errors[1].number, 13);
}

TEST_F(ConfigFile, SaveAppendListAndLoadTheSecond) {
  const std::string path = Path("two.qd5");
  model::Konfig first = testsupport::TheSession().edited;
  SetText(first.Tag, "first", model::kTagBytes);
  model::Konfig second = testsupport::TheSession().edited;
  SetText(second.Tag, "Zweit", model::kTagBytes);
  second.TripPoint = 42.5f;
  ASSERT_EQ(Store(path, false, first), FileResult::Ok);
  ASSERT_EQ(Store(path, true, second, 0), FileResult::Ok);
  const std::string bytes = ReadFile(path);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3);

  std::vector<std::string> items;
  ASSERT_EQ(files::ListConfigs(path, items), FileResult::Ok);
  EXPECT_EQ(items, (std::vector<std::string>{"  1  FIRST     05.03.2024  09:07:01  QD517-1",
                                             "  2  ZWEIT     05.03.2024  09:07:01  QD517-0"}));
  files::LoadedConfig loaded = Load(path, 1);
  ExpectSameRecord(loaded.record, second);
  EXPECT_EQ(loaded.tripSupport, 0);
  EXPECT_EQ(files::LoadConfig(path, 2, loaded), FileResult::NoSuchItem);
  EXPECT_EQ(files::LoadConfig(path, -1, loaded), FileResult::NoSuchItem);
}

TEST_F(ConfigFile, TheListShowsTheTagAsTheRecordWouldStoreIt) {
  // The tag is shown as packing leaves it: cut to "ab`{long", in upper case, the backquote as a
  // blank and the brace as a semicolon. The other columns are shown as they stand in the file.
  EXPECT_EQ(files::ListItem(12, "ab`{longer than eight\td\tt\tv\t"), " 12  AB ;LONG  d  t  v");
  // The 16 blanks are two before the tag, eight for the empty tag and two before each of the three
  // empty columns.
  EXPECT_EQ(files::ListItem(100, "\t\t\t\t"), "100" + std::string(16, ' '));
}

// The empty lines and the one with just a blank and a tab are left out of the numbering. Listing
// and loading must agree on this, or choosing an entry would load another one. The default line
// begins with an empty tag, so an x put before it becomes the tag.
TEST_F(ConfigFile, BlankLinesAreNoConfigurations) {
  const std::string line = kDefaultFields + LinearTableFields();
  const std::string path = DataFile("\r\n" + line + "\r\n \t\r\n" + "x" + line + "\r\n\r\n");
  std::vector<std::string> items;
  ASSERT_EQ(files::ListConfigs(path, items), FileResult::Ok);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].substr(0, 13), "  2  X       ");
  EXPECT_EQ(Text(Load(path, 1).record.Tag, model::kTagBytes), "X");
}

TEST_F(ConfigFile, LoadingChangesNoOptionUntilTheVariantIsUsed) {
  const std::string path = Path("v.qd5");
  ASSERT_EQ(Store(path, false, testsupport::TheSession().edited, 0), FileResult::Ok);
  files::LoadedConfig loaded = Load(path);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 1);
  EXPECT_FALSE(std::filesystem::exists(Path("qd500.ini")));
  files::UseLoadedVariant(testsupport::TheSession(), loaded.tripSupport);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 0);
  EXPECT_NE(ReadFile(Path("qd500.ini")).find("Trip point = 0\r\n"), std::string::npos);
}

// A record a receive can give (a device holding response time 200 and
// function 6) is saved as it is and stays readable; loading holds its coded
// fields to settings and says so, and keeps the table the file holds.
TEST_F(ConfigFile, CodedFieldsNoSettingHasAreHeldWhenLoaded) {
  model::Konfig odd = testsupport::TheSession().edited;
  odd.RespTime = 200;
  odd.LinFunkt = 6;
  odd.TripType = 7;
  for (int i = 0; i < model::kTablePoints; ++i) odd.LinTable[i] = 0.5f * static_cast<float>(i);
  const std::string path = Path("odd.qd5");
  ASSERT_EQ(Store(path, false, odd), FileResult::Ok);
  ASSERT_EQ(Store(path, true, testsupport::TheSession().edited), FileResult::Ok);
  EXPECT_NE(ReadFile(path).find("\t200\t[mA]\t"), std::string::npos);

  const files::LoadedConfig held = Load(path, 0);
  EXPECT_TRUE(held.held);
  EXPECT_EQ(held.record.RespTime, 14);
  EXPECT_EQ(held.record.LinFunkt, model::kLinFunktUser);
  EXPECT_EQ(held.record.TripType, model::kTripTypeNone);
  EXPECT_FLOAT_EQ(held.record.LinTable[56], 28.0f);
  // Parsing alone keeps the numbers; the hold is the loader's.
  const std::string text = ReadFile(path);
  const std::size_t first = text.find("\r\n") + 2;
  const files::LoadedConfig parsed =
      files::ParseConfigLine(text.substr(first, text.find("\r\n", first) - first));
  EXPECT_EQ(parsed.record.RespTime, 200);
  EXPECT_FALSE(parsed.held);

  const files::LoadedConfig plain = Load(path, 1);
  EXPECT_FALSE(plain.held);
  ExpectSameRecord(plain.record, testsupport::TheSession().edited);
}

// ---- appending: only ever adds to the end ------------------------------------

TEST_F(ConfigFile, AppendingToAMissingOrEmptyFileWritesTheHeaderFirst) {
  const std::string expected = kHeader + "\r\n" + kDefaultFields + LinearTableFields() + "\r\n";
  ASSERT_EQ(Store(Path("missing.qd5"), true, testsupport::TheSession().edited), FileResult::Ok);
  EXPECT_EQ(ReadFile(Path("missing.qd5")), expected);
  WriteFile(Path("empty.qd5"), "");
  ASSERT_EQ(Store(Path("empty.qd5"), true, testsupport::TheSession().edited), FileResult::Ok);
  EXPECT_EQ(ReadFile(Path("empty.qd5")), expected);
}

TEST_F(ConfigFile, AppendingNeverChangesWhatTheFileHolds) {
  const std::string path = Path("keep.qd5");
  const std::string old = kHeader + "\r\nhand-made line\twithout its end";
  WriteFile(path, old);
  ASSERT_EQ(Store(path, true, testsupport::TheSession().edited), FileResult::Ok);
  const std::string bytes = ReadFile(path);
  EXPECT_EQ(bytes, old + "\r\n" + kDefaultFields + LinearTableFields() + "\r\n")
      << "a last line without its end is ended first";
  std::vector<std::string> items;
  ASSERT_EQ(files::ListConfigs(path, items), FileResult::Ok);
  EXPECT_EQ(items.size(), 2u);

  const std::string lfOnly = kHeader + "\nline\n";
  WriteFile(path, lfOnly);
  ASSERT_EQ(Store(path, true, testsupport::TheSession().edited), FileResult::Ok);
  EXPECT_EQ(ReadFile(path).substr(0, lfOnly.size()), lfOnly);
  EXPECT_EQ(ReadFile(path).substr(lfOnly.size()), kDefaultFields + LinearTableFields() + "\r\n");
}

TEST_F(ConfigFile, AFailedAppendLeavesTheFileAsItWas) {
  const std::string path = Path("full.qd5");
  const std::string old = kHeader + "\r\n" + kDefaultFields + LinearTableFields() + "\r\n";
  WriteFile(path, old);
  // The file may grow by a few bytes only: the write of the line fails.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = old.size() + 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileResult r = Store(path, true, testsupport::TheSession().edited);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(r, FileResult::CannotOpen);
  EXPECT_EQ(ReadFile(path), old);
}

TEST_F(ConfigFile, ASaveThatCannotWriteKeepsTheOldFile) {
  const std::string path = Path("old.qd5");
  WriteFile(path, "precious");
  EXPECT_EQ(Store(Path("no-dir/x.qd5"), false, testsupport::TheSession().edited),
            FileResult::CannotOpen);
  EXPECT_EQ(Store(Path("no-dir/x.qd5"), true, testsupport::TheSession().edited),
            FileResult::CannotOpen);
  EXPECT_EQ(Store(dir_, true, testsupport::TheSession().edited), FileResult::CannotOpen)
      << "a directory";
  EXPECT_EQ(Store(dir_, false, testsupport::TheSession().edited), FileResult::CannotOpen)
      << "a directory";
  if (::geteuid() != 0) {
    std::filesystem::permissions(
        dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(Store(path, false, testsupport::TheSession().edited), FileResult::CannotOpen);
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
  }
  EXPECT_EQ(ReadFile(path), "precious");
}

}  // namespace
