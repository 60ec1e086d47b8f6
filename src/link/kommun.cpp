// The frame layer of the link: the port with its keep-open flag, one
// five-byte exchange with CRC-8, the retry scheme and the error popup.
#include "link/kommun.h"

#include <algorithm>
#include <chrono>

#include "link/trace.h"
#include "model/message_ids.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"

namespace kommun {

LinkState& state() {
  static LinkState s;
  return s;
}

namespace {

namespace rs = runtime::rs232;

constexpr const char* kPortNames[runtime::kPortCount] = {
    "COM1", "COM2",  "COM3",  "COM4",  "COM5",  "COM6",  "COM7",  "COM8",
    "COM9", "COM10", "COM11", "COM12", "COM13", "COM14", "COM15", "COM16"};

constexpr long kBaud = 1200;
constexpr int kParityNone = 0;
constexpr int kDataBits = 8;
constexpr int kStopBits = 1;
constexpr int kQueueSize = 512;
constexpr double kTimeoutSeconds = 0.2;

constexpr int kFrameBytes = 5;
constexpr int kAttempts = 30;

// A CommPort outside the table (taken unchecked from the settings file)
// must not index past it; the open then fails on the port number instead.
const char* PortName(int port) {
  return port >= 1 && port <= runtime::kPortCount ? kPortNames[port - 1] : "";
}

bool ReopenAfter(int attempt) {
  return attempt == 8 || attempt == 16 || attempt == 24;
}

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// What the line may still carry. A request whose attempt failed (time-out,
// short or damaged reply) was still carried out by a device that is merely
// slow, and its reply comes later: taken as the answer to the next request
// it gives that request the previous one's word. So every failed attempt is
// counted, and before the next request the line must have been quiet for
// longer than the attempts were apart: replies of a slow device arrive as
// far apart as the requests that asked for them. A reply the device dropped
// leaves a longer gap in that train, so when a late reply has shown how
// late the device is, the wait also lasts until the last attempt's reply
// would have come as late.
struct LineState {
  int pending = 0;           // failed attempts since the line was last quiet
  Clock::duration widest{};  // widest spacing of those attempts
  Clock::time_point firstFailed{};
  Clock::time_point lastAttempt{};
  Clock::duration lateness{};  // the most a reply after failures may have taken
};
LineState line;

// Quiet needed at least: a reply frame takes 42 ms at 1200 baud, and a USB
// adapter holds bytes back for a few milliseconds more.
constexpr double kMinQuietSeconds = 0.1;
// A line that never goes quiet is noise, not late replies: give up waiting.
constexpr double kMaxQuietSeconds = 2.0;

double QuietSeconds() {
  return std::clamp(1.25 * Seconds(line.widest).count() + 0.05, kMinQuietSeconds, kMaxQuietSeconds);
}

bool ValidReply(const unsigned char* reply) {
  return CalcCrc8(reply, 4) == reply[4] && reply[0] == TxStr[0];
}

// A reply came after failed attempts: it may answer the first of them, so
// the device may be that late.
void NoteReplyAfterFailures() {
  if (line.pending > 0)
    line.lateness = std::max(line.lateness, rs::LineClock(CommPort) - line.firstFailed);
}

// Reads whatever arrives until `quiet` seconds pass without a byte (and the
// line's clock has reached `notBefore`), for at most `most` seconds; true
// when the line went quiet. The first bytes are kept in `first` and their
// number in `total` when asked for.
bool DrainUntilQuiet(double quiet, double most, unsigned char* first = nullptr,
                     int* total = nullptr, Clock::time_point notBefore = {}) {
  if (rs::SetComTime(CommPort, quiet) < 0) return false;
  unsigned char scrap[64];
  const auto deadline =
      rs::LineClock(CommPort) + std::chrono::duration_cast<Clock::duration>(Seconds(most));
  bool calm = false;
  int seen = 0;
  while (!(calm && rs::LineClock(CommPort) >= notBefore) && rs::LineClock(CommPort) < deadline) {
    const int n = rs::ComRd(CommPort, scrap, static_cast<int>(sizeof scrap));
    if (n < 0) break;
    if (first) std::copy_n(scrap, std::clamp(kFrameBytes - seen, 0, n), first + seen);
    seen += n;
    calm = n == 0;
  }
  rs::SetComTime(CommPort, kTimeoutSeconds);
  if (total) *total = seen;
  return calm;
}

}  // namespace

int InitInterface() {
  if (!CommPortOpen) {
    status = rs::OpenComConfig(CommPort, PortName(CommPort), kBaud, kParityNone, kDataBits,
                               kStopBits, kQueueSize, kQueueSize);
    if (status != 0) {
      DisplayRS232Error();
      return 0;
    }
    rs::SetComTime(CommPort, kTimeoutSeconds);
  }
  CommPortOpen = 1;
  return 1;
}

void CloseInterface() {
  if (AdjustActive || SimActive) return;
  CommPortOpen = 0;
  rs::CloseCom(CommPort);
}

int ReopenInterface() {
  CloseInterface();
  return InitInterface();
}

namespace {

int Attempt(int report) {
  TxStr[4] = CalcCrc8(TxStr, 4);
  status = rs::ComWrt(CommPort, TxStr, kFrameBytes);
  Trace(TraceEntry::Kind::Sent, TxStr, status);
  if (status != kFrameBytes) {
    if (report) DisplayRS232Error();
    return -1;
  }
  status = rs::ComRd(CommPort, RxStr, kFrameBytes);
  Trace(TraceEntry::Kind::Received, RxStr, status, VerdictOf(TxStr, RxStr, status));
  if (status != kFrameBytes) {
    if (report) DisplayRS232Error();
    return -1;
  }
  if (ValidReply(RxStr)) return 0;
  if (report) {
    status = kStatusBadReply;
    DisplayRS232Error();
  }
  return -2;
}

}  // namespace

int TxRxCom1(int report) {
  const auto now = rs::LineClock(CommPort);
  if (line.pending > 0) line.widest = std::max(line.widest, now - line.lastAttempt);
  line.lastAttempt = now;
  const int rc = Attempt(report);
  if (rc == 0) {
    NoteReplyAfterFailures();
  } else if (line.pending++ == 0) {
    line.firstFailed = now;
  }
  return rc;
}

void ClearLine() {
  if (line.pending > 0) {
    const double quiet = QuietSeconds();
    constexpr double kJitterSeconds = 0.1;  // lateness varies that much from reply to reply
    const auto due = line.lastAttempt + line.lateness +
                     std::chrono::duration_cast<Clock::duration>(Seconds(kJitterSeconds));
    const double untilDue = std::max(Seconds(due - rs::LineClock(CommPort)).count(), 0.0);
    // Each failed attempt has at most one reply under way.
    int late = 0;
    if (DrainUntilQuiet(quiet, untilDue + quiet * (line.pending + 1), nullptr, &late, due))
      line = LineState{};
    if (late > 0) Trace(TraceEntry::Kind::Dropped, nullptr, late);
  }
  // Whatever came after the last reply (stray bytes, the rest of a damaged
  // frame) is no part of the next one.
  rs::FlushInQ(CommPort);
}

int TxRxCom(unsigned char command, unsigned char address, unsigned char dataHigh,
            unsigned char dataLow) {
  TxStr[0] = command;
  TxStr[1] = address;
  TxStr[2] = dataHigh;
  TxStr[3] = dataLow;
  ClearLine();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) {
      if (DiscardLateReply()) return 0;
      Trace(TraceEntry::Kind::Retry, nullptr, 0, TraceEntry::Verdict::Ok, attempt + 1);
    }
    if (TxRxCom1(attempt == kAttempts - 1) == 0) return 0;
    // A re-open clears a port the driver has wedged; while a simulation or
    // adjustment runs the port stays open.
    if (ReopenAfter(attempt) && !SimActive && !AdjustActive) {
      const bool reopened = ReopenInterface() != 0;
      Trace(TraceEntry::Kind::Reopen, nullptr, 0,
            reopened ? TraceEntry::Verdict::Ok : TraceEntry::Verdict::PortError);
    }
  }
  return -1;
}

