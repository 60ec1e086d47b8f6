#pragma once
// The virtual QD517: the device's side of the serial line, written from the
// device's behaviour (frames, memory, working values, input, trip output)
// and sharing no code with the program. It is driven by byte streams and an
// explicit clock, so the same object serves the in-process demo port, the
// pseudo-terminal tool and deterministic tests.
//
// How the device frames requests: bytes are collected five at a time. When
// more than kResyncGap passes between two bytes reaching the device, the
// partial frame held so far is dropped and the new byte starts a frame. A
// complete frame with a wrong CRC is dropped without a reply. The device does
// not slide byte by byte through garbage looking for a valid CRC: inside
// noise that finds a false frame once in 256 tries, and a false "W" would
// change the memory. The program's own retry pause (its read time-out) is far
// longer than the gap, so it always starts its next attempt on a fresh frame.
//
// Replies: byte 0 echoes the command, byte 1 the address byte; bytes 2 and 3
// carry the data ("R": the word; "W": the word now stored; "B", "b": the byte
// now stored and 0; "r" 0x54: the raw input code; "r" 0x4C: the trip state
// in bit 3 of byte 3; "r" elsewhere: the working word at that address; "A":
// the forced code; "I": 0, 0); byte 4 is the CRC over bytes 0 to 3. A frame
// with an unknown command byte gets no reply.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace emulator {

using Clock = std::chrono::steady_clock;

// One byte on the line at 1200 baud: start bit, 8 data bits, stop bit.
constexpr Clock::duration kByteTime =
    std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(8'333'333));
// Silence on the line after which a partial request frame is discarded.
constexpr Clock::duration kResyncGap = 3 * kByteTime;

constexpr int kWords = 128;
// Most junk bytes StrayAfterNext puts behind one reply.
constexpr int kMaxStrayBytes = 4096;
using MemoryImage = std::array<uint16_t, kWords>;

struct Options {
  bool tripOutput = true;          // QD517-1 (word 16 bit 15); false: QD517-0
  bool ex = false;                 // Ex variant (word 16 bit 13)
  bool input100mA = true;          // word 19 = 10000; false: 150 (1.5 mA input)
  uint16_t voltFullScale = 10000;  // word 17, mV
  uint16_t currFullScale = 20000;  // word 18, uA
  bool lineTiming = false;         // every byte takes 10 bits at 1200 baud
  bool demo = false;               // the input wanders slowly across the range
};

// Parses "QD517-1", "QD517-0", optionally followed by ",ex" and ",1.5mA"
// or ",100mA" (the emu: port names; letters in any case). Sets the variant
// fields of `out` and keeps its other fields. Returns false, leaving `out`
// unchanged, on an unknown word.
bool ParseVariant(const std::string& text, Options& out);

// The memory of a new device of the given variant: the factory words 16 to
// 19 and the default configuration (current input 4 to 20 mA, or 0.2 to
// 1.0 mA on the 1.5 mA input; current output 4 to 20 mA; high-limit trip at
// 90 % with 1 % hysteresis and 0.2 s delays on a QD517-1; blank texts).
MemoryImage DefaultMemory(const Options& options);

// CRC-8/MAXIM (reflected polynomial 0x8C, initial value 0, no final xor).
uint8_t Crc8(const uint8_t* data, size_t count);

class QD517 {
 public:
  explicit QD517(const Options& options = {});
  ~QD517();
  // One object is one device: it moves, it is never silently duplicated.
  QD517(QD517&&) noexcept;
  QD517& operator=(QD517&&) noexcept;
  QD517(const QD517&) = delete;
  QD517& operator=(const QD517&) = delete;

  // ---- the wire -----------------------------------------------------------
  // Bytes from the host arriving at time `now` (the host has just written
  // them; with line timing they reach the device one byte time apart). A
  // request is carried out when its last byte reaches the device.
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
  // Indices outside 0 to 127 read as 0 and are ignored on writes.
  uint16_t Word(int index) const;  // non-volatile
  // Changes non-volatile memory only, as a "W" does; the running device
  // takes it up at its next reset.
  void SetWord(int index, uint16_t value);
  const MemoryImage& Memory() const;
  // Loads the non-volatile memory as at power-up: the working values become
  // a copy of it and a simulation ends.
  void SetMemory(const MemoryImage& words);
  uint16_t WorkingWord(int index) const;  // the running copy
  bool Simulating() const;                // "A" in force
  int16_t ForcedCode() const;

