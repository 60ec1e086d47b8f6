#pragma once
// The virtual QD517: the device's side of the serial line, written from the
// device's behaviour (frames, memory, working values, input, trip output)
// and sharing no code with the program. It is driven by byte streams and an
// explicit clock, so the same object serves the in-process demo port, the
// pseudo-terminal tool and deterministic tests.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace emulator {

using Clock = std::chrono::steady_clock;

struct Options {
  bool tripOutput = true;      // QD517-1 (word 16 bit 15); false: QD517-0
  bool ex = false;             // Ex variant (word 16 bit 13)
  bool input100mA = true;      // word 19 = 10000; false: 150 (1.5 mA input)
  uint16_t voltFullScale = 10000;  // word 17, mV
  uint16_t currFullScale = 20000;  // word 18, uA
  bool lineTiming = false;     // every byte takes 10 bits at 1200 baud
  bool demo = false;           // the input wanders slowly across the range
};

// Parses "QD517-1", "QD517-0", optionally followed by ",ex" and ",1.5mA"
// or ",100mA" (the emu: port names). Returns false on an unknown word.
bool ParseVariant(const std::string& text, Options& out);

class QD517 {
 public:
  explicit QD517(const Options& options = {});

  // ---- the wire -----------------------------------------------------------
  // Bytes from the host arriving at time `now` (the host has just written
  // them; with line timing they reach the device one byte time apart).
  void HostWrite(const uint8_t* data, size_t count, Clock::time_point now);
  // Copies up to `max` reply bytes that have reached the host by `now`.
  size_t HostRead(uint8_t* out, size_t max, Clock::time_point now);
  // Time at which the next reply byte reaches the host; time_point::max()
  // when nothing is on its way.
  Clock::time_point NextByteTime() const;
  // Discards reply bytes already received by the host but not yet read
  // (FlushInQ) and partial request bytes the device holds.
  void FlushHostInput(Clock::time_point now);

  // ---- memory ------------------------------------------------------------
  uint16_t Word(int index) const;             // non-volatile
  void SetWord(int index, uint16_t value);
  const std::array<uint16_t, 128>& Memory() const;
  void SetMemory(const std::array<uint16_t, 128>& words);
  uint16_t WorkingWord(int index) const;      // the running copy
  bool Simulating() const;                    // "A" in force
  int16_t ForcedCode() const;

  // ---- the measured input ---------------------------------------------------
  // Value in V (voltage ranges) or A (current range) applied to the input.
  void SetInput(double value);
  double Input() const;
  void SetDemo(bool on);
  // Trip output state as the running device sees it at `now`.
  bool Tripped(Clock::time_point now);

  // ---- faults (each counts requests that reach the device complete) -------
  void DropNext(int n);              // no reply at all
  void BadCrcNext(int n);            // reply with a wrong CRC
  void BadEchoNext(int n);           // reply whose byte 0 differs
  void PartialNext(int n, int k);    // only the first k bytes of the reply
  void NoiseBeforeNext(int n, int bytes);  // junk bytes ahead of the reply
  void SetSilent(bool on);           // no reply until switched off
  void SetReplyDelay(std::chrono::milliseconds delay);

  // ---- observation -----------------------------------------------------------
  struct Frame {
    uint8_t request[5];
    bool crcOk;
    bool answered;
  };
  // Called once for every complete request frame the device receives.
  std::function<void(const Frame&)> onFrame;
  // Requests received since construction, and by command byte.
  long RequestCount() const;
  long RequestCount(char command) const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace emulator
