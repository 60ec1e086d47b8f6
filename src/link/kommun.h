#pragma once
// Namespace kommun (the module's name): "link" would collide with POSIX link().
// The device link: the serial port with its keep-open flag, the five-byte
// frame exchange with CRC-8 and retries, and the device commands built on it.
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

namespace kommun {

// What the line of one port may still carry and what its device has shown.
// A device that is merely slow still carries out a request whose attempt
// timed out, and its reply comes later; taken as the answer to another
// request it gives that request a wrong word. So every attempt is kept
// until a reply has been seen for it or it can no longer be answered, and a
// reply is only taken for a new request when no earlier attempt is still
// open. One piece, so that it moves with the link's other state.
struct LineHistory {
  using Clock = std::chrono::steady_clock;
  struct Attempt {
    Clock::time_point sent;
    unsigned char command = 0;
    unsigned char address = 0;
    long request = 0;  // which request it was an attempt of
  };
  enum class Echo { Unknown, Yes, No };

  int port = 0;                // the port it was learned on; 0: nothing learned yet
  std::string device;          // that port's entry when it was learned
  long request = 0;            // the request being exchanged (counts up)
  std::deque<Attempt> open;    // sent, no reply seen, may still be answered
  std::deque<Attempt> recent;  // the last attempts sent, answered or not
  Clock::time_point lastReply{};
  // The largest lateness a reply has shown, counted from the first attempt
  // of its request; zero: never late.
  Clock::duration lateness{};
  // The lateness of the last few answers, counted from the first attempt of
  // their request, for the time-out; zero for an answer in time.
  std::deque<Clock::duration> answers;
  // Whether byte 1 of the device's replies echoes the request's address:
  // learned from replies that were certainly answers, so that a device that
  // puts other values there keeps working.
  Echo echo = Echo::Unknown;
  int echoedAddress = -1;  // the first address seen echoed
  int otherAddresses = 0;  // replies in a row whose byte 1 nothing of ours explains
};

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
  LineHistory line;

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
// One exchange with retries: 0 ok, -1 after 30 failed attempts, or at once
// without a popup when a stop was asked for (one attempt still goes out, so
// a reset is still sent, and its reply is waited for 0.15 s at most).
int TxRxCom(unsigned char command, unsigned char address, unsigned char dataHigh,
            unsigned char dataLow);
// One attempt of the request in TxStr, as part of the request the last
// BeginRequest started: 0 ok, -1 short transfer, -2 bad reply.
int TxRxCom1(int report);
// Starts a new request for TxRxCom1 (TxRxCom does it itself): waits until
// every earlier attempt has been answered or can no longer be answered
// (bounded), then empties the input queue.
void BeginRequest();
// Before a retry after a damaged or short reply: reads and drops what is
// still arriving, until the line has been quiet for a frame's time. true
// when what came was one whole valid answer to the request in TxStr: it
// then stands in RxStr and the retry is not needed.
bool DiscardLateReply();
// The time-out of one attempt on the open port: 0.2 s, or on a port whose
// device has shown that it answers late, as long as that lateness needs.
double AttemptTimeoutSeconds();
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
// The same on the image handed in instead of the session's in use.
int WrEEProm(const uint16_t (&image)[128], unsigned char address, int count, int progress);
int RdEEProm(uint16_t (&image)[128], unsigned char address, int count, int progress);
int ResetQD();
// One reset attempt, silent, without retries: after a run whose words
// failed after all their retries and whose failure the user has been shown,
// so that a device that is back runs from its memory again while one that
// is gone costs no second wait and no second message.
int RestartOnce();
int SetSimulation(int16_t value);
int ReadMeasurand();  // 1 ok, 0 failed
// 1 when the input range (word 30) and shift (word 31) in EE lie inside the
// scaling tables of ReadMeasurand (range 0..3, shift 0..7); else it fails.
int MeasurandScaleKnown();

}  // namespace kommun
