// The offline commands of qd517ctl, run as the built tool in a temporary
// directory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "files/configfile.h"
#include "files/support.h"
#include "model/message_ids.h"
#include "model/pacascii.h"
#include "model/session.h"
#include "runtime/texts_en.h"
#include "support/session.h"

// Runs list, show, calc and copy of qd517ctl as child processes and checks what a user or script
// would see: exit code, both output streams and the files left behind. The fixture writes its
// input files through the files library itself, then Ctl starts the tool in the test directory and
// returns a CtlRun. Expected text is either spelled out or built with the same library, with the
// time stamp taken back out of the tool's output where the real clock was used. Exit code 1 means
// that a file or its contents failed the command, 2 that the command line was wrong.
extern char** environ;

namespace {

using filestest::ReadFile;
using filestest::WriteFile;

// The code stays -1 when the tool could not be started, ran out of time or died by a signal, so it
// can match none of the exit codes expected below.
struct CtlRun {
  int code = -1;
  std::string out;
  std::string err;
};

class Offline : public filestest::FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    files::InitNeueDatei(testsupport::TheSession());
  }

  // Runs qd517ctl with args in the test directory; gives up after 60 s.
  CtlRun Ctl(std::vector<std::string> args) {
    // The arguments come by value because the program path goes in front as argv[0] and argv needs
    // writable strings. The vector must not change once the pointers into it are taken.
    const std::string exe = std::string(QD_BIN_DIR) + "/qd517ctl";
    args.insert(args.begin(), exe);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Files instead of pipes: the tool can print any amount without blocking, although nobody
    // reads until it has ended.
    const std::string outPath = Path(".out"), errPath = Path(".err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // File actions run in the order they were added, so both output files are opened before the
    // directory changes. Relative names the tool uses itself then fall in the test directory,
    // which the settings file test relies on.
    posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());
    pid_t pid = 0;
    CtlRun run;
    int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number. The failure is recorded and the caller gets an empty
    // run, since a value-returning function cannot use ASSERT.
    EXPECT_EQ(spawned, 0) << exe;
    if (spawned != 0) return run;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // With WNOHANG, waitpid gives 0 as long as the child runs, which leaves room to check the
    // deadline between polls.
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        // The killed child still has to be collected, or it would stay behind as a zombie.
        waitpid(pid, &status, 0);
        ADD_FAILURE() << "qd517ctl did not end";
        return run;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
  }

  static files::Titles English() {
    files::Titles t;
    for (int i = 0; i < files::kTitleCount; ++i)
      t[static_cast<std::size_t>(i)] = runtime::texts_en::kFileColumnTitle[i];
    return t;
  }

  // A file of two configurations: the defaults tagged FIRST (QD517-1) and a
  // voltage configuration tagged SECOND (QD517-0).
  std::string TwoConfigs() {
    const std::string path = Path("two.qd5");
    model::Konfig first = testsupport::TheSession().edited;
    char tag1[16] = "first";
    model::PackASCII(first.Tag, tag1, model::kTagBytes, 10);
    model::Konfig second = testsupport::TheSession().edited;
    char tag2[16] = "second";
    model::PackASCII(second.Tag, tag2, model::kTagBytes, 10);
    char descr[64] = "Line 2\nend";
    model::PackASCII(second.Descr, descr, model::kDescrBytes, 10);
    second.MeasTask = 1;
    second.InpUnit = 2;
    second.MinInp = 0.0f;
    second.MaxInp = 500.0f;
    second.RippleSuppr = 1;
    second.TripPoint = 12.5f;
    EXPECT_EQ(files::StoreConfig(path, false, first, 1, English(), "50 Hz", kWhen),
              files::FileResult::Ok);
    EXPECT_EQ(files::StoreConfig(path, true, second, 0, English(), "60 Hz", kWhen),
              files::FileResult::Ok);
    return path;
  }

  // Date and time of a saved data line, so that a file qd517ctl stamped
  // with the real clock can be compared byte for byte.
  static runtime::DateTime StampOf(const std::string& line) {
    runtime::DateTime d;
    // The first field is skipped up to its tab, then "05.03.2024" and "09:07:01" are read as
    // decimal numbers, giving day 5 and hour 9.
    std::sscanf(line.c_str(), "%*[^\t]\t%u.%u.%u\t%u:%u:%u", &d.day, &d.month, &d.year, &d.hour,
                &d.minute, &d.second);
    // A scan set must match at least one character, so an empty first field stops the scan above
    // before it stores anything. Such a line starts with the tab and is read again without the
    // skip.
    if (line[0] == '\t')
      std::sscanf(line.c_str(), "\t%u.%u.%u\t%u:%u:%u", &d.day, &d.month, &d.year, &d.hour,
                  &d.minute, &d.second);
    return d;
  }
};

