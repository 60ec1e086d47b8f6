// Device commands on top of the frame exchange: memory runs between the
// device and the image EE, reset, simulated output and the measured value.
#include "link/kommun.h"
#include "model/konfig.h"
#include "model/memmap.h"
#include "model/session.h"
#include "runtime/platform.h"
#include "runtime/popup.h"
#include "runtime/rs232.h"

namespace kommun {

namespace {

namespace rs = runtime::rs232;
namespace mem = model::mem;

constexpr int kWords = 128;
constexpr int kProgressStep = 10;
constexpr int kResetTries = 4;
constexpr int kMaxShift = 7;
constexpr int kCurrentRange = 3;
constexpr float kDivisor[kMaxShift + 1] = {1, 2, 4, 8, 16, 32, 64, 128};

unsigned char High(int16_t value) {
  return static_cast<unsigned char>((value >> 8) & 0xFF);
}
unsigned char Low(int16_t value) {
  return static_cast<unsigned char>(value & 0xFF);
}

// The current input is reported in mA, the voltage inputs in V.
float ReportedUnitPerBaseUnit(int range) {
  return range == kCurrentRange ? 1000.0f : 1.0f;
}

void FlushQueues(const LinkState& link) {
  rs::FlushOutQ(link.CommPort);
  rs::FlushInQ(link.CommPort);
}

// A run must stay inside the 128 words: the byte address would wrap and EE
// would be indexed past its end.
bool RunFits(unsigned char address, int count) {
  return address / 2 + count <= kWords;
}

// Moves the progress window on by steps of at least 10 %, the share taken
// before each word so that 100 is left to the caller.
class Progress {
 public:
  Progress(runtime::Popups* popups, int count, int on) : popups_(popups), count_(count), on_(on) {}
  void Before(int remaining) {
    if (!on_) return;
    const int percent = static_cast<int>(100.0 * (count_ - remaining) / count_);
    if (percent >= shown_ + kProgressStep) {
      shown_ = percent;
      runtime::TransferWindow(popups_, 2, percent, 0.0);
    }
  }

 private:
  runtime::Popups* popups_;
  int count_;
  int on_;
  int shown_ = 0;
};

// "r" of one working value with two tries, silently.
bool ReadWorking(LinkState& link, unsigned char address) {
  link.TxStr[0] = kCmdReadWorking;
  link.TxStr[1] = address;
  link.TxStr[2] = 0;
  link.TxStr[3] = 0;
  BeginRequest(link);
  if (TxRxCom1(link, 0) == 0) return true;
  return DiscardLateReply(link) || TxRxCom1(link, 0) == 0;
}

int16_t ReplyValue(const LinkState& link) {
  return static_cast<int16_t>((link.RxStr[2] << 8) | link.RxStr[3]);
}

}  // namespace

bool StopRequested(const LinkState& link) {
  return link.stopRequested || runtime::platform::StopRequests::Requested();
}
void RequestStop(LinkState& link) {
  link.stopRequested = true;
}
void ClearStopRequest(LinkState& link) {
  link.stopRequested = false;
}

int Wr2ByteToEE(LinkState& link, unsigned char address, int16_t value) {
  return TxRxCom(link, kCmdWrite, address, High(value), Low(value));
}

static_assert(model::kEEWords == 128, "the memory commands run over the 128 words");

int WrEEProm(model::Session& s, unsigned char address, int count, int progress) {
  if (count <= 0) return 0;
  if (!RunFits(address, count)) return -1;
  int word = address / 2;
  Progress shown(s.link.popups, count, progress);
  for (int remaining = count; remaining != 0; --remaining) {
    shown.Before(remaining);
    if (StopRequested(s.link)) return -1;
    if (Wr2ByteToEE(s.link, address, static_cast<int16_t>(s.image[word++])) != 0) return -1;
    address = static_cast<unsigned char>(address + 2);
  }
  return 0;
}

int RdEEProm(model::Session& s, unsigned char address, int count, int progress) {
  LinkState& link = s.link;
  if (count <= 0) return 0;
  if (!RunFits(address, count)) return -1;
  Progress shown(link.popups, count, progress);
  for (int remaining = count; remaining != 0; --remaining) {
    shown.Before(remaining);
    if (StopRequested(link)) return -1;
    if (TxRxCom(link, kCmdRead, address, 0, 0) != 0) return -1;
    s.image[address / 2] = static_cast<uint16_t>(link.RxStr[2] * 256 + link.RxStr[3]);
    address = static_cast<unsigned char>(address + 2);
  }
  return 0;
}

int ResetQD(LinkState& link) {
  FlushQueues(link);
  int result = -1;
  for (int i = 0; i < kResetTries && result != 0; ++i) result = TxRxCom(link, kCmdReset, 0, 0, 0);
  return result;
}

int RestartOnce(LinkState& link) {
  FlushQueues(link);
  link.TxStr[0] = kCmdReset;
  link.TxStr[1] = 0;
  link.TxStr[2] = 0;
  link.TxStr[3] = 0;
  BeginRequest(link);
  return TxRxCom1(link, 0) == 0 ? 0 : -1;
}

int SetSimulation(LinkState& link, int16_t value) {
  FlushQueues(link);
  return TxRxCom(link, kCmdSimulate, 0, High(value), Low(value));
}

int MeasurandScaleKnown(const model::Session& s) {
  // Our own calculation never stores other words; a device that holds them
  // gives no value rather than one scaled from outside the tables.
  return (s.image[mem::OptionFlags] & 0xFF) <= kCurrentRange &&
         (s.image[mem::RespShift] >> 8) <= kMaxShift;
}

int ReadMeasurand(model::Session& s) {
  if (!MeasurandScaleKnown(s)) return 0;
  const int range = s.image[mem::OptionFlags] & 0xFF;
  const int shift = s.image[mem::RespShift] >> 8;
  LinkState& link = s.link;

  if (!ReadWorking(link, kAddrMeasurand)) return 0;
  const float p = static_cast<float>(ReplyValue(link)) / 245.76f;
  if (range == kCurrentRange)
    s.maxInput[kCurrentRange] = static_cast<float>(s.image[mem::InpCurrFullScale] / 100000.0);
  float value = s.maxInput[range] / kDivisor[shift] * p / 100.0f;
  value *= ReportedUnitPerBaseUnit(range);

  // The value and the trip state are one reading: a reading whose trip
  // state does not come takes neither, and the last good one stands.
  int trip = link.AlarmState;
  if (link.ReqAlarmState) {
    if (!ReadWorking(link, kAddrTripState)) return 0;
    trip = (link.RxStr[3] & 0x08) ? 1 : 0;
  }
  link.Measurand = value;
  link.AlarmState = trip;
  return 1;
}

}  // namespace kommun