bool DiscardLateReply() {
  // A failed attempt can leave its reply, or the rest of it, on the line:
  // noise ahead of a reply makes the read take the noise and leave the reply
  // behind, and a retried read or write would pass on the stale part. A
  // short drain clears what is arriving now. What arrives alone and whole
  // in it is the late reply to this same request and answers it; anything
  // later ClearLine waits out before the next request.
  constexpr double kQuietSeconds = 0.05;  // a reply frame takes 42 ms at 1200 baud
  constexpr double kMostSeconds = 0.4;    // a babbling line cannot hold the retry up
  unsigned char late[kFrameBytes];
  int total = 0;
  DrainUntilQuiet(kQuietSeconds, kMostSeconds, late, &total);
  if (total != kFrameBytes || !ValidReply(late)) {
    if (total > 0) Trace(TraceEntry::Kind::Dropped, nullptr, total);
    return false;
  }
  Trace(TraceEntry::Kind::Received, late, total, TraceEntry::Verdict::Late);
  NoteReplyAfterFailures();
  std::copy_n(late, kFrameBytes, RxStr);
  status = kFrameBytes;
  return true;
}

unsigned char Crc8(unsigned char crc, unsigned char byte) {
  crc ^= byte;
  for (int bit = 0; bit < 8; ++bit) {
    const bool low = crc & 1;
    crc >>= 1;
    if (low) crc ^= 0x8C;
  }
  return crc;
}

