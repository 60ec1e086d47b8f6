// The file commands through their real popups: saving, appending, the
// configuration list, loading, and the errors; byte for byte.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "files/configfile.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/message_ids.h"
#include "model/options.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/ui.h"
#include "shell/mainpan_panel.h"
#include "shell/qd517_ui.h"
#include "support/edit_fixture.h"
#include "support/session.h"

using namespace ids;

namespace edittest {
namespace {

namespace ui = runtime::ui;

// Builds the full text expected in qd500.ini, with CRLF line ends and an empty line after each
// section, so a comparison also catches a missing or extra entry. The arguments follow the order
// of the entries in the file: Settings(16, 0, 1, 1) is port 16, no EX version, the 100 mA input
// and trip output present. Lang stays 1, as no test here changes the language.
std::string Settings(int com, int ex, int inp100, int trip) {
  char text[200];
  std::snprintf(text, sizeof text,
                "[Interface]\r\nCOM = %d\r\n\r\n[Options]\r\nLang = 1\r\n\r\n"
                "[Type]\r\nEX version = %d\r\nInput100mA = %d\r\nTrip point = %d\r\n\r\n",
                com, ex, inp100, trip);
  return text;
}

// 25 column names, each closed by a tab, the last one too. The tab count matters on loading: a
// header with 24 is refused below. The last name stands over the whole curve, so a data line has
// more fields than the header.
constexpr const char* kHeader =
    "Tag\tDate\tTime\tDevice type\tDescriptor\tMeasuring task\tMeasuring range begin\t"
    "Measuring range end\tRipple suppression\tResponse time\tOutput type\tOutput range begin\t"
    "Output range end\tZero trim\tSpan trim\tTrip type\tTrip point\tHysteresis\tEnergize delay\t"
    "De-energize delay\tAlarm function\tPower-off behaviour\tCharacteristic function\tInverted\t"
    "Characteristic\t\r\n";

// The line a record with default values is saved as: 24 single fields and then the 57 points of
// the curve, 81 in all, each closed by a tab. Date and time are literals, so a comparison holds
// only while the program under test sees exactly that moment.
std::string DefaultLine() {
  std::string line =
      "\t07.03.2026\t09:05:01\tQD517-1\t\t[mA]\t    4.0000\t   20.0000\t50 Hz\t 0\t[mA]\t"
      "    4.0000\t   20.0000\t    0.0000\t    0.0000\t2\t   90.0000\t    1.0000\t    0.2000\t"
      "    0.2000\t0\t1\t0\t0\t";
  // The default curve is linear, so each point equals its place on the grid: i = 0 gives -6.000, i
  // = 3 gives 0.000 and i = 56 gives 106.000, each padded to eight characters.
  for (int i = 0; i < 57; ++i) {
    char v[16];
    std::snprintf(v, sizeof v, "%8.3f\t", 2.0 * (i - 3));
    line += v;
  }
  return line + "\r\n";
}

void SetTag(const char* text) {
  char buffer[9] = {};
  std::strncpy(buffer, text, 8);
  model::PackASCII(testsupport::TheSession().edited.Tag, buffer, model::kTagBytes, '\n');
}

std::string Tag() {
  char text[9];
  model::UnpackASCII(testsupport::TheSession().edited.Tag, text, model::kTagBytes, '\n');
  return text;
}

// Adds default answers to the popups on top of EditTest. Answers have to be set before the menu
// command that asks, and one answer serves several commands until another replaces it.
class Files : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    // The answer is a 0-based index into the list, so a test that says nothing loads the first
    // configuration; -1 cancels the list.
    AnswerConfigListWith(0);
    // These tests change Save and then open a file on purpose: a question
    // about the changes is answered as one who means to open it.
    AnswerUnsavedWith(UNSAVED_DISCARD);
  }
};

