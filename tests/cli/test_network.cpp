// qd517ctl on a device behind a serial device server: Debian's ser2net
// (raw TCP and Telnet with RFC 2217) and Python's RFC 2217 server, each a
// real process in front of qd517-emu's pseudo-terminal on a loopback port.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/emu_tool.h"
#include "support/net_servers.h"

namespace linktest {
namespace {

enum class Server { Ser2netRaw, Ser2netRfc2217, PySerial };

std::unique_ptr<ServerProcess> StartServer(Server kind, const std::string& pty) {
  switch (kind) {
    case Server::Ser2netRaw:
      return std::make_unique<Ser2net>(pty, Ser2net::Mode::Raw);
    case Server::Ser2netRfc2217:
      return std::make_unique<Ser2net>(pty, Ser2net::Mode::Rfc2217);
    case Server::PySerial:
      return std::make_unique<PySerialServer>(pty);
  }
  return nullptr;
}

std::string Name(const testing::TestParamInfo<Server>& info) {
  switch (info.param) {
    case Server::Ser2netRaw:
      return "Ser2netRaw";
    case Server::Ser2netRfc2217:
      return "Ser2netRfc2217";
    case Server::PySerial:
      return "PySerialRfc2217";
  }
  return "";
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The device's configuration file with another tag, so that a send shows
// in the device's memory.
void Retag(const std::string& file, const std::string& tag) {
  std::string text = ReadAll(file);
  const std::size_t row = text.find('\n') + 1;
  text.insert(row, tag);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class Network : public testing::TestWithParam<Server> {
 protected:
  void Start(const std::vector<std::string>& emuArgs = {}) {
    tool_ = std::make_unique<EmuTool>(emuArgs);
    ASSERT_TRUE(tool_->Started());
    server_ = StartServer(GetParam(), tool_->Pty());
    ASSERT_EQ(server_->Error(), "");
  }
  CtlRun Run(const std::string& args, const std::string& input = "") {
    return Ctl(dir_, args + " --device " + server_->Entry(), input);
  }
  std::vector<uint16_t> Memory() {
    std::vector<uint16_t> words;
    EXPECT_TRUE(tool_->Dump(words));
    return words;
  }

  TempDir dir_;
  std::unique_ptr<EmuTool> tool_;
  std::unique_ptr<ServerProcess> server_;
};

TEST_P(Network, WordsReadSendVerifyAndCompareGoThroughTheServer) {
  Start();
  const std::vector<uint16_t> before = Memory();
  const CtlRun words = Run("words 16 4");
  ASSERT_EQ(words.exitCode, 0) << words.err;
  char expected[64];
  std::snprintf(expected, sizeof expected, " 16 0x%04X\n 17 0x%04X\n 18 0x%04X\n 19 0x%04X\n",
                before[16], before[17], before[18], before[19]);
  EXPECT_EQ(words.out, expected);

  const std::string file = dir_.path() + "/device.qd5";
  const CtlRun read = Run("read --out " + file);
  ASSERT_EQ(read.exitCode, 0) << read.err;
  EXPECT_EQ(Run("diff " + file).exitCode, 0);
  Retag(file, "NET-7");
  EXPECT_EQ(Run("diff " + file).exitCode, 1);
  const CtlRun sent = Run("send " + file + " --verify");
  EXPECT_EQ(sent.exitCode, 0) << sent.err;
  EXPECT_NE(Memory(), before);
  const CtlRun back = Run("read");
  EXPECT_NE(back.out.find("Tag = NET-7\n"), std::string::npos) << back.out;
  EXPECT_EQ(Run("diff " + file).exitCode, 0);
}

TEST_P(Network, ARecordingAndAPasswordChangeGoThroughTheServer) {
  Start();
  const std::string dat = dir_.path() + "/run.dat";
  const CtlRun rec = Run("record --out " + dat + " --samples 2 --interval 0.5");
  EXPECT_EQ(rec.exitCode, 0) << rec.err;
  const std::string recorded = ReadAll(dat);
  EXPECT_EQ(std::count(recorded.begin(), recorded.end(), '\n') >= 3, true) << recorded;

  // A fresh device's password is empty.
  const CtlRun changed = Run("password change --password-stdin", "\nNETPASS1\nNETPASS1\n");
  EXPECT_EQ(changed.exitCode, 0) << changed.err;
  const CtlRun on = Run("password activate --password-stdin", "NETPASS1\n");
  EXPECT_EQ(on.exitCode, 0) << on.err;
  EXPECT_EQ(Run("password deactivate --password-stdin", "WRONG\n").exitCode, 1);
  const CtlRun off = Run("password deactivate --password-stdin", "NETPASS1\n");
  EXPECT_EQ(off.exitCode, 0) << off.err;
}

// A device that answers late across the network is slow, not broken: the
// link's late-reply rules hold through the server's buffers too.
TEST_P(Network, LateRepliesStillGiveTheRightWords) {
  Start();
  const std::vector<uint16_t> before = Memory();
  ASSERT_TRUE(tool_->Command("delay 300"));
  const CtlRun words = Run("words 16 4");
  ASSERT_EQ(words.exitCode, 0) << words.err;
  char expected[64];
  std::snprintf(expected, sizeof expected, " 16 0x%04X\n 17 0x%04X\n 18 0x%04X\n 19 0x%04X\n",
                before[16], before[17], before[18], before[19]);
  EXPECT_EQ(words.out, expected);
}

// A device that vanishes behind a server that stays: the same message as on
// a local port whose device stopped answering.
TEST_P(Network, AVanishedDeviceIsToldAsOnALocalPort) {
  Start();
  ASSERT_TRUE(tool_->Command("silent on"));
  const CtlRun r = Run("words 16 1");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "qd517ctl: Serial link error: Nothing was transferred: no device answered on this "
            "port.\n");
}

// The server dies in the middle of a send: the send fails with a message
// that says so, and reports nothing as sent.
TEST_P(Network, AServerKilledDuringASendFailsIt) {
  Start({"--line-timing"});
  const std::string file = dir_.path() + "/device.qd5";
  ASSERT_EQ(Run("read --out " + file).exitCode, 0);
  Retag(file, "KILLED");
  auto sending = std::async(std::launch::async, [&] { return Run("send " + file + " --yes"); });
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  server_->Kill();
  ASSERT_EQ(sending.wait_for(std::chrono::seconds(90)), std::future_status::ready);
  const CtlRun r = sending.get();
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_EQ(r.out, "");
  const bool closed = r.err.find("closed the connection") != std::string::npos;
  const bool refused = r.err.find("refused the connection") != std::string::npos;
  EXPECT_TRUE(closed || refused) << r.err;
  EXPECT_EQ(r.err.find("sent"), std::string::npos) << r.err;
}

// What the independent server was asked for: the device's line and, at the
// start of each sequence, the purge of both its buffers.
TEST(NetworkPeer, PythonsServerIsAskedForTheDevicesLineAndThePurges) {
  TempDir dir;
  EmuTool tool;
  ASSERT_TRUE(tool.Started());
  PySerialServer server(tool.Pty());
  ASSERT_EQ(server.Error(), "");
  const CtlRun r = Ctl(dir, "words 16 2 --device " + server.Entry());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string log = server.Log();
  for (const char* line :
       {"client accepts RFC 2217\n", "set baud rate: 1200\n", "set data size: 8\n",
        "set parity: N\n", "set stop bits: 1\n", "changed flow control to None\n", "purge both\n"})
    EXPECT_NE(log.find(line), std::string::npos) << line << " in\n" << log;
  EXPECT_EQ(log.find("rejected Telnet option"), std::string::npos) << log;
  EXPECT_EQ(log.find("unknown subnegotiation"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Servers, Network,
                         testing::Values(Server::Ser2netRaw, Server::Ser2netRfc2217,
                                         Server::PySerial),
                         Name);

// ---- ports that do not open ---------------------------------------------------------

TEST(NetworkOpen, EachReasonHasItsMessage) {
  TempDir dir;
  EmuTool tool;
  ASSERT_TRUE(tool.Started());
  Ser2net raw(tool.Pty(), Ser2net::Mode::Raw);
  ASSERT_EQ(raw.Error(), "");
  const int nobody = FreeLoopbackPort();
  // A label longer than a name may have is refused before any name server
  // is asked, so the test stays on this machine.
  const std::string unknown(64, 'q');
  struct Case {
    std::string device;
    std::string message;
  };
  const std::string port = std::to_string(raw.Port());
  const Case cases[] = {
      {"tcp://127.0.0.1:" + std::to_string(nobody),
       "The device server 127.0.0.1:" + std::to_string(nobody) +
           " refused the connection: nothing listens on that port. Are the host and port "
           "right, and is the server running?"},
      {"rfc2217://" + unknown + ".invalid:4001",
       "The host " + unknown +
           ".invalid is not known. Is its name right, and can this computer reach a name "
           "server?"},
      {"tcp://[::1:4001",
       "The host tcp://[::1:4001 is not known. Is its name right, and can "
       "this computer reach a name server?"},
      // A raw server given as rfc2217: it never answers the negotiation.
      {"rfc2217://127.0.0.1:" + port,
       "The server 127.0.0.1:" + port +
           " does not speak RFC 2217 or refused to set the line to 1200 baud, 8 data bits, no "
           "parity, 1 stop bit. For a raw TCP port write tcp:// instead of rfc2217://."},
  };
  for (const Case& c : cases) {
    const CtlRun r = Ctl(dir, "words 16 1 --device " + c.device);
    EXPECT_EQ(r.exitCode, 1) << c.device;
    EXPECT_EQ(r.out, "") << c.device;
    EXPECT_EQ(r.err, "qd517ctl: Serial link error: " + c.message + "\n") << c.device;
  }
}

}  // namespace
}  // namespace linktest
