// The link's reply reader against a device whose every reply the input
// scripts: dropped, damaged, cut short, behind or ahead of junk, repeated,
// and all of them late by one lateness of the device (up to 3 s) with a
// jitter of up to 28 ms, or drawn at random up to half as much again. The
// device may serve one request at a time or hear nothing while it answers,
// and may keep a reply in the line for the next opening of the port, which
// the run then closes and opens half way. The port runs on a virtual clock,
// so time-outs cost nothing. A run may fail, but a word it reads must be the
// device's own: never the word of another request (a late or repeated reply
// taken as the answer to a later one).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "emulator/qd517.h"
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/session.h"
#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"

namespace {

class SilentPopups final : public runtime::Popups {
 public:
  int Error(int, int, float) override { return 1; }
  int Warning(int, int) override { return 0; }
  void TransferWindow(int, int, double) override {}
};

// High bytes odd and low bytes even, each one of a kind: a frame cut out of
// the stream at another offset (an address or a CRC byte where the data
// stood) never spells another word's value by itself.
uint16_t WordValue(int w) {
  return static_cast<uint16_t>(((2 * w + 1) << 8) | ((2 * w + 2) & 0xFE));
}

struct Script {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  uint8_t Next() { return at < size ? data[at++] : 0; }
  bool Done() const { return at >= size; }
};

Script* script = nullptr;
emulator::QD517* device = nullptr;
int lateness = 0;  // ms, this run's
int spread = 0;    // ms drawn at random on top of it
uint32_t seed = 1;

// Arms the faults of the reply after the frame just taken.
void SetLateness(int ms) {
  using std::chrono::milliseconds;
  if (spread > 0) {
    device->SetRandomDelay(milliseconds(ms), milliseconds(ms + spread), seed++);
  } else {
    device->SetReplyDelay(milliseconds(ms));
  }
}

void ArmNext() {
  SetLateness(lateness);
  if (!script || script->Done()) return;
  const uint8_t b = script->Next();
  SetLateness(lateness + 4 * ((b >> 4) & 7));
  switch (b & 15) {
    case 1:
      device->DropNext(1);
      break;
    case 2:
      device->BadCrcNext(1);
      break;
    case 3:
      device->BadEchoNext(1);
      break;
    case 4:
      device->PartialNext(1, script->Next() % 5);
      break;
    case 5:
      device->NoiseBeforeNext(1, 1 + script->Next() % 40);
      break;
    case 6:
      device->StrayAfterNext(1, 1 + script->Next() % 64);
      break;
    case 7:
      device->PartialNext(1, script->Next() % 5);
      device->StrayAfterNext(1, 1 + script->Next() % 16);
      break;
    default:
      break;  // a good reply
  }
}

// The fuzzer's own session, for the whole run: its port 1 leads to the
// scripted device.
model::Session& FuzzSession() {
  static model::Session session;
  return session;
}

void SetUp(model::Session& s) {
  static SilentPopups popups;
  s.link.popups = &popups;
  constexpr const char* kEntry = "emu:QD517-1,fast,virtual";
  s.link.ports.SetOverride(1, kEntry);
  s.link.CommPort = 1;
  device = runtime::rs232::VirtualDevice(1, kEntry);
  if (!device) std::abort();
  emulator::MemoryImage m{};
  for (int w = 0; w < emulator::kWords; ++w) m[static_cast<size_t>(w)] = WordValue(w);
  device->SetMemory(m);
  device->onFrame = [](const emulator::QD517::Frame&) { ArmNext(); };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  model::Session& s = FuzzSession();
  static const bool ready = (SetUp(s), true);
  (void)ready;
  if (size < 3) return 0;
  static constexpr int kLateness[] = {0, 0, 60, 180, 250, 500, 1000, 3000};
  lateness = kLateness[data[2] & 7];
  // Bits 3 and 4: how the device copes with requests while it is busy;
  // bit 5: lateness drawn at random; bit 6: a reply held for the next
  // opening of the port.
  constexpr emulator::QD517::Busy kBusy[] = {
      emulator::QD517::Busy::Parallel, emulator::QD517::Busy::Parallel,
      emulator::QD517::Busy::OneAtATime, emulator::QD517::Busy::DeafWhileBusy};
  device->SetBusy(kBusy[(data[2] >> 3) & 3]);
  spread = (data[2] & 0x20) ? lateness / 2 + 60 : 0;
  seed = data[0];
  const bool held = (data[2] & 0x40) != 0;
  Script scripted{data + 3, size - 3};
  const int first = data[0] % 100;
  const int count = 1 + data[1] % 28;
  // Whatever an earlier run left on its way has come and gone an hour later
  // (the port's clock jumps there at once), so that each run stands alone.
  if (kommun::InitInterface(s.link) != 1) std::abort();
  static unsigned char scrap[1 << 16];
  runtime::rs232::SetComTime(1, 3600.0);
  runtime::rs232::ComRd(1, scrap, static_cast<int>(sizeof scrap));
  runtime::rs232::SetComTime(1, 0.2);
  kommun::BeginRequest(s.link);
  script = &scripted;
  ArmNext();
  for (int w = first; w < first + count; ++w) s.image[w] = 0;
  if (held) device->HoldNext(1 + data[1] % 2);
  const int half = held ? count / 2 : count;
  int rc = kommun::RdEEProm(s, static_cast<unsigned char>(2 * first), half, 0);
  if (rc == 0 && half < count) {
    kommun::CloseInterface(s.link);
    if (kommun::InitInterface(s.link) != 1) std::abort();
    rc = kommun::RdEEProm(s, static_cast<unsigned char>(2 * (first + half)), count - half, 0);
  }
  // The words read before a failure stand in the image too.
  for (int w = first; w < first + count; ++w) {
    const uint16_t got = s.image[w];
    if (got == WordValue(w) || got == 0) continue;
    for (int other = 0; other < emulator::kWords; ++other) {
      if (got == WordValue(other)) {
        std::fprintf(stderr, "word %d read as word %d's value (run %s)\n", w, other,
                     rc == 0 ? "succeeded" : "failed");
        std::abort();
      }
    }
  }
  script = nullptr;
  lateness = 0;
  spread = 0;
  device->SetBusy(emulator::QD517::Busy::Parallel);
  device->HoldNext(0);
  kommun::CloseInterface(s.link);
  return 0;
}
