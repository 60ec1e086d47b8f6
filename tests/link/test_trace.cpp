// The line in view: qd517ctl --trace against the qd517-emu tool misbehaving
// in each way the link tells apart, and the trace lines of the link itself.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "link/fixture.h"
#include "link/kommun.h"
#include "link/trace.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"
#include "support/emu_tool.h"

namespace linktest {
namespace {

// A file that cannot be opened gives an empty list, not an error, so the caller has to check the
// count before it touches a line.
std::vector<std::string> LinesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// These pieces are joined into regular expressions. They are built in the order written, so kHex
// has to stand above kFrame, which uses it for exactly five bytes, as in 52 22 27 10 36.
const std::string kHex = "[0-9A-F]{2}";
const std::string kFrame = "(" + kHex + " ){4}" + kHex;
const std::string kAt = " *\\d+ ms  ";

// An empty fault leaves the device well-behaved. The lines are regular expressions, so a literal
// bracket in them has to be escaped, as in the short reply's pattern.
struct TraceCase {
  const char* name;
  const char* fault;  // qd517-emu command before the run
  int exitCode;
  std::vector<std::string> lines;  // the trace, line by line, as patterns
};

class LineTrace : public ::testing::TestWithParam<TraceCase> {};

// The fault is set before qd517ctl starts, so its first request is the one that meets it. The
// trace is read only after the run has ended.
TEST_P(LineTrace, EveryFrameIsWrittenWithWhatTheLinkMadeOfIt) {
  const TraceCase& c = GetParam();
  TempDir dir;
  EmuTool tool;
  ASSERT_TRUE(tool.Started());
  if (*c.fault) {
    ASSERT_TRUE(tool.Command(c.fault));
  }
  const std::string trace = dir.path() + "/line.txt";
  const CtlRun r = Ctl(dir, "--trace " + trace + " words 17 1 --device " + tool.Pty());
  EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
  const auto lines = LinesOf(trace);
  // This has to stop the test on a mismatch: the loop indexes both lists with one counter, and
  // lines.front() below needs at least one line.
  ASSERT_EQ(lines.size(), c.lines.size()) << r.err;
  // Starting at -1 lets the first stamp be 0. Equal stamps pass too, since several lines may fall
  // in one millisecond.
  long last = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(std::regex_match(lines[i], std::regex(kAt + c.lines[i]))) << i << ": " << lines[i];
    // stol skips the padding in front of the number and stops at the blank before "ms".
    const long ms = std::stol(lines[i]);
    EXPECT_GE(ms, last) << lines[i];
    last = ms;
  }
  EXPECT_EQ(std::stol(lines.front()), 0) << "the first line starts the clock";
}

// Word 17 has the byte address 2 * 17 = 0x22, and 0x52 is 'R'. The fifth byte is the CRC of the
// four before it. The good reply repeats command and address and carries 0x2710, which is 10000.
const std::string kRequest = "-> 52 22 00 00 04";
const std::string kGood = "<- 52 22 27 10 36  ok";

// Builds the trace of a request that is given up after 30 attempts: 30 requests, 30 missing
// replies, 29 retry lines and 3 reopenings, 92 lines in all. A change to the link's attempt count
// or to its reopening rhythm has to be made here too.
std::vector<std::string> Silent() {
  std::vector<std::string> lines;
  for (int attempt = 1; attempt <= 30; ++attempt) {
    if (attempt > 1) lines.push_back("   retry, attempt " + std::to_string(attempt));
    lines.push_back(kRequest);
    lines.push_back("<- -- -- -- -- --  no reply");
    // The port is reopened after the ninth attempt and then after each further eight, so the line
    // stands between that attempt's missing reply and the next retry line.
    if (attempt == 9 || attempt == 17 || attempt == 25)
      lines.push_back("   port closed and opened again");
  }
  return lines;
}

// Apart from the clean and the silent case, each fault spoils one exchange and the second attempt
// succeeds, hence exit code 0. With stray bytes ahead, 3 + 5 = 8 bytes arrive; the link reads five
// as the reply and drops the other three before it retries. The case names become test names, so
// they must be unique and hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Faults, LineTrace,
    ::testing::Values(TraceCase{"Clean", "", 0, {kRequest, kGood}},
                      TraceCase{"BadCrc",
                                "badcrc 1",
                                0,
                                {kRequest, "<- 52 22 27 10 " + kHex + "  bad CRC",
                                 "   retry, attempt 2", kRequest, kGood}},
                      TraceCase{"WrongEcho",
                                "badecho 1",
                                0,
                                {kRequest, "<- " + kFrame + "  wrong echo", "   retry, attempt 2",
                                 kRequest, kGood}},
                      TraceCase{"ShortReply",
                                "partial 1 3",
                                0,
                                {kRequest, "<- 52 22 27 -- --  short \\(3 of 5 bytes\\)",
                                 "   retry, attempt 2", kRequest, kGood}},
                      TraceCase{
                          "StrayBytesAhead",
                          "noise 1 3",
                          0,
                          {kRequest, "<- " + kFrame + "  (bad CRC|wrong echo)",
                           "   dropped 3 late bytes", "   retry, attempt 2", kRequest, kGood}},
                      TraceCase{"SilentDevice", "silent on", 1, Silent()}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LineTraceFile, AFileThatCannotBeWrittenStopsTheRunBeforeTheDevice) {
  TempDir dir;
  // The directories do not exist in the fresh temporary one, so creating the file fails even for
  // root, which a mere lack of permission would not ensure.
  const CtlRun r = Ctl(dir, "reset --device emu:QD517-1,fast --trace " + dir.path() + "/no/dir/t");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("trace file cannot be written"), std::string::npos) << r.err;
}

// The sink is the link's own: whatever uses the link sees the same entries,
// and without a sink nothing is reported.
class CountingSink final : public kommun::TraceSink {
 public:
  // The entry is copied, so the list stays valid after the call returns.
  void Frame(const kommun::TraceEntry& e) override { entries.push_back(e); }
  std::vector<kommun::TraceEntry> entries;
};

TEST(LineTraceSink, ReportsToTheInstalledSinkOnly) {
  model::Session session;
  ResetLink(session);
  RecordingPopups popups;
  session.link.popups = &popups;
  session.link.ports.SetOverride(1, "emu:QD517-1,fast");
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  ASSERT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 0x22, 0, 0), 0);
  CountingSink sink;
  EXPECT_EQ(kommun::SetTraceSink(session.link, &sink), nullptr);
  ASSERT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 0x22, 0, 0), 0);
  EXPECT_EQ(kommun::SetTraceSink(session.link, nullptr), &sink);
  ASSERT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 0x22, 0, 0), 0);
  ASSERT_EQ(sink.entries.size(), 2u);
  EXPECT_EQ(sink.entries[0].kind, kommun::TraceEntry::Kind::Sent);
  EXPECT_EQ(sink.entries[1].kind, kommun::TraceEntry::Kind::Received);
  EXPECT_EQ(sink.entries[1].verdict, kommun::TraceEntry::Verdict::Ok);
  ResetLink(session);
  session.link.popups = nullptr;
}

}  // namespace
}  // namespace linktest
