// The frame layer of the link: the port with its keep-open flag, one
// five-byte exchange with CRC-8, the retry scheme and the error popup.
#include "link/kommun.h"

#include <algorithm>
#include <chrono>

#include "link/port_table.h"
#include "link/trace.h"
#include "model/message_ids.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"

namespace kommun {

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
using Attempt = LineHistory::Attempt;

Clock::duration Span(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
}

// ---- what the line may still carry ---------------------------------------------
//
// Every attempt sent may still be answered, by this device or one that is
// merely slow. A reply is taken as the answer to the request being
// exchanged only when no attempt of an earlier request is still open; any
// other reply answers the oldest open attempt and is dropped. An attempt
// stays open until its reply is seen or it can no longer come: on a port
// whose device has never answered late, once its own time-out has passed;
// once the device has shown lateness, when the line has been quiet (no
// reply, no newer attempt of those requests) for longer than the largest
// lateness shown, since a device that serves one request at a time answers
// the next one at most that long after the last.

constexpr int kRecentAttempts = 64;  // kept for the address echo
constexpr int kOtherAddressesForNoEcho = 3;
constexpr int kRecentRequests = 8;  // whose lateness sets the time-out
constexpr double kMaxTimeoutSeconds = 5.0;
constexpr double kMaxLatenessSeconds = 10.0;  // beyond it a reply is no answer of ours
// The longest single read between two looks at a stop request.
constexpr double kSliceSeconds = 0.05;
// A frame's time at 1200 baud (42 ms) and what an adapter holds bytes back.
constexpr double kFrameFinishSeconds = 0.1;
// Three byte times at 1200 baud: bytes of one frame come closer than that.
constexpr double kPauseInFrameSeconds = 0.025;
// What a reply is still waited for once a stop is asked for: a working
// device answers well inside it, so a reset still goes out and is answered.
constexpr double kStopWaitSeconds = 0.15;
// Before the first request on a port opened anew: what an earlier program,
// or this one before the re-open, left on its way comes within this quiet.
constexpr double kOpenQuietSeconds = 0.15;
constexpr double kOpenMostSeconds = 2.0;  // a babbling line cannot hold the open up

bool ShownLate(const LineHistory& h) {
  return h.lateness > Clock::duration::zero();
}

// Lateness below the time-out is no lateness: the attempt was answered.
Clock::duration Shown(Clock::duration late) {
  return late > Span(kTimeoutSeconds) ? late : Clock::duration::zero();
}

// The time-out follows the lateness of the answers since the last one that
// came in time: a device that answered its last request at once is taken
// at its word, one that keeps answering late keeps its long time-out.
Clock::duration RecentLateness(const LineHistory& h) {
  Clock::duration most{};
  const auto& answers = h.answers;
  for (auto it = answers.rbegin(); it != answers.rend() && *it > Clock::duration::zero(); ++it)
    most = std::max(most, *it);
  return most;
}

Clock::duration TimeoutFor(Clock::duration lateness) {
  const double l = Seconds(lateness).count();
  return Span(l > 0.0 ? std::clamp(1.25 * l + 0.1, kTimeoutSeconds, kMaxTimeoutSeconds)
                      : kTimeoutSeconds);
}

// How long an open attempt may still be answered after the line's last sign
// of life.
Clock::duration AnswerBound(const LineHistory& h) {
  return ShownLate(h) ? Span(1.25 * Seconds(h.lateness).count() + 0.1) : Span(kTimeoutSeconds);
}

// Whether the attempt belongs to a request before the one being exchanged.
bool Earlier(const LineHistory& h, const Attempt& a) {
  return a.request != h.request;
}

// Drops the open attempts of earlier requests that can no longer be
// answered. Nothing at all can come on a port that says so.
void ForgetExpired(LinkState& link, Clock::time_point now) {
  LineHistory& h = link.line;
  const bool nothingCan = !rs::MayReceive(link.CommPort);
  if (!ShownLate(h) || nothingCan) {
    const auto bound = AnswerBound(h);
    std::erase_if(h.open, [&](const Attempt& a) {
      return Earlier(h, a) && (nothingCan || a.sent + bound <= now);
    });
    return;
  }
  Clock::time_point last = h.lastReply;
  bool any = false;
  for (const Attempt& a : h.open) {
    if (!Earlier(h, a)) continue;
    any = true;
    last = std::max(last, a.sent);
  }
  if (any && now >= last + AnswerBound(h))
    std::erase_if(h.open, [&](const Attempt& a) { return Earlier(h, a); });
}

bool EarlierOpen(const LineHistory& h) {
  return std::any_of(h.open.begin(), h.open.end(), [&](const Attempt& a) { return Earlier(h, a); });
}

// Whether byte 1 of a frame may be read as the address it answers: learned
// from answers taken under the timing rule, counted once two different
// addresses have come back in it and none otherwise.
bool SentRecently(const LineHistory& h, unsigned char command, unsigned char address);

void LearnEcho(LinkState& link, const unsigned char* reply) {
  LineHistory& h = link.line;
  if (h.echo == LineHistory::Echo::No) return;
  if (reply[1] != link.TxStr[1]) {
    // An address an earlier request asked for says nothing against the
    // echo: the reply is more likely that request's, taken late. Only
    // addresses nothing asked for, twice, show a device that puts other
    // values there.
    if (!SentRecently(h, reply[0], reply[1]) && ++h.otherAddresses >= kOtherAddressesForNoEcho - 1)
      h.echo = LineHistory::Echo::No;
  } else if (h.echoedAddress < 0) {
    h.echoedAddress = reply[1];
  } else if (h.echoedAddress != reply[1]) {
    h.echo = LineHistory::Echo::Yes;
    h.otherAddresses = 0;
  }
}

bool SentRecently(const LineHistory& h, unsigned char command, unsigned char address) {
  return std::any_of(h.recent.begin(), h.recent.end(), [&](const Attempt& a) {
    return a.command == command && a.address == address && Earlier(h, a);
  });
}

// Notes the lateness of an answer to the current request, counted from its
// first open attempt: the reply may answer that one.
void NoteAnswer(LineHistory& h, Clock::time_point now) {
  // The attempts of a request go out in order, so its first open one is
  // the oldest; the reply closes it, the later ones stay open.
  const auto first =
      std::find_if(h.open.begin(), h.open.end(), [&](const Attempt& a) { return !Earlier(h, a); });
  if (first == h.open.end()) return;
  const auto late = Shown(std::min(now - first->sent, Span(kMaxLatenessSeconds)));
  h.open.erase(first);
  h.lateness = std::max(h.lateness, late);
  h.answers.push_back(late);
  if (h.answers.size() > kRecentRequests) h.answers.pop_front();
  h.lastReply = now;
}

// A reply with a good CRC and the request's command byte arrived at `now`:
// true when it is the answer to the current request, false when it belongs
// to an earlier one (the oldest open attempt it can answer is then closed).
bool IsAnswer(LinkState& link, const unsigned char* reply, Clock::time_point now) {
  LineHistory& h = link.line;
  ForgetExpired(link, now);
  h.lastReply = now;
  const bool echoing = h.echo == LineHistory::Echo::Yes;
  const bool otherAddress = reply[1] != link.TxStr[1];
  // Byte 1 names an address an earlier request asked for with this command:
  // that request's reply, late or repeated (unless the device has shown it
  // puts other values there). Before the echo is known too, for a device
  // that repeats its replies would otherwise pass the timing rule.
  if (otherAddress && h.echo != LineHistory::Echo::No && SentRecently(h, reply[0], reply[1])) {
    const auto owner = std::find_if(h.open.begin(), h.open.end(), [&](const Attempt& a) {
      return a.command == reply[0] && a.address == reply[1] && Earlier(h, a);
    });
    if (owner != h.open.end()) h.open.erase(owner);
    return false;
  }
  if (otherAddress && echoing) {
    // Nothing of ours asked for that address: noise that passed the checks
    // by chance (one frame in 65536), the real reply may follow; only when
    // it keeps coming has the device stopped echoing, and the timing rule
    // alone decides from then on.
    if (++h.otherAddresses < kOtherAddressesForNoEcho) return false;
    h.echo = LineHistory::Echo::No;
  }
  if (!otherAddress) h.otherAddresses = 0;
  const bool sameAsEarlier = std::any_of(h.open.begin(), h.open.end(), [&](const Attempt& a) {
    return Earlier(h, a) && a.command == link.TxStr[0] && a.address == link.TxStr[1];
  });
  if (echoing && !sameAsEarlier) {
    NoteAnswer(h, now);
    return true;
  }
  if (EarlierOpen(h)) {
    h.open.erase(std::find_if(h.open.begin(), h.open.end(),
                              [&](const Attempt& a) { return Earlier(h, a); }));
    return false;
  }
  LearnEcho(link, reply);
  NoteAnswer(h, now);
  return true;
}

void NoteSent(LinkState& link, Clock::time_point now) {
  LineHistory& h = link.line;
  const Attempt a{now, link.TxStr[0], link.TxStr[1], h.request};
  h.open.push_back(a);
  h.recent.push_back(a);
  if (h.recent.size() > kRecentAttempts) h.recent.pop_front();
}

bool ValidReply(const LinkState& link, const unsigned char* reply) {
  return CalcCrc8(reply, 4) == reply[4] && reply[0] == link.TxStr[0];
}

// Once a stop is asked for, a wait ends at once; only the wait for the reply
// to an attempt runs on for kStopWaitSeconds after it was sent.
bool Stopping(const LinkState& link, Clock::time_point since, bool reply) {
  if (!StopRequested(link)) return false;
  return !reply || rs::LineClock(link.CommPort) - since >= Span(kStopWaitSeconds);
}

// Bytes of the line gathered into frames across reads.
struct FrameReader {
  unsigned char frame[kFrameBytes] = {};
  int have = 0;
  // A pause inside the frame longer than a few byte times: its bytes may be
  // the rest of one reply and the start of the next.
  bool pieced = false;
  Clock::time_point lastByte{};
  // Reads towards a whole frame until `deadline` on the line's clock, a byte
  // at a time so that a pause inside it shows, in slices short enough to see
  // a stop request: the bytes now held, or a negative code.
  // A reply whose bytes are arriving when the time-out passes is given the
  // time of a frame to finish: cut short, it would teach nothing of how
  // late the device is, and the next attempt would meet the same cut.
  int Read(LinkState& link, Clock::time_point deadline, Clock::time_point since, bool reply) {
    bool extended = false;
    for (;;) {
      double left = Seconds(deadline - rs::LineClock(link.CommPort)).count();
      if (left <= 0.0 && reply && have > 0 && !extended) {
        extended = true;
        deadline += Span(kFrameFinishSeconds);
        left = kFrameFinishSeconds;
      }
      if (left <= 0.0 || Stopping(link, since, reply)) return have;
      rs::SetComTime(link.CommPort, std::min(left, kSliceSeconds));
      const int n = rs::ComRd(link.CommPort, frame + have, 1);
      if (n < 0) return n;
      if (n > 0) {
        const auto now = rs::LineClock(link.CommPort);
        if (have > 0 && now - lastByte > Span(kPauseInFrameSeconds)) pieced = true;
        lastByte = now;
      }
      have += n;
      if (have >= kFrameBytes) return have;
    }
  }
};

// The request has had an attempt before this one: what is on the line may
// be the rest of that attempt's reply.
bool Retried(const LineHistory& h) {
  return std::count_if(h.open.begin(), h.open.end(),
                       [&](const Attempt& a) { return !Earlier(h, a); }) > 1;
}

// A whole frame whose bytes came with a pause inside, or after a retry:
// when more bytes follow at once that are no whole valid frame, it was the
// tail of one reply and the head of the next (the checks then pass by
// chance, one time in 256), and it is no reply. Another whole reply behind
// it is the answer to a later attempt, which it closes.
bool MisalignedFrame(LinkState& link) {
  rs::SetComTime(link.CommPort, kPauseInFrameSeconds);
  unsigned char next[kFrameBytes] = {};
  int got = rs::ComRd(link.CommPort, next, 1);
  if (got > 0) {
    rs::SetComTime(link.CommPort, kFrameFinishSeconds);
    const int more = rs::ComRd(link.CommPort, next + 1, kFrameBytes - 1);
    got += more > 0 ? more : 0;
  }
  rs::SetComTime(link.CommPort, kTimeoutSeconds);
  if (got <= 0) return false;
  if (got == kFrameBytes && ValidReply(link, next)) {
    // The frame before it answers this request's first open attempt, this
    // one the attempt after that.
    LineHistory& h = link.line;
    const auto current = [&](const Attempt& a) { return !Earlier(h, a); };
    auto later = std::find_if(h.open.begin(), h.open.end(), current);
    if (later != h.open.end()) later = std::find_if(std::next(later), h.open.end(), current);
    if (later != h.open.end()) h.open.erase(later);
    Trace(link, TraceEntry::Kind::Received, next, got, TraceEntry::Verdict::Stale);
    return false;
  }
  Trace(link, TraceEntry::Kind::Dropped, nullptr, kFrameBytes + got);
  return true;
}

// Reads what arrives until `quiet` passes without a byte, for at most
// `most`, handing each whole frame to `onFrame`; the count of bytes read.
template <typename OnFrame>
int DrainUntilQuiet(LinkState& link, double quiet, double most, OnFrame onFrame) {
  const auto start = rs::LineClock(link.CommPort);
  const auto end = start + Span(most);
  FrameReader reader;
  int seen = 0;
  for (;;) {
    const auto now = rs::LineClock(link.CommPort);
    if (now >= end || Stopping(link, start, false) || !rs::MayReceive(link.CommPort)) break;
    const int before = reader.have;
    const int n = reader.Read(link, std::min(end, now + Span(quiet)), start, false);
    if (n < 0 || n == before) break;
    seen += n - before;
    if (n == kFrameBytes) {
      onFrame(reader.frame);
      reader.have = 0;
    }
  }
  rs::SetComTime(link.CommPort, kTimeoutSeconds);
  return seen;
}

// A frame that came when no answer was waited for closes the oldest open
// attempt it may answer.
void CloseOldestFor(LinkState& link, const unsigned char* frame) {
  LineHistory& h = link.line;
  if (CalcCrc8(frame, 4) != frame[4]) return;
  const auto owner = std::find_if(h.open.begin(), h.open.end(),
                                  [&](const Attempt& a) { return a.command == frame[0]; });
  if (owner != h.open.end()) h.open.erase(owner);
  h.lastReply = rs::LineClock(link.CommPort);
}

// Waits, reading and dropping what comes, until no earlier attempt is open.
void WaitOutEarlierAttempts(LinkState& link) {
  const auto start = rs::LineClock(link.CommPort);
  const auto most = start + Span(3.0 * Seconds(AnswerBound(link.line)).count() + 1.0);
  int dropped = 0;
  FrameReader reader;
  for (;;) {
    const auto now = rs::LineClock(link.CommPort);
    ForgetExpired(link, now);
    if (!EarlierOpen(link.line) || now >= most || Stopping(link, start, false)) break;
    const int before = reader.have;
    const int n = reader.Read(link, std::min(most, now + Span(kSliceSeconds)), start, false);
    if (n < 0) break;
    dropped += n - before;
    if (n == kFrameBytes) {
      Trace(link, TraceEntry::Kind::Received, reader.frame, n, TraceEntry::Verdict::Stale);
      CloseOldestFor(link, reader.frame);
      dropped -= n;
      reader.have = 0;
    }
  }
  rs::SetComTime(link.CommPort, kTimeoutSeconds);
  if (dropped > 0) Trace(link, TraceEntry::Kind::Dropped, nullptr, dropped);
}

// A port opened anew may still carry what was sent before it was opened.
void WaitOutOpening(LinkState& link) {
  const int dropped = DrainUntilQuiet(link, kOpenQuietSeconds, kOpenMostSeconds,
                                      [&](const unsigned char* f) { CloseOldestFor(link, f); });
  if (dropped > 0) Trace(link, TraceEntry::Kind::Dropped, nullptr, dropped);
  rs::FlushInQ(link.CommPort);
}

int OpenPort(LinkState& link) {
  link.status = rs::OpenComConfig(link.CommPort, PortName(link.CommPort), PortDevices(link.ports),
                                  kBaud, kParityNone, kDataBits, kStopBits, kQueueSize, kQueueSize);
  if (link.status != 0) {
    DisplayRS232Error(link);
    return 0;
  }
  rs::SetComTime(link.CommPort, kTimeoutSeconds);
  // What was learned of another port, or of another device behind this
  // one, says nothing about this line.
  LineHistory& h = link.line;
  const std::string device = PortDevice(link);
  if (h.port != link.CommPort || h.device != device) {
    h = LineHistory{};
    h.port = link.CommPort;
    h.device = device;
  }
  WaitOutOpening(link);
  return 1;
}

// Between the attempts of one exchange: a fresh port often brings back a
// device that stopped answering; the attempts already sent stay open.
bool ReopenBetweenAttempts(LinkState& link) {
  link.CommPortOpen = 0;
  rs::CloseCom(link.CommPort);
  if (!OpenPort(link)) return false;
  link.CommPortOpen = 1;
  return true;
}

}  // namespace