TEST_F(Offline, ListPrintsTheItemsOfTheConfigurationList) {
  CtlRun r = Ctl({"list", TwoConfigs()});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "  1  FIRST     05.03.2024  09:07:01  QD517-1\n"
            "  2  SECOND    05.03.2024  09:07:01  QD517-0\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(Offline, ShowPrintsTheRecordAsTheProgramLoadsIt) {
  const std::string file = TwoConfigs();
  std::string table;
  // Points run -6, -4, -2 and so on, each with its own leading space because the expected text
  // ends in "LinTable =" without one.
  for (int i = 0; i < model::kTablePoints; ++i) {
    table += ' ';
    table += std::to_string(2 * i - 6);
  }
  // Floats are expected with up to nine significant digits, enough to tell any two apart: 0.2f is
  // printed as 0.200000003, while 90 has no decimals.
  const std::string first =
      "OutpType = 0\nMeasTask = 0\nInpUnit = 0\nMinOutp = 4\nMaxOutp = 20\nMinInp = 4\n"
      "MaxInp = 20\nLinFunkt = 0\nInversion = 0\nEnergDel = 0.200000003\n"
      "DeenergDel = 0.200000003\nTripPoint = 90\nHysteresis = 1\nTripType = 2\nPowerOff = 1\n"
      "AlarmFunction = 0\nRespTime = 0\nRippleSuppr = 0\nDescr = \nTag = FIRST\nTrimZero = 0\n"
      "TrimSpan = 0\nLinTable =" +
      table + "\n";
  CtlRun r = Ctl({"show", file});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, first);
  EXPECT_EQ(Ctl({"show", file, "--pick", "1"}).out, first);

  // The option is also taken with an equals sign and ahead of the file name.
  r = Ctl({"show", "--pick=2", file});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("MeasTask = 1\nInpUnit = 2\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nMinInp = 0\nMaxInp = 500\n"), std::string::npos);
  EXPECT_NE(r.out.find("\nTripPoint = 12.5\n"), std::string::npos);
  EXPECT_NE(r.out.find("\nRippleSuppr = 1\n"), std::string::npos);
  EXPECT_NE(r.out.find("\nDescr = LINE 2'END\nTag = SECOND\n"), std::string::npos);
}

TEST_F(Offline, CalcOfTheDefaultConfigurationGivesTheKnownWords) {
  WriteFile(Path("d.qd5"), "");
  ASSERT_EQ(files::StoreConfig(Path("d.qd5"), false, testsupport::TheSession().edited, 1, English(),
                               "50 Hz", kWhen),
            files::FileResult::Ok);
  unsigned expected[128] = {};
  expected[16] = 0x8000;
  expected[17] = 10000;
  expected[18] = 20000;
  expected[19] = 10000;
  expected[24] = 20479;
  expected[25] = 14745;
  expected[26] = 18088;
  expected[27] = 17930;
  expected[28] = expected[29] = 10;
  expected[30] = 0x0B03;
  expected[31] = 0x0200;
  expected[32] = 0x10000 - 11796;
  expected[33] = 0x0100;
  expected[34] = 21234;
  expected[35] = 2359;
  expected[36] = expected[121] = 0x126F;
  expected[37] = expected[122] = 0x3B83;
  expected[38] = expected[123] = 0xD70A;
  expected[39] = expected[124] = 0x3CA3;
  const unsigned blanks[3] = {0x0882, 0x8220, 0x2008};  // packed blanks, low byte first
  for (int w = 40; w <= 60; ++w) expected[w] = blanks[(w - 40) % 3];
  std::string want;
  char line[32];
  for (int i = 0; i < 128; ++i) {
    std::snprintf(line, sizeof line, "%3d 0x%04X\n", i, expected[i]);
    want += line;
  }
  CtlRun r = Ctl({"calc", Path("d.qd5")});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, want);
  EXPECT_NE(r.out.find(" 24 0x4FFF\n 25 0x3999\n 26 0x46A8\n 27 0x460A\n"), std::string::npos);
  EXPECT_EQ(Ctl({"calc", Path("d.qd5"), "--device", "0x8000,10000,0x4E20,10000"}).out, want);
}

