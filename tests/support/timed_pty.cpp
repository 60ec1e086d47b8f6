#include "support/timed_pty.h"

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

#include "support/emu_tool.h"

namespace linktest {

namespace {
constexpr auto kByte = std::chrono::microseconds(8333);  // 10 bits at 1200 baud
}

TimedPty::TimedPty(Timing timing) : timing_(timing), memory_(128), random_(timing.seed) {
  for (int w = 0; w < 128; ++w)
    memory_[static_cast<size_t>(w)] = static_cast<uint16_t>(0x1357 * (w + 1));
  char name[128] = {};
  int slave = -1;
  if (openpty(&master_, &slave, name, nullptr, nullptr) != 0) return;
  termios t{};
  tcgetattr(slave, &t);
  cfmakeraw(&t);
  tcsetattr(slave, TCSANOW, &t);
  slaveKeep_ = slave;
  path_ = name;
  thread_ = std::thread([this] { Serve(); });
}

TimedPty::~TimedPty() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (slaveKeep_ >= 0) close(slaveKeep_);
  if (master_ >= 0) close(master_);
}

void TimedPty::SetTiming(const Timing& timing) {
  std::lock_guard lock(mutex_);
  timing_ = timing;
  random_.seed(timing.seed);
}

std::vector<uint16_t> TimedPty::Memory() {
  std::lock_guard lock(mutex_);
  return memory_;
}

void TimedPty::SetMemory(const std::vector<uint16_t>& words) {
  std::lock_guard lock(mutex_);
  memory_ = words;
}

// A request whose last byte came at `at`.
void TimedPty::Take(const uint8_t r[5], Clock::time_point at) {
  std::lock_guard lock(mutex_);
  ++requests_;
  if (Frame(r[0], r[1], r[2], r[3])[4] != r[4]) return;
  if (timing_.busy == Timing::Busy::Deaf && at < busyUntil_) return;
  const int word = r[1] / 2;
  uint16_t value = 0;
  switch (r[0]) {
    case 'R':
      value = memory_[static_cast<size_t>(word)];
      break;
    case 'W':
      value = static_cast<uint16_t>(r[2] << 8 | r[3]);
      memory_[static_cast<size_t>(word)] = value;
      break;
    case 'I':
      break;
    default:
      return;
  }
  std::uniform_int_distribution<int> draw(timing_.lowMs, std::max(timing_.lowMs, timing_.highMs));
  const auto late = std::chrono::milliseconds(draw(random_));
  Clock::time_point start = at + late;
  if (timing_.busy == Timing::Busy::Queue) start = std::max(at, busyUntil_) + late;
  const auto reply = Frame(r[0], timing_.echoAddress ? r[1] : 0, static_cast<uint8_t>(value >> 8),
                           static_cast<uint8_t>(value & 0xFF));
  // One line: a reply starts when the one before it is out, and it is
  // handed over whole when its last byte would be out.
  if (!pending_.empty()) start = std::max(start, pending_.back().due);
  start += 5 * kByte;
  if (timing_.chunks) {
    std::uniform_int_distribution<int> gap(50, 150);
    size_t i = 0;
    for (const size_t piece : {2, 2, 1}) {
      pending_.push_back(
          {start,
           {reply.begin() + static_cast<long>(i), reply.begin() + static_cast<long>(i + piece)}});
      i += piece;
      start += std::chrono::milliseconds(gap(random_));
    }
  } else {
    pending_.push_back({start, reply});
  }
  busyUntil_ = pending_.back().due;
}

void TimedPty::SendDue(Clock::time_point now) {
  std::lock_guard lock(mutex_);
  while (!pending_.empty() && pending_.front().due <= now) {
    const auto& bytes = pending_.front().bytes;
    [[maybe_unused]] const auto w = write(master_, bytes.data(), bytes.size());
    pending_.erase(pending_.begin());
  }
}

void TimedPty::Serve() {
  uint8_t request[5];
  size_t have = 0;
  auto last = Clock::now();
  while (!stop_) {
    pollfd p{master_, POLLIN, 0};
    const bool ready = poll(&p, 1, 2) > 0 && (p.revents & POLLIN);
    const auto now = Clock::now();
    if (ready) {
      const ssize_t n = read(master_, request + have, sizeof request - have);
      if (n > 0) {
        // A pause inside a frame starts a new one, as a device's framing does.
        if (have > 0 && now - last > 3 * kByte + std::chrono::milliseconds(20)) {
          std::copy_n(request + have, n, request);
          have = 0;
        }
        have += static_cast<size_t>(n);
        last = now;
        if (have == sizeof request) {
          have = 0;
          Take(request, now);
        }
      }
    }
    SendDue(now);
  }
}

}  // namespace linktest
