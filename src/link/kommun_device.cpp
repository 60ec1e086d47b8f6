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

void FlushQueues() {
  rs::FlushOutQ(CommPort);
  rs::FlushInQ(CommPort);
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
  Progress(int count, int on) : count_(count), on_(on) {}
  void Before(int remaining) {
    if (!on_) return;
    const int percent = static_cast<int>(100.0 * (count_ - remaining) / count_);
    if (percent >= shown_ + kProgressStep) {
      shown_ = percent;
      runtime::TransferWindow(2, percent, 0.0);
    }
  }

 private:
  int count_;
  int on_;
  int shown_ = 0;
};

// "r" of one working value with two tries, silently.
bool ReadWorking(unsigned char address) {
  TxStr[0] = kCmdReadWorking;
  TxStr[1] = address;
  TxStr[2] = 0;
  TxStr[3] = 0;
  BeginRequest();
  if (TxRxCom1(0) == 0) return true;
  return DiscardLateReply() || TxRxCom1(0) == 0;
}

int16_t ReplyValue() {
  return static_cast<int16_t>((RxStr[2] << 8) | RxStr[3]);
}

}  // namespace

namespace {
bool cancelRequested = false;
}  // namespace

bool StopRequested() {
  return cancelRequested || runtime::platform::StopRequests::Requested();
}
void RequestStop() {
  cancelRequested = true;
}
void ClearStopRequest() {
  cancelRequested = false;
}

int Wr2ByteToEE(unsigned char address, int16_t value) {
  return TxRxCom(kCmdWrite, address, High(value), Low(value));
}

static_assert(model::kEEWords == 128, "the memory commands run over the 128 words");

int WrEEProm(unsigned char address, int count, int progress) {
  return WrEEProm(model::session().image, address, count, progress);
}

int WrEEProm(const uint16_t (&image)[128], unsigned char address, int count, int progress) {
  if (count <= 0) return 0;
  if (!RunFits(address, count)) return -1;
  int word = address / 2;
  Progress shown(count, progress);
  for (int remaining = count; remaining != 0; --remaining) {
    shown.Before(remaining);
    if (StopRequested()) return -1;
    if (Wr2ByteToEE(address, static_cast<int16_t>(image[word++])) != 0) return -1;
    address = static_cast<unsigned char>(address + 2);
  }
  return 0;
}

int RdEEProm(unsigned char address, int count, int progress) {
  return RdEEProm(model::session().image, address, count, progress);
}

int RdEEProm(uint16_t (&image)[128], unsigned char address, int count, int progress) {
  if (count <= 0) return 0;
  if (!RunFits(address, count)) return -1;
  Progress shown(count, progress);
  for (int remaining = count; remaining != 0; --remaining) {
    shown.Before(remaining);
    if (StopRequested()) return -1;
    if (TxRxCom(kCmdRead, address, 0, 0) != 0) return -1;
    image[address / 2] = static_cast<uint16_t>(RxStr[2] * 256 + RxStr[3]);
    address = static_cast<unsigned char>(address + 2);
  }
  return 0;
}

int ResetQD() {
  FlushQueues();
  int result = -1;
  for (int i = 0; i < kResetTries && result != 0; ++i) result = TxRxCom(kCmdReset, 0, 0, 0);
  return result;
}

int RestartOnce() {
  FlushQueues();
  TxStr[0] = kCmdReset;
  TxStr[1] = 0;
  TxStr[2] = 0;
  TxStr[3] = 0;
  BeginRequest();
  return TxRxCom1(0) == 0 ? 0 : -1;
}

int SetSimulation(int16_t value) {
  FlushQueues();
  return TxRxCom(kCmdSimulate, 0, High(value), Low(value));
}

int MeasurandScaleKnown() {
  // Our own calculation never stores other words; a device that holds them
  // gives no value rather than one scaled from outside the tables.
  return (model::session().image[mem::OptionFlags] & 0xFF) <= kCurrentRange &&
         (model::session().image[mem::RespShift] >> 8) <= kMaxShift;
}

int ReadMeasurand() {
  if (!MeasurandScaleKnown()) return 0;
  const int range = model::session().image[mem::OptionFlags] & 0xFF;
  const int shift = model::session().image[mem::RespShift] >> 8;

  if (!ReadWorking(kAddrMeasurand)) return 0;
  const float p = static_cast<float>(ReplyValue()) / 245.76f;
  if (range == kCurrentRange) {
    model::session().maxInput[kCurrentRange] =
        static_cast<float>(model::session().image[mem::InpCurrFullScale] / 100000.0);
  }
  Measurand = model::session().maxInput[range] / kDivisor[shift] * p / 100.0f;
  Measurand *= ReportedUnitPerBaseUnit(range);

  if (ReqAlarmState) {
    if (!ReadWorking(kAddrTripState)) return 0;
    AlarmState = (RxStr[3] & 0x08) ? 1 : 0;
  }
  return 1;
}

}  // namespace kommun
