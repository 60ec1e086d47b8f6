// The link on a network port: a re-open connects again, every reason a
// network port fails has its message, and a host that does not answer is
// given up after the bound while the window keeps being painted.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "link/fixture.h"
#include "link/kommun.h"
#include "link/trace.h"
#include "model/message_ids.h"
#include "runtime/ports.h"
#include "runtime/rfc2217.h"
#include "runtime/rs232.h"
#include "runtime/rs232_net.h"
#include "support/net_servers.h"

namespace linktest {
namespace {

namespace rs = runtime::rs232;
using Clock = std::chrono::steady_clock;

class NetworkLink : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLink(session);
    session.link.popups = &popups;
    kommun::SetTraceSink(session.link, &trace);
  }
  void TearDown() override {
    kommun::SetTraceSink(session.link, nullptr);
    ResetLink(session);
    session.link.popups = nullptr;
  }
  struct Kinds : kommun::TraceSink {
    std::vector<kommun::TraceEntry> entries;
    void Frame(const kommun::TraceEntry& e) override { entries.push_back(e); }
  } trace;
  model::Session session;  // the test's own, its link on port 1
  RecordingPopups popups;
};

TEST_F(NetworkLink, AReopenConnectsAgainToAServerThatCameBack) {
  EmuTool tool;
  ASSERT_TRUE(tool.Started());
  auto first = std::make_unique<Ser2net>(tool.Pty(), Ser2net::Mode::Rfc2217);
  ASSERT_EQ(first->Error(), "");
  const int port = first->Port();
  session.link.ports.SetOverride(1, first->Entry());
  ASSERT_EQ(kommun::InitInterface(session.link), 1);
  ASSERT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 2 * 17, 0, 0), 0);
  const unsigned char word17[2] = {session.link.RxStr[2], session.link.RxStr[3]};

  // The server goes and comes back on the same port while the port stays
  // open: the connection it had is gone, and the link's re-open makes a new one.
  first.reset();
  Ser2net second(tool.Pty(), Ser2net::Mode::Rfc2217, port);
  ASSERT_EQ(second.Error(), "");
  trace.entries.clear();
  ASSERT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 2 * 17, 0, 0), 0);
  EXPECT_EQ(session.link.RxStr[2], word17[0]);
  EXPECT_EQ(session.link.RxStr[3], word17[1]);
  EXPECT_TRUE(popups.errors.empty());
  int reopens = 0;
  kommun::TraceText text;
  for (const auto& e : trace.entries) {
    const std::string line = text.Line(e);
    if (e.kind == kommun::TraceEntry::Kind::Reopen) {
      ++reopens;
      EXPECT_EQ(e.verdict, kommun::TraceEntry::Verdict::Ok);
      // The trace and the line traffic window say what happened on the network.
      EXPECT_EQ(line.substr(line.find("ms") + 2),
                "     connection to " + second.Entry() + " closed and made again");
    }
  }
  EXPECT_EQ(reopens, 1);
}

TEST_F(NetworkLink, EachNetworkFailureHasItsMessage) {
  struct Case {
    int status, number;
  };
  const Case cases[] = {{rs::kOpenHostUnknown, model::kMsgHostUnknown},
                        {rs::kOpenRefused, model::kMsgConnectionRefused},
                        {rs::kOpenNoAnswer, model::kMsgHostNoAnswer},
                        {rs::kOpenNoRfc2217, model::kMsgNoRfc2217},
                        {rs::kConnectionClosed, model::kMsgConnectionClosed}};
  for (const auto& c : cases) {
    popups.errors.clear();
    session.link.status = c.status;
    kommun::DisplayRS232Error(session.link);
    ASSERT_EQ(popups.errors.size(), 1u);
    EXPECT_EQ(popups.errors[0].kind, model::kErrorKindLink) << c.status;
    EXPECT_EQ(popups.errors[0].number, c.number) << c.status;
    EXPECT_TRUE(model::IsPortOpenMessage(c.number)) << "names its server";
  }
}

// Frames full of 0xFF, which Telnet doubles on the wire, through each server:
// written into the device and read back as they were.
TEST_F(NetworkLink, BytesOf0xFFPassEveryServerBothWays) {
  EmuTool tool;
  ASSERT_TRUE(tool.Started());
  std::vector<std::unique_ptr<ServerProcess>> servers;
  servers.push_back(std::make_unique<Ser2net>(tool.Pty(), Ser2net::Mode::Raw));
  servers.push_back(std::make_unique<Ser2net>(tool.Pty(), Ser2net::Mode::Rfc2217));
  servers.push_back(std::make_unique<PySerialServer>(tool.Pty()));
  const int16_t values[] = {-1, static_cast<int16_t>(0xFF00), 0x00FF, 0x7FFF};
  for (const auto& server : servers) {
    ASSERT_EQ(server->Error(), "");
    kommun::CloseInterface(session.link);
    session.link.ports.SetOverride(1, server->Entry());
    ASSERT_EQ(kommun::InitInterface(session.link), 1) << server->Entry();
    for (int16_t v : values) {
      ASSERT_EQ(kommun::Wr2ByteToEE(session.link, 2 * 100, v), 0) << server->Entry() << " " << v;
      ASSERT_EQ(kommun::TxRxCom(session.link, kommun::kCmdRead, 2 * 100, 0, 0), 0)
          << server->Entry();
      EXPECT_EQ(session.link.RxStr[2], static_cast<unsigned char>(static_cast<uint16_t>(v) >> 8));
      EXPECT_EQ(session.link.RxStr[3], static_cast<unsigned char>(v & 0xFF));
    }
    kommun::CloseInterface(session.link);
    std::vector<uint16_t> words;
    ASSERT_TRUE(tool.Dump(words));
    EXPECT_EQ(words[100], 0x7FFF) << server->Entry();
  }
  EXPECT_TRUE(popups.errors.empty());
}

