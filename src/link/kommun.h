#pragma once
// Namespace kommun (the module's name): "link" would collide with POSIX link().
// The device link: the serial port with its keep-open flag, the five-byte
// frame exchange with CRC-8 and retries, and the device commands built on it.
#include <cstdint>

#include "model/link_state.h"
#include "model/session.h"

namespace kommun {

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
// Every function of the link works on the link state handed in: the port
// it names, its line history, its stop request and its trace sink.
int InitInterface(LinkState& link);    // 1 open, 0 failed (popup shown)
void CloseInterface(LinkState& link);  // closes unless a simulation or adjustment runs
// After a failed exchange: a fresh port often brings back a device that
// stopped answering. While a simulation or adjustment holds the port it
// stays as it is. 1 when the port is open afterwards.
int ReopenInterface(LinkState& link);
// One exchange with retries: 0 ok, -1 after 30 failed attempts, or at once
// without a popup when a stop was asked for (one attempt still goes out, so
// a reset is still sent, and its reply is waited for 0.15 s at most).
int TxRxCom(LinkState& link, unsigned char command, unsigned char address, unsigned char dataHigh,
            unsigned char dataLow);
// One attempt of the request in TxStr, as part of the request the last
// BeginRequest started: 0 ok, -1 short transfer, -2 bad reply.
int TxRxCom1(LinkState& link, int report);
// Starts a new request for TxRxCom1 (TxRxCom does it itself): waits until
// every earlier attempt has been answered or can no longer be answered
// (bounded), then empties the input queue.
void BeginRequest(LinkState& link);
// Before a retry after a damaged or short reply: reads and drops what is
// still arriving, until the line has been quiet for a frame's time. true
// when what came was one whole valid answer to the request in TxStr: it
// then stands in RxStr and the retry is not needed.
bool DiscardLateReply(LinkState& link);
// The time-out of one attempt on the open port: 0.2 s, or on a port whose
// device has shown that it answers late, as long as that lateness needs.
double AttemptTimeoutSeconds(const LinkState& link);
unsigned char Crc8(unsigned char crc, unsigned char byte);
unsigned char CalcCrc8(const unsigned char* buffer, int length);
// The popup for the result of the link's last serial operation.
void DisplayRS232Error(const LinkState& link);

// ---- stopping a transfer ---------------------------------------------------------
// Once a stop is asked for (Ctrl-C while runtime::platform::StopRequests
// lives, or RequestStop from a Cancel button), memory runs (WrEEProm,
// RdEEProm) stop before their next word and return -1 without a popup; the
// frame on the line is finished first. Nothing else stops: a reset still
// goes out.
bool StopRequested(const LinkState& link);
void RequestStop(LinkState& link);
// Forgets a RequestStop, before a new transfer begins.
void ClearStopRequest(LinkState& link);

// ---- device commands ------------------------------------------------------------
int Wr2ByteToEE(LinkState& link, unsigned char address, int16_t value);
// Memory runs between the device and the session's image, over its link.
int WrEEProm(model::Session& s, unsigned char address, int count, int progress);
int RdEEProm(model::Session& s, unsigned char address, int count, int progress);
int ResetQD(LinkState& link);
// One reset attempt, silent, without retries: after a run whose words
// failed after all their retries and whose failure the user has been shown,
// so that a device that is back runs from its memory again while one that
// is gone costs no second wait and no second message.
int RestartOnce(LinkState& link);
int SetSimulation(LinkState& link, int16_t value);
// Reads the measured value into s.link.Measurand (and the trip state into
// s.link.AlarmState when s.link.ReqAlarmState asks), scaled by the range
// and shift of s.image: 1 ok, 0 failed, both left as they were.
int ReadMeasurand(model::Session& s);
// 1 when the input range (word 30) and shift (word 31) in the image lie
// inside the scaling tables of ReadMeasurand (range 0..3, shift 0..7); else
// it fails.
int MeasurandScaleKnown(const model::Session& s);

}  // namespace kommun
