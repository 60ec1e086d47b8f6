// The running device: framing of requests, the eight commands, the working
// values, the measured input, the trip output and the faults a technician's
// line can show.
//
// Requests are carried out when they are written, with the time their last
// byte reaches the device; the reply bytes are queued with the times they
// reach the host. A reader therefore sees exactly what a serial line would
// deliver by its `now`, and NextByteTime can say when the next byte is due
// without the device having to run on its own.
#include "emulator/qd517.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <deque>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

namespace emulator {
namespace {

constexpr uint16_t kTripOff = 30000;
constexpr uint16_t kHasTripOutput = 0x8000;  // word 16
constexpr uint16_t kHighLimit = 0x0100;      // word 30
constexpr uint16_t k60Hz = 0x1000;           // word 30
constexpr uint8_t kTripBit = 0x08;           // byte 3 of the "r" 0x4C reply
constexpr uint8_t kReadInput = 0x54;
constexpr uint8_t kReadTrip = 0x4C;
constexpr Clock::duration kDemoPeriod = std::chrono::seconds(60);
// The device counts its trip delays in mains periods.
constexpr Clock::duration kTick50 = std::chrono::milliseconds(20);
constexpr Clock::duration kTick60 =
    std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(16'666'667));
// A long pause between two looks at the device is not replayed tick by tick
// beyond this many ticks: the longest delay is 65535 ticks.
constexpr long kMaxReplayTicks = 1L << 20;

struct TimedByte {
  uint8_t byte;
  Clock::time_point time;
};

using Body = std::array<uint8_t, 4>;

int16_t Signed(uint16_t word) {
  return static_cast<int16_t>(word);
}

float FloatAt(const MemoryImage& m, int index) {
  return std::bit_cast<float>(static_cast<uint32_t>(m[index]) |
                              (static_cast<uint32_t>(m[index + 1]) << 16));
}

// Byte address 2N is the high byte of word N, 2N+1 its low byte.
uint8_t ByteAt(const MemoryImage& m, uint8_t address) {
  const uint16_t word = m[address / 2];
  return static_cast<uint8_t>((address % 2 == 0) ? word >> 8 : word & 0xFF);
}

void SetByteAt(MemoryImage& m, uint8_t address, uint8_t value) {
  uint16_t& word = m[address / 2];
  word = (address % 2 == 0) ? static_cast<uint16_t>((word & 0x00FF) | (value << 8))
                            : static_cast<uint16_t>((word & 0xFF00) | value);
}

Body WordReply(uint8_t command, uint8_t address, uint16_t value) {
  return {command, address, static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value & 0xFF)};
}

int16_t Saturate(double code) {
  if (std::isnan(code)) return 0;
  if (code >= 32767.0) return 32767;
  if (code <= -32768.0) return -32768;
  return static_cast<int16_t>(std::lround(code));
}

int Clamp(int value, int low, int high) {
  return std::min(std::max(value, low), high);
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trim(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  const auto end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

}  // namespace

uint8_t Crc8(const uint8_t* data, size_t count) {
  uint8_t crc = 0;
  for (size_t i = 0; i < count; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) {
      const bool carry = crc & 1;
      crc = static_cast<uint8_t>(crc >> 1);
      if (carry) crc ^= 0x8C;
    }
  }
  return crc;
}

bool ParseVariant(const std::string& text, Options& out) {
  Options parsed = out;
  std::istringstream words(text);
  std::string word;
  bool first = true;
  while (std::getline(words, word, ',')) {
    word = Lower(Trim(word));
    if (first) {
      if (word == "qd517-1")
        parsed.tripOutput = true;
      else if (word == "qd517-0")
        parsed.tripOutput = false;
      else
        return false;
      parsed.ex = false;
      parsed.input100mA = true;
      first = false;
    } else if (word == "ex") {
      parsed.ex = true;
    } else if (word == "1.5ma") {
      parsed.input100mA = false;
    } else if (word == "100ma") {
      parsed.input100mA = true;
    } else {
      return false;
    }
  }
  if (first) return false;
  out = parsed;
  return true;
}