TEST_F(Files, SavingTheDefaultsWritesHeaderAndLine) {
  const std::string path = File("plant.qd5");
  AnswerFileSelectWith(path);
  Menu(MENUBAR_SAVE);

  EXPECT_EQ(ReadFile(path), std::string(kHeader) + DefaultLine());
  ASSERT_EQ(fileAsks_.size(), 1u);
  EXPECT_EQ(fileAsks_[0].defaultSpec, "*.qd5");
  EXPECT_EQ(fileAsks_[0].typeList, "*.qd5");
  EXPECT_EQ(fileAsks_[0].title, "Save configuration");
  EXPECT_EQ(fileAsks_[0].buttonType, ui::VAL_SAVE_BUTTON);
  EXPECT_TRUE(fileAsks_[0].allowMakeDir);
  EXPECT_EQ(testsupport::TheSession().fileName, path);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(Files, SaveAppendListAndLoadTheSecond) {
  const std::string path = File("two.qd5");
  AnswerFileSelectWith(path);
  SetTag("first");
  Menu(MENUBAR_SAVE);
  SetTag("second");
  testsupport::TheSession().edited.MaxInp = 10.0f;
  Menu(MENUBAR_APPEND);
  ASSERT_EQ(fileAsks_.size(), 2u);
  EXPECT_EQ(fileAsks_[1].defaultSpec, path);  // the file chosen last
  EXPECT_EQ(fileAsks_[1].title, "Append configuration to a file");
  EXPECT_EQ(fileAsks_[1].acceptLabel, "Append");
  EXPECT_EQ(fileAsks_[1].buttonType, ui::VAL_SELECT_BUTTON);
  const std::string bytes = ReadFile(path);
  ASSERT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3);

  Menu(MENUBAR_NEW);
  EXPECT_EQ(Tag(), "");
  AnswerConfigListWith(1);
  Menu(MENUBAR_OPEN);

  ASSERT_EQ(listed_.size(), 2u);
  EXPECT_EQ(listed_[0], "  1  FIRST     07.03.2026  09:05:01  QD517-1");
  EXPECT_EQ(listed_[1], "  2  SECOND    07.03.2026  09:05:01  QD517-1");
  EXPECT_EQ(fileAsks_.back().title, "Open configuration");
  EXPECT_EQ(fileAsks_.back().buttonType, ui::VAL_LOAD_BUTTON);
  EXPECT_FALSE(fileAsks_.back().allowMakeDir);
  EXPECT_EQ(Tag(), "SECOND");
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.MaxInp, 10.0f);
  EXPECT_EQ(Text(testsupport::Shell().MainPanel, MAIN_TAG), "SECOND");
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MAXINP), 10.0, 5e-5);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(Files, MilliVoltRangeIsWrittenInVoltAndComesBackInMilliVolt) {
  const std::string path = File("mv.qd5");
  AnswerFileSelectWith(path);
  testsupport::TheSession().edited.MeasTask = 1;
  testsupport::TheSession().edited.InpUnit = 2;
  testsupport::TheSession().edited.MinInp = 0.0f;
  testsupport::TheSession().edited.MaxInp = 500.0f;
  Menu(MENUBAR_SAVE);
  EXPECT_NE(ReadFile(path).find("\t[V]\t    0.0000\t    0.5000\t"), std::string::npos);

  Menu(MENUBAR_NEW);
  Menu(MENUBAR_OPEN);
  EXPECT_EQ(testsupport::TheSession().edited.InpUnit, 2);
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.MaxInp, 500.0f);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_INPUNIT), 2);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_SCHEMA), 0);
}

TEST_F(Files, CancellingChangesNothing) {
  const std::string path = File("keep.qd5");
  AnswerFileSelectWith(path);
  Menu(MENUBAR_SAVE);
  SetTag("keep");
  testsupport::TheSession().edited.MaxInp = 12.0f;
  const std::string settings = ReadFile(File("qd500.ini"));

  AnswerConfigListWith(-1);  // the list is cancelled
  Menu(MENUBAR_OPEN);
  EXPECT_EQ(configListsShown_, 1);
  EXPECT_EQ(Tag(), "KEEP");
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.MaxInp, 12.0f);
  EXPECT_EQ(ReadFile(File("qd500.ini")), settings);

  AnswerFileSelectWith("");  // the file popup is cancelled
  Menu(MENUBAR_OPEN);
  Menu(MENUBAR_APPEND);
  EXPECT_EQ(configListsShown_, 1);
  EXPECT_EQ(testsupport::TheSession().fileName, path);
  EXPECT_EQ(Tag(), "KEEP");
  EXPECT_EQ(ReadFile(path), std::string(kHeader) + DefaultLine());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(Files, AHeaderOf24TabsIsRefused) {
  const std::string path = File("broken.qd5");
  // One tab fewer than the 25 of the real header, followed by a valid line. The refusal can
  // therefore come only from the header.
  WriteFile(path, std::string("T") + std::string(24, '\t') + "\r\n" + DefaultLine());
  SetTag("mine");
  AnswerFileSelectWith(path);
  Menu(MENUBAR_OPEN);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].kind, 8);
  EXPECT_EQ(errors_[0].message, 13);
  // The header is checked before the list comes up, so the user is never offered entries from a
  // refused file, and the record held stays as it was.
  EXPECT_EQ(configListsShown_, 0);
  EXPECT_EQ(Tag(), "MINE");
}

