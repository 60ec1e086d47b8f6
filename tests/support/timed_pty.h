#pragma once
// A device of the tests' own on a pseudo-terminal, written apart from the
// emulator: it keeps 128 words, carries out "R", "W" and "I", and answers in
// time the way a chosen kind of device does. The link must never take one
// of its replies for the answer to another request, whatever the timing.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace linktest {

struct Timing {
  enum class Busy { Parallel, Queue, Deaf };
  Busy busy = Busy::Parallel;
  int lowMs = 0;  // each reply is late by a time drawn from low to high
  int highMs = 0;
  bool echoAddress = true;  // byte 1 of a reply: the request's address, else 0
  bool chunks = false;      // the reply goes out in pieces 50 to 150 ms apart
  unsigned seed = 1;
};

class TimedPty {
 public:
  explicit TimedPty(Timing timing);
  ~TimedPty();
  TimedPty(const TimedPty&) = delete;
  TimedPty& operator=(const TimedPty&) = delete;
  const std::string& Path() const { return path_; }
  void SetTiming(const Timing& timing);
  std::vector<uint16_t> Memory();
  void SetMemory(const std::vector<uint16_t>& words);
  long Requests() const { return requests_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Pending {
    Clock::time_point due;
    std::vector<uint8_t> bytes;
  };
  void Serve();
  void Take(const uint8_t request[5], Clock::time_point at);
  void SendDue(Clock::time_point now);

  std::mutex mutex_;
  Timing timing_;
  std::vector<uint16_t> memory_;
  std::vector<Pending> pending_;  // in the order they go out
  Clock::time_point busyUntil_{};
  std::mt19937 random_;
  int master_ = -1;
  int slaveKeep_ = -1;
  std::string path_;
  std::atomic<long> requests_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace linktest