int InitInterface(LinkState& link) {
  if (!link.CommPortOpen && !OpenPort(link)) return 0;
  link.CommPortOpen = 1;
  return 1;
}

void CloseInterface(LinkState& link) {
  if (link.AdjustActive || link.SimActive) return;
  // Replies still on their way would greet whoever opens the port next, a
  // program that knows nothing of them: they are waited out here.
  if (link.CommPortOpen && !link.line.open.empty()) {
    ++link.line.request;
    WaitOutEarlierAttempts(link);
  }
  link.CommPortOpen = 0;
  rs::CloseCom(link.CommPort);
}

int ReopenInterface(LinkState& link) {
  CloseInterface(link);
  return InitInterface(link);
}

double AttemptTimeoutSeconds(const LinkState& link) {
  return Seconds(TimeoutFor(RecentLateness(link.line))).count();
}

namespace {

int OneAttempt(LinkState& link, int report) {
  link.TxStr[4] = CalcCrc8(link.TxStr, 4);
  const auto sent = rs::LineClock(link.CommPort);
  link.status = rs::ComWrt(link.CommPort, link.TxStr, kFrameBytes);
  Trace(link, TraceEntry::Kind::Sent, link.TxStr, link.status);
  if (link.status != kFrameBytes) {
    if (report) DisplayRS232Error(link);
    return -1;
  }
  NoteSent(link, sent);
  const auto timeout = TimeoutFor(RecentLateness(link.line));
  auto deadline = sent + timeout;
  for (;;) {
    FrameReader reader;
    link.status = reader.Read(link, deadline, sent, true);
    std::copy_n(reader.frame, kFrameBytes, link.RxStr);
    if (link.status != kFrameBytes) {
      Trace(link, TraceEntry::Kind::Received, link.RxStr, link.status,
            VerdictOf(link.TxStr, link.RxStr, link.status));
      if (report && !StopRequested(link)) DisplayRS232Error(link);
      return -1;
    }
    const auto now = rs::LineClock(link.CommPort);
    if (!ValidReply(link, link.RxStr)) {
      Trace(link, TraceEntry::Kind::Received, link.RxStr, link.status,
            VerdictOf(link.TxStr, link.RxStr, link.status));
      break;
    }
    if ((reader.pieced || Retried(link.line)) && MisalignedFrame(link)) break;
    if (IsAnswer(link, link.RxStr, now)) {
      Trace(link, TraceEntry::Kind::Received, link.RxStr, link.status, TraceEntry::Verdict::Ok);
      return 0;
    }
    // The answer to an earlier request: the device is busy with those, so
    // this one's reply is waited for as long again.
    Trace(link, TraceEntry::Kind::Received, link.RxStr, link.status, TraceEntry::Verdict::Stale);
    deadline = std::max(deadline, now + timeout);
  }
  if (report) {
    link.status = kStatusBadReply;
    DisplayRS232Error(link);
  }
  return -2;
}

}  // namespace