struct QD517::Impl {
  Options options;
  MemoryImage nv{};
  MemoryImage work{};
  bool forced = false;
  int16_t forcedCode = 0;
  double input = 0.0;
  bool demo = false;

  // Framing of requests.
  std::array<uint8_t, 5> frame{};
  int held = 0;
  Clock::time_point lastByte{};
  Clock::time_point hostLineFree{};  // line timing: host to device
  Clock::time_point replyTail{};     // last reply byte queued reaches the host then
  std::deque<TimedByte> reply;

  // Device clock: set by the first time the device is given.
  std::optional<Clock::time_point> epoch;
  Clock::time_point nextTick{};
  bool tripped = false;
  long counter = 0;

  // Faults.
  std::function<void(const uint8_t (&)[5])> beforeRequest;
  int drop = 0, badCrc = 0, badEcho = 0, partial = 0, partialBytes = 5;
  int noise = 0, noiseBytes = 0;
  int stray = 0, strayBytes = 0;
  bool silent = false;
  int ignoreWrite = -1;
  Clock::duration delay{};
  Clock::duration delayHigh{};  // above delay: each reply's lateness is drawn
  std::mt19937 lateness{1};
  Busy busy = Busy::Parallel;
  Clock::time_point busyUntil{};  // the last byte of the last reply is out then
  int hold = 0;
  std::vector<uint8_t> heldJunk;  // stray and partial bytes of held replies, in order
  uint32_t noiseState = 0x2545F491u;

  long requests = 0;
  std::array<long, 256> byCommand{};

  explicit Impl(const Options& o) : options(o), nv(DefaultMemory(o)), work(nv), demo(o.demo) {
    input = MidRange();
  }

  double MidRange() const {
    const double begin = FloatAt(work, 36), end = FloatAt(work, 38);
    if (!std::isfinite(begin) || !std::isfinite(end)) return 0.0;
    return (begin + end) / 2.0;
  }

  // Times within a year of the clock's ends are held there, so that the
  // tick and delay arithmetic cannot run over.
  static Clock::time_point Sane(Clock::time_point t) {
    constexpr Clock::duration kMargin = std::chrono::hours(24 * 366);
    return std::clamp(t, Clock::time_point::min() + kMargin, Clock::time_point::max() - kMargin);
  }

  void Touch(Clock::time_point now) {
    if (!epoch) {
      epoch = now;
      nextTick = now;
    }
  }

  // ---- measured input ------------------------------------------------------
  double InputAt(Clock::time_point t) const {
    if (!demo || !epoch) return input;
    const double begin = FloatAt(work, 36), end = FloatAt(work, 38);
    if (!std::isfinite(begin) || !std::isfinite(end)) return input;
    const double phase = std::chrono::duration<double>((t - *epoch) % kDemoPeriod) /
                         std::chrono::duration<double>(kDemoPeriod);
    return (begin + end) / 2.0 + (end - begin) / 2.0 * std::sin(2.0 * std::numbers::pi * phase);
  }

  int16_t CodeAt(Clock::time_point t) const {
    if (forced) return forcedCode;
    double full = 0.0;
    switch (work[30] & 0xFF) {
      case 0:
        full = 1.7;
        break;
      case 1:
        full = 100.0;
        break;
      case 2:
        full = 1000.0;
        break;
      case 3:
        full = work[19] / 100000.0;
        break;
      default:
        return 0;  // no such input range: nothing is measured
    }
    const double effective = std::ldexp(full, -(work[31] >> 8));
    return Saturate(24576.0 * InputAt(t) / effective);
  }

  // ---- trip output -----------------------------------------------------------
  bool TripFunction() const {
    return (work[16] & kHasTripOutput) && !(work[26] == kTripOff && work[27] == kTripOff);
  }

