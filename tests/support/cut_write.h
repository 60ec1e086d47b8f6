#pragma once
// A device whose supply fails in the middle of a password change: it
// stores and answers the first password words it is sent, then answers
// nothing and stores nothing more.
#include "emulator/qd517.h"

namespace testsupport {

// From now on the device stores the first `stored` writes to words 61 to
// 63 and falls silent after the last of them; with replyLost the reply to
// the last stored write is lost too (stored 0: it is silent from the first
// password write on, which it never stores). Reconnect ends it.
inline void CutPasswordWrite(emulator::QD517& device, int stored, bool replyLost = false) {
  device.BeforeRequest([&device, stored, replyLost, seen = 0,
                        silentNext = false](const uint8_t(&request)[5]) mutable {
    if (silentNext) device.SetSilent(true);
    const int word = request[1] / 2;
    if (request[0] != 'W' || word < 61 || word > 63) return;
    if (++seen > stored) {
      // Gone before this one arrived: neither stored nor answered.
      device.SetSilent(true);
      device.IgnoreNextWrite(word);
      return;
    }
    if (seen == stored) {
      if (replyLost) device.DropNext(1);
      // Its reply is on the way (or lost); the next request finds it silent.
      silentNext = true;
    }
  });
}

// The device is back, whole, answering again.
inline void Reconnect(emulator::QD517& device) {
  device.BeforeRequest(nullptr);
  device.onFrame = nullptr;
  device.SetSilent(false);
  device.IgnoreNextWrite(-1);
  device.DropNext(0);
}

}  // namespace testsupport