// Reading a file that does not exist and writing into a folder that does not exist end in the same
// error, once for each command, and neither touches the record.
TEST_F(Files, AFileThatCannotBeOpenedIsRefused) {
  SetTag("mine");
  AnswerFileSelectWith(File("missing.qd5"));
  Menu(MENUBAR_OPEN);
  AnswerFileSelectWith(File("no-such-folder/new.qd5"));
  Menu(MENUBAR_SAVE);
  ASSERT_EQ(errors_.size(), 2u);
  for (const ErrorShown& e : errors_) {
    EXPECT_EQ(e.kind, 6);
    EXPECT_EQ(e.message, 11);
  }
  EXPECT_EQ(configListsShown_, 0);
  EXPECT_EQ(Tag(), "MINE");
}

TEST_F(Files, LoadingAVariantWithoutTripOutputTakesItOver) {
  const std::string path = File("variant0.qd5");
  std::string line = DefaultLine();
  line.replace(line.find("QD517-1"), 7, "QD517-0");
  WriteFile(path, std::string(kHeader) + line);
  AnswerFileSelectWith(path);
  Menu(MENUBAR_OPEN);

  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 0);
  EXPECT_EQ(ReadFile(File("qd500.ini")), Settings(1, 0, 1, 0));
  EXPECT_EQ(Checked(MENUBAR_TRIP_NO), 1);
  EXPECT_EQ(Checked(MENUBAR_TRIP_YES), 0);
  EXPECT_EQ(Dimmed(testsupport::Shell().MainPanel, MAIN_TRIPTYPE), 1);
  EXPECT_EQ(Dimmed(testsupport::Shell().MainPanel, MAIN_TRIPPOINT), 1);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_TRIPOFF), 1);
}

// Append on a missing file must give the same bytes as Save, or the result could not be opened
// again for want of a header.
TEST_F(Files, AppendingToANewFileStartsItWithTheHeader) {
  const std::string path = File("fresh.qd5");
  AnswerFileSelectWith(path);
  Menu(MENUBAR_APPEND);
  EXPECT_EQ(ReadFile(path), std::string(kHeader) + DefaultLine());
  EXPECT_EQ(fileAsks_.at(0).buttonType, ui::VAL_SELECT_BUTTON);
  EXPECT_TRUE(errors_.empty());
}

// A name typed without an extension is saved and appended to under .qd5,
// where Open and Append find it again; a name with one is kept.
TEST_F(Files, ANameWithoutExtensionGetsQd5) {
  AnswerFileSelectWith(File("tank3"));
  Menu(MENUBAR_SAVE);
  Menu(MENUBAR_APPEND);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(File("tank3"))));
  const std::string bytes = ReadFile(File("tank3.qd5"));
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3);
  EXPECT_EQ(testsupport::TheSession().fileName, File("tank3.qd5"));
  AnswerFileSelectWith(File("tank4.QD5"));
  Menu(MENUBAR_SAVE);
  EXPECT_EQ(ReadFile(File("tank4.QD5")), std::string(kHeader) + DefaultLine());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(Files, SavingAsksToSaveAndAppendingAsksForTheFileToAppendTo) {
  AnswerFileSelectWith(File("ask.qd5"));
  Menu(MENUBAR_SAVE);
  Menu(MENUBAR_APPEND);
  ASSERT_EQ(fileAsks_.size(), 2u);
  EXPECT_EQ(fileAsks_[0].title, "Save configuration");
  EXPECT_EQ(fileAsks_[0].acceptLabel, "");  // the platform's own Save
  EXPECT_EQ(fileAsks_[1].title, "Append configuration to a file");
  EXPECT_EQ(fileAsks_[1].acceptLabel, "Append");
}