unsigned char CalcCrc8(const unsigned char* buffer, int length) {
  unsigned char crc = 0;
  for (int i = 0; i < length; ++i) crc = Crc8(crc, buffer[i]);
  return crc;
}

void DisplayRS232Error() {
  struct Choice {
    int kind;
    int number;
  };
  using model::kErrorKindLink;
  Choice c{kErrorKindLink, model::kMsgPortError};  // any other negative value
  if (status == rs::kInvalidPort) {
    c = {kErrorKindLink, model::kMsgInvalidPort};
  } else if (status == rs::kPortNotOpen) {
    c = {kErrorKindLink, model::kMsgPortNotOpen};
  } else if (status == rs::kTimeout) {
    c = {model::kErrorKindTimeout, model::kMsgTimeout};
  } else if (status == rs::kOpenDenied) {
    c = {kErrorKindLink, model::kMsgPortDenied};
  } else if (status == rs::kOpenMissing) {
    c = {kErrorKindLink, model::kMsgPortMissing};
  } else if (status == rs::kOpenBusy) {
    c = {kErrorKindLink, model::kMsgPortBusy};
  } else if (status == rs::kOpenHostUnknown) {
    c = {kErrorKindLink, model::kMsgHostUnknown};
  } else if (status == rs::kOpenRefused) {
    c = {kErrorKindLink, model::kMsgConnectionRefused};
  } else if (status == rs::kOpenNoAnswer) {
    c = {kErrorKindLink, model::kMsgHostNoAnswer};
  } else if (status == rs::kOpenNoRfc2217) {
    c = {kErrorKindLink, model::kMsgNoRfc2217};
  } else if (status == rs::kConnectionClosed) {
    c = {kErrorKindLink, model::kMsgConnectionClosed};
  } else if (status == kStatusBadReply) {
    c = {kErrorKindLink, model::kMsgReplyDamaged};
  } else if (status == 0) {
    c = {kErrorKindLink, model::kMsgNoDevice};
  } else if (status > 0) {
    c = {kErrorKindLink, model::kMsgReplyIncomplete};
  }
  runtime::Error(c.kind, c.number, 0.0f);
}

}  // namespace kommun
