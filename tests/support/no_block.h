#pragma once
// Runs an operation on a named pipe that must not wait for the pipe's other
// end. Should it wait after all, the test fails instead of hanging: after
// a generous limit the pipe is opened and closed from here, which releases
// an open or a read that is waiting on it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace testsupport {

template <class F>
auto WithoutWaitingOn(const std::string& fifo, F operation) {
  auto done = std::async(std::launch::async, operation);
  if (done.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
    ADD_FAILURE() << "the operation waits on the pipe " << fifo;
    while (done.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout) {
      const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (fd >= 0) ::close(fd);
    }
  }
  return done.get();
}

// The same for work that must stay on this thread (the window's): while it
// lives, a watchdog releases the pipe after the limit and says so.
class PipeWatchdog {
 public:
  explicit PipeWatchdog(std::string fifo)
      : fifo_(std::move(fifo)), thread_([this] {
          for (int i = 0; i < 100 && !done_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
          while (!done_) {
            waited_ = true;
            const int fd = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (fd >= 0) ::close(fd);
          }
        }) {}
  ~PipeWatchdog() {
    done_ = true;
    thread_.join();
  }
  PipeWatchdog(const PipeWatchdog&) = delete;
  PipeWatchdog& operator=(const PipeWatchdog&) = delete;
  bool Waited() const { return waited_; }

 private:
  std::string fifo_;
  std::atomic<bool> done_{false}, waited_{false};
  std::thread thread_;
};

}  // namespace testsupport