void BeginRequest(LinkState& link) {
  ++link.line.request;
  WaitOutEarlierAttempts(link);
  // Whatever came after the last reply (stray bytes, the rest of a damaged
  // frame) is no part of the next one.
  rs::FlushInQ(link.CommPort);
}

int TxRxCom1(LinkState& link, int report) {
  return OneAttempt(link, report);
}

int TxRxCom(LinkState& link, unsigned char command, unsigned char address, unsigned char dataHigh,
            unsigned char dataLow) {
  link.TxStr[0] = command;
  link.TxStr[1] = address;
  link.TxStr[2] = dataHigh;
  link.TxStr[3] = dataLow;
  BeginRequest(link);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) {
      if (StopRequested(link)) return -1;
      if (DiscardLateReply(link)) return 0;
      Trace(link, TraceEntry::Kind::Retry, nullptr, 0, TraceEntry::Verdict::Ok, attempt + 1);
    }
    const int rc = TxRxCom1(link, attempt == kAttempts - 1);
    if (rc == 0) return 0;
    // A re-open clears a port the driver has wedged; while a simulation or
    // adjustment runs the port stays open.
    if (ReopenAfter(attempt) && !link.SimActive && !link.AdjustActive && !StopRequested(link)) {
      const bool reopened = ReopenBetweenAttempts(link);
      Trace(link, TraceEntry::Kind::Reopen, nullptr, 0,
            reopened ? TraceEntry::Verdict::Ok : TraceEntry::Verdict::PortError);
    }
  }
  return -1;
}