// The three requests are a cancelled Open, a Save and another Open. The first shows the state
// before any file was used, the last the effect of the Save between them.
TEST_F(Files, OpenStartsInTheFolderOfTheLastFileUsed) {
  // The folder has to exist beforehand, since saving into a missing one is an error and would
  // leave nothing to remember.
  ASSERT_TRUE(QDir(QString::fromStdString(Dir())).mkdir(QStringLiteral("plant")));
  AnswerFileSelectWith("");
  Menu(MENUBAR_OPEN);
  AnswerFileSelectWith(File("plant/line1.qd5"));
  Menu(MENUBAR_SAVE);
  Menu(MENUBAR_OPEN);
  ASSERT_EQ(fileAsks_.size(), 3u);
  EXPECT_EQ(fileAsks_[0].defaultDir, "");  // nothing used yet: the platform's choice
  EXPECT_EQ(fileAsks_[2].defaultDir, File("plant"));
}

// Keeps a folder closed to new entries for its life, even for root (who may
// write into any folder whose mode forbids it): the immutable flag.
class ClosedFolder {
 public:
  // Tries the immutable flag first, because it binds root too, and falls back on the folder's
  // mode. Either way may fail, depending on rights and file system, so the outcome is kept for
  // Closed() and the caller has to ask.
  explicit ClosedFolder(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY)) {
    int flags = 0;
    if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      // The flags are read, extended and written back, so the others the folder may carry are
      // preserved.
      flags |= FS_IMMUTABLE_FL;
      closed_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    // Taking away write permission stops only ordinary users. For root the first condition fails,
    // the mode is left alone and the folder counts as not closed.
    if (!closed_) closed_ = ::geteuid() != 0 && ::chmod(path.c_str(), 0555) == 0;
    path_ = path;
  }
  // Opens the folder again so that the fixture's files can be removed. The flag has to go first:
  // while it is set, the kernel refuses the change of mode that follows.
  ~ClosedFolder() {
    int flags = 0;
    if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
    }
    ::chmod(path_.c_str(), 0755);
    if (fd_ >= 0) ::close(fd_);
  }
  bool Closed() const { return closed_; }

 private:
  // Owned here and negative when the folder could not be opened. It stays open for the object's
  // life because clearing the flag needs it again.
  int fd_;
  bool closed_ = false;
  std::string path_;
};

// No new file can be made beside it, so the file is written where it is.
TEST_F(Files, SavingOverAWritableFileInAFolderClosedToNewFiles) {
  ASSERT_TRUE(QDir(QString::fromStdString(Dir())).mkdir(QStringLiteral("shared")));
  const std::string path = File("shared/plant.qd5");
  // Longer than what replaces it: nothing of it may stay behind.
  WriteFile(path, std::string(kHeader) + DefaultLine() + DefaultLine());
  // Made only after the file is in place, as a closed folder would refuse it. Being local to the
  // test, it is undone before the fixture is torn down.
  ClosedFolder closed(File("shared"));
  // Root on a file system without the flag can close the folder by neither way; the test then has
  // nothing to prove and is skipped instead of failing.
  if (!closed.Closed()) GTEST_SKIP() << "the folder cannot be closed here";
  AnswerFileSelectWith(path);
  Menu(MENUBAR_SAVE);
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(ReadFile(path), std::string(kHeader) + DefaultLine());
  // Nothing else appeared in the folder.
  EXPECT_EQ(QDir(QString::fromStdString(File("shared")))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .size(),
            1);
}

