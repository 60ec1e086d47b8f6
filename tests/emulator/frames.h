#pragma once
// Helpers for talking to the virtual device frame by frame on an explicit
// clock: a request is built with its CRC, written at a given time, and the
// reply is whatever has reached the host by a given time.
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "emulator/qd517.h"

namespace emutest {

using emulator::Clock;
using Bytes = std::vector<uint8_t>;
using namespace std::chrono_literals;

// An arbitrary fixed moment, far from the clock's epoch.
inline const Clock::time_point kT0{std::chrono::hours(1000)};

inline Bytes Request(uint8_t command, uint8_t address, uint8_t high, uint8_t low) {
  Bytes frame{command, address, high, low, 0};
  frame[4] = emulator::Crc8(frame.data(), 4);
  return frame;
}

inline Bytes ReadAt(emulator::QD517& device, Clock::time_point when) {
  Bytes out(512);
  out.resize(device.HostRead(out.data(), out.size(), when));
  return out;
}

// Writes a request at `when` and returns what has arrived 1 s later.
inline Bytes Exchange(emulator::QD517& device, const Bytes& request, Clock::time_point when) {
  device.HostWrite(request.data(), request.size(), when);
  return ReadAt(device, when + 1s);
}

inline Bytes Exchange(emulator::QD517& device, uint8_t command, uint8_t address, uint8_t high,
                      uint8_t low, Clock::time_point when) {
  return Exchange(device, Request(command, address, high, low), when);
}

}  // namespace emutest