  Clock::duration Tick() const { return (work[30] & k60Hz) ? kTick60 : kTick50; }

  void TripTick(Clock::time_point t) {
    if (!TripFunction()) {
      tripped = false;
      counter = 0;
      return;
    }
    const int16_t code = CodeAt(t);
    const int16_t grEin = Signed(work[26]), grAus = Signed(work[27]);
    const bool high = work[30] & kHighLimit;
    const bool change =
        tripped ? (high ? code < grAus : code > grEin) : (high ? code > grEin : code < grAus);
    if (!change) {
      counter = 0;
      return;
    }
    const long count = tripped ? work[29] : work[28];
    if (counter >= count) {
      tripped = !tripped;
      counter = 0;
    } else {
      ++counter;
    }
  }

  void Advance(Clock::time_point t) {
    t = Sane(t);
    Touch(t);
    if (t < nextTick) return;
    if ((t - nextTick) / Tick() > kMaxReplayTicks) nextTick = t - kMaxReplayTicks * Tick();
    while (nextTick <= t) {
      TripTick(nextTick);
      nextTick += Tick();
    }
  }

  void Reset() {
    work = nv;
    forced = false;
    forcedCode = 0;
    tripped = false;
    counter = 0;
  }

  // ---- commands ------------------------------------------------------------------
  std::optional<Body> CarryOut(const std::array<uint8_t, 5>& f, Clock::time_point t) {
    const uint8_t command = f[0], address = f[1];
    const uint16_t value = static_cast<uint16_t>((f[2] << 8) | f[3]);
    const int word = address / 2;
    switch (command) {
      case 'R':
        return WordReply(command, address, nv[word]);
      case 'W':
        if (word == ignoreWrite) {
          ignoreWrite = -1;
          return WordReply(command, address, value);
        }
        nv[word] = value;
        return WordReply(command, address, nv[word]);
      case 'B':
        SetByteAt(nv, address, f[2]);
        return Body{command, address, ByteAt(nv, address), 0};
      case 'r':
        if (address == kReadInput)
          return WordReply(command, address, static_cast<uint16_t>(CodeAt(t)));
        if (address == kReadTrip) return Body{command, address, 0, tripped ? kTripBit : uint8_t{0}};
        return WordReply(command, address, work[word]);
      case 'w':
        work[word] = value;
        return WordReply(command, address, work[word]);
      case 'b':
        SetByteAt(work, address, f[2]);
        return Body{command, address, ByteAt(work, address), 0};
      case 'I':
        Reset();
        return Body{command, address, 0, 0};
      case 'A':
        forced = true;
        forcedCode = Signed(value);
        return WordReply(command, address, value);
      default:
        return std::nullopt;
    }
  }

  static int Consume(int& counter) {
    if (counter <= 0) return 0;
    --counter;
    return 1;
  }

  uint8_t NoiseByte() {
    noiseState = noiseState * 1664525u + 1013904223u;
    return static_cast<uint8_t>(noiseState >> 24);
  }

  void Queue(uint8_t byte, Clock::time_point start) {
    replyTail = std::max(start, replyTail);
    if (options.lineTiming) replyTail += kByteTime;
    reply.push_back({byte, replyTail});
  }

