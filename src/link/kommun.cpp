// The frame layer of the link: the port with its keep-open flag, one
// five-byte exchange with CRC-8, the retry scheme and the error popup.
#include "link/kommun.h"

#include "runtime/popup.h"
#include "runtime/ports.h"
#include "runtime/rs232.h"

namespace kommun {

int CommPort = 1;
int CommPortOpen = 0;
int status = 0;
unsigned char TxStr[5] = {};
unsigned char RxStr[5] = {};
float Measurand = 0.0f;
int AlarmState = 0;
int ReqAlarmState = 0;
int SimActive = 0;
int AdjustActive = 0;

namespace {

namespace rs = runtime::rs232;

constexpr const char* kPortNames[runtime::kPortCount] = {
    "COM1", "COM2",  "COM3",  "COM4",  "COM5",  "COM6",  "COM7",  "COM8",
    "COM9", "COM10", "COM11", "COM12", "COM13", "COM14", "COM15", "COM16"};

constexpr long kBaud = 1200;
constexpr int kParityNone = 0;
constexpr int kDataBits = 8;
constexpr int kStopBits = 1;
constexpr int kQueueSize = 512;
constexpr double kTimeoutSeconds = 0.2;

constexpr int kFrameBytes = 5;
constexpr int kAttempts = 30;

// A CommPort outside the table (taken unchecked from the settings file)
// must not index past it; the open then fails on the port number instead.
const char* PortName(int port) {
  return port >= 1 && port <= runtime::kPortCount ? kPortNames[port - 1] : "";
}

bool ReopenAfter(int attempt) { return attempt == 8 || attempt == 16 || attempt == 24; }

}  // namespace

int InitInterface() {
  if (!CommPortOpen) {
    status = rs::OpenComConfig(CommPort, PortName(CommPort), kBaud, kParityNone, kDataBits,
                               kStopBits, kQueueSize, kQueueSize);
    if (status != 0) {
      DisplayRS232Error();
      return 0;
    }
    rs::SetComTime(CommPort, kTimeoutSeconds);
  }
  CommPortOpen = 1;
  return 1;
}

void CloseInterface() {
  if (AdjustActive || SimActive) return;
  CommPortOpen = 0;
  rs::CloseCom(CommPort);
}

int TxRxCom1(int report) {
  TxStr[4] = CalcCrc8(TxStr, 4);
  status = rs::ComWrt(CommPort, TxStr, kFrameBytes);
  if (status != kFrameBytes) {
    if (report) DisplayRS232Error();
    return -1;
  }
  status = rs::ComRd(CommPort, RxStr, kFrameBytes);
  if (status != kFrameBytes) {
    if (report) DisplayRS232Error();
    return -1;
  }
  if (CalcCrc8(RxStr, 4) == RxStr[4] && RxStr[0] == TxStr[0]) return 0;
  if (report) {
    status = kStatusBadReply;
    DisplayRS232Error();
  }
  return -2;
}

int TxRxCom(unsigned char command, unsigned char address, unsigned char dataHigh,
            unsigned char dataLow) {
  TxStr[0] = command;
  TxStr[1] = address;
  TxStr[2] = dataHigh;
  TxStr[3] = dataLow;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) DiscardLateReply();
    if (TxRxCom1(attempt == kAttempts - 1) == 0) return 0;
    // A re-open clears a port the driver has wedged; while a simulation or
    // adjustment runs the port stays open and this changes nothing.
    if (ReopenAfter(attempt)) {
      CloseInterface();
      InitInterface();
    }
  }
  return -1;
}

void DiscardLateReply() {
  // A failed attempt can leave its reply, or the rest of it, on the line:
  // noise ahead of a reply makes the read take the noise and leave the reply
  // behind. Taken as the answer to the next request, it would put every
  // later word of a run one word late, and a retried read or write would
  // pass on a stale echo. So the line is drained before the next attempt;
  // a device that answers within its time loses nothing by it.
  constexpr double kQuietSeconds = 0.05;  // a reply frame takes 42 ms at 1200 baud
  constexpr int kMostReads = 16;          // a babbling line cannot hold the retry up
  unsigned char scrap[kFrameBytes];
  if (rs::SetComTime(CommPort, kQuietSeconds) < 0) return;
  for (int i = 0; i < kMostReads && rs::ComRd(CommPort, scrap, kFrameBytes) > 0; ++i) {
  }
  rs::SetComTime(CommPort, kTimeoutSeconds);
  rs::FlushInQ(CommPort);
}

unsigned char Crc8(unsigned char crc, unsigned char byte) {
  crc ^= byte;
  for (int bit = 0; bit < 8; ++bit) {
    const bool low = crc & 1;
    crc >>= 1;
    if (low) crc ^= 0x8C;
  }
  return crc;
}

unsigned char CalcCrc8(const unsigned char* buffer, int length) {
  unsigned char crc = 0;
  for (int i = 0; i < length; ++i) crc = Crc8(crc, buffer[i]);
  return crc;
}

void DisplayRS232Error() {
  struct Choice {
    int kind;
    int number;
  };
  Choice c{0, 3};  // any other negative value: general port failure
  if (status == rs::kInvalidPort) {
    c = {0, 0};
  } else if (status == rs::kPortNotOpen) {
    c = {0, 1};
  } else if (status == rs::kTimeout) {
    c = {1, 2};
  } else if (status == kStatusBadReply) {
    c = {0, 5};
  } else if (status == 0) {
    c = {0, 6};
  } else if (status > 0) {
    c = {0, 4};  // incomplete transfer
  }
  runtime::Error(c.kind, c.number, 0.0f);
}

}  // namespace kommun
