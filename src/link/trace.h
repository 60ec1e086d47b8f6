#pragma once
// The line in view: every frame the link sends and every reply it reads,
// with what the link made of the reply, the retries and the re-opens of the
// port. Each link reports to one sink at a time; without one it reports
// nothing and costs nothing.
#include <chrono>
#include <string>

#include "model/link_state.h"

namespace kommun {

struct TraceEntry {
  enum class Kind {
    Sent,      // a request frame went out (count bytes were written)
    Received,  // a reply was read; verdict says what it was
    Dropped,   // bytes still on the line from a failed attempt were thrown away
    Retry,     // the request goes out again (attempt 2 to 30)
    Reopen,    // the port was closed and opened again between attempts
  };
  // Late: a whole, valid reply that came after its read had given up and
  // was taken as the answer. Stale: a whole, valid reply that answers an
  // attempt of an earlier request, dropped.
  enum class Verdict { Ok, Late, Stale, BadCrc, WrongEcho, Short, NoReply, PortError };

  Kind kind = Kind::Sent;
  Verdict verdict = Verdict::Ok;
  unsigned char bytes[5] = {};
  int count = 0;    // bytes of the frame written or read; for Dropped, how many
  int attempt = 1;  // for Retry: the attempt that starts, 2 to 30
  // For Reopen: what the port opens, so that a network port's line can say
  // that it connected again.
  std::string port;
  std::chrono::steady_clock::time_point time;
};

class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void Frame(const TraceEntry& entry) = 0;
};

// Installs the link's sink (nullptr: none) and returns the one it replaces.
TraceSink* SetTraceSink(LinkState& link, TraceSink* sink);
// Reports to the link's sink, if any, stamped with the time of the call.
void Trace(const LinkState& link, TraceEntry::Kind kind, const unsigned char* bytes = nullptr,
           int count = 0, TraceEntry::Verdict verdict = TraceEntry::Verdict::Ok, int attempt = 1);
// What a reply of `count` bytes (negative: the read failed) to `request`
// is taken for.
TraceEntry::Verdict VerdictOf(const unsigned char* request, const unsigned char* reply, int count);

// The text of the trace, one line an entry: the time in ms since the first
// entry it was given, the direction, the bytes in hex and the verdict. The
// GUI's traffic window and qd517ctl --trace write the same lines.
class TraceText {
 public:
  std::string Line(const TraceEntry& entry);
  // The next entry counts as the first again.
  void Restart() { started_ = false; }

 private:
  bool started_ = false;
  std::chrono::steady_clock::time_point first_;
};

}  // namespace kommun