  // Sends the reply to a request carried out at t; false when none goes out.
  bool Answer(Body body, Clock::time_point t) {
    if (silent) return false;
    const bool dropIt = Consume(drop);
    const bool crcWrong = Consume(badCrc);
    const bool echoWrong = Consume(badEcho);
    const int bytes = Consume(partial) ? partialBytes : 5;
    const int junk = Consume(noise) ? noiseBytes : 0;
    const int trailing = Consume(stray) ? strayBytes : 0;
    if (dropIt) return false;
    if (echoWrong) body[0] ^= 0x20;  // the case of the letter: "R" comes back as "r"
    std::array<uint8_t, 5> out{body[0], body[1], body[2], body[3], Crc8(body.data(), 4)};
    if (crcWrong) out[4] ^= 0xFF;
    Clock::time_point start = t + Lateness();
    if (busy == Busy::OneAtATime) start = std::max(t, busyUntil) + (start - t);
    if (Consume(hold)) {
      std::vector<uint8_t> bytesOut;
      for (int i = 0; i < junk; ++i) bytesOut.push_back(NoiseByte());
      for (int i = 0; i < bytes; ++i) bytesOut.push_back(out[static_cast<size_t>(i)]);
      heldJunk.insert(heldJunk.end(), bytesOut.begin(), bytesOut.end());
      busyUntil = std::max(busyUntil, start);
      return true;
    }
    for (int i = 0; i < junk; ++i) Queue(NoiseByte(), start);
    for (int i = 0; i < bytes; ++i) Queue(out[i], start);
    // A stuttering device: the reply again and again, so that the stray
    // bytes hold frames that pass every check.
    for (int i = 0; bytes > 0 && i < trailing; ++i)
      Queue(out[static_cast<size_t>(i % bytes)], start);
    busyUntil = std::max(busyUntil, replyTail);
    return true;
  }

  Clock::duration Lateness() {
    if (delayHigh <= delay) return delay;
    std::uniform_int_distribution<long long> draw(0, (delayHigh - delay).count());
    return delay + Clock::duration(draw(lateness));
  }

  Frame Execute(Clock::time_point t) {
    Frame seen{};
    std::copy(frame.begin(), frame.end(), seen.request);
    seen.time = t;
    seen.crcOk = Crc8(frame.data(), 4) == frame[4];
    ++requests;
    if (!seen.crcOk) return seen;
    // A device deaf while busy does not hear the request at all.
    if (busy == Busy::DeafWhileBusy && t < busyUntil) return seen;
    ++byCommand[frame[0]];
    if (beforeRequest) beforeRequest(seen.request);
    Advance(t);  // the trip output has run up to this moment with the old values
    if (const auto body = CarryOut(frame, t)) seen.answered = Answer(*body, t);
    return seen;
  }

  // One byte reaching the device at t; a complete frame when it is the fifth.
  std::optional<Frame> Receive(uint8_t byte, Clock::time_point t) {
    if (held > 0 && t - lastByte > kResyncGap) held = 0;
    lastByte = t;
    frame[held++] = byte;
    if (held < 5) return std::nullopt;
    held = 0;
    return Execute(t);
  }
};

QD517::QD517(const Options& options) : impl_(std::make_unique<Impl>(options)) {}
QD517::~QD517() = default;
QD517::QD517(QD517&&) noexcept = default;
QD517& QD517::operator=(QD517&&) noexcept = default;

void QD517::BeforeRequest(std::function<void(const uint8_t (&request)[5])> hook) {
  impl_->beforeRequest = std::move(hook);
}

void QD517::HostWrite(const uint8_t* data, size_t count, Clock::time_point now) {
  if (data == nullptr) return;
  Impl& d = *impl_;
  now = Impl::Sane(now);
  d.Touch(now);
  for (size_t i = 0; i < count; ++i) {
    Clock::time_point arrival = now;
    if (d.options.lineTiming) {
      arrival = std::max(now, d.hostLineFree) + kByteTime;
      d.hostLineFree = arrival;
    }
    const auto frame = d.Receive(data[i], arrival);
    if (frame && onFrame) onFrame(*frame);
  }
}

size_t QD517::HostRead(uint8_t* out, size_t max, Clock::time_point now) {
  Impl& d = *impl_;
  size_t n = 0;
  while (n < max && out != nullptr && !d.reply.empty() && d.reply.front().time <= now) {
    out[n++] = d.reply.front().byte;
    d.reply.pop_front();
  }
  return n;
}