TEST_F(Offline, CalcTakesTheDeviceWordsAndTheAdjustmentCalculation) {
  const std::string file = TwoConfigs();
  CtlRun r = Ctl({"calc", file, "--device", "0,10000,20000,10000"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find(" 16 0x0000\n"), std::string::npos);
  // 0x7530 is 30000. Only word 16 changed from the default run, from 0x8000 to 0, and that alone
  // switches the thresholds off.
  EXPECT_NE(r.out.find(" 26 0x7530\n 27 0x7530\n 28 0x0001\n 29 0x0001\n"), std::string::npos)
      << "no trip output: thresholds off";
  r = Ctl({"calc", file, "--pick", "2", "--adjust"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 128);
  EXPECT_NE(r.out.find(" 30 0x1"), std::string::npos) << "60 Hz and the 1.7 V range";
  // Too few values, too many, one beyond 16 bits, a negative one, letters and empty entries: each
  // is a wrong command line and must print no words at all.
  for (const char* bad : {"1,2,3", "1,2,3,4,5", "0x10000,1,1,1", "-1,1,1,1", "a,b,c,d", ",,,"}) {
    r = Ctl({"calc", file, "--device", bad});
    EXPECT_EQ(r.code, 2) << bad;
    EXPECT_EQ(r.out, "") << bad;
    EXPECT_NE(r.err, "") << bad;
  }
}

// A hand-edited file with trims beyond their words: calc prints the gain
// and offset of the trims the words hold, as a send writes them.
TEST_F(Offline, CalcComputesFromTheTrimsTheDeviceHolds) {
  model::Konfig k = testsupport::TheSession().edited;
  k.TrimZero = 50.0f;
  k.TrimSpan = -40.0f;
  ASSERT_EQ(files::StoreConfig(Path("t.qd5"), false, k, 1, English(), "50 Hz", kWhen),
            files::FileResult::Ok);
  const CtlRun r = Ctl({"calc", Path("t.qd5")});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find(" 24 0x7881\n"), std::string::npos) << "MulA 30849\n" << r.out;
  EXPECT_NE(r.out.find(" 32 0xDBFD\n"), std::string::npos) << "AddC -9219";
  EXPECT_NE(r.out.find("126 0x7FFF\n127 0x8000\n"), std::string::npos);
}

// A hand-edited response time 99: show and calc hold it to the slowest
// setting and say so on standard error, and still succeed.
TEST_F(Offline, ACodedFieldNoSettingHasIsHeldAndTold) {
  model::Konfig k = testsupport::TheSession().edited;
  k.RespTime = 99;
  ASSERT_EQ(files::StoreConfig(Path("r.qd5"), false, k, 1, English(), "50 Hz", kWhen),
            files::FileResult::Ok);
  const std::string told = std::string("qd517ctl: ") + Path("r.qd5") + ": configuration 1: " +
                           runtime::texts_en::kErrorMessage[model::kMsgSettingsHeld] + "\n";
  CtlRun r = Ctl({"show", Path("r.qd5")});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\nRespTime = 14\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, told);
  r = Ctl({"calc", Path("r.qd5")});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find(" 31 0x020E\n"), std::string::npos) << "not 0x0263\n" << r.out;
  EXPECT_EQ(r.err, told);
  r = Ctl({"show", TwoConfigs()});
  EXPECT_EQ(r.err, "") << "a file within the settings is loaded silently";
}