  // ---- the measured input ---------------------------------------------------
  // The device's clock starts with the first time it is given by HostWrite,
  // InputCode or Tripped; its trip output works in ticks of one mains period
  // (1/50 s, or 1/60 s when word 30 bit 12 is set) from then on, and the
  // demo input sweeps the measuring range of words 36 to 39 once a minute.
  // Value in V (voltage ranges) or A (current range) applied to the input;
  // the device sees it from its first tick after the last time it was given.
  // A new device's input stands at the middle of its measuring range.
  void SetInput(double value);
  double Input() const;
  void SetDemo(bool on);
  // Raw input code the device measures at `now` (the forced one while "A"
  // is in force), as "r" 0x54 reports it.
  int16_t InputCode(Clock::time_point now);
  // Trip output state as the running device sees it at `now`. It switches
  // on after the condition has held for word 28 ticks and off after word 29
  // ticks (working values): with bit 8 of word 30 set it trips above word 26
  // (GrEin) and releases below word 27 (GrAus), with bit 8 clear it trips
  // below GrAus and releases above GrEin. Both thresholds 30000, or a device
  // without trip output (word 16 bit 15 clear), never trip. Time only runs
  // forward: a `now` before one already given sees the later state.
  bool Tripped(Clock::time_point now);

  // ---- faults ------------------------------------------------------------
  // Each counts the requests the device would answer (good CRC, known
  // command, not silent). Faults act on the reply only: a request with a
  // good CRC is always carried out, so a retried "W" writes the same word
  // again. Several may be in force together; a dropped reply is simply
  // missing, the others combine. A new call replaces the count in force.
  void DropNext(int n);                    // no reply at all
  void BadCrcNext(int n);                  // reply with a wrong CRC
  void BadEchoNext(int n);                 // reply whose byte 0 differs (CRC fits)
  void PartialNext(int n, int k);          // only the first k bytes of the reply
  void NoiseBeforeNext(int n, int bytes);  // junk bytes ahead of the reply
  // A good reply followed by `bytes` more bytes: the reply again and again.
  void StrayAfterNext(int n, int bytes);
  void SetSilent(bool on);  // no reply until switched off
  void SetReplyDelay(std::chrono::milliseconds delay);
  // Each reply late by a time drawn afresh between the two bounds (the
  // order of the draws set by `seed`); low == high is SetReplyDelay.
  void SetRandomDelay(std::chrono::milliseconds low, std::chrono::milliseconds high, uint32_t seed);
  // How the device copes with requests that come while it is busy (from a
  // request until the last byte of its reply is out): Parallel answers each
  // one its delay after it came; OneAtATime keeps them in its input buffer
  // and starts on the next one only when the previous reply is out, so each
  // reply comes a whole delay after the previous one; DeafWhileBusy hears
  // nothing at all while busy (such a request is neither carried out nor
  // answered).
  enum class Busy { Parallel, OneAtATime, DeafWhileBusy };
  void SetBusy(Busy mode);
  // The next n replies are held back and go out only when the port is next
  // opened (Connect): a reply left in a line adapter for whoever comes next.
  void HoldNext(int n);
  // The host has opened the port at `now`: held replies go out.
  void Connect(Clock::time_point now);
  // The next "W" to this word is answered as if it had been stored, but the
  // memory keeps its old value: a write lost inside the device, which only
  // reading the word back reveals. -1 (or any word outside 0..127) clears it.
  void IgnoreNextWrite(int word);

  // ---- observation -----------------------------------------------------------
  struct Frame {
    uint8_t request[5];
    bool crcOk;
    bool answered;
    Clock::time_point time;  // when its last byte reached the device
  };
  // Called once for every complete request frame the device receives.
  std::function<void(const Frame&)> onFrame;
  // Called for every request with a good CRC before the device carries it
  // out, so that a fault set there already acts on its reply (empty: none).
  void BeforeRequest(std::function<void(const uint8_t (&request)[5])> hook);
  // Complete request frames received since construction (bad CRCs included),
  // and those with a good CRC by command byte.
  long RequestCount() const;
  long RequestCount(char command) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace emulator