// A server of our own that says one thing when a client connects, then
// either closes or keeps the connection without another word.
class HostileServer {
 public:
  HostileServer(std::vector<uint8_t> says, bool closes) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 1) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      return;
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this, says = std::move(says), closes] {
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      for (std::size_t at = 0; at < says.size();) {
        const ssize_t n = ::send(c, says.data() + at, says.size() - at, MSG_NOSIGNAL);
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
      }
      if (!closes) {
        char scrap[256];
        while (::recv(c, scrap, sizeof scrap, 0) > 0) {
        }
      }
      ::close(c);
    });
  }
  ~HostileServer() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    if (thread_.joinable()) thread_.join();
  }
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(NetworkLink, AHostileServerFailsTheOpenWithinItsBoundAndNamesWhy) {
  using runtime::rfc2217::kIac;
  std::vector<uint8_t> endless{kIac, 250, 44, 101};
  endless.insert(endless.end(), 5000, 'x');
  const std::vector<uint8_t> flood(20000, kIac);
  std::vector<uint8_t> otherBaud{kIac, 253, 44, kIac, 250, 44, 101, 0, 0, 0x25, 0x80, kIac, 240};
  struct Case {
    const char* what;
    std::vector<uint8_t> says;
    bool closes;
    int status;
  };
  const Case cases[] = {
      {"refuses the option", {kIac, 254, 44}, false, rs::kOpenNoRfc2217},
      {"sets another baud rate", otherBaud, false, rs::kOpenNoRfc2217},
      {"a sub-negotiation without end", endless, false, rs::kOpenNoRfc2217},
      {"a flood of 0xFF", flood, false, rs::kOpenNoRfc2217},
      {"closes at once", {}, true, rs::kConnectionClosed},
  };
  for (const Case& c : cases) {
    HostileServer server(c.says, c.closes);
    ASSERT_NE(server.Port(), 0);
    popups.errors.clear();
    kommun::CloseInterface(session.link);
    session.link.ports.SetOverride(1, "rfc2217://127.0.0.1:" + std::to_string(server.Port()));
    const auto start = Clock::now();
    EXPECT_EQ(kommun::InitInterface(session.link), 0) << c.what;
    EXPECT_EQ(session.link.status, c.status) << c.what;
    EXPECT_EQ(popups.errors.size(), 1u) << c.what;
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(rs::NetPort::kNegotiateSeconds + 5))
        << c.what;
  }
}

// The threads the test program runs now.
int ThreadCount() {
  int n = 0;
  for ([[maybe_unused]] const auto& t : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

int waits = 0;
void CountWait() {
  ++waits;
}

// A listening socket whose queue of connections is full: the system then
// drops further connection requests, as a host that does not answer does.
class FullListener {
 public:
  FullListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 0) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      return;
    port_ = ntohs(a.sin_port);
    for (int i = 0; i < 4; ++i) {
      const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
      fillers_.push_back(c);
    }
    usleep(100'000);
  }
  ~FullListener() {
    for (int c : fillers_) ::close(c);
    if (fd_ >= 0) ::close(fd_);
  }
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};

TEST_F(NetworkLink, AHostThatDoesNotAnswerIsGivenUpAfterTheBoundAndTheWindowKeepsPainting) {
  FullListener listener;
  ASSERT_NE(listener.Port(), 0);
  const int threadsBefore = ThreadCount();
  session.link.ports.SetOverride(1, "tcp://127.0.0.1:" + std::to_string(listener.Port()));
  waits = 0;
  rs::SetWaitHook(&CountWait);
  const auto start = Clock::now();
  EXPECT_EQ(kommun::InitInterface(session.link), 0);
  const auto took = Clock::now() - start;
  EXPECT_EQ(session.link.status, rs::kOpenNoAnswer);
  ASSERT_EQ(popups.errors.size(), 1u);
  EXPECT_EQ(popups.errors[0].number, model::kMsgHostNoAnswer);
  EXPECT_EQ(rs::LastOpenFailure().device, "127.0.0.1:" + std::to_string(listener.Port()));
  // Not before the bound the message names, and not much after it.
  EXPECT_GE(took, std::chrono::seconds(rs::NetPort::kConnectSeconds));
  EXPECT_LT(took, std::chrono::seconds(rs::NetPort::kConnectSeconds + 5));
  EXPECT_GT(waits, 50);
  // Nothing of the attempt is left running once the message is out: a
  // connect still at work on a thread of its own raced with the end of the
  // program.
  EXPECT_EQ(ThreadCount(), threadsBefore);
}

}  // namespace
}  // namespace linktest
