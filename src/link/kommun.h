#pragma once
// Namespace kommun (the module's name): "link" would collide with POSIX link().
// The device link: the serial port with its keep-open flag, the five-byte
// frame exchange with CRC-8 and retries, and the device commands built on it.
#include <cstdint>

namespace kommun {

// ---- program-wide state of the link -----------------------------------------
struct LinkState {
  int CommPort = 1;             // serial port number 1..16
  int CommPortOpen = 0;         // 1 while the port is open
  int status = 0;               // result of the last serial operation, or 99
  unsigned char TxStr[5] = {};  // request frame; byte 4 is the CRC
  unsigned char RxStr[5] = {};  // last reply frame
  // Last measured value (V, or mA for the current input) and trip state.
  float Measurand = 0.0f;
  int AlarmState = 0;
  // 1 when ReadMeasurand also reads the trip output state.
  int ReqAlarmState = 0;
  // Mode flags of the simulation and the adjustment: while either is set the
  // port is never closed.
  int SimActive = 0;
  int AdjustActive = 0;

  void Reset() { *this = LinkState{}; }
};

// The one instance, made on first use: safe to reach from any initializer.
LinkState& state();

inline int& CommPort = state().CommPort;
inline int& CommPortOpen = state().CommPortOpen;
inline int& status = state().status;
inline unsigned char (&TxStr)[5] = state().TxStr;
inline unsigned char (&RxStr)[5] = state().RxStr;
inline float& Measurand = state().Measurand;
inline int& AlarmState = state().AlarmState;
inline int& ReqAlarmState = state().ReqAlarmState;
inline int& SimActive = state().SimActive;
inline int& AdjustActive = state().AdjustActive;

// Command bytes.
constexpr unsigned char kCmdRead = 'R';
constexpr unsigned char kCmdWrite = 'W';
constexpr unsigned char kCmdWriteByte = 'B';
constexpr unsigned char kCmdReadWorking = 'r';
constexpr unsigned char kCmdWriteWorking = 'w';
constexpr unsigned char kCmdWriteWorkingByte = 'b';
constexpr unsigned char kCmdReset = 'I';
constexpr unsigned char kCmdSimulate = 'A';
// Working-value addresses of "r".
constexpr unsigned char kAddrMeasurand = 0x54;
constexpr unsigned char kAddrTripState = 0x4C;
// The program's own status code for a reply that failed validation.
constexpr int kStatusBadReply = 99;

// ---- frame layer --------------------------------------------------------------
int InitInterface();    // 1 open, 0 failed (popup shown)
void CloseInterface();  // closes unless a simulation or adjustment runs
// After a failed exchange: a fresh port often brings back a device that
// stopped answering. While a simulation or adjustment holds the port it
// stays as it is. 1 when the port is open afterwards.
int ReopenInterface();
int TxRxCom(unsigned char command, unsigned char address, unsigned char dataHigh,
            unsigned char dataLow);  // 0 ok, -1 after 30 failed attempts
// A failed attempt is remembered until ClearLine has seen the line quiet.
int TxRxCom1(int report);  // 0 ok, -1 short transfer, -2 bad reply
// Before a retry: reads and drops whatever is still on its way from the
// attempt that failed, until the line has been quiet for a frame's time.
// true when what came was one whole valid reply to the request in TxStr:
// it then stands in RxStr and the retry is not needed.
bool DiscardLateReply();
// Before a new request (TxRxCom does it itself), so that it starts on an
// empty input queue: when attempts have failed since the line was last
// quiet, their replies may still be on the way, so it first reads and drops
// bytes until the line has been quiet for longer than those attempts were
// apart (bounded in time); then it flushes the input queue.
void ClearLine();
unsigned char Crc8(unsigned char crc, unsigned char byte);
unsigned char CalcCrc8(const unsigned char* buffer, int length);
void DisplayRS232Error();

// ---- stopping a transfer ---------------------------------------------------------
// Once a stop is asked for (Ctrl-C while runtime::platform::StopRequests
// lives, or RequestStop from a Cancel button), memory runs (WrEEProm,
// RdEEProm) stop before their next word and return -1 without a popup; the
// frame on the line is finished first. Nothing else stops: a reset still
// goes out.
bool StopRequested();
void RequestStop();
// Forgets a RequestStop, before a new transfer begins.
void ClearStopRequest();

// ---- device commands ------------------------------------------------------------
int Wr2ByteToEE(unsigned char address, int16_t value);
int WrEEProm(unsigned char address, int count, int progress);
int RdEEProm(unsigned char address, int count, int progress);
int ResetQD();
int SetSimulation(int16_t value);
int ReadMeasurand();  // 1 ok, 0 failed
// 1 when the input range (word 30) and shift (word 31) in EE lie inside the
// scaling tables of ReadMeasurand (range 0..3, shift 0..7); else it fails.
int MeasurandScaleKnown();

}  // namespace kommun