TEST_F(Offline, CopyStoresAsTheProgramSavesAndAppends) {
  const std::string file = TwoConfigs();
  const std::string out = Path("out.qd5");
  CtlRun r = Ctl({"copy", file, "--pick", "2", "--out", out});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string bytes = ReadFile(out);
  const std::string header = files::HeaderLine(English()) + "\r\n";
  ASSERT_EQ(bytes.substr(0, header.size()), header);
  files::LoadedConfig second;
  // LoadConfig counts from 0 where --pick counts from 1, so index 1 is the configuration copied by
  // --pick 2.
  ASSERT_EQ(files::LoadConfig(file, 1, second), files::FileResult::Ok);
  const std::string line2 = bytes.substr(header.size());
  // The copy carries the current time, so the stamp is read from the line and fed back in. Every
  // other byte, including the variant and mains frequency kept from the source, is compared
  // exactly.
  EXPECT_EQ(line2, files::DataLine(second.record, 0, "60 Hz", StampOf(line2)) + "\r\n");

  r = Ctl({"copy", file, "--pick", "1", "--out", out, "--append"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string after = ReadFile(out);
  ASSERT_EQ(after.substr(0, bytes.size()), bytes) << "appending keeps what was there";
  files::LoadedConfig first;
  ASSERT_EQ(files::LoadConfig(file, 0, first), files::FileResult::Ok);
  const std::string line1 = after.substr(bytes.size());
  EXPECT_EQ(line1, files::DataLine(first.record, 1, "50 Hz", StampOf(line1)) + "\r\n");

  // The dates vary from run to run, so only the length is compared. It works because the columns
  // have a fixed width, making the FIRST line as long as the SECOND one.
  EXPECT_EQ(Ctl({"list", out}).out.size(),
            2 * std::string("  1  SECOND    05.03.2024  09:07:01  QD517-0\n").size());
}

TEST_F(Offline, FailuresSayWhyExitNonZeroAndWriteNothing) {
  const std::string file = TwoConfigs();
  // A first line of 25 fields, all but the last empty, has none of the column titles and must be
  // refused.
  WriteFile(Path("bad.qd5"), std::string(24, '\t') + "x\r\nline\r\n");
  // An existing target shows that a copy which fails on its --pick has not already emptied the
  // output file.
  WriteFile(Path("keep.qd5"), "keep");
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  const std::string missing = Path("missing.qd5");
  // The --pick cases show where the codes part: 3 is a proper number that the file cannot serve
  // and gives 1, while 0 and x are no valid choice for any file and give 2.
  const Case cases[] = {
      {{"list", missing}, 1, "The file cannot be opened."},
      {{"show", Path("bad.qd5")}, 1, "its first line is missing or damaged"},
      {{"show", file, "--pick", "3"}, 1, "no configuration 3; the file holds 2"},
      {{"calc", missing}, 1, "The file cannot be opened."},
      {{"copy", file, "--pick", "3", "--out", Path("keep.qd5")}, 1, "no configuration 3"},
      {{"copy", missing, "--pick", "1", "--out", Path("new.qd5")}, 1, "cannot be opened"},
      {{"copy", file, "--pick", "1", "--out", Path("no-dir/x.qd5")}, 1, "cannot be opened"},
      {{"copy", file, "--out", Path("new.qd5")}, 2, "--pick N is required"},
      {{"copy", file, "--pick", "1"}, 2, "--out OUT is required"},
      {{"show", file, "--pick", "0"}, 2, "--pick"},
      {{"show", file, "--pick", "x"}, 2, "--pick"},
      {{"show"}, 2, "FILE"},
      {{"list", file, file}, 2, "FILE"},
      {{"show", file, "--bogus"}, 2, "FILE"},
  };
  for (const auto& c : cases) {
    CtlRun r = Ctl(c.args);
    EXPECT_EQ(r.code, c.code) << c.args[0] << " " << c.args.back();
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  EXPECT_EQ(ReadFile(Path("keep.qd5")), "keep");
  EXPECT_FALSE(std::filesystem::exists(Path("new.qd5")));
  EXPECT_FALSE(std::filesystem::exists(Path("no-dir")));
}

TEST_F(Offline, OfflineCommandsNeverWriteTheSettingsFile) {
  const std::string file = TwoConfigs();
  const std::string beside = std::string(QD_BIN_DIR) + "/qd500.ini";
  // A settings file may already lie beside the tool from other use, so its absence is only checked
  // if it was absent before.
  const bool besideExisted = std::filesystem::exists(beside);
  Ctl({"show", file, "--pick", "2"});
  Ctl({"calc", file, "--pick", "2"});
  Ctl({"copy", file, "--pick", "2", "--out", Path("o.qd5")});
  Ctl({"list", file});
  EXPECT_FALSE(std::filesystem::exists(Path("qd500.ini")));
  if (!besideExisted) {
    EXPECT_FALSE(std::filesystem::exists(beside));
  }
}

// A named pipe in place of the file: refused at once with a message, not
// waited on until somebody writes to it.
TEST_F(Offline, ListAndShowOfANamedPipeSayItIsNoFile) {
  const std::string fifo = Path("pipe.qd5");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const char* command : {"list", "show"}) {
    SCOPED_TRACE(command);
    const auto started = std::chrono::steady_clock::now();
    const CtlRun r = Ctl({command, fifo});
    // Opening a pipe for reading normally blocks until a writer comes. The bound lies well under
    // the 60 s at which Ctl gives up, so it also catches a tool that waits for a while and then
    // fails.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("It is not a regular file."), std::string::npos) << r.err;
  }
}

// Texts of a file go to the terminal with their control characters shown
// escaped: an escape sequence in a field must not act on the terminal.
TEST_F(Offline, ListAndShowShowControlCharactersEscaped) {
  const std::string file = TwoConfigs();
  std::string text = ReadFile(file);
  // The date, time and variant fields of the first line are listed as they
  // stand in the file.
  const std::size_t date = text.find("05.03.2024");
  ASSERT_NE(date, std::string::npos);
  text.replace(date, 10, "\x1b]0;owned\x07\x1b[2J");
  const std::size_t variant = text.find("QD517-1");
  ASSERT_NE(variant, std::string::npos);
  // The literal is split because a hex escape takes in every hex digit that follows: "\x9b31m" in
  // one piece would read 9b31 as a single number.
  text.replace(variant, 7,
               "Q\r\x9b"
               "31m\xc2\x9b"
               "0m\x7f\xc3\xa9");
  WriteFile(file, text);

  const CtlRun listed = Ctl({"list", file});
  EXPECT_EQ(listed.code, 0) << listed.err;
  // The search is by byte, so 0x9B must be gone both as the lone byte and as the second byte of
  // the UTF-8 pair.
  EXPECT_EQ(listed.out.find_first_of("\x1b\x07\r\x7f\x9b"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("\\x1B]0;owned\\x07\\x1B[2J"), std::string::npos) << listed.out;
  // A lone byte of no character, a C1 control written in UTF-8, DEL; an
  // accented letter stays as it is.
  EXPECT_NE(listed.out.find("Q\\x0D\\x9B31m\\u009B0m\\x7F\xc3\xa9"), std::string::npos)
      << listed.out;

  const CtlRun shown = Ctl({"show", file});
  EXPECT_EQ(shown.code, 0) << shown.err;
  // Where char is signed, bytes from 0x80 up are negative and would fail the comparison without
  // the cast.
  for (char c : shown.out)
    EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
}

// A full disk is named as such. Needs a small file system of its own,
// which only the system's administrator may mount.
TEST_F(Offline, CopyOntoAFullDiskSaysTheDiskIsFull) {
  const std::string file = TwoConfigs();
  const std::string disk = Path("disk");
  std::filesystem::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16k") != 0)
    GTEST_SKIP() << "cannot mount a small file system here";
  {
    // Up to 64 KiB are offered to a 16 KiB disk. Each block is flushed so that the stream notices
    // the first failed write and the loop ends, and the scope closes the file before the tool
    // runs.
    std::ofstream fill(disk + "/fill", std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 16 && fill; ++i) fill << block << std::flush;
  }
  // The disk is detached right after the run and before the checks, so a failed check cannot leave
  // it mounted in the test directory.
  const CtlRun r = Ctl({"copy", file, "--pick", "1", "--out", disk + "/out.qd5"});
  ::umount2(disk.c_str(), MNT_DETACH);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find(runtime::texts_en::kErrorMessage[model::kMsgDiskFull]), std::string::npos)
      << r.err;
  // The general message about opening must not appear either, since it would send the user looking
  // for the wrong cause.
  EXPECT_EQ(r.err.find(runtime::texts_en::kErrorMessage[model::kMsgCannotOpenFile]),
            std::string::npos)
      << r.err;
}

}  // namespace
