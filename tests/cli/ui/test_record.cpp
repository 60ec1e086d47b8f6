// qd517ctl record: an unattended run against the in-process virtual device,
// its file in the display's format, and a clean stop on Ctrl-C.
#include <signal.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <regex>

#include "support/modes_fixture.h"

namespace modestest {
namespace {

// QD_BIN_DIR has to be a macro holding a string literal, because the path is joined here at
// compile time.
constexpr const char* kTool = QD_BIN_DIR "/qd517ctl";

class RecordCommand : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  std::string Out() const { return dir_.filePath(QStringLiteral("run.dat")).toStdString(); }
  // Puts the extra arguments behind a complete, valid command line, so a test passes only what it
  // varies. A failed ASSERT leaves just this helper; the calling test goes on.
  void Launch(const QStringList& extra) {
    QStringList args = {QStringLiteral("record"), QStringLiteral("--device"),
                        QStringLiteral("emu:QD517-1,fast"), QStringLiteral("--out"),
                        QString::fromStdString(Out())};
    args += extra;
    tool_.setWorkingDirectory(dir_.path());
    tool_.start(QString::fromUtf8(kTool), args);
    ASSERT_TRUE(tool_.waitForStarted(10000));
  }
  // The exit code means something only once the process has ended. A timeout after 60 s is
  // recorded as a failure, and the caller still gets a number to compare.
  int Finish() {
    EXPECT_TRUE(tool_.waitForFinished(60000));
    return tool_.exitCode();
  }
  // Cuts the bytes at CRLF and drops a tail that has none: "a\r\nb" gives the single line "a" and
  // sets allEnded to false. Empty input gives no lines and leaves allEnded true, so callers check
  // the count too.
  static std::vector<std::string> Lines(const std::string& bytes, bool* allEnded) {
    std::vector<std::string> lines;
    *allEnded = true;
    std::size_t at = 0;
    while (at < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", at);
      if (end == std::string::npos) {
        *allEnded = false;
        break;
      }
      lines.push_back(bytes.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }

  // Declared before tool_, so it is destroyed after it: QProcess kills a process still running and
  // waits for it before the directory is removed.
  QTemporaryDir dir_;
  QProcess tool_;
};

const std::regex kDataLine(R"(\d\d:\d\d:\d\d, *-?\d+\.\d\d,(Not tripped|Tripped),(OK|--))");

TEST_F(RecordCommand, WritesTheDisplaysFileFormat) {
  Launch({QStringLiteral("--samples"), QStringLiteral("2"), QStringLiteral("--interval"),
          QStringLiteral("0.5")});
  ASSERT_EQ(Finish(), 0) << tool_.readAllStandardError().toStdString();
  bool ended = false;
  const auto lines = Lines(ReadFile(Out()), &ended);
  EXPECT_TRUE(ended);
  // Six header lines, then one row more than the samples asked for: 2 samples give 3 rows. ASSERT
  // guards the indexing below.
  ASSERT_EQ(lines.size(), 6u + 3u);
  EXPECT_EQ(lines[1], "========================");
  EXPECT_EQ(lines[2], "TAG: ");
  EXPECT_EQ(lines[3], "   4.00 <->   20.00 [mA]");
  EXPECT_EQ(lines[4], "   0.50 [s]");
  EXPECT_TRUE(std::regex_match(lines[5], std::regex(R"(\d\d\.\d\d\.\d{4},mA,Tripped,COM status)")))
      << lines[5];
  for (std::size_t k = 6; k < lines.size(); ++k)
    EXPECT_TRUE(std::regex_match(lines[k], kDataLine)) << lines[k];
}

TEST_F(RecordCommand, StopsCleanlyOnInterruptKeepingEveryLine) {
  Launch({QStringLiteral("--samples"), QStringLiteral("1000"), QStringLiteral("--interval"),
          QStringLiteral("0.5")});
  QElapsedTimer waited;
  waited.start();
  bool ended = false;
  // Waits for the header and three rows, so that the interrupt hits a run in progress. A row
  // caught half written is not counted. After 20 s the loop gives up, and the count below reports
  // the failure.
  while (Lines(ReadFile(Out()), &ended).size() < 6 + 3 && waited.elapsed() < 20000)
    QThread::msleep(50);
  ASSERT_EQ(::kill(static_cast<pid_t>(tool_.processId()), SIGINT), 0);
  EXPECT_EQ(Finish(), 0);
  // Death by the signal's default action would be reported as CrashExit, so this shows that the
  // tool ended by itself.
  EXPECT_EQ(tool_.exitStatus(), QProcess::NormalExit);
  const auto lines = Lines(ReadFile(Out()), &ended);
  EXPECT_TRUE(ended);
  EXPECT_GE(lines.size(), 6u + 3u);
  // A full run of 1000 samples would have 1001 rows; fewer prove that the interrupt cut it short.
  EXPECT_LT(lines.size(), 6u + 1001u);
  for (std::size_t k = 6; k < lines.size(); ++k)
    EXPECT_TRUE(std::regex_match(lines[k], kDataLine)) << lines[k];
  EXPECT_NE(tool_.readAllStandardOutput().toStdString().find("(stopped)"), std::string::npos);
}

struct UsageCase {
  const char* name;
  QStringList args;
};

class RecordUsage : public RecordCommand, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(RecordUsage, IsRefusedBeforeTheDeviceIsTouched) {
  Launch(GetParam().args);
  EXPECT_EQ(Finish(), 2);
  EXPECT_TRUE(ReadFile(Out()).empty());
}

// Each case adds one bad argument to the valid command line of Launch, so that argument alone must
// cause exit code 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordUsage,
    ::testing::Values(
        UsageCase{"IntervalTooShort", {QStringLiteral("--interval"), QStringLiteral("0.1")}},
        UsageCase{"IntervalNoNumber", {QStringLiteral("--interval"), QStringLiteral("fast")}},
        UsageCase{"NoSamples", {QStringLiteral("--samples"), QStringLiteral("0")}},
        UsageCase{"TooManySamples", {QStringLiteral("--samples"), QStringLiteral("10004")}},
        UsageCase{"Leftover", {QStringLiteral("extra")}}),
    NameOf{});

}  // namespace
}  // namespace modestest
