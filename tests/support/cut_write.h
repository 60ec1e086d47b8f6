#pragma once
// A device whose supply fails in the middle of a password change: it
// stores and answers the first password words it is sent, then answers
// nothing and stores nothing more.
#include "emulator/qd517.h"

namespace testsupport {

// From now on the device stores the first `stored` writes to words 61 to
// 63 and falls silent after the last of them. Reconnect ends it.
inline void CutPasswordWrite(emulator::QD517& device, int stored) {
  const emulator::MemoryImage kept = device.Memory();
  device.onFrame = [&device, kept, stored, seen = 0](const emulator::QD517::Frame& f) mutable {
    const int word = f.request[1] / 2;
    if (!f.crcOk || f.request[0] != 'W' || word < 61 || word > 63) return;
    if (seen < stored) {
      // Its reply is on the way already; the next request finds it silent.
      if (++seen == stored) device.SetSilent(true);
      return;
    }
    device.SetWord(word, kept[static_cast<std::size_t>(word)]);
  };
}

// The device is back, whole, answering again.
inline void Reconnect(emulator::QD517& device) {
  device.onFrame = nullptr;
  device.SetSilent(false);
}

}  // namespace testsupport