// A hand-edited file is loaded without range checks; the panel then shows
// exactly the values that are held, and would be saved and sent, rather
// than values cut to what a control once allowed.
TEST_F(Files, APanelShowsExactlyWhatAHandEditedFileHolds) {
  std::vector<std::string> fields;
  const std::string line = DefaultLine();
  for (std::size_t at = 0, tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
    fields.push_back(line.substr(at, tab - at));
  struct Edit {
    int field;  // 0-based
    const char* text;
    int control;
    const float* held;
  };
  const Edit edits[] = {
      {11, "-30.0000", MAIN_MINOUTP, &testsupport::TheSession().edited.MinOutp},
      {12, "45.5000", MAIN_MAXOUTP, &testsupport::TheSession().edited.MaxOutp},
      {13, "50.0000", MAIN_TRIMZERO, &testsupport::TheSession().edited.TrimZero},
      {14, "-40.0000", MAIN_TRIMSPAN, &testsupport::TheSession().edited.TrimSpan},
      {16, "130.0000", MAIN_TRIPPOINT, &testsupport::TheSession().edited.TripPoint},
      {17, "250.0000", MAIN_HYSTERESIS, &testsupport::TheSession().edited.Hysteresis},
      {18, "4000.0000", MAIN_ENERGDEL, &testsupport::TheSession().edited.EnergDel},
      {19, "-5.0000", MAIN_DEENERGDEL, &testsupport::TheSession().edited.DeenergDel},
  };
  for (const Edit& e : edits) fields[static_cast<std::size_t>(e.field)] = e.text;
  std::string edited;
  for (const std::string& f : fields) edited += f + "\t";
  const std::string path = File("edited.qd5");
  WriteFile(path, std::string(kHeader) + edited + "\r\n");
  AnswerFileSelectWith(path);
  Menu(MENUBAR_OPEN);
  ASSERT_TRUE(errors_.empty());
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.text);
    EXPECT_FLOAT_EQ(*e.held, std::stof(e.text));
    EXPECT_DOUBLE_EQ(Number(testsupport::Shell().MainPanel, e.control),
                     static_cast<double>(*e.held));
  }
}

// Settings a hand-edited file gives numbers for that no setting has: the
// window loads them held to settings, shows those, and tells the user.
TEST_F(Files, SettingsNoSettingHasAreHeldShownAndTold) {
  std::vector<std::string> fields;
  const std::string line = DefaultLine();
  for (std::size_t at = 0, tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
    fields.push_back(line.substr(at, tab - at));
  fields[9] = "99";  // response time
  fields[15] = "7";  // trip type
  fields[23] = "3";  // inversion
  std::string edited;
  for (const std::string& f : fields) edited += f + "\t";
  const std::string path = File("held.qd5");
  WriteFile(path, std::string(kHeader) + edited + "\r\n");
  AnswerFileSelectWith(path);
  Menu(MENUBAR_OPEN);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].kind, model::kErrorKindFileFormat);
  EXPECT_EQ(errors_[0].message, model::kMsgSettingsHeld);
  EXPECT_EQ(testsupport::TheSession().edited.RespTime, 14);
  EXPECT_EQ(testsupport::TheSession().edited.TripType, model::kTripTypeNone);
  EXPECT_EQ(testsupport::TheSession().edited.Inversion, model::kInversionOn);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_RESPTIME), 14);
  EXPECT_EQ(Index(testsupport::Shell().MainPanel, MAIN_INVERSION), 1);

  // A file the program wrote within the settings opens without a word.
  errors_.clear();
  WriteFile(path, std::string(kHeader) + DefaultLine());
  AnswerFileSelectWith(path);
  Menu(MENUBAR_OPEN);
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(testsupport::TheSession().edited.RespTime, 0);
}

// A header alone is a valid file. The list still appears, but empty, and no error is reported.
TEST_F(Files, AFileWithoutConfigurationsListsNothingAndLoadsNothing) {
  const std::string path = File("empty.qd5");
  WriteFile(path, kHeader);
  SetTag("mine");
  AnswerFileSelectWith(path);
  AnswerConfigListWith(-1);
  Menu(MENUBAR_OPEN);
  EXPECT_EQ(configListsShown_, 1);
  EXPECT_TRUE(listed_.empty());
  EXPECT_EQ(Tag(), "MINE");
  EXPECT_TRUE(errors_.empty());
}

// ---- option commands ---------------------------------------------------------------

TEST_F(EditTest, TripOutputOptionDimsAndEnablesTheTripGroup) {
  shell::ShowAll(testsupport::TheWindow());
  Menu(MENUBAR_TRIP_NO);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 0);
  EXPECT_EQ(Checked(MENUBAR_TRIP_NO), 1);
  EXPECT_EQ(Checked(MENUBAR_TRIP_YES), 0);
  for (int c : {MAIN_TRIPTYPE, MAIN_TRIPPOINT, MAIN_HYSTERESIS, MAIN_ENERGDEL, MAIN_DEENERGDEL,
                MAIN_POWEROFF, MAIN_ALARMFUNCTION})
    EXPECT_EQ(Dimmed(testsupport::Shell().MainPanel, c), 1) << c;
  EXPECT_EQ(ReadFile(File("qd500.ini")), Settings(1, 0, 1, 0));

  testsupport::TheSession().edited.TripType = 0;
  Menu(MENUBAR_TRIP_YES);
  EXPECT_EQ(testsupport::TheSession().options.TripSupport, 1);
  EXPECT_EQ(Checked(MENUBAR_TRIP_YES), 1);
  EXPECT_EQ(Checked(MENUBAR_TRIP_NO), 0);
  EXPECT_EQ(Dimmed(testsupport::Shell().MainPanel, MAIN_TRIPTYPE), 0);
  EXPECT_EQ(Dimmed(testsupport::Shell().MainPanel, MAIN_TRIPPOINT), 1);
  EXPECT_EQ(ReadFile(File("qd500.ini")), Settings(1, 0, 1, 1));
}

