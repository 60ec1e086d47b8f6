#include "runtime/rfc2217.h"

namespace runtime::rfc2217 {

namespace {

constexpr std::uint8_t kNoFlowControl = 1;  // SET-CONTROL value
constexpr unsigned kAllConfirmed = 0xF;     // baud, data size, parity, stop size

// Options we offer or ask for; the server's yes to them needs no answer.
bool OursToOffer(std::uint8_t option) {
  return option == kComPort || option == kBinary || option == kSuppressGoAhead;
}
bool OursToAsk(std::uint8_t option) {
  return option == kBinary || option == kSuppressGoAhead;
}

void Put(Bytes& out, std::initializer_list<std::uint8_t> bytes) {
  out.insert(out.end(), bytes);
}

// One command of the option with its value, 0xFF in the value doubled.
void PutCommand(Bytes& out, std::uint8_t command, const std::uint8_t* value, std::size_t count) {
  Put(out, {kIac, kSb, kComPort, command});
  Client::Escape(value, count, out);
  Put(out, {kIac, kSe});
}

std::uint8_t StopCode(int stopBits) {
  return stopBits == 2 ? 2 : 1;
}

}  // namespace

Client::Client(LineSettings line) : line_(line) {}

Bytes Client::Offer() const {
  return {kIac, kWill, kComPort,         kIac, kWill, kBinary,         kIac, kDo, kBinary,
          kIac, kWill, kSuppressGoAhead, kIac, kDo,   kSuppressGoAhead};
}

void Client::Escape(const std::uint8_t* bytes, std::size_t count, Bytes& out) {
  for (std::size_t i = 0; i < count; ++i) {
    out.push_back(bytes[i]);
    if (bytes[i] == kIac) out.push_back(kIac);
  }
}

Bytes Client::Purge(std::uint8_t which) {
  Bytes out;
  PutCommand(out, kPurgeData, &which, 1);
  return out;
}

void Client::Answer(std::uint8_t verb, std::uint8_t option, Bytes& answer) {
  bool& answered = (verb == kWill || verb == kWont) ? answeredDo_[option] : answeredWill_[option];
  if (answered) return;
  answered = true;
  Put(answer, {kIac, verb, option});
}

void Client::SendLineSettings(Bytes& answer) {
  const std::uint8_t baud[4] = {
      static_cast<std::uint8_t>(line_.baud >> 24), static_cast<std::uint8_t>(line_.baud >> 16),
      static_cast<std::uint8_t>(line_.baud >> 8), static_cast<std::uint8_t>(line_.baud)};
  const std::uint8_t dataSize = static_cast<std::uint8_t>(line_.dataBits);
  const std::uint8_t parity = static_cast<std::uint8_t>(line_.parity + 1);
  const std::uint8_t stop = StopCode(line_.stopBits);
  // In the order the option asks for, so that no step passes through a
  // combination the server's port cannot take.
  PutCommand(answer, kSetBaudRate, baud, 4);
  PutCommand(answer, kSetDataSize, &dataSize, 1);
  PutCommand(answer, kSetParity, &parity, 1);
  PutCommand(answer, kSetStopSize, &stop, 1);
  PutCommand(answer, kSetControl, &kNoFlowControl, 1);
}

void Client::Negotiate(std::uint8_t verb, std::uint8_t option, Bytes& answer) {
  switch (verb) {
    case kDo:
      if (option == kComPort && phase_ == Phase::Offered) {
        phase_ = Phase::SettingLine;
        SendLineSettings(answer);
      } else if (!OursToOffer(option)) {
        Answer(kWont, option, answer);
      }
      break;
    case kDont:
      if (option == kComPort) {
        phase_ = Phase::Refused;
      } else if (OursToOffer(option)) {
        Answer(kWont, option, answer);
      }
      break;
    case kWill:
      // Above all no echo: the server would send our frames back to us.
      if (!OursToAsk(option)) Answer(kDont, option, answer);
      break;
    default:  // WONT: refused or switched off; nothing is owed
      break;
  }
}

void Client::SubNegotiation() {
  if (subOverflow_ || subLength_ < 3 || sub_[0] != kComPort) return;
  if (phase_ != Phase::SettingLine) return;
  const std::uint8_t command = sub_[1];
  const std::uint8_t* value = sub_ + 2;
  const std::size_t length = subLength_ - 2;
  unsigned bit = 0;
  bool same = false;
  if (command == kServerReply + kSetBaudRate && length >= 4) {
    const std::uint32_t baud = (std::uint32_t{value[0]} << 24) | (std::uint32_t{value[1]} << 16) |
                               (std::uint32_t{value[2]} << 8) | std::uint32_t{value[3]};
    bit = 1;
    same = baud == line_.baud;
  } else if (command == kServerReply + kSetDataSize) {
    bit = 2;
    same = value[0] == line_.dataBits;
  } else if (command == kServerReply + kSetParity) {
    bit = 4;
    same = value[0] == line_.parity + 1;
  } else if (command == kServerReply + kSetStopSize) {
    bit = 8;
    same = value[0] == StopCode(line_.stopBits);
  } else {
    return;  // purge, flow control and line state notices change nothing here
  }
  if (!same) {
    phase_ = Phase::LineRefused;
    return;
  }
  confirmed_ |= bit;
  if (confirmed_ == kAllConfirmed) phase_ = Phase::Ready;
}

void Client::Take(const std::uint8_t* bytes, std::size_t count, Bytes& data, Bytes& answer) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t b = bytes[i];
    switch (state_) {
      case State::Data:
        if (b == kIac) {
          state_ = State::Iac;
        } else {
          data.push_back(b);
        }
        break;
      case State::Iac:
        if (b == kIac) {
          data.push_back(kIac);
          state_ = State::Data;
        } else if (b == kWill || b == kWont || b == kDo || b == kDont) {
          verb_ = b;
          state_ = State::Option;
        } else if (b == kSb) {
          subLength_ = 0;
          subOverflow_ = false;
          state_ = State::Sub;
        } else {
          state_ = State::Data;  // NOP, go-ahead, a stray SE: nothing to do
        }
        break;
      case State::Option:
        Negotiate(verb_, b, answer);
        state_ = State::Data;
        break;
      case State::Sub:
        if (b == kIac) {
          state_ = State::SubIac;
        } else if (subLength_ < kSubMax) {
          sub_[subLength_++] = b;
        } else {
          subOverflow_ = true;
        }
        break;
      case State::SubIac:
        if (b == kIac) {
          if (subLength_ < kSubMax) {
            sub_[subLength_++] = kIac;
          } else {
            subOverflow_ = true;
          }
          state_ = State::Sub;
        } else if (b == kSe) {
          SubNegotiation();
          state_ = State::Data;
        } else {
          // A command inside a sub-negotiation ends it unfinished: drop it
          // and take the command as it stands.
          state_ = State::Iac;
          --i;
        }
        break;
    }
  }
}

}  // namespace runtime::rfc2217
