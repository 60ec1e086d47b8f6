#include "link/trace.h"

#include <cstdio>

#include "link/kommun.h"
#include "link/port_table.h"

namespace kommun {

namespace {

const char* VerdictText(TraceEntry::Verdict v) {
  switch (v) {
    case TraceEntry::Verdict::Ok:
      return "ok";
    case TraceEntry::Verdict::Late:
      return "ok, late";
    case TraceEntry::Verdict::Stale:
      return "answers an earlier request, dropped";
    case TraceEntry::Verdict::BadCrc:
      return "bad CRC";
    case TraceEntry::Verdict::WrongEcho:
      return "wrong echo";
    case TraceEntry::Verdict::Short:
      return "short";
    case TraceEntry::Verdict::NoReply:
      return "no reply";
    case TraceEntry::Verdict::PortError:
      return "read failed";
  }
  return "";
}

// The five byte columns: the bytes there are, "--" for those that are not.
std::string Bytes(const TraceEntry& e) {
  std::string text;
  char hex[4];
  for (int i = 0; i < 5; ++i) {
    if (i > 0) text += ' ';
    if (i < e.count) {
      std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(e.bytes[i]));
      text += hex;
    } else {
      text += "--";
    }
  }
  return text;
}

}  // namespace

TraceSink* SetTraceSink(LinkState& link, TraceSink* sink) {
  TraceSink* old = link.trace;
  link.trace = sink;
  return old;
}

void Trace(const LinkState& link, TraceEntry::Kind kind, const unsigned char* bytes, int count,
           TraceEntry::Verdict verdict, int attempt) {
  if (!link.trace) return;
  TraceEntry e;
  e.kind = kind;
  e.verdict = verdict;
  e.count = count < 0 ? 0 : count;
  for (int i = 0; bytes && i < e.count && i < 5; ++i) e.bytes[i] = bytes[i];
  e.attempt = attempt;
  if (kind == TraceEntry::Kind::Reopen) e.port = PortDevice(link);
  e.time = std::chrono::steady_clock::now();
  link.trace->Frame(e);
}

TraceEntry::Verdict VerdictOf(const unsigned char* request, const unsigned char* reply, int count) {
  using V = TraceEntry::Verdict;
  if (count < 0) return V::PortError;
  if (count == 0) return V::NoReply;
  // The count is settled first, because after a short read the rest of the buffer may hold older
  // bytes.
  if (count < 5) return V::Short;
  // Tested before the echo, so a damaged command byte counts as bad CRC, not as wrong echo.
  if (CalcCrc8(reply, 4) != reply[4]) return V::BadCrc;
  return reply[0] == request[0] ? V::Ok : V::WrongEcho;
}

std::string TraceText::Line(const TraceEntry& e) {
  if (!started_) {
    started_ = true;
    first_ = e.time;
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(e.time - first_).count();
  char head[32];
  std::snprintf(head, sizeof head, "%8lld ms  ", static_cast<long long>(ms));
  std::string line = head;
  switch (e.kind) {
    case TraceEntry::Kind::Sent:
      line += "-> " + Bytes(e);
      if (e.count < 5) line += "  not sent";
      break;
    case TraceEntry::Kind::Received:
      line += "<- " + Bytes(e) + "  " + VerdictText(e.verdict);
      if (e.verdict == TraceEntry::Verdict::Short)
        line += " (" + std::to_string(e.count) + " of 5 bytes)";
      break;
    case TraceEntry::Kind::Dropped:
      line += "   dropped " + std::to_string(e.count) + " late byte" + (e.count == 1 ? "" : "s");
      break;
    case TraceEntry::Kind::Retry:
      line += "   retry, attempt " + std::to_string(e.attempt);
      break;
    case TraceEntry::Kind::Reopen:
      if (runtime::IsNetworkEntry(e.port)) {
        line += "   connection to " + e.port +
                (e.verdict == TraceEntry::Verdict::Ok ? " closed and made again"
                                                      : " closed; connecting again failed");
      } else {
        line += e.verdict == TraceEntry::Verdict::Ok ? "   port closed and opened again"
                                                     : "   port closed; opening it again failed";
      }
      break;
  }
  return line;
}

}  // namespace kommun
