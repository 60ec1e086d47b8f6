#pragma once
// The client side of Telnet with the COM-PORT-OPTION (RFC 2217), as a serial
// device server speaks it: the negotiation of the option, the line settings
// the device needs, the purge of the server's buffers and the doubling of
// 0xFF in data. Pure bytes in, bytes out: the network port feeds it what the
// socket delivered and sends what it hands back, so the codec can be tested
// and fuzzed without a socket. It lives beside the port rather than in the
// link because the port layer gives the link plain bytes, whatever the line.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace runtime::rfc2217 {

using Bytes = std::vector<std::uint8_t>;

// Telnet bytes the codec and its tests name.
constexpr std::uint8_t kIac = 255;
constexpr std::uint8_t kDont = 254;
constexpr std::uint8_t kDo = 253;
constexpr std::uint8_t kWont = 252;
constexpr std::uint8_t kWill = 251;
constexpr std::uint8_t kSb = 250;
constexpr std::uint8_t kSe = 240;
constexpr std::uint8_t kBinary = 0;
constexpr std::uint8_t kEcho = 1;
constexpr std::uint8_t kSuppressGoAhead = 3;
constexpr std::uint8_t kComPort = 44;

// Commands of the option, client to server; the server answers each with
// the same number plus 100.
constexpr std::uint8_t kSetBaudRate = 1;
constexpr std::uint8_t kSetDataSize = 2;
constexpr std::uint8_t kSetParity = 3;
constexpr std::uint8_t kSetStopSize = 4;
constexpr std::uint8_t kSetControl = 5;
constexpr std::uint8_t kPurgeData = 12;
constexpr std::uint8_t kServerReply = 100;

// PURGE-DATA values: the server's buffer of bytes from the device not yet
// sent to us, and of bytes from us not yet sent to the device.
constexpr std::uint8_t kPurgeReceived = 1;
constexpr std::uint8_t kPurgeToDevice = 2;

// Line settings as the serial operations take them: parity 0 none, 1 odd,
// 2 even, 3 mark, 4 space; stop bits 1 or 2.
struct LineSettings {
  std::uint32_t baud = 1200;
  int dataBits = 8;
  int parity = 0;
  int stopBits = 1;
};

class Client {
 public:
  enum class Phase {
    Offered,      // our offer is out, the server has not accepted it yet
    SettingLine,  // accepted; the line settings await the server's answer
    Ready,        // the server runs the line as the device needs it
    Refused,      // the server refused the option
    LineRefused,  // the server answered a line setting with another value
  };

  explicit Client(LineSettings line);

  // The bytes that open the session: the offer of the option, and binary
  // transmission both ways so that the server passes every byte as it is.
  Bytes Offer() const;

  // Takes bytes from the server. The device's data goes to `data`; what we
  // owe the server (answers to its negotiation, and the line settings once
  // it has accepted the option) goes to `answer`.
  void Take(const std::uint8_t* bytes, std::size_t count, Bytes& data, Bytes& answer);

  Phase phase() const { return phase_; }

  // Data for the device, with 0xFF doubled, appended to out.
  static void Escape(const std::uint8_t* bytes, std::size_t count, Bytes& out);
  // The command that empties the server's buffers (kPurgeReceived,
  // kPurgeToDevice or both ored).
  static Bytes Purge(std::uint8_t which);

 private:
  enum class State { Data, Iac, Option, Sub, SubIac };
  void Negotiate(std::uint8_t verb, std::uint8_t option, Bytes& answer);
  void SubNegotiation();
  void SendLineSettings(Bytes& answer);
  void Answer(std::uint8_t verb, std::uint8_t option, Bytes& answer);

  LineSettings line_;
  Phase phase_ = Phase::Offered;
  State state_ = State::Data;
  std::uint8_t verb_ = 0;
  // A sub-negotiation longer than any the option has is a hostile or broken
  // server: its bytes are dropped until it ends, nothing is kept of them.
  static constexpr std::size_t kSubMax = 16;
  std::uint8_t sub_[kSubMax] = {};
  std::size_t subLength_ = 0;
  bool subOverflow_ = false;
  // Which of the four line settings the server has confirmed.
  unsigned confirmed_ = 0;
  // Options we have answered once, per direction, so that a server that
  // repeats a request cannot make us answer it for ever.
  bool answeredDo_[256] = {};
  bool answeredWill_[256] = {};
};

}  // namespace runtime::rfc2217