bool DiscardLateReply(LinkState& link) {
  // Only a damaged or short reply leaves part of a frame on the line: noise
  // ahead of a reply makes the read take the noise and leave the reply
  // behind. After a plain time-out nothing is there to clear, and a reply
  // that comes late is read by the next attempt and sorted like any other.
  if (link.status == 0) return false;
  constexpr double kQuietSeconds = 0.05;  // a reply frame takes 42 ms at 1200 baud
  constexpr double kMostSeconds = 0.4;    // a babbling line cannot hold the retry up
  int frames = 0;
  unsigned char late[kFrameBytes];
  const int total = DrainUntilQuiet(link, kQuietSeconds, kMostSeconds, [&](const unsigned char* f) {
    if (frames++ == 0) std::copy_n(f, kFrameBytes, late);
  });
  if (total != kFrameBytes || !ValidReply(link, late) ||
      !IsAnswer(link, late, rs::LineClock(link.CommPort))) {
    if (total > 0) Trace(link, TraceEntry::Kind::Dropped, nullptr, total);
    return false;
  }
  Trace(link, TraceEntry::Kind::Received, late, total, TraceEntry::Verdict::Late);
  std::copy_n(late, kFrameBytes, link.RxStr);
  link.status = kFrameBytes;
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

void DisplayRS232Error(const LinkState& link) {
  struct Choice {
    int kind;
    int number;
  };
  using model::kErrorKindLink;
  Choice c{kErrorKindLink, model::kMsgPortError};  // any other negative value
  if (link.status == rs::kInvalidPort) {
    c = {kErrorKindLink, model::kMsgInvalidPort};
  } else if (link.status == rs::kPortNotOpen) {
    c = {kErrorKindLink, model::kMsgPortNotOpen};
  } else if (link.status == rs::kTimeout) {
    c = {model::kErrorKindTimeout, model::kMsgTimeout};
  } else if (link.status == rs::kOpenDenied) {
    c = {kErrorKindLink, model::kMsgPortDenied};
  } else if (link.status == rs::kOpenOwnerOnly) {
    c = {kErrorKindLink, model::kMsgPortOwnerOnly};
  } else if (link.status == rs::kOpenMissing) {
    c = {kErrorKindLink, model::kMsgPortMissing};
  } else if (link.status == rs::kOpenBusy) {
    c = {kErrorKindLink, model::kMsgPortBusy};
  } else if (link.status == rs::kOpenHostUnknown) {
    c = {kErrorKindLink, model::kMsgHostUnknown};
  } else if (link.status == rs::kOpenRefused) {
    c = {kErrorKindLink, model::kMsgConnectionRefused};
  } else if (link.status == rs::kOpenNoAnswer) {
    c = {kErrorKindLink, model::kMsgHostNoAnswer};
  } else if (link.status == rs::kOpenNoRfc2217) {
    c = {kErrorKindLink, model::kMsgNoRfc2217};
  } else if (link.status == rs::kConnectionClosed) {
    c = {kErrorKindLink, model::kMsgConnectionClosed};
  } else if (link.status == kStatusBadReply) {
    c = {kErrorKindLink, model::kMsgReplyDamaged};
  } else if (link.status == 0) {
    c = {kErrorKindLink, model::kMsgNoDevice};
  } else if (link.status > 0) {
    c = {kErrorKindLink, model::kMsgReplyIncomplete};
  }
  runtime::Error(link.popups, c.kind, c.number, 0.0f);
}

}  // namespace kommun