Clock::time_point QD517::NextByteTime() const {
  return impl_->reply.empty() ? Clock::time_point::max() : impl_->reply.front().time;
}

void QD517::FlushHostInput(Clock::time_point now) {
  Impl& d = *impl_;
  while (!d.reply.empty() && d.reply.front().time <= now) d.reply.pop_front();
  d.held = 0;
}

uint16_t QD517::Word(int index) const {
  return (index >= 0 && index < kWords) ? impl_->nv[index] : 0;
}

void QD517::SetWord(int index, uint16_t value) {
  if (index >= 0 && index < kWords) impl_->nv[index] = value;
}

const MemoryImage& QD517::Memory() const {
  return impl_->nv;
}

void QD517::SetMemory(const MemoryImage& words) {
  impl_->nv = words;
  impl_->Reset();
}

uint16_t QD517::WorkingWord(int index) const {
  return (index >= 0 && index < kWords) ? impl_->work[index] : 0;
}

bool QD517::Simulating() const {
  return impl_->forced;
}
int16_t QD517::ForcedCode() const {
  return impl_->forced ? impl_->forcedCode : 0;
}

void QD517::SetInput(double value) {
  impl_->input = value;
}
double QD517::Input() const {
  return impl_->input;
}
void QD517::SetDemo(bool on) {
  impl_->demo = on;
}

int16_t QD517::InputCode(Clock::time_point now) {
  impl_->Advance(now);
  return impl_->CodeAt(Impl::Sane(now));
}

bool QD517::Tripped(Clock::time_point now) {
  impl_->Advance(now);
  return impl_->tripped;
}

void QD517::DropNext(int n) {
  impl_->drop = std::max(n, 0);
}
void QD517::BadCrcNext(int n) {
  impl_->badCrc = std::max(n, 0);
}
void QD517::BadEchoNext(int n) {
  impl_->badEcho = std::max(n, 0);
}

void QD517::PartialNext(int n, int k) {
  impl_->partial = std::max(n, 0);
  impl_->partialBytes = Clamp(k, 0, 5);
}

void QD517::NoiseBeforeNext(int n, int bytes) {
  impl_->noise = std::max(n, 0);
  impl_->noiseBytes = Clamp(bytes, 0, 255);
}

void QD517::StrayAfterNext(int n, int bytes) {
  impl_->stray = std::max(n, 0);
  impl_->strayBytes = Clamp(bytes, 0, kMaxStrayBytes);
}

void QD517::SetSilent(bool on) {
  impl_->silent = on;
}

void QD517::SetReplyDelay(std::chrono::milliseconds delay) {
  impl_->delay = std::max(Clock::duration(delay), Clock::duration::zero());
  impl_->delayHigh = impl_->delay;
}

void QD517::SetRandomDelay(std::chrono::milliseconds low, std::chrono::milliseconds high,
                           uint32_t seed) {
  const auto lo = std::max(Clock::duration(low), Clock::duration::zero());
  impl_->delay = lo;
  impl_->delayHigh = std::max(Clock::duration(high), lo);
  impl_->lateness.seed(seed);
}

void QD517::SetBusy(Busy mode) {
  impl_->busy = mode;
}

void QD517::HoldNext(int n) {
  impl_->hold = std::max(n, 0);
}

void QD517::Connect(Clock::time_point now) {
  Impl& d = *impl_;
  now = Impl::Sane(now);
  for (const uint8_t byte : d.heldJunk) d.Queue(byte, now);
  d.heldJunk.clear();
}

void QD517::IgnoreNextWrite(int word) {
  impl_->ignoreWrite = word >= 0 && word < kWords ? word : -1;
}

long QD517::RequestCount() const {
  return impl_->requests;
}
long QD517::RequestCount(char command) const {
  return impl_->byCommand[static_cast<uint8_t>(command)];
}

}  // namespace emulator