TEST_F(EditTest, CurrentInputOptionsReplaceOnlyACurrentRange) {
  shell::ShowAll(testsupport::TheWindow());
  testsupport::TheSession().edited.MinInp = 7.0f;
  Menu(MENUBAR_INP1_5MA);
  EXPECT_EQ(testsupport::TheSession().options.Inp100mA, 0);
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.MinInp, 0.2f);
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.MaxInp, 1.0f);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MININP), 0.2, 5e-5);
  EXPECT_EQ(Checked(MENUBAR_INP1_5MA), 1);
  EXPECT_EQ(Checked(MENUBAR_INP100MA), 0);
  EXPECT_EQ(ReadFile(File("qd500.ini")), Settings(1, 0, 0, 1));

  Menu(MENUBAR_INP100MA);
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.MinInp, 4.0f);
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.MaxInp, 20.0f);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MAXINP), 20.0, 5e-5);
  EXPECT_EQ(ReadFile(File("qd500.ini")), Settings(1, 0, 1, 1));

  testsupport::TheSession().edited.MeasTask = 1;
  testsupport::TheSession().edited.InpUnit = 1;
  testsupport::TheSession().edited.MinInp = 0.0f;
  testsupport::TheSession().edited.MaxInp = 10.0f;
  Menu(MENUBAR_INP1_5MA);
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.MinInp, 0.0f);
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.MaxInp, 10.0f);
}

TEST_F(EditTest, ExOptionLimitsAVoltageRangeWithoutReshowingThePanel) {
  testsupport::TheSession().edited.MeasTask = 1;
  testsupport::TheSession().edited.InpUnit = 1;
  testsupport::TheSession().edited.MinInp = 0.0f;
  testsupport::TheSession().edited.MaxInp = 50.0f;
  shell::ShowAll(testsupport::TheWindow());
  testsupport::TheSession().edited.TrimZero = 5.0f;  // not shown, and no re-show may show it

  Menu(MENUBAR_EX_YES);
  EXPECT_EQ(testsupport::TheSession().options.EXSupport, 1);
  EXPECT_FLOAT_EQ(testsupport::TheSession().edited.MaxInp, 30.0f);
  EXPECT_NEAR(Number(testsupport::Shell().MainPanel, MAIN_MAXINP), 30.0, 5e-5);
  EXPECT_EQ(Number(testsupport::Shell().MainPanel, MAIN_TRIMZERO), 0.0);
  EXPECT_EQ(Checked(MENUBAR_EX_YES), 1);
  EXPECT_EQ(Checked(MENUBAR_EX_NO), 0);
  EXPECT_EQ(ReadFile(File("qd500.ini")), Settings(1, 1, 1, 1));

  Menu(MENUBAR_EX_NO);
  EXPECT_EQ(testsupport::TheSession().options.EXSupport, 0);
  EXPECT_EQ(ReadFile(File("qd500.ini")), Settings(1, 0, 1, 1));
}

TEST_F(EditTest, PortOptionStoresThePortWithoutOpeningIt) {
  Menu(MENUBAR_COM16);
  EXPECT_EQ(testsupport::TheSession().link.CommPort, 16);
  EXPECT_EQ(testsupport::TheSession().link.CommPortOpen, 0);
  EXPECT_EQ(Checked(MENUBAR_COM16), 1);
  EXPECT_EQ(Checked(MENUBAR_COM1), 0);
  EXPECT_EQ(ReadFile(File("qd500.ini")), Settings(16, 0, 1, 1));
}

}  // namespace
}  // namespace edittest
