// The RFC 2217 client against servers that say yes, no, something else, or
// nonsense; and the network port entries of the port table.
#include <gtest/gtest.h>

#include "runtime/ports.h"
#include "runtime/rfc2217.h"

namespace {

using runtime::rfc2217::Bytes;
using runtime::rfc2217::Client;
using Phase = Client::Phase;
namespace r = runtime::rfc2217;

constexpr std::uint8_t IAC = r::kIac, SB = r::kSb, SE = r::kSe, DO = r::kDo, DONT = r::kDont,
                       WILL = r::kWill, WONT = r::kWont, CPO = r::kComPort;

struct Fed {
  Bytes data;
  Bytes answer;
};
Fed Feed(Client& c, const Bytes& from) {
  Fed f;
  c.Take(from.data(), from.size(), f.data, f.answer);
  return f;
}

// The server's confirmation of a setting: command + 100 and the value.
Bytes Confirm(std::uint8_t command, Bytes value) {
  Bytes b{IAC, SB, CPO, static_cast<std::uint8_t>(command + 100)};
  for (auto v : value) {
    b.push_back(v);
    if (v == IAC) b.push_back(IAC);
  }
  b.insert(b.end(), {IAC, SE});
  return b;
}
Bytes ConfirmAll(std::uint32_t baud = 1200) {
  Bytes b = Confirm(r::kSetBaudRate,
                    {static_cast<std::uint8_t>(baud >> 24), static_cast<std::uint8_t>(baud >> 16),
                     static_cast<std::uint8_t>(baud >> 8), static_cast<std::uint8_t>(baud)});
  for (const Bytes& more :
       {Confirm(r::kSetDataSize, {8}), Confirm(r::kSetParity, {1}), Confirm(r::kSetStopSize, {1})})
    b.insert(b.end(), more.begin(), more.end());
  return b;
}

TEST(Rfc2217, AcceptedOptionSetsTheDevicesLineAndWaitsForEveryConfirmation) {
  Client c({});
  const Bytes offer = c.Offer();
  ASSERT_GE(offer.size(), 3u);
  EXPECT_EQ((Bytes{offer[0], offer[1], offer[2]}), (Bytes{IAC, WILL, CPO}));
  const Fed f = Feed(c, {IAC, DO, CPO});
  EXPECT_EQ(c.phase(), Phase::SettingLine);
  // 1200 baud, 8 data bits, no parity, 1 stop bit, no flow control.
  const Bytes settings{IAC, SB, CPO, 1,   0,   0,   0x04, 0xB0, IAC, SE,  IAC, SB,  CPO,
                       2,   8,  IAC, SE,  IAC, SB,  CPO,  3,    1,   IAC, SE,  IAC, SB,
                       CPO, 4,  1,   IAC, SE,  IAC, SB,   CPO,  5,   1,   IAC, SE};
  EXPECT_EQ(f.answer, settings);
  EXPECT_TRUE(f.data.empty());
  // Three of four confirmed is not ready; the fourth makes it so.
  Bytes all = ConfirmAll();
  const Bytes stop = Confirm(r::kSetStopSize, {1});
  all.resize(all.size() - stop.size());
  Feed(c, all);
  EXPECT_EQ(c.phase(), Phase::SettingLine);
  Feed(c, stop);
  EXPECT_EQ(c.phase(), Phase::Ready);
  // A repeated DO after that sends the settings no second time.
  EXPECT_TRUE(Feed(c, {IAC, DO, CPO}).answer.empty());
}

TEST(Rfc2217, RefusalsAndOtherValuesAreToldApart) {
  struct Case {
    const char* what;
    Bytes server;
    Phase phase;
  };
  Bytes otherBaud = ConfirmAll(9600);
  Bytes otherParity{IAC, DO, CPO};
  for (const Bytes& b : {Confirm(r::kSetBaudRate, {0, 0, 4, 0xB0}), Confirm(r::kSetParity, {3})})
    otherParity.insert(otherParity.end(), b.begin(), b.end());
  otherBaud.insert(otherBaud.begin(), {IAC, DO, CPO});
  const Case cases[] = {
      {"refused", {IAC, DONT, CPO}, Phase::Refused},
      {"refused after a yes to binary", {IAC, DO, r::kBinary, IAC, DONT, CPO}, Phase::Refused},
      {"another baud rate", otherBaud, Phase::LineRefused},
      {"even parity", otherParity, Phase::LineRefused},
      {"no answer at all, only data", {'R', 0x20, 0x80}, Phase::Offered},
      {"confirmations before any yes", ConfirmAll(), Phase::Offered},
  };
  for (const Case& k : cases) {
    Client c({});
    Feed(c, k.server);
    EXPECT_EQ(c.phase(), k.phase) << k.what;
  }
}

TEST(Rfc2217, DataPassesWith0xFFDoubledBothWaysWhereverTheChunksEnd) {
  const Bytes frame{0x57, 0xFF, 0xFF, 0x00, 0xFF};
  Bytes escaped;
  Client::Escape(frame.data(), frame.size(), escaped);
  EXPECT_EQ(escaped, (Bytes{0x57, IAC, IAC, IAC, IAC, 0x00, IAC, IAC}));
  // Fed back a byte at a time, the client gives the frame back as it was.
  for (std::size_t cut = 0; cut <= escaped.size(); ++cut) {
    Client c({});
    Bytes data, answer;
    c.Take(escaped.data(), cut, data, answer);
    c.Take(escaped.data() + cut, escaped.size() - cut, data, answer);
    EXPECT_EQ(data, frame) << "cut at " << cut;
    EXPECT_TRUE(answer.empty());
  }
}

TEST(Rfc2217, NegotiationAndNoticesInTheMiddleOfDataAreTakenOut) {
  Client c({});
  Feed(c, {IAC, DO, CPO});
  Bytes stream{'R', IAC, 241 /*NOP*/, 0x20};
  const Bytes notice{IAC, SB, CPO, 107, 0x30, IAC, SE};  // modem state
  stream.insert(stream.end(), notice.begin(), notice.end());
  stream.insert(stream.end(), {0x80, IAC, WILL, r::kBinary, 0x00});
  const Fed f = Feed(c, stream);
  EXPECT_EQ(f.data, (Bytes{'R', 0x20, 0x80, 0x00}));
}

TEST(Rfc2217, AHostileServerGetsEachAnswerOnceAndNoEcho) {
  Client c({});
  Bytes flood;
  for (int i = 0; i < 1000; ++i) flood.insert(flood.end(), {IAC, WILL, r::kEcho, IAC, DO, 24});
  const Fed f = Feed(c, flood);
  // Echo would send our own frames back as replies: refused, once; an
  // option we do not know is refused once too.
  EXPECT_EQ(f.answer, (Bytes{IAC, r::kDont, r::kEcho, IAC, WONT, 24}));
  EXPECT_TRUE(f.data.empty());
}

TEST(Rfc2217, ASubNegotiationWithoutEndSwallowsItsBytesButNoMore) {
  Client c({});
  Feed(c, {IAC, DO, CPO});
  // A sub-negotiation that runs on: nothing of it becomes data, however
  // long, and it holds no confirmation even with the right bytes inside.
  Bytes endless{IAC, SB, CPO, 101, 0, 0, 4, 0xB0};
  endless.insert(endless.end(), 100000, 0x52);
  Fed f = Feed(c, endless);
  EXPECT_TRUE(f.data.empty());
  Feed(c, {IAC, SE});
  EXPECT_EQ(c.phase(), Phase::SettingLine);
  // A command inside one ends it; the data after it flows again.
  f = Feed(c, {IAC, SB, CPO, 101, 1, IAC, WILL, r::kBinary, 'W', 0xFF - 1});
  EXPECT_EQ(f.data, (Bytes{'W', 0xFE}));
  // 0xFF floods in data stay data, halved.
  Bytes ff(2000, IAC);
  f = Feed(c, ff);
  EXPECT_EQ(f.data, Bytes(1000, IAC));
}

TEST(Rfc2217, PurgeNamesTheServersBuffer) {
  EXPECT_EQ(Client::Purge(r::kPurgeReceived), (Bytes{IAC, SB, CPO, 12, 1, IAC, SE}));
  EXPECT_EQ(Client::Purge(r::kPurgeToDevice), (Bytes{IAC, SB, CPO, 12, 2, IAC, SE}));
}

TEST(NetworkEntry, ParsesWhatATechnicianWritesAndRefusesTheRest) {
  using K = runtime::NetworkEntry::Kind;
  struct Good {
    const char* entry;
    K kind;
    const char* host;
    int port;
  };
  const Good good[] = {
      {"tcp://192.168.1.20:4001", K::Raw, "192.168.1.20", 4001},
      {"rfc2217://moxa-3.plant.local:950", K::Rfc2217, "moxa-3.plant.local", 950},
      {"tcp://[::1]:2000", K::Raw, "::1", 2000},
      {"rfc2217://h:65535", K::Rfc2217, "h", 65535},
  };
  for (const Good& g : good) {
    const auto e = runtime::ParseNetworkEntry(g.entry);
    ASSERT_TRUE(e) << g.entry;
    EXPECT_EQ(e->kind, g.kind) << g.entry;
    EXPECT_EQ(e->host, g.host) << g.entry;
    EXPECT_EQ(e->port, g.port) << g.entry;
    EXPECT_EQ(runtime::NetworkEntryText(*e), g.entry);
    EXPECT_TRUE(runtime::IsNetworkEntry(g.entry));
  }
  for (const char* bad : {"tcp://host", "tcp://host:", "tcp://:4001", "tcp://host:0",
                          "tcp://host:65536", "tcp://host:40x1", "tcp://::1:2000", "tcp://a b:1",
                          "rfc2217://host:1/x", "tcp://host:123456"}) {
    EXPECT_FALSE(runtime::ParseNetworkEntry(bad)) << bad;
    EXPECT_TRUE(runtime::IsNetworkEntry(bad)) << bad;
  }
  for (const char* other : {"/dev/ttyUSB0", "emu:QD517-1", "TCP://h:1", "udp://h:1"})
    EXPECT_FALSE(runtime::IsNetworkEntry(other)) << other;
}

}  // namespace
